/*
 * Takes one box back out of a receiving in stages that the caller strings together: a check
 * whether reversing is allowed at all, the release of the box's pallet, and the deletion of the
 * box row with its links. The pallet has to be settled before the deletion, because its query
 * reaches the pallet through the item row that the deletion removes. No state is kept between the
 * calls: they share only the ids passed in and what the database holds at that moment.
 */
#include "receiving/box/EstornoCaixaRecebida.h"

#include "core/DataBaseAlias.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

namespace plant {

namespace {

// The join on ID_PALLET drops a box without a pallet, so an empty result means "no pallet". The
// other pallet is found by being open and different (<>), not by having a higher id. NVL to 0 on
// both sides lets two pallets without a return lot, or without a receiving, match each other,
// since NULL = NULL is not true in Oracle. MAX over no rows gives NULL, which the outer NVL turns
// into 0.
const char* const kSqlSituacaoPallet[] = {
    "SELECT /*PRG #316*/ P.SITUACAO, P.ID_PALLET,",
    "       NVL((SELECT MAX(O.ID_PALLET)",
    "              FROM VORKA_PCP.PALLET O",
    "             WHERE O.ID_PALLET <> P.ID_PALLET",
    "               AND O.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO",
    "               AND O.ORIGEM = 'R'",
    "               AND O.SITUACAO = 'I'",
    "               AND NVL(O.ID_LOTE_DEVOLUCAO, 0) = NVL(P.ID_LOTE_DEVOLUCAO, 0)",
    ("               AND NVL(O.ID_RECEPCAO_PRODUTO, 0) = NVL(P.ID_RECEPCAO_PRODUTO, 0)), 0) "
     "EXISTE_PALLET_POSTERIOR"),
    "  FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I, VORKA_PCP.PALLET P",
    " WHERE P.ID_PALLET = I.ID_PALLET",
    "   AND I.ID_ITEM_RECEPCAO_PRODUTO = :ID_ITEM_RECEPCAO_PRODUTO",
};

// The order lot of a triangular transfer's box goes with it; the hook rack is stamped as
// dismantled; the box's first RFID tag is freed; the box row goes.
const char* const kSqlExcluiItem[] = {
    "BEGIN /*PRG #316*/",
    "  FOR reg IN (SELECT IPL.ID_ITEM_PEDIDO_LOTE, IPL.SEQUENCIAL_ITEM_PEDIDO",
    "                FROM VORKA_PCP.LOTE_ENTRADA LE, VORKA_VEN.ITEM_PEDIDO_LOTE IPL,",
    "                     VORKA_VEN.ITEM_RECEPCAO_PRODUTO I, VORKA_VEN.RECEPCAO_PRODUTO R",
    "               WHERE LE.ID_ITEM_RECEPCAO_PRODUTO = :ID_ITEM_RECEPCAO_PRODUTO",
    "                 AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE",
    "                 AND I.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO",
    "                 AND R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO",
    "                 AND R.TIPO_RECEPCAO = 'X') LOOP",
    "    DELETE VORKA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = reg.ID_ITEM_PEDIDO_LOTE;",
    "    VORKA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(reg.SEQUENCIAL_ITEM_PEDIDO);",
    "  END LOOP;",
    "  UPDATE VORKA_PCP.GANCHEIRA",
    "     SET USUARIO_DESMONTAGEM = TRIM(USER), DATA_DESMONTAGEM = TRUNC(SYSDATE)",
    "   WHERE ID_GANCHEIRA = :ID_GANCHEIRA;",
    "  UPDATE VORKA_PCP.TAG_RFID SET ID_LOTE_ENTRADA = NULL",
    "   WHERE ID_TAG_RFID = (SELECT MIN(T.ID_TAG_RFID)",
    "                          FROM VORKA_PCP.TAG_RFID T, VORKA_PCP.LOTE_ENTRADA LE",
    "                         WHERE T.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA",
    "                           AND LE.ID_ITEM_RECEPCAO_PRODUTO = :ID_ITEM_RECEPCAO_PRODUTO);",
    "  DELETE VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_ITEM_RECEPCAO_PRODUTO = :ID_ITEM_RECEPCAO_PRODUTO;",
    "END;",
};

// N is deduced from the array, so a line added to a statement is picked up without a count to
// maintain.
template <size_t N>
void monta(platform::Query& q, const char* const (&linhas)[N]) {
    for (const char* linha : linhas)
        q.SQL().Add(QString::fromUtf8(linha));
}

} // namespace

SituacaoPalletCaixa LeSituacaoPalletCaixa(double IdItemRecepcaoProduto) {
    platform::Query q(kDataBase);
    monta(q, kSqlSituacaoPallet);
    q.ParamByName(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).SetAsFloat(IdItemRecepcaoProduto);
    q.Open();
    SituacaoPalletCaixa s;
    // The defaults already describe a box without a pallet: possuiPallet false and both ids 0.
    if (q.IsEmpty())
        return s;
    s.possuiPallet = true;
    s.situacao = q.FieldByName(QStringLiteral("SITUACAO")).AsString();
    s.idPallet = q.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
    s.existePalletPosterior = q.FieldByName(QStringLiteral("EXISTE_PALLET_POSTERIOR")).AsFloat();
    return s;
}

// The outcome is decided from one reading of the pallet: Livre returns without a dialog, and only
// a Yes to the question reaches the UPDATE. For instance, closed pallet 40 with pallet 57 open for
// the same product, lot and receiving is refused naming 57; without 57 the operator is asked about
// reopening 40.
LiberacaoPallet LiberaPalletCaixa(double IdItemRecepcaoProduto, bool RecusaAoNegar) {
    const SituacaoPalletCaixa s = LeSituacaoPalletCaixa(IdItemRecepcaoProduto);
    // An open pallet is free even when another open one exists; existePalletPosterior matters only
    // for a pallet that would have to be reopened.
    if (!s.possuiPallet || s.situacao == QLatin1String("I"))
        return LiberacaoPallet::Livre;
    const auto recusa = [&s] {
        platform::MessageDlg(QStringLiteral("Atenção! Não é possível estornar esta etiqueta pois já existe o "
                                            "Pallet (") +
                                 platform::FloatToStr(s.existePalletPosterior) +
                                 QStringLiteral(") iniciado. Encerre ou Estorne o mesmo para prosseguir!"),
                             platform::MsgDlgType::Error, platform::mbOK);
        return LiberacaoPallet::Recusado;
    };
    // Only "C" can be reopened, so a situation other than "I" and "C" is refused even with no
    // other open pallet. Reopening while another one is open would leave two open pallets for the
    // same product, lot and receiving.
    if (s.situacao != QLatin1String("C") || s.existePalletPosterior != 0)
        return recusa();
    // An answer other than mrYes counts as No.
    if (platform::MessageDlg(QStringLiteral("Atenção! Esta operação irá reabrir o Pallet (") +
                                 platform::FloatToStr(s.idPallet) + QStringLiteral("). Deseja reabrir ?"),
                             platform::MsgDlgType::Confirmation, platform::mbYesNo) != platform::mrYes) {
        if (RecusaAoNegar)
            recusa();
        return RecusaAoNegar ? LiberacaoPallet::Recusado : LiberacaoPallet::Negado;
    }
    platform::Query reabre(kDataBase);
    reabre.SQL().SetText(QStringLiteral(R"(UPDATE /*PRG #316*/ VORKA_PCP.PALLET SET SITUACAO = 'I'
 WHERE ID_PALLET = :ID_PALLET)"));
    reabre.ParamByName(QStringLiteral("ID_PALLET")).SetAsFloat(s.idPallet);
    reabre.ExecSQL();
    return LiberacaoPallet::Reaberto;
}

// The statement is a single PL/SQL block, so an unhandled error inside it undoes the block's
// earlier steps as well. The order lot and the RFID tag are found through the entry lot's link to
// the item row, so both steps have to come before that row is deleted.
void ExcluiCaixaRecebida(double IdItemRecepcaoProduto, double IdGancheira) {
    platform::Query q(kDataBase);
    monta(q, kSqlExcluiItem);
    q.ParamByName(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).SetAsFloat(IdItemRecepcaoProduto);
    // An id that matches no rack updates zero rows, which PL/SQL does not treat as an error, so
    // the rest of the block still runs.
    q.ParamByName(QStringLiteral("ID_GANCHEIRA")).SetAsFloat(IdGancheira);
    q.ExecSQL();
}

bool RecepcaoEncerrada(double id_recepcao_produto) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ R.DATA_ENCERRAMENTO
  FROM VORKA_VEN.RECEPCAO_PRODUTO R
 WHERE R.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO)"));
    q.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsFloat(id_recepcao_produto);
    q.Open();
    return !q.IsEmpty() && !q.Fields(0).IsNull();
}

// USER is the login of the database session, so the right follows the connection and not a name
// passed in by the program.
bool FuncionarioPermiteEstornar() {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #316*/ F.PERMITE_ESTORNAR_RECEPCAO
  FROM VORKA_RH.FUNCIONARIO F
 WHERE F.USERNAME = USER)"));
    q.Open();
    return !q.IsEmpty() && !q.Fields(0).IsNull() && q.Fields(0).AsFloat() != 0;
}

// Only the first reason found is returned: a closed receiving is reported before the employee's
// right is even queried. The text is handed back and not shown here, and an empty string is the
// go-ahead.
QString RecusaEstornoRecepcao(double id_recepcao_produto) {
    if (RecepcaoEncerrada(id_recepcao_produto))
        return QStringLiteral("Operação não permitida! A recepção \"") +
               platform::FloatToStr(id_recepcao_produto) + QStringLiteral("\" está encerrada!");
    if (!FuncionarioPermiteEstornar())
        return QStringLiteral("Operação não permitida! Usuário sem permissão para estornar caixas da "
                              "recepção!");
    return {};
}

} // namespace plant
