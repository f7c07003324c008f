#include "platform/soap/SoapSettings.h"

#include <QSettings>
#include <map>
#include <mutex>
#include <optional>

namespace platform {

namespace {

struct Source {
    QString SoapBaseUris::*field;
    const char* iniKey;
    const char* environment;
};

const Source kSources[] = {
    {&SoapBaseUris::serviceNamespace, "soap/ServiceNamespace", "PLANT_SOAP_SERVICE_NS"},
    {&SoapBaseUris::contractRoot, "soap/ContractRoot", "PLANT_SOAP_CONTRACT_ROOT"},
    {&SoapBaseUris::arraysNamespace, "soap/ArraysNamespace", "PLANT_SOAP_ARRAYS_NS"},
    {&SoapBaseUris::messageNamespace, "soap/MessageNamespace", "PLANT_SOAP_MESSAGE_NS"},
};

struct HostSource {
    SoapService service;
    const char* iniKey;
    const char* environment;
    const char* fallback;
};

const HostSource kHostSources[] = {
    {SoapService::TripMonitoring, "soap/TripMonitoringHost", "PLANT_SOAP_TRIP_MONITORING_HOST",
     "http://tempuri.org"},
    {SoapService::FreightPayment, "soap/FreightPaymentHost", "PLANT_SOAP_FREIGHT_PAYMENT_HOST",
     "http://tempuri.org"},
};

using Hosts = std::map<SoapService, QString>;

Hosts readHosts() {
    Hosts hosts;
    for (const auto& source : kHostSources) {
        const QString value = SoapSettingSourceValue(source.iniKey, source.environment);
        hosts[source.service] = value.isEmpty() ? QString::fromLatin1(source.fallback) : value;
    }
    return hosts;
}

struct State {
    std::mutex mutex;
    std::optional<SoapBaseUris> uris;
    std::optional<Hosts> hosts;
};

State& state() {
    static State s;
    return s;
}

} // namespace

QString SoapSettingSourceValue(const char* iniKey, const char* environment) {
    QString value;
    const QString file = qEnvironmentVariable("PLANT_SOAP_SETTINGS");
    if (!file.isEmpty())
        value = QSettings(file, QSettings::IniFormat).value(QLatin1String(iniKey)).toString();
    const QString fromEnvironment = qEnvironmentVariable(environment);
    return fromEnvironment.isEmpty() ? value : fromEnvironment;
}

SoapBaseUris SoapSettings::defaults() {
    return {QStringLiteral("http://tempuri.org/"), QStringLiteral("http://schemas.datacontract.org/2004/07/"),
            QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays"),
            QStringLiteral("http://schemas.microsoft.com/Message")};
}

SoapBaseUris SoapSettings::read() {
    SoapBaseUris uris = defaults();
    const QString file = qEnvironmentVariable("PLANT_SOAP_SETTINGS");
    if (!file.isEmpty()) {
        const QSettings ini(file, QSettings::IniFormat);
        for (const auto& source : kSources) {
            const QString value = ini.value(QLatin1String(source.iniKey)).toString();
            if (!value.isEmpty())
                uris.*source.field = value;
        }
    }
    for (const auto& source : kSources) {
        const QString value = qEnvironmentVariable(source.environment);
        if (!value.isEmpty())
            uris.*source.field = value;
    }
    return uris;
}

SoapBaseUris SoapSettings::baseUris() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.uris)
        s.uris = read();
    return *s.uris;
}

void SoapSettings::reload() {
    SoapBaseUris uris = read();
    Hosts hosts = readHosts();
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.uris = std::move(uris);
    s.hosts = std::move(hosts);
}

void SoapSettings::override(const SoapBaseUris& uris) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.uris = uris;
}

QString SoapSettings::defaultServiceHost(SoapService service) {
    for (const auto& source : kHostSources)
        if (source.service == service)
            return QString::fromLatin1(source.fallback);
    return QString();
}

QString SoapSettings::serviceHost(SoapService service) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.hosts)
        s.hosts = readHosts();
    const auto found = s.hosts->find(service);
    return found == s.hosts->end() ? QString() : found->second;
}

void SoapSettings::overrideServiceHost(SoapService service, const QString& host) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.hosts)
        s.hosts = readHosts();
    (*s.hosts)[service] = host;
}

} // namespace platform
