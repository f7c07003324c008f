/*
 * Turns the two ways a notification can fail, a returned text other than "OK" and a thrown
 * exception, into one platform::Exception carrying the reason.
 */
#include "receiving/webhook/EnviaWebhookRecepcao.h"

#include "core/U_VORKA.h"
#include "platform/base/Exceptions.h"
#include "receiving/webhook/Webhooks.API.RecebimentoProdutos.h"

#include <memory>

namespace plant {

void EnviaWebhookRecepcao(const QString& id, const QString& operacao) {
    if (!PossuiRecursoIntegracao(QStringLiteral("QuorvaneWebhooks"), QStringLiteral("RecebimentoProdutos")))
        return;
    QString motivo;
    try {
        const auto recebimento = std::make_unique<TRecebimentoProdutos>();
        const QString resultado =
            recebimento->Post_RecebimentoProdutos(id, QStringLiteral("N"), operacao, QStringLiteral("N"));
        // The match is exact: an empty text or "ok" counts as a refusal and becomes the reason.
        if (resultado == QLatin1String("OK"))
            return;
        motivo = resultado;
    } catch (const platform::Exception& error) {
        motivo = error.message();
    } catch (const std::exception& error) {
        motivo = QString::fromUtf8(error.what());
    }
    // Thrown after the try block, because inside it the handler above would catch it again.
    throw platform::Exception(QStringLiteral("Erro ao comunicar com o WebHooks \r") + motivo);
}

} // namespace plant
