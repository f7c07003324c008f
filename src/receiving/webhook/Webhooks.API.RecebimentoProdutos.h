#pragma once

#include "platform/data/Query.h"
#include "receiving/webhook/Webhooks.API.Conn.h"

#include <QObject>
#include <QString>

namespace plant {

// The receiving document of the webhook service "RecebimentoProdutos" of the integration API
// "QuorvaneWebhooks": the header of a receiving (or of a return bulletin) with its items per
// product, read on the library's database. Lives for one notification.
class TRecebimentoProdutos : public QObject {
    Q_OBJECT
public:
    explicit TRecebimentoProdutos(QObject* owner = nullptr);
    ~TRecebimentoProdutos() override;

    // The header: a receiving (:devolucao 'N') or a return lot with its bulletin ('S').
    platform::Query TRecepcaoDados;
    // The items, ordered by product code: a receiving's boxes summed per product, or a
    // bulletin's item rows.
    platform::Query TRecepcaoItem;

    // Builds the document of the receiving AId_Recebimento_Fisico and posts it (always as a
    // POST; AOperacao "I", "D" or another letter only names the operation and its log word).
    // Answers "OK" when the service accepted it or when the service is not configured
    // (nothing sent); otherwise the reason, never raising: an error object, the reply body of
    // an HTTP error, the service's message, "Recepção não localizada, verifique.", "Não foi
    // localizado item referente a recepção: " + id, or the message of any failure.
    // A failure to open the module's connection raises.
    QString Post_RecebimentoProdutos(const QString& AId_Recebimento_Fisico, const QString& ADevolucao,
                                     const QString& AOperacao, const QString& AJsonRetorno);

private:
    // The document: "documento", "operacao", "id_integracao" (the id's digits as a number),
    // "dados" (the first header row, keys in lower case, without id_recepcao, with "itens").
    // Text gives strings ("" for null), numbers give numbers (0 for null), date-times give
    // "yyyy-mm-dd hh:nn:ss" (null for null). The header and items must be open.
    TJSONObject MontaDocumento(const QString& AId_Recebimento_Fisico, const QString& AOperacao);
};

} // namespace plant
