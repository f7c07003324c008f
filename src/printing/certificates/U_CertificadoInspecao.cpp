/*
 * Builds the inspection certificate form, holds its queries and typed values, and gives the
 * certificate layouts their texts through small read methods. The constructor loads the query
 * texts and creates the widgets but opens no query, so grid and memo stay blank until the host
 * opens Q_Pedidos. At print time a layout asks for a value and gets either what the user typed or
 * a column from the current row of Q_Relatorio, depending on the method called. VerificaDiversos
 * carries state from one call to the next, so the order of its calls matters.
 */
#include "printing/certificates/U_CertificadoInspecao.h"

#include "core/U_VORKA.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/RadioGroup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace plant {

namespace {

// Returns the same pointer with its concrete type, so a widget can be created, named and stored in
// its member in one expression.
template <class Widget>
Widget* Named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLineEdit* Edit(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* edit = Named(new QLineEdit(text, parent), name);
    return edit;
}

// The host's design-time settings of the two components.
void SetUpComponents(platform::TRDprint& rd1, platform::TRDprint& rd2) {
    // The two components differ in page size and in accents: RDprint1 is 44 lines by 136 columns
    // without accents, RDprint2 is 50 by 92 and transliterates. A layout's columns fit the
    // component it was drawn for.
    rd1.TamanhoQteLinhas = 44;
    rd1.TamanhoQteColunas = 136;
    rd1.FonteTamanhoPadrao = platform::FonteTamanho::S17cpp;
    rd1.TamanhoQteLPP = platform::TamanhoLPP::Seis;
    rd1.Acentuacao = platform::TipoAcentuacao::SemAcento;
    rd2.TamanhoQteLinhas = 50;
    rd2.TamanhoQteColunas = 92;
    rd2.FonteTamanhoPadrao = platform::FonteTamanho::S10cpp;
    rd2.TamanhoQteLPP = platform::TamanhoLPP::Seis;
    rd2.Acentuacao = platform::TipoAcentuacao::Transliterate;
}

// The form's design-time query texts over the plant database. The host may replace them; the
// layouts read only the columns of their tables. Key 0 of the IN-list table holds the orders.
const char* const RelatorioSql[] = {
    "SELECT PROD.DESCRICAO_CERTIFICADO DESCRICAO,",
    "       SUM(ITEM.PESO_LIQUIDO) PESO,",
    "       SUM(ITEM.QUANTIDADE) QUANTIDADE,",
    "       PROD.NATUREZA_VOLUME,",
    "       SUM(ITEM.NUMERO_VOLUMES) NUMERO_VOLUMES,",
    "       PROD.EMBALAGEM,",
    "       MIN(NOTA.SEQUENCIAL_PEDIDO) SEQUENCIAL_PEDIDO,",
    "       PROD.SEQUENCIAL_PRODUTO,",
    "       (SELECT DECODE(MIN(N.NUMERO_NOTA), MAX(N.NUMERO_NOTA), TO_CHAR(MIN(N.NUMERO_NOTA)),",
    "                      MIN(N.NUMERO_NOTA) || ' a ' || MAX(N.NUMERO_NOTA))",
    "          FROM VORKA_MAT.NOTA_SAIDA N",
    "         WHERE N.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0)) NOTAS,",
    "       (SELECT DECODE(COUNT(DISTINCT P.CONSIGNATARIO), 1, MIN(P.CONSIGNATARIO), 'DIVERSOS')",
    "          FROM VORKA_VEN.PEDIDO P",
    "         WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0)) "
    "CONSIGNATARIO,",
    "       (SELECT DECODE(COUNT(DISTINCT P.DESTINO), 1, MIN(P.DESTINO), 'DIVERSOS')",
    "          FROM VORKA_VEN.PEDIDO P",
    "         WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0)) DESTINO,",
    "       E.RAZAO_SOCIAL REMETENTE,",
    "       E.RAZAO_SOCIAL EMBARCADOR,",
    "       E.CIDADE || ' - ' || E.UF PONTO_EMBARQUE,",
    "       E.CIDADE,",
    "       E.CODIGO_EMPRESA,",
    "       E.NOME_FANTASIA,",
    "       TO_CHAR(E.SIF) SIF_EMPRESA,",
    "       MIN(NOTA.ESTABELECIMENTO_ORIGEM) ESTABELECIMENTO_ORIGEM,",
    "       MIN(NOTA.MARCA) MARCA,",
    "       TO_CHAR(E.SIF) SIF,",
    "       MIN(NOTA.PLACA_VEICULO) PLACA_VEICULO,",
    "       MIN(NOTA.PLACA_VEICULO) || '/' || MIN(NOTA.PLACA_CARRETA) PLACAS,",
    "       'RODOVIARIO - ' || MIN(NOTA.PLACA_VEICULO) MEIO_TRANSPORTE,",
    "       MIN(NOTA.NUMERO_LACRE) NUMERO_LACRE,",
    "       MIN(NOTA.HORA_LACRE) HORA_LACRE,",
    "       MIN(NOTA.DATA_EMISSAO) DATA_EMISSAO,",
    "       MIN(ITEM.PRODUCAO_VALIDADE) producao_validade_produto,",
    "       (SELECT MIN(P.OBSERVACAO_CERTIFICADO)",
    "          FROM VORKA_VEN.PEDIDO P",
    "         WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0)) "
    "OBSERVACAO_CERTIFICADO",
    "  FROM VORKA_MAT.NOTA_SAIDA NOTA,",
    "       VORKA_VEN.ITEM_SAIDA_PRODUTO ITEM,",
    "       VORKA_VEN.PRODUTO PROD,",
    "       VORKA_FIS.EMPRESA E",
    " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
    "   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO",
    "   AND E.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA",
    "   AND NOTA.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0)",
    " GROUP BY PROD.DESCRICAO_CERTIFICADO, PROD.NATUREZA_VOLUME, PROD.EMBALAGEM, PROD.SEQUENCIAL_PRODUTO,",
    "          E.RAZAO_SOCIAL,",
    "          E.CIDADE, E.UF, E.CODIGO_EMPRESA, E.NOME_FANTASIA, E.SIF",
    " ORDER BY DESCRICAO",
};
// CIDADE here is already city and state joined, as in "CITY - UF", while the column of that name
// in the certificate query is the city alone.
const char* const EmpresaSql[] = {
    "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL NOME_EMPRESA, CIDADE || ' - ' || UF CIDADE",
    "  FROM VORKA_FIS.EMPRESA",
    " ORDER BY CODIGO_EMPRESA",
};
// Lists the orders without a filter. OBSERVACAO_CERTIFICADO has to stay in the select list,
// because MostraObservacaoPedido looks it up by that name.
const char* const PedidosSql[] = {
    "SELECT P.SEQUENCIAL_PEDIDO, P.CONSIGNATARIO, P.DESTINO, P.OBSERVACAO_CERTIFICADO",
    "  FROM VORKA_VEN.PEDIDO P",
    " ORDER BY P.SEQUENCIAL_PEDIDO",
};
// The orders may belong to several companies; MIN settles on the lowest company code, so the flags
// of one company apply to the whole certificate. The parentheses around the last entry mark two
// adjacent literals as a single SQL line.
const char* const ImprimeDadosSql[] = {
    "SELECT E.IMPRIME_DADOS_CERTIFICADO, E.SOMA_FRETE_NOTA",
    "  FROM VORKA_FIS.EMPRESA E",
    " WHERE E.CODIGO_EMPRESA = (SELECT MIN(P.CODIGO_EMPRESA)",
    "                             FROM VORKA_VEN.PEDIDO P",
    ("                            WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE "
     "CHAVE = 0))"),
};
// DISTINCT folds orders of companies with the same number into one row, so more than one row means
// that the chosen orders carry different numbers.
const char* const SifSql[] = {
    "SELECT DISTINCT TO_CHAR(E.SIF) SIF",
    "  FROM VORKA_VEN.PEDIDO P, VORKA_FIS.EMPRESA E",
    " WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
    "   AND P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0)",
};

// N is deduced from the array, so lines can be added to a text without keeping a count. Lines are
// appended to what the query already holds, so each query goes through here once. The texts must
// stay plain ASCII, as they are read as Latin-1.
template <size_t N>
void SetSql(platform::Query& query, const QString& name, const char* const (&lines)[N]) {
    query.SetName(name);
    for (const char* line : lines)
        query.SQL().Add(QString::fromLatin1(line));
}

} // namespace

TF_CertificadoInspecao::TF_CertificadoInspecao(QWidget* owner)
    : TF_Print_Form5(owner, QStringLiteral("F_CertificadoInspecao")),
      RDprint1(new platform::TRDprint(this, QStringLiteral("RDprint1"))),
      RDprint2(new platform::TRDprint(this, QStringLiteral("RDprint2"))) {
    SetCaption(QString::fromUtf8("Certificado de Inspeção"));
    SetSql(Q_Empresa, QStringLiteral("Q_Empresa"), EmpresaSql);
    // Gives one row per product and company, with weights and quantities summed over the chosen
    // orders. NOTAS is a single number when the lowest and highest match, otherwise a range: notes
    // 120, 121 and 123 give "120 a 123". Consignee and destination are shown by name when the
    // orders share one, and as DIVERSOS when they have two or more. The order list under key 0
    // must be filled before this is opened.
    SetSql(Q_Relatorio, QStringLiteral("Q_Relatorio"), RelatorioSql);
    SetSql(Q_Pedidos, QStringLiteral("Q_Pedidos"), PedidosSql);
    SetSql(Q_Verifica_Imprime_Dados, QStringLiteral("Q_Verifica_Imprime_Dados"), ImprimeDadosSql);
    SetSql(Q_SIF, QStringLiteral("Q_SIF"), SifSql);
    SetUpComponents(*RDprint1, *RDprint2);

    auto* tabs = new QTabWidget(ClientArea());
    auto* main = new QWidget(tabs);
    auto* form = new QFormLayout(main);
    DS_Pedidos = new platform::DataSource(this);
    DS_Pedidos->setObjectName(QStringLiteral("DS_Pedidos"));
    DS_Pedidos->SetDataSet(&Q_Pedidos);
    DS_Pedidos->SetAutoEdit(false);
    pedidosModel_ = new platform::DataSetModel(*DS_Pedidos, this);
    DBGrid2 = Named(new QTableView(main), QStringLiteral("DBGrid2"));
    DBGrid2->setModel(pedidosModel_);
    // A click toggles a row, so several orders can be marked for one certificate. The marked rows
    // are separate from the current row, which drives the query below.
    DBGrid2->setSelectionMode(QAbstractItemView::MultiSelection);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to follow setModel, which creates the selection model connected here. Grid rows count
    // from 0 and records from 1, so row 4 moves the query to record 5. Moving the query is what
    // brings the observation of that order into DBMemo1.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && Q_Pedidos.Active())
                    Q_Pedidos.SetRecNo(current.row() + 1);
            });
    form->addRow(QString::fromUtf8("Pedidos"), DBGrid2);
    AdrockRadioGroup1 =
        new TRadioGroup(main, QStringLiteral("AdrockRadioGroup1"),
                        {QString::fromUtf8("Guia de Trânsito"), QString::fromUtf8("Certificado Sanitário"),
                         QString::fromUtf8("Certificado Adicional")});
    AdrockRadioGroup1->SetItemIndex(1);
    form->addRow(QString::fromUtf8("Documento"), AdrockRadioGroup1);
    edit_notas = Edit(main, QStringLiteral("edit_notas"));
    form->addRow(QString::fromUtf8("Notas"), edit_notas);
    edSerie = Edit(main, QStringLiteral("edSerie"), QStringLiteral("0"));
    form->addRow(QString::fromUtf8("Série"), edSerie);
    edGrau1 = Edit(main, QStringLiteral("edGrau1"), QStringLiteral("0"));
    edGrau2 = Edit(main, QStringLiteral("edGrau2"), QStringLiteral("GRAUS"));
    auto* grau = new QHBoxLayout;
    grau->addWidget(edGrau1);
    grau->addWidget(edGrau2);
    form->addRow(QString::fromUtf8("Temperatura"), grau);
    edVias = new platform::TNumEdit(main, QStringLiteral("edVias"));
    edVias->SetDecimals(0);
    form->addRow(QString::fromUtf8("Vias"), edVias);
    edit_consignatario = Edit(main, QStringLiteral("edit_consignatario"));
    form->addRow(QString::fromUtf8("Consignatário"), edit_consignatario);
    edit_destino = Edit(main, QStringLiteral("edit_destino"));
    form->addRow(QString::fromUtf8("Destino"), edit_destino);
    edit_remetente = Edit(main, QStringLiteral("edit_remetente"));
    form->addRow(QString::fromUtf8("Remetente"), edit_remetente);
    edit_embarcador = Edit(main, QStringLiteral("edit_embarcador"));
    form->addRow(QString::fromUtf8("Embarcador"), edit_embarcador);
    EdtSIF = Edit(main, QStringLiteral("EdtSIF"));
    form->addRow(QString::fromUtf8("S.I.F."), EdtSIF);
    edit_data_emissao = Named(new QDateEdit(main), QStringLiteral("edit_data_emissao"));
    // Date zero stands for no date: as the minimum it makes the editor show the special text, a
    // blank, instead of a date. SetDataEmissao relies on this, so minimum and special text must be
    // kept together.
    edit_data_emissao->setMinimumDate(platform::ToQDate(0));
    edit_data_emissao->setSpecialValueText(QStringLiteral(" "));
    edit_data_emissao->setDate(platform::ToQDate(0));
    form->addRow(QString::fromUtf8("Data de Emissão"), edit_data_emissao);
    AdrockDateTimeEdit3 = Named(new QTimeEdit(main), QStringLiteral("AdrockDateTimeEdit3"));
    AdrockDateTimeEdit3->setDisplayFormat(QStringLiteral("HH:mm"));
    AdrockDateTimeEdit3->setTime(QTime(0, 0));
    form->addRow(QString::fromUtf8("Hora do Lacre"), AdrockDateTimeEdit3);
    CheckBox1 = Named(new QCheckBox(QString::fromUtf8("Imprime Data de Validade"), main),
                      QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    form->addRow(CheckBox1);
    CheckBox2 = Named(new QCheckBox(QString::fromUtf8("Com Desdobramento de Transferência"), main),
                      QStringLiteral("CheckBox2"));
    form->addRow(CheckBox2);
    DBMemo1 = Named(new QPlainTextEdit(main), QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    form->addRow(QString::fromUtf8("Observação do Pedido"), DBMemo1);
    Memo1 = Named(new QPlainTextEdit(main), QStringLiteral("Memo1"));
    form->addRow(QString::fromUtf8("Observações Corpo"), Memo1);
    edObsGeral = Edit(main, QStringLiteral("edObsGeral"));
    // setText puts the cursor at the end, so its position is saved and restored to let the user
    // type in the middle of the text. There is no recursion, because textEdited is not emitted for
    // changes made by code.
    connect(edObsGeral, &QLineEdit::textEdited, edObsGeral, [this](const QString& text) {
        const int cursor = edObsGeral->cursorPosition();
        edObsGeral->setText(platform::AnsiUpperCase(text));
        edObsGeral->setCursorPosition(cursor);
    });
    form->addRow(QString::fromUtf8("Observação Geral"), edObsGeral);
    tabs->addTab(main, QString::fromUtf8("Certificado"));

    auto* split = new QWidget(tabs);
    auto* splitForm = new QFormLayout(split);
    // These edits are read in place of the query columns while CheckBox2 is ticked. Their names
    // are close to those of the first tab: edtRemetente here and edit_remetente there are
    // different widgets.
    edtPontoEmbarque = Edit(split, QStringLiteral("edtPontoEmbarque"));
    splitForm->addRow(QString::fromUtf8("Ponto Embarque"), edtPontoEmbarque);
    edtMarca = Edit(split, QStringLiteral("edtMarca"));
    splitForm->addRow(QString::fromUtf8("Marca ou Letreiro"), edtMarca);
    edtEstabelecimentoOrigem = Edit(split, QStringLiteral("edtEstabelecimentoOrigem"));
    splitForm->addRow(QString::fromUtf8("Estabelecimento de Origem"), edtEstabelecimentoOrigem);
    edtRemetente = Edit(split, QStringLiteral("edtRemetente"));
    splitForm->addRow(QString::fromUtf8("Remetente"), edtRemetente);
    edtEmbarcador = Edit(split, QStringLiteral("edtEmbarcador"));
    splitForm->addRow(QString::fromUtf8("Embarcador"), edtEmbarcador);
    tabs->addTab(split, QString::fromUtf8("Desdobramento de Transferência"));

    ClientLayout()->addWidget(tabs);

    // The memo is not bound to the field, so it is refreshed by hand when the data set changes,
    // the query moves or a record changes.
    for (auto signal : {&platform::DataSource::dataSetChanged, &platform::DataSource::scrolled})
        connect(DS_Pedidos, signal, this, &TF_CertificadoInspecao::MostraObservacaoPedido);
    connect(DS_Pedidos, &platform::DataSource::recordChanged, this,
            &TF_CertificadoInspecao::MostraObservacaoPedido);
}

void TF_CertificadoInspecao::MostraObservacaoPedido() {
    // A closed query, a replaced query text without this column and an empty result all end in a
    // blank memo rather than an error or the text of an earlier order.
    const platform::Field* field =
        Q_Pedidos.Active() ? Q_Pedidos.FindField(QStringLiteral("OBSERVACAO_CERTIFICADO")) : nullptr;
    DBMemo1->setPlainText(field && !Q_Pedidos.IsEmpty() ? field->AsString() : QString());
}

TF_CertificadoInspecao::~TF_CertificadoInspecao() {
    // The data source and the grid's model go while the order query still exists.
    DBGrid2->setModel(nullptr);
    // Qt deletes children in the base destructor, which runs after the query members are gone.
    // Both objects point to Q_Pedidos, so they are deleted here by hand, model first because it
    // refers to the data source.
    delete pedidosModel_;
    // Keeps signals sent during the deletion from calling MostraObservacaoPedido on a form that is
    // being torn down.
    DS_Pedidos->disconnect(this);
    delete DS_Pedidos;
}

platform::TDateTime TF_CertificadoInspecao::HoraLacre() const {
    return platform::FromQTime(AdrockDateTimeEdit3->time());
}

void TF_CertificadoInspecao::SetHoraLacre(platform::TDateTime time) {
    AdrockDateTimeEdit3->setTime(platform::ToQTime(time));
}

platform::TDateTime TF_CertificadoInspecao::DataEmissao() const {
    return platform::FromQDate(edit_data_emissao->date());
}

void TF_CertificadoInspecao::SetDataEmissao(platform::TDateTime date) {
    // Negative dates are raised to zero, which the editor shows as blank.
    edit_data_emissao->setDate(platform::ToQDate(date > 0 ? date : 0));
}

bool TF_CertificadoInspecao::MetodoC() {
    // An unset value counts as another method, and the comparison is exact, including case.
    const QVariant value = ValorConfiguracao(QStringLiteral("calculo_faturamento"));
    return !value.isNull() && value.toString() == QStringLiteral("METODO_C");
}

// Reads the row Q_Relatorio stands on, so the caller must have opened and positioned it.
QString TF_CertificadoInspecao::Campo(const QString& coluna) const {
    return Q_Relatorio.FieldByName(coluna).AsString();
}

QString TF_CertificadoInspecao::TextoOuCampo(const QLineEdit* edit, const QString& coluna) const {
    // The typed text wins as soon as it has one character, even a space; an empty edit falls back
    // to the column.
    return edit->text().isEmpty() ? Campo(coluna) : edit->text();
}

QString TF_CertificadoInspecao::ValorDesdobramento(const QLineEdit* edit, const QString& coluna) const {
    // The check box decides here, not the text: when it is ticked, an edit left empty prints as
    // empty and the column is not used.
    return CheckBox2->isChecked() ? edit->text() : Campo(coluna);
}

void TF_CertificadoInspecao::VerificaDiversos() {
    // Under this method the previous pair comes from the saved values, and it must be in place
    // before the comparison below.
    if (MetodoC()) {
        ConsignatarioAnterior = ConsignatarioSalvo;
        DestinoAnterior = DestinoSalvo;
    }
    ConsignatarioAtual = Campo(QStringLiteral("CONSIGNATARIO"));
    DestinoAtual = Campo(QStringLiteral("DESTINO"));
    // The decision is taken once and then kept until the flag is cleared, while the current
    // consignee and destination above are still refreshed on each call.
    if (DiversosVerificado)
        return;
    // All three conditions must hold. With two orders, a new consignee and the same destination,
    // the result is false.
    ImprimeDiversos = ConsignatarioAnterior != ConsignatarioAtual && DestinoAnterior != DestinoAtual &&
                      QuantidadePedidos >= 2;
    DiversosVerificado = true;
}

QString TF_CertificadoInspecao::TextoMemo(const QPlainTextEdit* Memo) {
    // Qt separates lines with a bare LF; the result uses CR LF, so each break makes the text one
    // character longer.
    return Memo->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

QString TF_CertificadoInspecao::RemoveQuebraLinha(const QString& Texto) {
    QString result = Texto;
    // Each CR or LF becomes one space, so the length stays the same and a CR LF pair leaves two
    // spaces. The count comes from the trimmed text and is no larger than the full size, which
    // keeps the index in range. With "A", CR LF, "B", CR LF it is 4: the inner break is replaced
    // and the final one stays.
    const qsizetype n = platform::Trim(Texto).size();
    for (qsizetype i = 0; i < n; ++i) {
        if (result.at(i) == QChar(13) || result.at(i) == QChar(10))
            result[i] = u' ';
    }
    return result;
}

} // namespace plant
