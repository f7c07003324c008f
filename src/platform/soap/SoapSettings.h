#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace platform {

// The namespace settings of the outside SOAP services, one table of them:
//
//   setting / key           ini key ([soap])        environment variable               default
//   ServiceNamespace        ServiceNamespace        PLANT_SOAP_SERVICE_NS              "http://tempuri.org/"
//   ContractRoot            ContractRoot            PLANT_SOAP_CONTRACT_ROOT
//                                                   "http://schemas.datacontract.org/2004/07/"
//   ArraysNamespace         ArraysNamespace         PLANT_SOAP_ARRAYS_NS
//                                                   "http://schemas.microsoft.com/2003/10/Serialization/Arrays"
//   MessageNamespace        MessageNamespace        PLANT_SOAP_MESSAGE_NS
//                                                   "http://schemas.microsoft.com/Message"
//   TripMonitoringHost      TripMonitoringHost      PLANT_SOAP_TRIP_MONITORING_HOST    "http://tempuri.org"
//   FreightPaymentHost      FreightPaymentHost      PLANT_SOAP_FREIGHT_PAYMENT_HOST    "http://tempuri.org"
//   TraceabilityNamespace   TraceabilityNamespace   PLANT_SOAP_TRACEABILITY_NS         "http://tempuri.org/"
//
// The first four are the base URIs from which every namespace of the transport-management service
// is made (the namespace of a data-contract area is the data-contract root followed by the area's
// path). The two hosts (scheme and authority, without a trailing slash) carry the namespaces of the
// trip-monitoring service (followed by the path it publishes) and of the freight-payment service
// (the host alone). The traceability namespace is the whole namespace of the meat-traceability
// upload service, an http URI ending in "/"; its default is the placeholder namespace: set the one
// the traceability vendor publishes.
//
// Every setting is read from, a later source winning over an earlier one and an empty or absent
// value leaving the earlier one:
//   1. the default;
//   2. the ini file named by the environment variable PLANT_SOAP_SETTINGS, section [soap];
//   3. the environment variable.
// The values are read together on first use, and again on reload().
enum class SoapSetting : std::uint8_t {
    ServiceNamespace,
    ContractRoot,
    ArraysNamespace,
    MessageNamespace,
    TripMonitoringHost,
    FreightPaymentHost,
    TraceabilityNamespace,
};
constexpr std::size_t kSoapSettingCount = 7;

// The four base URIs of the transport-management service, as one value.
struct SoapBaseUris {
    QString serviceNamespace;
    QString contractRoot;
    QString arraysNamespace;
    QString messageNamespace;

    bool operator==(const SoapBaseUris&) const = default;
};

class SoapSettings {
public:
    // The value in force of a setting; read from the sources on first use.
    static QString value(SoapSetting setting);
    // The value in force of the setting with that key; empty for an unknown key.
    static QString value(const QString& key);
    static QString defaultValue(SoapSetting setting);
    // Empty for an unknown key.
    static QString defaultValue(const QString& key);
    // Reads every setting from its sources again (the environment may have changed).
    static void reload();
    // Puts a value in force for one setting, for tools that print registrations under chosen
    // URIs and for tests; it holds until the next reload.
    static void override(SoapSetting setting, const QString& value);

    // The four base URIs in force, and their defaults; override(uris) overrides the four settings.
    static SoapBaseUris baseUris();
    static SoapBaseUris defaults();
    static void override(const SoapBaseUris& uris);
};

} // namespace platform
