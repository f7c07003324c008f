#include "platform/soap/SoapSettings.h"

#include <QSettings>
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

struct State {
    std::mutex mutex;
    std::optional<SoapBaseUris> uris;
};

State& state() {
    static State s;
    return s;
}

} // namespace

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
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.uris = std::move(uris);
}

void SoapSettings::override(const SoapBaseUris& uris) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.uris = uris;
}

} // namespace platform
