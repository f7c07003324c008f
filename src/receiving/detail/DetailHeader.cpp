// The receiving detail's header: each field's lookup and the check that runs when it is left.
#include "receiving/detail/DetailHeader.h"

#include "core/U_VORKA.h"
#include "framework/U_MensagemPadrao.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/data/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace plant {

namespace {

// The entity's supplier or customer codes, for the invoice lookups.
const QString kEntidadeNota = QStringLiteral(
    "   AND NVL(n.codigo_fornecedor, n.codigo_cliente) IN\n"
    "       (SELECT fo.codigo_fornecedor FROM vorka_mat.fornecedor fo, vorka_ven.entidade e\n"
    "         WHERE fo.id_entidade = e.id_entidade AND e.codigo_entidade = :codigo_entidade\n"
    "        UNION\n"
    "        SELECT cl.codigo_cliente FROM vorka_fin.cliente cl, vorka_ven.entidade e\n"
    "         WHERE cl.id_entidade = e.id_entidade AND e.codigo_entidade = :codigo_entidade)\n");

// Two slots take extra conditions: %1 stands inside the EXISTS, where alias r is known, and %2 in
// the outer WHERE, where p is. A text for %2 has to start with AND. The first column is the order
// number, which the callers take as the result. The outer joins keep orders whose customer or
// entity is missing.
const QString kPedidosComRomaneio = QStringLiteral(
    "SELECT /*PRG #315*/ p.numero_pedido \"N° Pedido\", p.data_emissao \"Data Emissão\",\n"
    "       p.codigo_empresa \"Empresa\", p.codigo_cliente \"Cód. Cliente\", ec.nome \"Razão Social "
    "Cliente\",\n"
    "       p.codigo_representante \"Cód. Agente\", ec.nome \"Razão Social Agente\"\n"
    "  FROM vorka_ven.pedido p, vorka_fin.cliente c, vorka_ven.entidade ec\n"
    " WHERE c.codigo_cliente(+) = p.codigo_cliente\n"
    "   AND ec.id_entidade(+) = c.id_entidade\n"
    "   AND p.codigo_empresa = :codigo_empresa\n"
    "   AND EXISTS (SELECT 1 FROM vorka_ven.romaneio r WHERE r.sequencial_pedido = p.sequencial_pedido%1)\n"
    "%2"
    " ORDER BY p.data_emissao DESC, p.sequencial_pedido DESC");
// This must go into the first slot, since r does not exist outside the subquery.
// edtPedidoVendaExit repeats the same condition in its own text, so change both together.
const QString kCondicoesPedidoVenda = QStringLiteral(" AND r.local_expedicao = 'A'");
// Shared by the search and by edtPedidoVendaExit, so that an order offered is judged by the same
// state when the field is left. An empty expedido counts as 0 and passes; an empty situacao counts
// as 'E' and is left out.
const QString kSituacaoPedidoVenda = QStringLiteral("   AND NVL(p.expedido, 0) = 0\n"
                                                    "   AND NVL(p.situacao, 'E') = 'A'\n");

} // namespace

QString TextoPesquisaPedidosRomaneio(bool pedidoVenda) {
    // Both texts are replaced in one arg call. Without pedidoVenda the slots become empty, and
    // what remains is the company and the existence of a romaneio.
    return pedidoVenda ? kPedidosComRomaneio.arg(kCondicoesPedidoVenda, kSituacaoPedidoVenda)
                       : kPedidosComRomaneio.arg(QString(), QString());
}

// Runs a header search and returns the picked value, or null when nothing was picked, which the
// callers must test. resultado counts the statement's columns from 1: the entity search passes 2
// and gets "Código", the purchase order search passes 5 and gets "ROWID". Reordering a SELECT list
// therefore means adjusting this number.
QVariant TF_Recepcao_Produto_Detalhe::pesquisa(const QString& sql, const QVariantMap& valores, int resultado,
                                               int campo, int operador) {
    return OpenHeaderSearch({sql, valores, resultado, campo, operador});
}

// ---- entity ----

void TF_Recepcao_Produto_Detalhe::B_EntidadeClick() {
    DBEdit1->setFocus(Qt::OtherFocusReason);
    // There is one row per relationship, so an entity holding both accepted types is listed twice,
    // with a different "Tipo" in each row.
    QString sql = QStringLiteral(
        "SELECT /*PRG #315*/ REPLACE(REPLACE(REPLACE(e.cpf_cnpj, '.', ''), '-', ''), '\\', '') "
        "\"CPF/CNPJ\",\n"
        "       e.codigo_entidade \"Código\", e.nome \"Razão Social\", e.fantasia \"Fantasia\",\n"
        "       t.descricao \"Tipo\"\n"
        "  FROM vorka_ven.v_entidade e, vorka_ven.relacionamento_entidade r, vorka_ven.tipo_entidade t\n"
        " WHERE r.id_entidade = e.id_entidade\n"
        "   AND t.id_tipo_entidade = r.id_tipo_entidade\n"
        "   AND t.codigo_tipo_entidade IN (1, 3)\n");
    // A receiving of type A accepts just the entities that have a row in armazem_exportacao.
    if (tipoRecepcao() == QLatin1String("A"))
        sql += QStringLiteral("   AND EXISTS (SELECT 1 FROM vorka_ven.armazem_exportacao a WHERE "
                              "a.codigo_entidade = e.codigo_entidade)\n");
    const QVariant codigo = pesquisa(sql, {}, 2, 1, 3);
    if (codigo.isNull())
        return;
    campo(QStringLiteral("Código Entidade")).SetAsFloat(codigo.toDouble());
    // The field was set by code and not typed, so the check is called directly to fill the name
    // and test the entity at once.
    DBEdit1Exit();
}

// Fills the entity's name, refuses an inactive entity, proposes its S.I.F and then checks the
// warehouse. The order matters: the warehouse step comes last, after the entity has been accepted.
void TF_Recepcao_Produto_Detalhe::DBEdit1Exit() {
    if (!MainTable)
        return;
    const QVariant codigo = campo(QStringLiteral("Código Entidade")).Value();
    headerLookup_.FillEntityName();
    // An empty name means the lookup gave no entity, so there is nothing to test for being active.
    if (!campo(QStringLiteral("Nome Entidade")).AsString().isEmpty()) {
        // The active test works on the internal id, while the header holds the code, so the code
        // is translated first.
        const QVariant id = BuscaValor(QStringLiteral("VORKA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                                       QStringLiteral("CODIGO_ENTIDADE"), QString(), codigo);
        if (EntidadeAtiva(id.toDouble()) != 1) {
            HeaderError(QStringLiteral(
                "Atenção! Essa Entidade encontra-se inativada no Sistema. Verificar o Cadastro de "
                "Entidades! "));
            AbortHeaderCheck();
        }
    }
    // A registration already entered is kept; the supplier's own is proposed only while the edit
    // holds 0.
    if (edtSif->Value() == 0)
        edtSif->SetValue(
            RetornaSifFornecedor(campo(QStringLiteral("Código Entidade")).AsString()).toDouble());
    localizaArmazenagem(true);
}

// Gives the supplier's registration for an entity code, and 0 for a blank code, an unknown
// supplier or an empty column. The caller can convert the result to a number without testing it.
QVariant TF_Recepcao_Produto_Detalhe::RetornaSifFornecedor(const QString& codigoEntidade) {
    if (platform::Trim(codigoEntidade).isEmpty())
        return 0;
    auto q = OpenBoundQuery(QStringLiteral("SELECT /*PRG #315*/ f.sif\n"
                                           "  FROM vorka_mat.fornecedor f, vorka_ven.entidade e\n"
                                           " WHERE e.id_entidade = f.id_entidade\n"
                                           "   AND e.codigo_entidade = :codigo_entidade"),
                            {{QStringLiteral("codigo_entidade"), platform::Trim(codigoEntidade)}});
    return q->IsEmpty() || q->Fields(0).IsNull() ? QVariant(0) : q->Fields(0).Value();
}

// ---- purchase order ----

void TF_Recepcao_Produto_Detalhe::B_OrdemCompraClick() {
    DBEdit6->setFocus(Qt::OtherFocusReason);
    // The search reads the entity from the list stored under key 0 and not from a parameter. The
    // list is cleared first, because codes left from an earlier use would widen the result, and
    // both calls must come before the search.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, campo(QStringLiteral("Código Entidade")).AsFloat());
    // A purchase order is identified by year and number together, but a search returns one column.
    // The row's ROWID is returned in their place, and the query below reads the pair through it.
    const QVariant rowid = pesquisa(
        QStringLiteral(
            "SELECT /*PRG #315*/ o.numero_ordem \"Ordem Compra\", o.ano_ordem_compra \"Ano\",\n"
            "       o.numero_ordem_compra \"Número\", o.data_emissao \"Data Emissão\",\n"
            "       ROWIDTOCHAR(o.rowid) \"ROWID\"\n"
            "  FROM vorka_mat.ordem_compra o\n"
            " WHERE o.aprovado = 'S'\n"
            "   AND o.data_baixa IS NULL\n"
            "   AND o.codigo_fornecedor IN (SELECT c.numero FROM vorka.clausula_in c WHERE c.chave = 0)"),
        {}, 5, 1, 1);
    if (rowid.isNull())
        return;
    auto q = OpenBoundQuery(QStringLiteral("SELECT /*PRG #315*/ o.ano_ordem_compra, o.numero_ordem_compra\n"
                                           "  FROM vorka_mat.ordem_compra o\n"
                                           " WHERE ROWIDTOCHAR(o.rowid) = :linha"),
                            {{QStringLiteral("linha"), rowid.toString()}});
    // If the row can no longer be found, the header keeps the order it had.
    if (q->IsEmpty())
        return;
    campo(QStringLiteral("Ano Ordem Compra")).SetValue(q->Fields(0).Value());
    campo(QStringLiteral("Número Ordem Compra")).SetValue(q->Fields(1).Value());
}

// ---- invoice ----

void TF_Recepcao_Produto_Detalhe::btnNotaClick() {
    DBEdit3->setFocus(Qt::OtherFocusReason);
    // Without an entity the supplier and customer condition compares with null and matches
    // nothing, so the search is not opened.
    if (campo(QStringLiteral("Código Entidade")).IsNull())
        return;
    const QVariant nota = pesquisa(
        QStringLiteral("SELECT /*PRG #315*/ n.nota_entrada \"Nota\", n.serie \"Série\", n.data_entrada "
                       "\"Data Entrada\",\n"
                       "       n.valor_total \"Valor\"\n"
                       "  FROM vorka_mat.nota_entrada n, vorka_mat.categoria_nota_entrada c\n"
                       " WHERE c.codigo_categoria = n.codigo_categoria\n") +
            kEntidadeNota,
        {{QStringLiteral("codigo_entidade"), campo(QStringLiteral("Código Entidade")).Value()}}, 1, 1, 1);
    if (nota.isNull())
        return;
    campo(QStringLiteral("Número Nota Entrada")).SetValue(nota);
    DBEdit3Exit();
}

// Completes the series from the invoice found and refuses a closed invoice where the company's and
// the category's settings demand it.
void TF_Recepcao_Produto_Detalhe::DBEdit3Exit() {
    if (!MainTable || campo(QStringLiteral("Número Nota Entrada")).IsNull())
        return;
    // kEntidadeNota refers to alias n and names :codigo_entidade twice; the single value bound by
    // name serves both places. Several invoices can share a number, and just the first row is
    // judged. Because of the ORDER BY, of two rows with situacao 'A' and 'F' the one with 'A'
    // comes first and no refusal follows.
    auto q = OpenBoundQuery(
        QStringLiteral("SELECT /*PRG #315*/ n.serie, n.situacao, c.possui_recepcao_fisica,\n"
                       "       (SELECT p.recepcao_fisica FROM vorka_mat.nota_entrada_parametros p\n"
                       "         WHERE p.codigo_empresa = n.codigo_empresa) recepcao_fisica\n"
                       "  FROM vorka_mat.nota_entrada n, vorka_mat.categoria_nota_entrada c\n"
                       " WHERE c.codigo_categoria = n.codigo_categoria\n"
                       "   AND n.nota_entrada = :numero_nota\n") +
            kEntidadeNota + QStringLiteral(" ORDER BY n.situacao"),
        {{QStringLiteral("numero_nota"), campo(QStringLiteral("Número Nota Entrada")).Value()},
         {QStringLiteral("codigo_entidade"), campo(QStringLiteral("Código Entidade")).Value()}});
    // An unknown number is not refused here. Outside edit mode the header is left as it is.
    if (q->IsEmpty() || !editando())
        return;
    // Three conditions must hold together: the invoice is closed ('F'), the company's parameter is
    // 'O' and the category has possui_recepcao_fisica at 1. If one fails, a closed invoice is
    // accepted.
    if (q->FieldByName(QStringLiteral("situacao")).AsString() == QLatin1String("F") &&
        q->FieldByName(QStringLiteral("recepcao_fisica")).AsString() == QLatin1String("O") &&
        q->FieldByName(QStringLiteral("possui_recepcao_fisica")).AsInteger() == 1) {
        HeaderWarning(
            QStringLiteral("Documento Inválido! Nota Entrada informada já está Fechada! Verifique!"));
        // The edits are cleared along with the field, so the refused number and its series do not
        // stay on the screen.
        limpa(campo(QStringLiteral("Número Nota Entrada")));
        DBEdit3->clear();
        DBEdit4->clear();
        // The assignment after this block has no test of its own, so the refusal relies on
        // AbortHeaderCheck leaving the method.
        AbortHeaderCheck();
    }
    // The series of the invoice found replaces whatever was typed.
    campo(QStringLiteral("Série")).SetValue(q->FieldByName(QStringLiteral("serie")).Value());
}

// ---- packing list and export orders ----

void TF_Recepcao_Produto_Detalhe::btnRomaneioClick() {
    dbRomaneio->setFocus(Qt::OtherFocusReason);
    const QVariant romaneio =
        pesquisa(QStringLiteral(
                     "SELECT DISTINCT * FROM (\n"
                     "SELECT /*PRG #315*/ c.sequencial_romaneio \"N° Romaneio\", c.data_producao \"Data\",\n"
                     "       'Transferência' \"Tipo\"\n"
                     "  FROM vorka_ven.consistencia_item_recepcao c\n"
                     "UNION\n"
                     "SELECT r.sequencial_romaneio, r.data_saida, 'Local'\n"
                     "  FROM vorka_ven.romaneio r)\n"
                     " ORDER BY \"Data\" DESC, \"N° Romaneio\" DESC"),
                 {}, 1, 1, 1);
    if (romaneio.isNull())
        return;
    campo(QStringLiteral("NUMERO_ROMANEIO")).SetAsFloat(romaneio.toDouble());
}

void TF_Recepcao_Produto_Detalhe::dbRomaneioExit() {
    if (!MainTable)
        return;
    const platform::Field& romaneio = campo(QStringLiteral("NUMERO_ROMANEIO"));
    // An unknown romaneio brings a warning and nothing more: the value stays and the user can go
    // on.
    if (!romaneio.IsNull() && !ExisteRomaneio(romaneio.AsFloat()))
        HeaderWarning(QStringLiteral("O documento(Romaneio ") + romaneio.AsString() +
                      QStringLiteral(") informado não existe!"));
}

void TF_Recepcao_Produto_Detalhe::btnOvExportacaoClick() {
    dbOvExportacao->setFocus(Qt::OtherFocusReason);
    const QVariant ov =
        pesquisa(QStringLiteral(
                     "SELECT /*PRG #315*/ o.id_ordem_venda \"Código OV\", o.numero_referencia_frigorifico "
                     "\"Nº Ref. Frigorifico\",\n"
                     "       o.numero_referencia_cliente \"Nº Ref. Cliente\", o.descricao \"Descrição OV\",\n"
                     "       d.sigla \"Sigla Destino\", d.descricao \"Descrição Destino\"\n"
                     "  FROM vorka_ven.ordem_venda o, vorka_pec.destino_abate d\n"
                     " WHERE d.id_destino_abate = o.id_destino_abate"),
                 {}, 1, 1, 1);
    if (ov.isNull())
        return;
    campo(QStringLiteral("ID_ORDEM_VENDA")).SetAsFloat(ov.toDouble());
}

void TF_Recepcao_Produto_Detalhe::dbOvExportacaoExit() {
    if (!MainTable)
        return;
    const QVariant id = campo(QStringLiteral("ID_ORDEM_VENDA")).Value();
    if (id.isNull())
        return;
    auto q = OpenBoundQuery(
        QStringLiteral("SELECT /*PRG #315*/ 1 FROM VORKA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :id"),
        {{QStringLiteral("id"), id}});
    // As with the romaneio, a missing sales order is reported but neither cleared nor refused.
    if (q->IsEmpty())
        HeaderWarning(QStringLiteral("Ordem Venda de Exportação não encontrada!"));
}

void TF_Recepcao_Produto_Detalhe::btnPedLocalClick() {
    dbPedLocal->setFocus(Qt::OtherFocusReason);
    // Read once, so that the search and the translation below use the same company.
    const QVariant empresa = ListCompany(lista_);
    const QVariant numero =
        pesquisa(TextoPesquisaPedidosRomaneio(false), {{QStringLiteral("codigo_empresa"), empresa}}, 1, 1, 1);
    if (!numero.isNull()) {
        // The user picks an order number, which identifies an order just within its company, while
        // the header stores sequencial_pedido. The pair of company and number is translated here.
        auto q = OpenBoundQuery(
            QStringLiteral("SELECT /*PRG #315*/ sequencial_pedido FROM vorka_ven.pedido\n"
                           " WHERE codigo_empresa = :codigo_empresa AND numero_pedido = :numero_pedido"),
            {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("numero_pedido"), numero}});
        if (!q->IsEmpty()) {
            // The internal key and the visible number are set together, so the header does not
            // show the number of one order and hold the key of another.
            campo(QStringLiteral("SEQUENCIAL_PEDIDO_EXPORT_LOCAL")).SetValue(q->Fields(0).Value());
            campo(QStringLiteral("Número Pedido")).SetValue(numero);
        }
    }
    // This runs after a cancelled search as well, and then checks the order the header already
    // held.
    dbPedLocalExit();
}

void TF_Recepcao_Produto_Detalhe::dbPedLocalExit() {
    if (!MainTable)
        return;
    const QVariant id = campo(QStringLiteral("SEQUENCIAL_PEDIDO_EXPORT_LOCAL")).Value();
    if (id.isNull())
        return;
    auto q = OpenBoundQuery(
        QStringLiteral("SELECT /*PRG #315*/ 1 FROM VORKA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :id"),
        {{QStringLiteral("id"), id}});
    if (q->IsEmpty())
        HeaderWarning(QStringLiteral("Pedido Exportação Local não encontrado!"));
}

// ---- sales order shipped against the boxes ----

void TF_Recepcao_Produto_Detalhe::ckbPedidoVendaClick() {
    const bool encerrou = lista_ && lista_->ReceivingJustClosed();
    const bool editavel = !encerrou && ckbPedidoVenda->isChecked();
    edtPedidoVenda->setReadOnly(!editavel);
    // An empty style sheet brings back the normal look. Read-only alone does not grey the edit, so
    // the button colour is set by hand.
    edtPedidoVenda->setStyleSheet(editavel ? QString() : QStringLiteral("background: palette(button);"));
    btnPedidoVenda->setEnabled(editavel);
    // The test of encerrou keeps an order that has just been saved with the closing from being
    // wiped when the box is switched off.
    if (!encerrou && !ckbPedidoVenda->isChecked() && editando())
        limpa(campo(QStringLiteral("SEQUENCIAL_PEDIDO_VENDA")));
}

void TF_Recepcao_Produto_Detalhe::btnPedidoVendaClick() {
    edtPedidoVenda->setFocus(Qt::OtherFocusReason);
    const QVariant empresa = ListCompany(lista_);
    const QVariant numero =
        pesquisa(TextoPesquisaPedidosRomaneio(true), {{QStringLiteral("codigo_empresa"), empresa}}, 1, 1, 1);
    // Unlike btnPedLocalClick, a cancelled search ends here without running the exit check.
    if (numero.isNull())
        return;
    auto q = OpenBoundQuery(
        QStringLiteral("SELECT /*PRG #315*/ sequencial_pedido FROM vorka_ven.pedido\n"
                       " WHERE codigo_empresa = :codigo_empresa AND numero_pedido = :numero_pedido"),
        {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("numero_pedido"), numero}});
    if (!q->IsEmpty()) {
        campo(QStringLiteral("SEQUENCIAL_PEDIDO_VENDA")).SetValue(q->Fields(0).Value());
        campo(QStringLiteral("Número Pedido")).SetValue(numero);
    }
    edtPedidoVendaExit();
}

// Accepts an order under the search's rules for shipment and state and shows its customer's name.
// The conditions are tested again because the key may have been set earlier, and the order may
// have been shipped since.
void TF_Recepcao_Produto_Detalhe::edtPedidoVendaExit() {
    if (!MainTable)
        return;
    const QVariant id = campo(QStringLiteral("SEQUENCIAL_PEDIDO_VENDA")).Value();
    const QVariant empresa = ListCompany(lista_);
    // The query also runs with an empty key. A comparison with null matches no row, so that case
    // falls through to the clearing of the description at the end.
    auto q = OpenBoundQuery(
        QStringLiteral("SELECT /*PRG #315*/ ec.nome razao_social\n"
                       "  FROM vorka_ven.pedido p, vorka_fin.cliente c, vorka_ven.entidade ec\n"
                       " WHERE c.codigo_cliente = p.codigo_cliente\n"
                       "   AND ec.id_entidade = c.id_entidade\n"
                       "   AND p.sequencial_pedido = :sequencial_pedido\n"
                       "   AND p.codigo_empresa = :codigo_empresa\n"
                       "   AND EXISTS (SELECT 1 FROM vorka_ven.romaneio r\n"
                       "                WHERE r.sequencial_pedido = p.sequencial_pedido\n"
                       "                  AND r.local_expedicao = 'A')\n") +
            kSituacaoPedidoVenda,
        {{QStringLiteral("sequencial_pedido"), id}, {QStringLiteral("codigo_empresa"), empresa}});
    if (!q->IsEmpty()) {
        campo(QStringLiteral("DESCRICAO_PEDIDO_VENDA")).SetValue(q->Fields(0).Value());
        return;
    }
    // No row has two meanings: with a key the order was not accepted, without one the user left
    // the field empty, which is allowed and needs no message.
    if (!id.isNull())
        HeaderWarning(QStringLiteral("Pedido Venda não encontrado!"));
    else
        limpa(campo(QStringLiteral("DESCRICAO_PEDIDO_VENDA")));
}

// ---- carrier ----

void TF_Recepcao_Produto_Detalhe::SpeedButton1Click() {
    DBEdit5->setFocus(Qt::OtherFocusReason);
    const QVariant codigo =
        pesquisa(QStringLiteral("SELECT /*PRG #315*/ e.razao_social \"Razão Social\",\n"
                                "       t.sequencial_transportadora \"Código\"\n"
                                "  FROM vorka_ven.transportadora t, vorka_ven.v_entidade e\n"
                                " WHERE e.id_entidade = t.id_entidade"),
                 {}, 2, 1, 1);
    if (codigo.isNull())
        return;
    campo(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetValue(codigo);
    DBEdit5Exit();
}

// Fills the carrier's name and refuses an inactive carrier. The name is written in edit mode
// alone, but the active test also runs on a receiving that is just being viewed, using the name it
// already has.
void TF_Recepcao_Produto_Detalhe::DBEdit5Exit() {
    if (!MainTable)
        return;
    const QVariant codigo = campo(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value();
    if (editando())
        campo(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"))
            .SetValue(BuscaValor(QStringLiteral("VORKA_VEN.TRANSPORTADORA"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QString(), codigo));
    // With no name there is no carrier to test, whether the field is empty or the code is unknown.
    if (campo(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).AsString().isEmpty())
        return;
    // Being active is a property of the entity behind the carrier, so the carrier's key is
    // translated to ID_ENTIDADE first.
    const QVariant id = BuscaValor(QStringLiteral("VORKA_VEN.TRANSPORTADORA"), QStringLiteral("ID_ENTIDADE"),
                                   QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QString(), codigo);
    if (EntidadeAtiva(id.toDouble()) != 1) {
        HeaderError(QStringLiteral(
            "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
            "Entidades! "));
        AbortHeaderCheck();
    }
}

// ---- destination ----

void TF_Recepcao_Produto_Detalhe::b_DestinoClick() {
    // headerLookup_ runs the search, and the callback hands it this form's exit check.
    // permite_enderecar_camara goes to both the search and the check, so that they work under the
    // same setting.
    headerLookup_.LookUpDestination(b_Destino, dbDestino, permite_enderecar_camara,
                                    [this] { dbDestinoExit(); });
}

void TF_Recepcao_Produto_Detalhe::dbDestinoExit() {
    headerLookup_.CheckDestination(dbDestino, permite_enderecar_camara);
}

// ---- store ----

void TF_Recepcao_Produto_Detalhe::B_AlmoxarifadoClick() {
    // The exit check is passed as a callback and not called after the search, so headerLookup_
    // decides when it runs.
    headerLookup_.LookUpStore(B_Almoxarifado, dbAlmoxarifado, [this] { dbAlmoxarifadoExit(); });
}

void TF_Recepcao_Produto_Detalhe::dbAlmoxarifadoExit() {
    headerLookup_.CheckStore();
}

// ---- cattle farmer ----

void TF_Recepcao_Produto_Detalhe::btnPecuaristaClick() {
    // The handler can be reached without a click, so a disabled button has to stop it here.
    if (!btnPecuarista->isEnabled())
        return;
    dbPecuarista->setFocus(Qt::OtherFocusReason);
    const QVariant codigo =
        pesquisa(QStringLiteral("SELECT /*PRG #315*/ e.codigo_entidade \"Código\", e.nome \"Razão Social\"\n"
                                "  FROM vorka_ven.v_entidade e\n"
                                " WHERE EXISTS (SELECT 1 FROM vorka_pec.pecuarista p\n"
                                "                WHERE p.id_entidade = e.id_entidade)"),
                 {}, 1, 2, 3);
    if (codigo.isNull())
        return;
    campo(QStringLiteral("CODIGO_PECUARISTA")).SetAsFloat(codigo.toDouble());
    dbPecuaristaExit();
}

// Turns the farmer's entity code into name and internal id, then refuses an inactive one. An empty
// field needs no check.
void TF_Recepcao_Produto_Detalhe::dbPecuaristaExit() {
    if (!MainTable || campo(QStringLiteral("CODIGO_PECUARISTA")).IsNull())
        return;
    auto q = OpenBoundQuery(
        QStringLiteral("SELECT /*PRG #315*/ e.codigo_entidade, e.nome, e.id_entidade\n"
                       "  FROM vorka_ven.entidade e, vorka_pec.pecuarista p\n"
                       " WHERE p.id_entidade = e.id_entidade\n"
                       "   AND e.codigo_entidade = :codigo_entidade"),
        {{QStringLiteral("codigo_entidade"), campo(QStringLiteral("CODIGO_PECUARISTA")).Value()}});
    // The join with pecuarista means that the code of an entity that is no farmer also gives no
    // row. The method then ends without a message and leaves name and id as they were.
    if (q->IsEmpty())
        return;
    campo(QStringLiteral("CODIGO_PECUARISTA")).SetValue(q->Fields(0).Value());
    campo(QStringLiteral("Nome Pecuarista")).SetValue(q->Fields(1).Value());
    // The three values come from one row, so code, name and id agree. They are already in the
    // header when the active test below runs.
    campo(QStringLiteral("ID_PECUARISTA")).SetValue(q->Fields(2).Value());
    // The query has delivered the entity's id, so no BuscaValor is needed here as it is for the
    // carrier.
    if (EntidadeAtiva(q->Fields(2).AsFloat()) != 1) {
        HeaderError(QStringLiteral(
            "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de "
            "Entidades! "));
        AbortHeaderCheck();
    }
}

// ---- origin ----

void TF_Recepcao_Produto_Detalhe::btnProcedenciaClick() {
    dbProcedencia->setFocus(Qt::OtherFocusReason);
    const QVariant id = pesquisa(
        QStringLiteral("SELECT /*PRG #315*/ d.descricao \"Descrição\", d.id_destino_abate \"Código\"\n"
                       "  FROM vorka_pec.destino_abate d\n"
                       " WHERE d.tipo_destino = 'P'\n"
                       "   AND NVL(d.ativo, 1) = 1"),
        {}, 2, 1, 1);
    if (id.isNull())
        return;
    campo(QStringLiteral("ID_DESTINO_ABATE")).SetValue(id);
    dbProcedenciaExit();
}

void TF_Recepcao_Produto_Detalhe::dbProcedenciaExit() {
    if (!MainTable)
        return;
    // A reference to the field itself, so limpa(id) further down empties the header's field and
    // not a copy.
    platform::Field& id = campo(QStringLiteral("ID_DESTINO_ABATE"));
    // Both null and 0 stand for no origin. The description goes too, so that it does not outlive
    // its code, and the 0 is turned into an empty field.
    if (id.IsNull() || id.AsFloat() == 0) {
        limpa(campo(QStringLiteral("PROCEDENCIA")));
        limpa(id);
        return;
    }
    auto q = OpenBoundQuery(QStringLiteral("SELECT /*PRG #315*/ d.descricao FROM vorka_pec.destino_abate d\n"
                                           " WHERE d.id_destino_abate = :id AND NVL(d.ativo, 1) = 1"),
                            {{QStringLiteral("id"), id.Value()}});
    if (q->IsEmpty()) {
        HeaderError(QStringLiteral("Habilitação não cadastrada ou inativa!"));
        // A refused origin is removed from the header before the abort, and the focus goes back to
        // the field so that the user can enter another.
        limpa(campo(QStringLiteral("PROCEDENCIA")));
        limpa(id);
        dbProcedencia->setFocus(Qt::OtherFocusReason);
        // The line below reads the first field without testing for a row, so it counts on
        // AbortHeaderCheck not coming back here.
        AbortHeaderCheck();
    }
    campo(QStringLiteral("PROCEDENCIA")).SetValue(q->Fields(0).Value());
}

// ---- category ----

void TF_Recepcao_Produto_Detalhe::SpeedButton4Click() {
    DBEditCategoria->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = pesquisa(
        QStringLiteral("SELECT /*PRG #315*/ c.codigo_categoria \"Código\", c.descricao \"Descrição\"\n"
                       "  FROM vorka_ven.categoria_recepcao_produto c"),
        {}, 1, 2, 1);
    if (codigo.isNull())
        return;
    campo(QStringLiteral("CODIGO_CATEGORIA")).SetValue(codigo);
    DBEditCategoriaExit();
}

// Switches the product edit and its lookup together. The background is set by hand in both states,
// so the colour must change along with the enabled state.
void TF_Recepcao_Produto_Detalhe::produtoHabilitado(bool habilitado) {
    edProduto->setEnabled(habilitado);
    B_Produto->setEnabled(habilitado);
    edProduto->setStyleSheet(habilitado ? QStringLiteral("background: white;")
                                        : QStringLiteral("background: palette(button);"));
}

void TF_Recepcao_Produto_Detalhe::DBEditCategoriaExit() {
    if (!MainTable)
        return;
    // The destructor moves the focus to the tare on each way out after this point, the early
    // returns included, so a new return needs no code for it. Without a table the method has ended
    // before, and the focus stays.
    const struct FocoNaTara {
        TF_Recepcao_Produto_Detalhe* form;
        ~FocoNaTara() {
            // Qt ignores the focus for a disabled edit, and a hidden one cannot show it, so both
            // are tested first.
            if (form->edtTara->isEnabled() && form->edtTara->isVisible())
                form->edtTara->setFocus(Qt::OtherFocusReason);
        }
    } foco{this};
    platform::Field& codigo = campo(QStringLiteral("CODIGO_CATEGORIA"));
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        // Without a category nothing restricts the product, so its entry is opened again in case
        // an earlier category had closed it.
        produtoHabilitado(true);
        limpa(campo(QStringLiteral("DESCRICAO_CATEGORIA")));
        return;
    }
    auto q = OpenBoundQuery(
        QStringLiteral("SELECT /*PRG #315*/ c.descricao descricao_categoria, c.classificar_por_faixa_peso\n"
                       "  FROM vorka_ven.categoria_recepcao_produto c\n"
                       " WHERE c.codigo_categoria = :codigo_categoria"),
        {{QStringLiteral("codigo_categoria"), codigo.Value()}});
    // An unknown code empties the description, so the name of the previous category does not stay
    // beside it.
    campo(QStringLiteral("DESCRICAO_CATEGORIA")).SetValue(q->IsEmpty() ? QVariant() : q->Fields(0).Value());
    if (q->IsEmpty()) {
        ExibeMensagemPadrao(QStringLiteral("Categoria não localizada!"), 25, false);
        // The product entry keeps the state the previous category gave it.
        return;
    }
    // With classificar_por_faixa_peso at 1 the user may not enter the product. The edit is closed
    // and emptied, and edProdutoExit runs so that what depends on the product follows the empty
    // value.
    if (q->Fields(1).AsInteger() == 1) {
        produtoHabilitado(false);
        edProduto->clear();
        edProdutoExit();
        // Set after edProdutoExit, so that the 0 stands whatever that check leaves in it.
        peso_minimo = 0;
    } else {
        produtoHabilitado(true);
    }
}

// ---- label language and layout ----

void TF_Recepcao_Produto_Detalhe::b_PsqidiomaClick() {
    // The language is held in an edit and not in a header field, so the edit itself is handed
    // over, with the exit check as callback.
    headerLookup_.LookUpLanguage(b_Psqidioma, edtIdioma, [this] { edtIdiomaExit(); });
}

void TF_Recepcao_Produto_Detalhe::edtIdiomaExit() {
    headerLookup_.CheckLanguage(edtIdioma, lblDescIdioma);
}

void TF_Recepcao_Produto_Detalhe::btnLayoutEtiquetaClick() {
    edtLayoutEtiqueta->setFocus(Qt::OtherFocusReason);
    const QVariant empresa = ListCompany(lista_);
    const QVariant id =
        pesquisa(QStringLiteral("SELECT /*PRG #315*/ l.id_layout_exp \"Código\", l.descricao \"Descrição\"\n"
                                "  FROM vorka_ven.layout_exp l\n"
                                " WHERE l.ativo = 1\n"
                                "   AND l.codigo_empresa = :codigo_empresa"),
                 {{QStringLiteral("codigo_empresa"), empresa}}, 1, 2, 3);
    if (id.isNull())
        return;
    // The layout also lives in a plain edit, so the picked id is stored as text and the exit check
    // is called to act on it.
    edtLayoutEtiqueta->setText(id.toString());
    edtLayoutEtiquetaExit();
}

// ---- product and box number ----

void TF_Recepcao_Produto_Detalhe::B_ProdutoClick() {
    edProduto->setFocus(Qt::OtherFocusReason);
    QString sql = QStringLiteral(
        "SELECT /*PRG #315*/ p.descricao_faturamento \"Produto\", p.codigo_produto \"Código\"\n"
        "  FROM vorka_ven.produto p\n");
    QVariantMap valores;
    // A receiving of type R offers the products in its own recepcao_item_rastreado rows. For the
    // other types the statement has no WHERE and lists the whole product table.
    if (tipoRecepcao() == QLatin1String("R")) {
        sql += QStringLiteral(
            " WHERE p.sequencial_produto IN (SELECT r.sequencial_produto\n"
            "                                 FROM vorka_pcp.recepcao_item_rastreado r\n"
            "                                WHERE r.id_recepcao_produto = :id_recepcao_produto)");
        // Added together with the condition, because the parameter exists just in the restricted
        // statement.
        valores.insert(QStringLiteral("id_recepcao_produto"),
                       campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value());
    }
    const QVariant codigo = pesquisa(sql, valores, 2, 1, 1);
    if (codigo.isNull())
        return;
    edProduto->SetValue(codigo.toDouble());
    edProdutoExit();
}

// Lets the user pick an expected box of the document behind this receiving. TIPO_DOCUMENTO decides
// which column identifies it: 'R' the romaneio, 'P' the export order, 'N' the note's number and
// series. Condition and values are built in the same branch, so that each parameter in the text
// has its value.
void TF_Recepcao_Produto_Detalhe::btnNumeroCaixaClick() {
    edtNumeroCaixa->setFocus(Qt::OtherFocusReason);
    const QString documento = campo(QStringLiteral("TIPO_DOCUMENTO")).AsString();
    QString condicao;
    QVariantMap valores;
    if (documento == QLatin1String("R")) {
        // Without the romaneio the comparison with null would give an empty list, so the user is
        // told what is missing and taken to that field.
        if (campo(QStringLiteral("NUMERO_ROMANEIO")).IsNull()) {
            ExibeMensagemPadrao(QStringLiteral("Informe o Romaneio antes!"), 22, false);
            dbRomaneio->setFocus(Qt::OtherFocusReason);
            return;
        }
        condicao = QStringLiteral("   AND c.sequencial_romaneio = :documento");
        valores.insert(QStringLiteral("documento"), campo(QStringLiteral("NUMERO_ROMANEIO")).Value());
    } else if (documento == QLatin1String("P")) {
        // The same rule as for the romaneio: the export order has to be known before its boxes can
        // be listed.
        if (campo(QStringLiteral("SEQUENCIAL_PEDIDO_EXPORTACAO")).IsNull()) {
            ExibeMensagemPadrao(QStringLiteral("Informe o Pedido Exportação antes!"), 22, false);
            dbPedExportacao->setFocus(Qt::OtherFocusReason);
            return;
        }
        condicao = QStringLiteral("   AND c.sequencial_pedido = :documento");
        valores.insert(QStringLiteral("documento"),
                       campo(QStringLiteral("SEQUENCIAL_PEDIDO_EXPORTACAO")).Value());
    } else if (documento == QLatin1String("N")) {
        // The header's note number is compared with numero_nota_saida. Neither value is tested
        // first, so a missing number or series gives an empty list and no message.
        condicao = QStringLiteral("   AND c.numero_nota_saida = :numero_nota\n   AND c.serie = :serie");
        valores.insert(QStringLiteral("numero_nota"), campo(QStringLiteral("Número Nota Entrada")).Value());
        valores.insert(QStringLiteral("serie"), campo(QStringLiteral("Série")).Value());
    } else {
        return; // no expected boxes for any other document
    }
    const QVariant caixa = pesquisa(
        QStringLiteral("SELECT /*PRG #315*/ c.numero_caixa \"Caixa\", p.codigo_produto \"Produto\",\n"
                       "       p.descricao \"Descrição\", c.peso \"Peso\"\n"
                       "  FROM vorka_ven.consistencia_item_recepcao c, vorka_ven.produto p\n"
                       " WHERE p.sequencial_produto = c.sequencial_produto\n"
                       "   AND c.id_item_recepcao_produto IS NULL\n") +
            condicao,
        valores, 1, 2, 3);
    if (caixa.isNull())
        return;
    edtNumeroCaixa->setText(caixa.toString());
    // The picked box then takes the same path as one typed in by hand.
    edtNumeroCaixaExit();
}

} // namespace plant
