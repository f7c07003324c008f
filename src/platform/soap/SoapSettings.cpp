/*
 * Resolves the SOAP settings from a table of defaults, an ini file and environment variables, and
 * keeps the results in one process-wide array behind a mutex. A lookup by key finds the table row
 * first and then goes on by enum value, which is also the index into that array. The array is
 * filled by the first lookup or override and replaced as a whole by a reload, which thereby drops
 * every override. Defaults come straight from the table and need neither the array nor the lock.
 */
#include "platform/soap/SoapSettings.h"

#include <QSettings>
#include <array>
#include <mutex>
#include <optional>

namespace platform {

namespace {

struct SettingRow {
    SoapSetting setting;
    const char* key;
    const char* iniKey;
    const char* environment;
    const char* defaultValue;
};

// Rows must stand in the order of the enum, because defaultValue(SoapSetting) uses the enum's
// number as an index here: ServiceNamespace is row 0, TraceabilityNamespace row 6.
constexpr SettingRow kSettings[] = {
    {SoapSetting::ServiceNamespace, "ServiceNamespace", "soap/ServiceNamespace", "PLANT_SOAP_SERVICE_NS",
     "http://tempuri.org/"},
    {SoapSetting::ContractRoot, "ContractRoot", "soap/ContractRoot", "PLANT_SOAP_CONTRACT_ROOT",
     "http://schemas.datacontract.org/2004/07/"},
    {SoapSetting::ArraysNamespace, "ArraysNamespace", "soap/ArraysNamespace", "PLANT_SOAP_ARRAYS_NS",
     "http://schemas.microsoft.com/2003/10/Serialization/Arrays"},
    {SoapSetting::MessageNamespace, "MessageNamespace", "soap/MessageNamespace", "PLANT_SOAP_MESSAGE_NS",
     "http://schemas.microsoft.com/Message"},
    {SoapSetting::TripMonitoringHost, "TripMonitoringHost", "soap/TripMonitoringHost",
     "PLANT_SOAP_TRIP_MONITORING_HOST", "http://tempuri.org"},
    {SoapSetting::FreightPaymentHost, "FreightPaymentHost", "soap/FreightPaymentHost",
     "PLANT_SOAP_FREIGHT_PAYMENT_HOST", "http://tempuri.org"},
    {SoapSetting::TraceabilityNamespace, "TraceabilityNamespace", "soap/TraceabilityNamespace",
     "PLANT_SOAP_TRACEABILITY_NS", "http://tempuri.org/"},
};

// Stops the build when a row is missing or surplus; rows in the wrong order still compile.
static_assert(std::size(kSettings) == kSoapSettingCount);

using Values = std::array<QString, kSoapSettingCount>;

std::size_t indexOf(SoapSetting setting) {
    return static_cast<std::size_t>(setting);
}

const SettingRow* rowOf(const QString& key) {
    for (const auto& row : kSettings)
        if (key == QLatin1String(row.key))
            return &row;
    return nullptr;
}

// The one reader: every setting from the default, the ini file and the environment.
Values read() {
    Values values;
    const QString file = qEnvironmentVariable("PLANT_SOAP_SETTINGS");
    // Stays empty when PLANT_SOAP_SETTINGS is unset or empty, and the ini step is then skipped for
    // every row.
    std::optional<QSettings> ini;
    if (!file.isEmpty())
        ini.emplace(file, QSettings::IniFormat);
    for (const auto& row : kSettings) {
        QString value = QString::fromUtf8(row.defaultValue);
        if (ini) {
            const QString fromFile = ini->value(QLatin1String(row.iniKey)).toString();
            if (!fromFile.isEmpty())
                value = fromFile;
        }
        const QString fromEnvironment = qEnvironmentVariable(row.environment);
        // An empty variable counts as absent, as an empty ini entry does above, so neither source
        // can blank out a setting.
        if (!fromEnvironment.isEmpty())
            value = fromEnvironment;
        values[indexOf(row.setting)] = value;
    }
    return values;
}

struct State {
    std::mutex mutex;
    std::optional<Values> values;

    // Call with the mutex held.
    Values& inForce() {
        // Reading happens under the caller's lock, so of two threads arriving together on first
        // use one reads and the other finds the array filled.
        if (!values)
            values = read();
        return *values;
    }
};

State& state() {
    static State s;
    return s;
}

} // namespace

QString SoapSettings::value(SoapSetting setting) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // The returned string is made before the lock is released, so a later override cannot change
    // what the caller holds.
    return s.inForce()[indexOf(setting)];
}

QString SoapSettings::value(const QString& key) {
    const SettingRow* row = rowOf(key);
    return row ? value(row->setting) : QString();
}

QString SoapSettings::defaultValue(SoapSetting setting) {
    return QString::fromUtf8(kSettings[indexOf(setting)].defaultValue);
}

QString SoapSettings::defaultValue(const QString& key) {
    const SettingRow* row = rowOf(key);
    return row ? QString::fromUtf8(row->defaultValue) : QString();
}

void SoapSettings::reload() {
    // Read before locking, so other threads can go on using the old values while the file is being
    // read.
    Values values = read();
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.values = std::move(values);
}

void SoapSettings::override(SoapSetting setting, const QString& value) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // inForce() fills the whole array first; an override made before any lookup would otherwise
    // leave the other six settings without values.
    s.inForce()[indexOf(setting)] = value;
}

SoapBaseUris SoapSettings::baseUris() {
    return {value(SoapSetting::ServiceNamespace), value(SoapSetting::ContractRoot),
            value(SoapSetting::ArraysNamespace), value(SoapSetting::MessageNamespace)};
}

void SoapSettings::override(const SoapBaseUris& uris) {
    override(SoapSetting::ServiceNamespace, uris.serviceNamespace);
    override(SoapSetting::ContractRoot, uris.contractRoot);
    override(SoapSetting::ArraysNamespace, uris.arraysNamespace);
    override(SoapSetting::MessageNamespace, uris.messageNamespace);
}

SoapBaseUris SoapSettings::defaults() {
    return {defaultValue(SoapSetting::ServiceNamespace), defaultValue(SoapSetting::ContractRoot),
            defaultValue(SoapSetting::ArraysNamespace), defaultValue(SoapSetting::MessageNamespace)};
}

} // namespace platform
