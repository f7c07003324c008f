#pragma once

#include <QString>

namespace plant {

// The webhook notification of a close ("I") or an undone close ("D") of the receiving Id, as
// the receiving list sends it before it saves the receiving. Does nothing when the API
// "QuorvaneWebhooks" has no resource "RecebimentoProdutos" with a URL. Raises
// platform::Exception "Erro ao comunicar com o WebHooks " + carriage return + the reason when
// the notification was not accepted ("OK") or could not be sent.
void EnviaWebhookRecepcao(const QString& id, const QString& operacao);

} // namespace plant
