/*
 * Builds the webhook settings on each call, from the environment or from one process-wide value.
 * While that value is set, no environment variable is read, even for its empty fields.
 */
#include "receiving/webhook/WebhookSettings.h"

#include <algorithm>
#include <optional>

namespace plant {

namespace {

std::optional<WebhookSettings>& configured() {
    static std::optional<WebhookSettings> settings;
    return settings;
}

int Milliseconds(const char* variable, int defaultMs) {
    bool ok = false;
    const double seconds = qEnvironmentVariable(variable).trimmed().toDouble(&ok);
    if (!ok || !(seconds > 0)) // NaN as well
        return defaultMs;
    // The cap is tested before the multiplication, so a huge number such as 1e300 never reaches
    // the cast to int.
    if (seconds >= kMaxWebhookTimeoutSeconds)
        return kMaxWebhookTimeoutSeconds * 1000;
    // 0.0004 seconds gives 0.4, which the cast cuts to 0 and max raises to 1.
    return std::max(1, static_cast<int>(seconds * 1000));
}

} // namespace

WebhookSettings CurrentWebhookSettings() {
    if (configured())
        return *configured();
    WebhookSettings settings;
    settings.caFile = qEnvironmentVariable("PLANT_WEBHOOK_CA_FILE").trimmed();
    for (const QString& host : qEnvironmentVariable("PLANT_WEBHOOK_HTTP_HOSTS").split(u','))
        if (!host.trimmed().isEmpty())
            settings.plainHttpHosts << host.trimmed();
    settings.connectTimeoutMs = Milliseconds("PLANT_WEBHOOK_CONNECT_TIMEOUT", settings.connectTimeoutMs);
    settings.timeoutMs = Milliseconds("PLANT_WEBHOOK_TIMEOUT", settings.timeoutMs);
    return settings;
}

void SetWebhookSettings(const WebhookSettings& settings) {
    configured() = settings;
}

void ClearWebhookSettings() {
    configured().reset();
}

} // namespace plant
