// The Hovacre transit guide: the IN-list from the grid's selected orders, its report grouped by
// invoice, one run of pages per invoice through RDprint2 on the Moskel guide form, the memo
// rewritten and printed in slices of 126. Today is 2026-03-05.
#include "GuidePrint.h"
#include "InspectionHost.h"
#include "platform/data/SchemaNames.h"
#include "platform/report/RDprint.h"

#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTableView>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// Rows of invoices: for each invoice its number, its destination and its item count.
struct Invoice {
    int number;
    QString destino;
    int items;
};

void ScriptReport(InspectionHost& host, const QList<Invoice>& invoices) {
    QList<QVariantList> rows;
    int product = 0;
    for (const Invoice& invoice : invoices) {
        for (int i = 0; i < invoice.items; ++i)
            rows.append({invoice.number, ProductName(++product), 1234.5, 12, QStringLiteral("CAIXA"),
                         QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"), invoice.destino,
                         QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA"),
                         QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA"), QStringLiteral("CHAPECO - SC"),
                         QVariant(), QStringLiteral("4321"), QStringLiteral("CAMINHAO BAU PLACA: ABC1D23"),
                         QStringLiteral("778899"), QStringLiteral("CHAPECO")});
    }
    host.log().scriptRows(QStringLiteral("ORDER BY NOTAS, CODIGO_PRODUTO"),
                          {"NOTAS", "DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "CONSIGNATARIO",
                           "DESTINO", "REMETENTE", "EMBARCADOR", "PONTO_EMBARQUE", "ESTABELECIMENTO_ORIGEM",
                           "SIF", "MEIO_TRANSPORTE", "NUMERO_LACRE", "CIDADE"},
                          rows);
}

void Print(InspectionHost& host, const QList<Invoice>& invoices, const QString& memo = {}) {
    host.form().Memo1->setPlainText(memo);
    ScriptReport(host, invoices);
    host.openPrint(160);
    host.form().RDprint2->TamanhoQteColunas = 160;
    CallExport(host, "ex_impressao_guia_transito_ridirodazad");
}

void Block(ExpectedPage& page, const QString& nota, const QString& destino, const QString& peso,
           const QString& quantidade) {
    page.at(27, 18, nota)
        .at(27, 58, "1")
        .at(27, 76, RightAligned(peso, 15))
        .at(27, 96, RightAligned(quantidade, 9))
        .at(27, 122, "0 GRAUS")
        .at(29, 28, "CHAPECO - SC")
        .at(29, 84, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(31, 28, "CARIMBO OFICIAL")
        .at(31, 84, "SUPERMERCADO BOA COMPRA LTDA")
        .at(32, 35, "S.I.F 4321")
        .at(32, 86, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(34, 33, "CAMINHAO BAU PLACA: ABC1D23")
        .at(34, 84, destino)
        .at(35, 35, "00:00:00")
        .at(35, 84, "778899 / S.I.F 4321")
        .at(37, 74, "03")
        .at(39, 72, "CHAPECO")
        .at(39, 98, "05")
        .at(39, 110, QString::fromUtf8("Março"))
        .at(39, 128, "2026");
}

} // namespace

// Two invoices: page 1 holds the first one's items and a block with its own number and
// destination; page 2 the second one's items, the star line, the observation and its block.
TEST(HovacreGuide, OneRunOfPagesPerInvoice) {
    InspectionHost host;
    Print(host, {{45870, "SAO PAULO - SP", 3}, {45871, "CURITIBA - PR", 4}},
          QStringLiteral("MANTER CONGELADO"));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    MoskelFormItems(first, 12, 1, 3);
    Block(first, "45870", "SAO PAULO - SP", "3.703,500", "36,00");
    EXPECT_TRUE(SamePage(host.page(1), first));

    const platform::TextPage& page = host.page(2);
    ExpectedPage second;
    MoskelFormItems(second, 12, 4, 7);
    second.at(16, 5, QString(74, u'*'));
    Block(second, "45871", "CURITIBA - PR", "4.938,000", "48,00");
    // The memo's ten lines from 17 to 26: "OBS:" on the first, a slice of 126 on the first five.
    second.at(17, 5, "OBS:");
    for (int line = 17; line <= 21; ++line)
        second.at(line, 9, page.Text(line, 9, 126));
    EXPECT_TRUE(SamePage(page, second));
    EXPECT_TRUE(page.Text(17, 9, 126).startsWith(QStringLiteral("MANTER CONGELADO X X")));
    for (int line = 18; line <= 21; ++line)
        EXPECT_TRUE(page.Text(line, 9, 126).trimmed().startsWith(u'X')) << line;
    EXPECT_EQ(host.form().Memo1->toPlainText().split(u'\n').size(), 10);
}

TEST(HovacreGuide, SixteenItemsOfOneInvoiceBreakAfterFifteen) {
    InspectionHost host;
    Print(host, {{45870, "SAO PAULO - SP", 16}});
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    MoskelFormItems(first, 12, 1, 15);
    Block(first, "45870", "SAO PAULO - SP", "18.517,500", "180,00");
    EXPECT_TRUE(SamePage(host.page(1), first));
    ExpectedPage second;
    MoskelFormItems(second, 12, 16, 16);
    second.at(13, 5, QString(74, u'*'));
    Block(second, "45870", "SAO PAULO - SP", "1.234,500", "12,00");
    EXPECT_TRUE(SamePage(host.page(2), second));
    EXPECT_TRUE(host.form().Memo1->toPlainText().isEmpty());
}

// The IN-list is rebuilt from the orders selected in the grid; none selected empties it.
TEST(HovacreGuide, TheOrdersOfTheGridsSelection) {
    for (bool selected : {true, false}) {
        InspectionHost host;
        host.selectOrders({5, 6});
        host.openOrder(QString());
        if (selected)
            host.form().DBGrid2->selectionModel()->select(host.form().DBGrid2->model()->index(0, 0),
                                                          QItemSelectionModel::Select |
                                                              QItemSelectionModel::Rows);
        Print(host, {});
        QSqlQuery orders(host.plant().host());
        ASSERT_TRUE(orders.exec(
            platform::MapPlantNames(QStringLiteral("SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0"))));
        QList<int> numbers;
        while (orders.next())
            numbers.append(orders.value(0).toInt());
        EXPECT_EQ(numbers, selected ? QList<int>{1001} : QList<int>{});
        EXPECT_EQ(host.report().Pagina(), 1);
        EXPECT_EQ(host.page(1).Text(31, 28, 15), "CARIMBO OFICIAL");
    }
}
