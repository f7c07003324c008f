#pragma once

#include <QString>
#include <QStringList>

namespace plant {

// Settings of the station for the webhook requests. Each comes from an environment variable of
// the host process unless the host (or a test) set it with SetWebhookSettings:
//   PLANT_WEBHOOK_CA_FILE          a PEM file of certificate authorities trusted on top of the
//                                  system's roots (none by default)
//   PLANT_WEBHOOK_HTTP_HOSTS       host names, separated by commas, to which the API's
//                                  credentials may go over plain http besides the loopback
//                                  addresses (none by default)
//   PLANT_WEBHOOK_CONNECT_TIMEOUT  seconds to connect, TLS included (default 10)
//   PLANT_WEBHOOK_TIMEOUT          seconds for the whole request, answer included (default 30)
// A time-out above kMaxWebhookTimeoutSeconds is taken as that many seconds, a positive one below
// a millisecond as one millisecond; zero, a negative value or a text that is not a number keeps
// the default.
inline constexpr int kMaxWebhookTimeoutSeconds = 3600;
struct WebhookSettings {
    QString caFile;
    QStringList plainHttpHosts;
    int connectTimeoutMs = 10000;
    int timeoutMs = 30000;
};

WebhookSettings CurrentWebhookSettings();
// Replaces the environment's settings until ClearWebhookSettings.
void SetWebhookSettings(const WebhookSettings& settings);
void ClearWebhookSettings();

} // namespace plant
