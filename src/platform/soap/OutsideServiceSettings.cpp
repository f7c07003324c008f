/*
 * Serves namespace URIs by key from a table that is filled on first use and then kept behind a
 * mutex. Reading a value, replacing one and reloading all go through the same shared state, so a
 * reload also discards values put in by override().
 */
#include "platform/soap/OutsideServiceSettings.h"

#include "platform/soap/SoapSettings.h"

#include <QHash>
#include <mutex>
#include <optional>

namespace platform {

namespace {

struct Setting {
    const char* key;
    const char* environment;
    const char* defaultValue;
};

const Setting kSettings[] = {
    {"TraceabilityNamespace", "PLANT_SOAP_TRACEABILITY_NS", "http://tempuri.org/"},
};

const Setting* find(const QString& key) {
    for (const auto& setting : kSettings)
        if (key == QLatin1String(setting.key))
            return &setting;
    return nullptr;
}

QHash<QString, QString> read() {
    QHash<QString, QString> values;
    for (const auto& setting : kSettings) {
        const QByteArray iniKey = QByteArrayLiteral("soap/") + setting.key;
        const QString value = SoapSettingSourceValue(iniKey.constData(), setting.environment);
        // An empty source value falls back to the default, so each known key has an entry after
        // reading.
        values.insert(QLatin1String(setting.key),
                      value.isEmpty() ? QString::fromUtf8(setting.defaultValue) : value);
    }
    return values;
}

struct State {
    std::mutex mutex;
    std::optional<QHash<QString, QString>> values;
};

State& state() {
    static State s;
    return s;
}

} // namespace

QString OutsideServiceSettings::namespaceUri(const QString& key) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.values)
        s.values = read();
    return s.values->value(key);
}

QString OutsideServiceSettings::defaultNamespaceUri(const QString& key) {
    const Setting* setting = find(key);
    return setting ? QString::fromUtf8(setting->defaultValue) : QString();
}

void OutsideServiceSettings::reload() {
    // The sources are read before the lock is taken, so other threads wait only for the swap.
    auto values = read();
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.values = std::move(values);
}

void OutsideServiceSettings::override(const QString& key, const QString& uri) {
    if (!find(key))
        return;
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // The table must be filled before the insert; otherwise it would hold this key alone and no
    // longer count as unread, and other keys would answer empty.
    if (!s.values)
        s.values = read();
    s.values->insert(key, uri);
}

} // namespace platform
