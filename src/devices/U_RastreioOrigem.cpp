/*
 * Weighs what was received for one traced item against what production made from it, and words the
 * refusal shown when the balance is too small. The figures come from one grouped query, and the
 * message is built only from the struct that query filled, so no second database read is needed.
 * Comparing a label's weight with saldoProduzir is left to the caller.
 */
#include "devices/U_RastreioOrigem.h"

#include "core/DataBaseAlias.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"

namespace plant {

TRastreioOrigem RetornaRastreioOrigem(double IdRastreio) {
    platform::Query q(kDataBase);
    // A lot with ID_ITEM_RECEPCAO_PRODUTO set counts as received, even if it also has
    // ID_TABELA_PCP; a lot with only ID_TABELA_PCP counts as produced unless it is a return. Lots
    // of 100 received, 30 produced and 5 returned give 100, 30 and a balance of 70. A new plain
    // column in the select list must also go into GROUP BY.
    q.SQL().SetText(
        QStringLiteral(R"(SELECT R.ID_RECEPCAO_PRODUTO id_ordemRecebimento, RP.DATA_RECEPCAO data_recepcao,
       R.ID_RECEPCAO_ITEM_RASTREADO id_recepcao_item_rastreado,
       P.CODIGO_PRODUTO "Produto", SUBSTR(P.DESCRICAO, 1, 40) "Descrição",
       R.SIF "SIF", NVL(R.TIPO, RP.TIPO_CERTIFICADO) "Tipo Doc",
       NVL(R.DOCUMENTO, RP.CERTIFICADO_SANITARIO) "Documento",
       R.DATA_PRODUCAO "Data Produção", R.DATA_VALIDADE "Data Validade", R.LOTE "Lote",
       P.CODIGO_UNIDADE_MEDIDA codigo_unidade_medida,
       SUM(CASE WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL THEN LE.PESO ELSE 0 END) "Recepcionado",
       SUM(CASE WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL AND LE.ID_TABELA_PCP IS NOT NULL
                 AND LE.ID_ITEM_LOTE_DEVOLUCAO IS NULL THEN LE.PESO ELSE 0 END) "Produzido",
       SUM(CASE WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL THEN LE.PESO ELSE 0 END)
     - SUM(CASE WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL AND LE.ID_TABELA_PCP IS NOT NULL
                 AND LE.ID_ITEM_LOTE_DEVOLUCAO IS NULL THEN LE.PESO ELSE 0 END) "Saldo"
  FROM VORKA_PCP.RECEPCAO_ITEM_RASTREADO R, VORKA_VEN.RECEPCAO_PRODUTO RP,
       VORKA_VEN.PRODUTO P, VORKA_PCP.LOTE_ENTRADA LE
 WHERE RP.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
   AND P.SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO
   AND LE.ID_RASTREIO_ORIGEM = R.ID_RECEPCAO_ITEM_RASTREADO
   AND NVL(R.IGNORAR_RECEPCAO, 0) = 0
   AND R.ID_RECEPCAO_ITEM_RASTREADO = :id_recepcao_item_rastreado
 GROUP BY R.ID_RECEPCAO_PRODUTO, RP.DATA_RECEPCAO, R.ID_RECEPCAO_ITEM_RASTREADO, P.CODIGO_PRODUTO,
       SUBSTR(P.DESCRICAO, 1, 40), R.SIF, NVL(R.TIPO, RP.TIPO_CERTIFICADO),
       NVL(R.DOCUMENTO, RP.CERTIFICADO_SANITARIO), R.DATA_PRODUCAO, R.DATA_VALIDADE, R.LOTE,
       P.CODIGO_UNIDADE_MEDIDA)"));
    q.ParamByName(QStringLiteral("id_recepcao_item_rastreado")).SetAsFloat(IdRastreio);
    q.Open();
    TRastreioOrigem item;
    // The lots are inner-joined, so an item without any lot yields no row at all, just like an
    // unknown or ignored one. Callers can tell this case by idRastreioOrigem being 0.
    if (q.IsEmpty())
        return item;
    item.idOrdemRecebimento = q.FieldByName(QStringLiteral("id_ordemRecebimento")).AsFloat();
    item.idRastreioOrigem = q.FieldByName(QStringLiteral("id_recepcao_item_rastreado")).AsFloat();
    item.dataRecebimento = q.FieldByName(QStringLiteral("data_recepcao")).AsDateTime();
    item.pesoRecepcionado = q.FieldByName(QStringLiteral("Recepcionado")).AsFloat();
    item.pesoProduzido = q.FieldByName(QStringLiteral("Produzido")).AsFloat();
    item.saldoProduzir = q.FieldByName(QStringLiteral("Saldo")).AsFloat();
    item.unidadeMedida = q.FieldByName(QStringLiteral("codigo_unidade_medida")).AsString();
    return item;
}

// Weights get two decimals, so 1234.5 shows 1234 and a fraction of 50. The balance itself is not
// printed; the reader gets it from the two quantities.
QString MensagemSaldoRastreio(const TRastreioOrigem& item) {
    return QStringLiteral("Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: ") +
           platform::FormatFloat(QStringLiteral("#####0.00"), item.pesoRecepcionado) +
           QStringLiteral(" Kg, Quantidade Produzida ") +
           platform::FormatFloat(QStringLiteral("#####0.00"), item.pesoProduzido) +
           QStringLiteral(" Kg. Ordem de Recebimento ") + platform::FloatToStr(item.idOrdemRecebimento) +
           QStringLiteral(" de ") + platform::DateToStr(item.dataRecebimento) +
           QStringLiteral(" ID. Rastreio: ") + platform::FloatToStr(item.idRastreioOrigem);
}

} // namespace plant
