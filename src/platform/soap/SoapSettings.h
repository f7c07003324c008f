#pragma once

#include <QString>
#include <cstdint>

namespace platform {

// The four base URIs from which every namespace of the transport-management service is made.
// They are read once, when the library loads and before any database is attached, from:
//
//   1. the defaults below;
//   2. the ini file named by the environment variable PLANT_SOAP_SETTINGS, section [soap], keys
//      ServiceNamespace, ContractRoot, ArraysNamespace, MessageNamespace;
//   3. the environment variables PLANT_SOAP_SERVICE_NS, PLANT_SOAP_CONTRACT_ROOT,
//      PLANT_SOAP_ARRAYS_NS, PLANT_SOAP_MESSAGE_NS.
//
// A later source wins over an earlier one; an empty or absent value leaves the earlier one.
//
// Defaults:
//   service namespace    "http://tempuri.org/"
//   data-contract root   "http://schemas.datacontract.org/2004/07/"
//   arrays namespace     "http://schemas.microsoft.com/2003/10/Serialization/Arrays"
//   message namespace    "http://schemas.microsoft.com/Message"
//
// The namespace of a data-contract area is the data-contract root followed by the area's path.
struct SoapBaseUris {
    QString serviceNamespace;
    QString contractRoot;
    QString arraysNamespace;
    QString messageNamespace;

    bool operator==(const SoapBaseUris&) const = default;
};

// The outside services whose namespaces do not stand on the transport-management base URIs but on a
// host of their own. The host part (scheme and authority, such as "http://host:8080", without a
// trailing slash) is a setting like the base URIs above, read from the same sources:
//
//   service            ini key ([soap])        environment variable               default
//   trip monitoring    TripMonitoringHost      PLANT_SOAP_TRIP_MONITORING_HOST    "http://tempuri.org"
//   freight payment    FreightPaymentHost      PLANT_SOAP_FREIGHT_PAYMENT_HOST    "http://tempuri.org"
//
// The binding puts the path the service publishes after the host (none for the freight-payment
// service, whose namespace is the host alone).
enum class SoapService : std::uint8_t { TransportManagement, TripMonitoring, FreightPayment };

class SoapSettings {
public:
    static SoapBaseUris defaults();
    // The base URIs in force; read from the sources on first use.
    static SoapBaseUris baseUris();
    // Reads the sources again (the environment may have changed).
    static void reload();
    // Puts the given base URIs in force, for tools that print registrations under chosen URIs.
    static void override(const SoapBaseUris& uris);

    // The host in force of a service of its own (empty for the transport-management service).
    static QString serviceHost(SoapService service);
    static QString defaultServiceHost(SoapService service);
    // Puts the given host in force for one service, for tools and tests.
    static void overrideServiceHost(SoapService service, const QString& host);

private:
    static SoapBaseUris read();
};

// The value of one setting from its sources: the ini file named by PLANT_SOAP_SETTINGS (key
// "section/name"), overridden by the environment variable when that is set; empty when neither
// has it.
QString SoapSettingSourceValue(const char* iniKey, const char* environment);

} // namespace platform
