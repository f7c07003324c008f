/*
 * Drives the export button of a triangular receiving: one part works out the button's state from
 * the database, the other carries out its click. The caption links the two, since the click picks
 * the receiving or the undo block by comparing it with a fixed text. Before either block runs, the
 * click checks the store and the destination and saves a header being edited. A refusal at any of
 * these points leaves by exception, so the block is not reached.
 */
#include "receiving/detail/RecepcaoTriangular.h"

#include "core/DataBaseAlias.h"
#include "platform/base/Exceptions.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/TransactionScope.h"
#include "platform/ui/Dialogs.h"

namespace plant {

namespace {

// Must stay identical to the receiving caption in kEstados: the click compares against this text,
// and any difference would make it run the undo block.
const QString kRecepcionar = QStringLiteral("Recepcionar Produtos");

// The button by lots not yet received and products in this receiving.
struct EstadoBotao {
    bool lotesPendentes;
    bool produtos;
    const char* caption; // null: unchanged
    const char* hint;
    // 0 disables and 1 enables; -1 keeps the value the button came with.
    int enabled; // -1 unchanged
};
// One row for each combination of the two flags. For example, an order with ten lots of which four
// are in this receiving gives true/true: the caption turns to undo and the button is disabled,
// because the receiving is only partly done.
constexpr EstadoBotao kEstados[] = {
    {true, true, "Desfazer Recepção",
     "Desfaz a Expedição contra o pedido informado e a Recepção Física das etiquetas transferidas.", 0},
    {true, false, nullptr, nullptr, -1},
    {false, true, "Desfazer Recepção",
     "Desfaz a Expedição contra o pedido informado e a Recepção Física das etiquetas transferidas.", -1},
    {false, false, "Recepcionar Produtos",
     "Realiza a Recepção Física das etiquetas transferidas e a Expedição contra o pedido informado.", -1},
};

// Joins the lines into one query, binds the values by name and answers whether at least one row
// comes back. The text must therefore contain every name passed in parametros.
bool existe(const QStringList& linhas, const QList<std::pair<QString, QVariant>>& parametros) {
    platform::Query q(kDataBase);
    for (const QString& linha : linhas)
        q.SQL().Add(linha);
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(nome).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

// Does not return: Abort raises an exception after the message and the focus move, which is why
// the callers have no return after it. An empty foca just skips the focus.
void aviso(const QString& texto, const std::function<void()>& foca) {
    platform::MessageBox(texto, QStringLiteral(".:: Advertência ::."), platform::MB_ICONWARNING);
    if (foca)
        foca();
    platform::Abort();
}

} // namespace

QStringList LinhasDestinoExportacao(bool permiteEnderecarCamara) {
    return {QStringLiteral("SELECT /*PRG #315*/ ID_DESTINO_RECEPCAO_PRODUTO"),
            QStringLiteral("  FROM VORKA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT"),
            QStringLiteral(" WHERE CODIGO_DESTINO = :CODIGO_DESTINO"),
            permiteEnderecarCamara ? QStringLiteral("   AND ID_CAMARA IS NOT NULL")
                                   : QStringLiteral("   AND ID_CAMARA IS NULL")};
}

BotaoRecepcionaExp AtualizaBotaoRecepcionaExp(double SEQUENCIAL_PEDIDO_EXPORT_LOCAL,
                                              double ID_RECEPCAO_PRODUTO, const BotaoRecepcionaExp& atual) {
    // A lot counts as received when its box number is in any receiving of the same local export
    // order, whereas the product check below looks at this receiving alone.
    const bool lotesPendentes = existe(
        {QStringLiteral("SELECT /*PRG #315*/ IPL.ID_ITEM_PEDIDO_LOTE"),
         QStringLiteral("  FROM VORKA_VEN.ITEM_PEDIDO IP, VORKA_VEN.ITEM_PEDIDO_LOTE IPL"),
         QStringLiteral(" WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
         QStringLiteral("   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"),
         QStringLiteral("   AND NOT EXISTS (SELECT 1"),
         QStringLiteral(
             "                     FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I, VORKA_VEN.RECEPCAO_PRODUTO R"),
         QStringLiteral("                    WHERE I.NUMERO_CAIXA = IPL.NUMERO_CAIXA"),
         QStringLiteral("                      AND R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO"),
         QStringLiteral("                      AND R.SEQUENCIAL_PEDIDO_EXPORT_LOCAL = :SEQUENCIAL_PEDIDO)")},
        {{QStringLiteral("SEQUENCIAL_PEDIDO"), SEQUENCIAL_PEDIDO_EXPORT_LOCAL}});
    const bool produtos = existe({QStringLiteral("SELECT /*PRG #315*/ I.ID_ITEM_RECEPCAO_PRODUTO"),
                                  QStringLiteral("  FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I"),
                                  QStringLiteral(" WHERE I.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO")},
                                 {{QStringLiteral("ID_RECEPCAO_PRODUTO"), ID_RECEPCAO_PRODUTO}});
    BotaoRecepcionaExp botao = atual;
    // The rows cover the four flag combinations once each, so exactly one applies and their order
    // does not matter.
    for (const EstadoBotao& e : kEstados) {
        if (e.lotesPendentes != lotesPendentes || e.produtos != produtos)
            continue;
        // Caption and hint change together; a null caption keeps both.
        if (e.caption) {
            botao.caption = QString::fromUtf8(e.caption);
            botao.hint = QString::fromUtf8(e.hint);
        }
        if (e.enabled >= 0)
            botao.enabled = e.enabled == 1;
    }
    return botao;
}

// The checks come before the save, so a header with a wrong store or destination is neither posted
// nor sent to the export step.
void btnRecepcionaExpClick(const RecepcaoExportacao& recepcao, const QString& caption) {
    platform::Query& cabecalho = *recepcao.cabecalho;
    if (!existe({QStringLiteral("SELECT /*PRG #315*/ CODIGO_ALMOXARIFADO FROM VORKA_MAT.V_ALMOXARIFADO"),
                 QStringLiteral(" WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"),
                 QStringLiteral("   AND CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                {{QStringLiteral("CODIGO_ALMOXARIFADO"),
                  cabecalho.FieldByName(QStringLiteral("Código Almoxarifado")).Value()},
                 {QStringLiteral("CODIGO_EMPRESA"), recepcao.codigoEmpresa}}))
        aviso(QStringLiteral("Almoxarifado não encontrado ou inativo!"), recepcao.FocaAlmoxarifado);
    if (!existe(LinhasDestinoExportacao(recepcao.permiteEnderecarCamara),
                {{QStringLiteral("CODIGO_DESTINO"),
                  cabecalho.FieldByName(QStringLiteral("CODIGO_DESTINO")).Value()}}))
        aviso(QStringLiteral("\"Destino recepção\" não encontrado!"), recepcao.FocaDestino);
    // The header is saved before the export step; a header that cannot be saved stops it.
    const platform::DataSetState estado = cabecalho.State();
    // The block receives only the receiving's id, so edits still pending in the cached row have to
    // reach the database first. A header in browse has none and goes straight to the block.
    if (estado == platform::DataSetState::dsEdit || estado == platform::DataSetState::dsInsert) {
        platform::TransactionScope transacao(cabecalho.GetDatabase());
        try {
            cabecalho.Post();
            cabecalho.ApplyUpdates();
            transacao.Commit();
        } catch (const platform::EAbort&) {
            // A header rule refused the row and said why.
            transacao.Rollback();
            throw;
        } catch (const std::exception& e) {
            transacao.Rollback();
            // Post may have succeeded before ApplyUpdates or the commit failed, which leaves the
            // row in browse; it is reopened so the user can correct it and try again.
            if (cabecalho.State() == platform::DataSetState::dsBrowse)
                cabecalho.Edit();
            platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgDlgType::Error, platform::mbOK);
            platform::Abort();
        }
        // Cached changes are marked as applied only after the database commit. Done earlier, a
        // rollback would leave the cache believing that they were stored.
        cabecalho.CommitUpdates();
        cabecalho.Edit();
    }
    platform::Query bloco(kDataBase);
    if (caption == kRecepcionar) {
        // Both calls and the commit share one block: an error in either call leaves it before the
        // commit is reached.
        bloco.SQL().Add(
            QStringLiteral("begin   vorka_ven.pkg_item_pedido_lote.set_recepcao_triangular(1);   "
                           "vorka_ven.pkg_recepcao_produto.fazer_recepcao_exportacao(:p_id_recepcao_produto);"
                           "   commit; end;"));
    } else {
        bloco.SQL().Add(QStringLiteral("begin   vorka_ven.pkg_recepcao_produto.desfazer_recepcao_exportacao("
                                       ":p_id_recepcao_produto);   commit; end;"));
    }
    bloco.ParamByName(QStringLiteral("p_id_recepcao_produto"))
        .SetValue(cabecalho.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value());
    bloco.ExecSQL();
}

} // namespace plant
