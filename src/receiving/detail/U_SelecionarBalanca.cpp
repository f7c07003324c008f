/*
 * Lists the scale items configured for a station and lets the user choose one, which becomes the
 * station's default. setarParametros has to run first: it stores the company and station, opens
 * qryBalanca and fills the combo in the query's order, with each item's id as its data.
 * spSelecionarClick then works from that stored state and the combo's current id, while
 * spCancelarClick changes nothing in the database. The caller can tell the outcome by the modal
 * result or by bbalancaSelecionada.
 */
#include "receiving/detail/U_SelecionarBalanca.h"

#include "core/DataBaseAlias.h"
#include "core/ParametrizacaoPeriferico.h"
#include "platform/data/Database.h"
#include "platform/data/TransactionScope.h"
#include "platform/ui/Application.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant {

namespace {

// The connection of an item: its port, or else its address and port.
const char* const kConexao = "NVL(%1.PORTA, %1.IP || ':' || %1.IP_PORTA)";

// The single arg call replaces all three %1 marks, so alias X gives NVL(X.PORTA, X.IP || ':' ||
// X.IP_PORTA).
QString Conexao(const char* alias) {
    return QString::fromLatin1(kConexao).arg(QString::fromLatin1(alias));
}

} // namespace

// INDICE counts the distinct connections of the same station that sort before the item's own, so
// items on COM1, COM3 and COM3 get 0, 1 and 1. The comparison is of text, which puts COM10 before
// COM2. The outer join on BALANCA keeps an item whose scale model is not found, with a null
// description. A null PADRAO is sorted as 0, since Oracle would otherwise put nulls first in a
// descending order.
QString TextoBalancasEstacao() {
    const QStringList linhas{
        QStringLiteral("SELECT /*PRG #315*/ B.NOME_MODELO_BALANCA DESCRICAO_BALANCA, PBI.ID_BALANCA,"),
        QStringLiteral(
            "       PBI.ID_PARAMETRO_BALANCA_ITEM, PBI.PORTA, PBI.ID_PARAMETRO_BALANCA, PBI.PADRAO,"),
        QStringLiteral("       (SELECT COUNT(DISTINCT ") + Conexao("X") + QStringLiteral(")"),
        QStringLiteral("          FROM VORKA_PCP.PARAMETRO_BALANCA_ITEM X"),
        QStringLiteral("         WHERE X.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA"),
        QStringLiteral("           AND ") + Conexao("X") + QStringLiteral(" < ") + Conexao("PBI") +
            QStringLiteral(") INDICE"),
        QStringLiteral("  FROM VORKA_PCP.PARAMETRO_BALANCA_ITEM PBI, VORKA_PCP.BALANCA B,"),
        QStringLiteral("       VORKA_PCP.PARAMETRO_BALANCA P"),
        QStringLiteral(" WHERE B.ID_BALANCA(+) = PBI.ID_BALANCA"),
        QStringLiteral("   AND P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND P.ESTACAO = :NOME_ESTACAO"),
        QStringLiteral(" ORDER BY NVL(PBI.PADRAO, 0) DESC, PBI.ID_PARAMETRO_BALANCA_ITEM")};
    return linhas.join(u'\n');
}

TF_SelecionarBalanca::TF_SelecionarBalanca(QWidget* owner)
    : TF_Global_Form5(owner, QStringLiteral("F_SelecionarBalanca")), qryBalanca(kDataBase) {
    SetCaption(QStringLiteral("Balanças"));
    qryBalanca.SetName(QStringLiteral("qryBalanca"));
    qryBalanca.SQL().SetText(TextoBalancasEstacao());

    ClientLayout()->addWidget(new QLabel(QStringLiteral("Balança"), ClientArea()));
    cmbBalanca = new QComboBox(ClientArea());
    cmbBalanca->setObjectName(QStringLiteral("cmbBalanca"));
    ClientLayout()->addWidget(cmbBalanca);
    spSelecionar = AddButton(QStringLiteral("spSelecionar"), QStringLiteral("&OK"), QString());
    spCancelar = AddButton(QStringLiteral("spCancelar"), QStringLiteral("&Cancelar"), QString());
    platform::OnSignal(spSelecionar, &QToolButton::clicked, this, [this] { spSelecionarClick(); });
    platform::OnSignal(spCancelar, &QToolButton::clicked, this, [this] { spCancelarClick(); });
}

void TF_SelecionarBalanca::setarParametros(int codigoEmpresa, const QString& nomeEstacao,
                                           int idParametroBalancaItem) {
    codigoEmpresa_ = codigoEmpresa;
    nomeEstacao_ = nomeEstacao;
    idParametroBalancaItem_ = idParametroBalancaItem;
    // Clears the result of an earlier use of the same dialog.
    bbalancaSelecionada = false;
    qryBalanca.Close();
    qryBalanca.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    qryBalanca.ParamByName(QStringLiteral("NOME_ESTACAO")).SetAsString(nomeEstacao);
    qryBalanca.Open();
    cmbBalanca->clear();
    for (qryBalanca.First(); !qryBalanca.Eof(); qryBalanca.Next())
        cmbBalanca->addItem(qryBalanca.FieldByName(QStringLiteral("DESCRICAO_BALANCA")).AsString(),
                            qryBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).Value());
    // The first row is the default item, if there is one, and stays current when no item id (0) is
    // given.
    qryBalanca.First();
    if (idParametroBalancaItem != 0)
        qryBalanca.Locate(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"), {idParametroBalancaItem});
    // RecNo counts from 1 and the combo from 0, so row 3 selects index 2. This holds because the
    // combo was filled in row order. An empty list gives -1, which makes OK do nothing.
    cmbBalanca->setCurrentIndex(qryBalanca.IsEmpty() ? -1 : qryBalanca.RecNo() - 1);
}

void TF_SelecionarBalanca::spSelecionarClick() {
    if (cmbBalanca->currentIndex() < 0)
        return;
    const int item = cmbBalanca->currentData().toInt();
    TParametrizacaoPeriferico parametros;
    // Called before the flag and the updates, so an exception here leaves both the selection flag
    // and the stored defaults as they were.
    CarregaParametrizacaoPeriferico(codigoEmpresa_, nomeEstacao_, item, parametros);
    bbalancaSelecionada = true;
    // The chosen item becomes the station's only default.
    platform::TransactionScope transacao(platform::Database::ByName(kDataBase));
    platform::Query outros(kDataBase);
    // The subquery finds the parent station record from the chosen item, so only items of the same
    // station are cleared. The chosen one is left out here and set by the next update.
    outros.SQL().SetText(QStringLiteral(R"(update vorka_pcp.parametro_balanca_item set padrao = 0
 where id_parametro_balanca = (select i.id_parametro_balanca
                                 from vorka_pcp.parametro_balanca_item i
                                where i.id_parametro_balanca_item = :id_parametro_balanca_item)
   and id_parametro_balanca_item <> :id_parametro_balanca_item)"));
    outros.ParamByName(QStringLiteral("id_parametro_balanca_item")).SetAsInteger(item);
    outros.ExecSQL();
    platform::Query padrao(kDataBase);
    padrao.SQL().Add(QStringLiteral("update vorka_pcp.parametro_balanca_item set padrao = 1 where "
                                    "id_parametro_balanca_item = :id_parametro_balanca_item"));
    padrao.ParamByName(QStringLiteral("id_parametro_balanca_item")).SetAsInteger(item);
    padrao.ExecSQL();
    // Both updates are committed together, so other sessions do not see the station without a
    // default in between.
    transacao.Commit();
    SetModalResult(platform::mrOk);
}

void TF_SelecionarBalanca::spCancelarClick() {
    bbalancaSelecionada = false;
    SetModalResult(platform::mrCancel);
}

} // namespace plant
