/*
 * Sets up an inspection form with a plant database and a pinned clock around it, so that a print
 * routine can run against known data. A query of the form gets its rows in two steps: the rows are
 * scripted under a marker text, then the query is opened with a statement that carries the marker.
 * The row builders turn items and header values into the report dataset by position. Once a
 * routine has printed, the pages and the logged calls are read back through the form, and SamePage
 * compares a page with an expected one character by character.
 */
#include "InspectionHost.h"

#include "platform/base/DateTime.h"
#include "platform/ui/NumEdit.h"

#include <QLineEdit>
#include <algorithm>

namespace printingtest {

namespace {

// Each tag is an SQL comment that serves twice: as the key the rows are scripted under and as part
// of the statement that is opened. Both uses must share the same text, or the query would not find
// its rows.
const QString ReportTag = QStringLiteral("/*HOST Q_RELATORIO*/");
const QString CompanyTag = QStringLiteral("/*HOST Q_EMPRESA*/");
const QString SifTag = QStringLiteral("/*HOST Q_SIF*/");
const QString ParametersTag = QStringLiteral("/*HOST Q_VERIFICA_IMPRIME_DADOS*/");

// Expects the rows for the tag to be scripted already. Closing and clearing first lets a query be
// opened again with other rows; without the clear, a second SELECT would be appended to the first.
void OpenScripted(platform::Query& query, const QString& tag) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(QStringLiteral("SELECT %1 1 FROM DUAL").arg(tag));
    query.Open();
}

} // namespace

// A positive field width pads on the left, so "12,00" in width 10 gets five blanks in front. Text
// longer than the width is kept whole, not cut.
QString RightAligned(const QString& text, int width) {
    return QStringLiteral("%1").arg(text, width);
}

// Two digits are a minimum: 7 gives "PRODUTO 07", while 100 gives "PRODUTO 100".
QString ProductName(int number) {
    return QStringLiteral("PRODUTO %1").arg(number, 2, 10, QChar(u'0'));
}

QList<ItemRow> NumberedItems(int count, double peso, double quantidade) {
    QList<ItemRow> items;
    for (int i = 1; i <= count; ++i)
        items.append({ProductName(i), peso, quantidade, QStringLiteral("CAIXA")});
    return items;
}

// The scope takes ownership of the clock, and clock_ stays as a plain pointer for clock(). This
// relies on clock_ being declared before clockScope_ in the class, since members are initialised
// in declaration order.
InspectionHost::InspectionHost()
    : clock_(new platform::FixedClock(platform::EncodeDateTime(2026, 3, 5, 10, 15, 0, 0))),
      clockScope_(std::unique_ptr<platform::Clock>(clock_)) {
    plant_.database(QStringLiteral("Data_Base"));
    form_ = std::make_unique<plant::TF_CertificadoInspecao>();
    // A second, non-owning pointer to the form; the exports take the address of this variable, so
    // it must live as long as the host.
    formVariable_ = form_.get();
    form_->edSerie->setText(QStringLiteral("1"));
    form_->edVias->SetValue(3);
    form_->NumeroDocumento = 4711;
    form_->QuantidadePedidos = 1;
    // Q_Empresa is open from the start; a test that needs another city calls openCompany again,
    // which replaces the row.
    openCompany();
}

InspectionHost::~InspectionHost() = default;

void InspectionHost::selectOrders(const QList<int>& orders) {
    plant_.exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0"));
    for (int order : orders)
        plant_.exec(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, ?)"), {order});
    // Keeps the form's count in step with the table: two orders set 2, an empty list sets 0.
    form_->QuantidadePedidos = static_cast<qint32>(orders.size());
}

void InspectionHost::scriptProducts(const QList<int>& flags) {
    QList<QVariantList> rows;
    for (int flag : flags)
        rows.append(QVariantList{flag});
    // The key is a fragment of the product check's own SELECT, so it has to follow that
    // statement's wording.
    log().scriptRows(QStringLiteral("DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL"),
                     {QStringLiteral("COMESTIVEL")}, rows);
}

void InspectionHost::scriptStamping() {
    log().scriptRows(QStringLiteral("UPDATE VORKA_PCP.LOTE_ENTRADA"), {}, {});
}

// The order is binding: reportRow fills these 27 columns by position, so a column added or moved
// here must be added or moved there too.
QStringList InspectionHost::reportColumns() {
    return {"DESCRICAO",
            "PESO",
            "QUANTIDADE",
            "NATUREZA_VOLUME",
            "SEQUENCIAL_PEDIDO",
            "SEQUENCIAL_PRODUTO",
            "NOTAS",
            "CONSIGNATARIO",
            "DESTINO",
            "REMETENTE",
            "EMBARCADOR",
            "PONTO_EMBARQUE",
            "CIDADE",
            "CODIGO_EMPRESA",
            "NOME_FANTASIA",
            "SIF_EMPRESA",
            "ESTABELECIMENTO_ORIGEM",
            "MARCA",
            "SIF",
            "PLACA_VEICULO",
            "PLACAS",
            "MEIO_TRANSPORTE",
            "NUMERO_LACRE",
            "HORA_LACRE",
            "DATA_EMISSAO",
            "OBSERVACAO_CERTIFICADO",
            "producao_validade_produto"};
}

// Rows differ in the item and header values alone: order 1001, product 101 and company 1 are the
// same in each. The three optional texts become null when empty, so a routine sees a missing value
// and not an empty string.
QVariantList InspectionHost::reportRow(const ItemRow& item, const Header& h, const QString& validade) {
    return {item.descricao,
            item.peso,
            item.quantidade,
            item.natureza,
            1001,
            101,
            h.notas,
            h.consignatario,
            h.destino,
            h.remetente,
            h.embarcador,
            h.pontoEmbarque,
            h.cidade,
            1,
            QStringLiteral("FRIGODEMO"),
            QStringLiteral("1234"),
            h.estabelecimentoOrigem.isEmpty() ? QVariant() : QVariant(h.estabelecimentoOrigem),
            h.marca,
            h.sif,
            h.placaVeiculo,
            h.placaVeiculo + QStringLiteral("/XYZ9K87"),
            h.meioTransporte,
            h.numeroLacre,
            h.horaLacre,
            platform::EncodeDate(2026, 3, 1),
            h.observacaoCertificado.isEmpty() ? QVariant() : QVariant(h.observacaoCertificado),
            validade.isEmpty() ? QVariant() : QVariant(validade)};
}

void InspectionHost::openReport(const QList<ItemRow>& items, const Header& header) {
    QList<QVariantList> rows;
    for (const ItemRow& item : items)
        rows.append(reportRow(item, header));
    openReportRows(rows, reportColumns());
}

// Rows must be scripted before the query opens. An empty row list still opens the dataset, with
// its columns and no records.
void InspectionHost::openReportRows(const QList<QVariantList>& rows, const QStringList& columns) {
    log().scriptRows(ReportTag, columns, rows);
    OpenScripted(form_->Q_Relatorio, ReportTag);
}

void InspectionHost::openCompany(const QString& cidade) {
    log().scriptRows(CompanyTag, {"CODIGO_EMPRESA", "NOME_EMPRESA", "CIDADE"},
                     {{1, QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA"), cidade}});
    OpenScripted(form_->Q_Empresa, CompanyTag);
}

void InspectionHost::openSif(const QStringList& sifs) {
    QList<QVariantList> rows;
    for (const QString& sif : sifs)
        rows.append(QVariantList{sif});
    // The block closes and reopens the query: the answer is given at each opening.
    log().scriptRows(SifTag, {"SIF"}, rows, 100);
    OpenScripted(form_->Q_SIF, SifTag);
}

void InspectionHost::openPrintParameters(const QVariant& imprimeDadosCertificado,
                                         const QVariant& somaFreteNota) {
    log().scriptRows(ParametersTag, {"IMPRIME_DADOS_CERTIFICADO", "SOMA_FRETE_NOTA"},
                     {{imprimeDadosCertificado, somaFreteNota}});
    OpenScripted(form_->Q_Verifica_Imprime_Dados, ParametersTag);
}

void InspectionHost::setCalculoFaturamento(const QString& value) {
    // Clears the whole table, so one configuration row remains however often this is called.
    plant_.exec(QStringLiteral("DELETE FROM VORKA.CONFIG_VORKA"));
    plant_.exec(QStringLiteral("INSERT INTO VORKA.CONFIG_VORKA (CALCULO_FATURAMENTO) VALUES (?)"), {value});
}

void InspectionHost::openPrint(int columns) {
    // Zero or less leaves the form's own width; a new width is set before the report is opened.
    if (columns > 0)
        form_->RDprint1->TamanhoQteColunas = columns;
    form_->RDprint1->Abrir();
}

void InspectionHost::openPrint2() {
    form_->RDprint2->TamanhoQteColunas = 136;
    form_->RDprint2->Abrir();
}

// Uses order number 1001, the same one reportRow writes, so both datasets describe one order.
void InspectionHost::openOrder(const QString& observacao) {
    const QString tag = QStringLiteral("/*HOST Q_PEDIDOS*/");
    log().scriptRows(tag, {"SEQUENCIAL_PEDIDO", "CONSIGNATARIO", "DESTINO", "OBSERVACAO_CERTIFICADO"},
                     {{1001, QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"), QStringLiteral("SAO PAULO - SP"),
                       observacao.isEmpty() ? QVariant() : QVariant(observacao)}});
    OpenScripted(form_->Q_Pedidos, tag);
}

// Keeps the Imp and ImpF entries in log order and drops the other kinds. Calls made through
// RDprint2 are found here too, as both components write to one report.
std::vector<platform::TextReportCall> InspectionHost::placed() const {
    std::vector<platform::TextReportCall> calls;
    for (const platform::TextReportCall& call : form_->RDprint1->Relatorio().Log()) {
        if (call.kind == platform::TextReportCall::Kind::ImpF ||
            call.kind == platform::TextReportCall::Kind::Imp)
            calls.push_back(call);
    }
    return calls;
}

ExpectedPage& ExpectedPage::at(int line, int column, const QString& text) {
    // The style and colour given here do not matter to SamePage, which compares characters.
    grid_.Place(line, column, text, 0, platform::CorPadrao);
    return *this;
}

::testing::AssertionResult SamePage(const platform::TextPage& actual, const ExpectedPage& expected) {
    const platform::TextPage& wanted = expected.grid();
    // Taking the larger count makes surplus lines on either page show up as differences; the
    // column count below follows the same rule.
    const int lines = std::max(actual.LineCount(), wanted.LineCount());
    QStringList differences;
    for (int line = 1; line <= lines; ++line) {
        const int columns = std::max(actual.Line(line).size(), wanted.Line(line).size());
        for (int column = 1; column <= columns; ++column) {
            if (actual.CharAt(line, column) != wanted.CharAt(line, column)) {
                // The two line texts go in through one arg call, so a percent sign printed on the
                // page is not taken for a placeholder.
                differences.append(
                    QStringLiteral(
                        "line %1 (first difference at column %2)\n  expected [%3]\n  actual   [%4]")
                        .arg(line)
                        .arg(column)
                        .arg(wanted.Line(line), actual.Line(line)));
                // One report per line is enough; the outer loop goes on to the next line.
                break;
            }
        }
    }
    if (differences.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences.join(u'\n').toStdString();
}

} // namespace printingtest
