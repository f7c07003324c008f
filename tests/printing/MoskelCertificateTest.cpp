// The Moskel sanitary certificate on the family-B page, page by page, against the positions of
// its layout tables.
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "platform/ui/NumEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace printingtest;
using platform::TextReportCall;

namespace {

// Numbers are placed with their padding: "1.234,500" in width 15 gets six blanks, so at column 76
// it ends in column 90.
QString Right(const QString& text, int width) {
    return QStringLiteral("%1").arg(text, width);
}

// Used for both the dataset and the expected page, so the two cannot drift apart.
QString Name(int i) {
    return QStringLiteral("PRODUTO %1").arg(i, 2, 10, QChar(u'0'));
}

// Equal items keep the totals easy to work out: 12 of them weigh 12 x 1234.5 = 14.814,000 and hold
// 12 x 12 = 144,00.
QList<ItemRow> Items(int count) {
    QList<ItemRow> items;
    for (int i = 1; i <= count; ++i)
        items.append({Name(i), 1234.5, 12, QStringLiteral("CAIXA")});
    return items;
}

// An item line of the family-B page: description at 9, weight at 76 in 15, quantity at 97 in
// 10, package at 110.
void Item(ExpectedPage& page, int line, const QString& descricao) {
    // The fixed weight and quantity are the formatted values of Items(int), 1234.5 with three
    // decimals and 12 with two. A change there must be repeated here.
    page.at(line, 9, descricao)
        .at(line, 76, Right("1.234,500", 15))
        .at(line, 97, Right("12,00", 10))
        .at(line, 110, "CAIXA");
}

void Items(ExpectedPage& page, int firstLine, int from, int to) {
    for (int i = from; i <= to; ++i)
        Item(page, firstLine + i - from, Name(i));
}

// The information block of the Moskel layout with the host's defaults; today 2026-03-05.
struct Block {
    // The texts repeat the defaults of Header; a test that prints with another header has to
    // override them or check the lines singly.
    QString notas = "45870 a 45871";
    // Totals of the items on this one page, not of the shipment, so each expected page has to
    // state its own.
    QString peso;
    QString quantidade;
    QString remetente = "FRIGORIFICO DEMONSTRACAO LTDA";
    QString consignatario = "SUPERMERCADO BOA COMPRA LTDA";
    QString embarcador = "FRIGORIFICO DEMONSTRACAO LTDA";
    QString destino = "SAO PAULO - SP";

    void on(ExpectedPage& page) const {
        page.at(24, 22, notas)
            .at(24, 52, "1")
            .at(24, 76, Right(peso, 15))
            .at(24, 97, Right(quantidade, 10))
            .at(24, 116, "0 GRAUS")
            .at(26, 86, remetente)
            .at(27, 86, consignatario)
            .at(28, 86, embarcador)
            .at(29, 29, "RODOVIARIO - ABC1D23")
            .at(29, 86, destino)
            .at(30, 30, "00:00:00")
            .at(30, 86, "778899")
            .at(31, 61, "03")
            .at(34, 76, "05")
            .at(34, 86, QString::fromUtf8("Março"))
            .at(34, 126, "26");
    }
};

// Stands at column 9 on the line below the last item, where the page still has room for it.
const QString Separator = QString(73, u'*');

// The framework builds a new fixture for each test, and so a new host. Tests that print several
// cases in a loop declare their own host inside it instead, as two hosts must not live at once.
struct Moskel : ::testing::Test {
    InspectionHost host;

    // Changes to the form, such as the memo, must be made before this call. Dataset and report are
    // both open before the routine runs.
    void print(const QList<ItemRow>& items, const Header& header = {}) {
        host.openReport(items, header);
        host.openPrint2();
        ex_impressao_certificado_sanitario_moskel(&host.formVariable());
    }
};

} // namespace

TEST_F(Moskel, TwelveItemsAndNoMemoMakeOnePage) {
    print(Items(12));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    Items(page, 11, 1, 12);
    Block{.peso = "14.814,000", .quantidade = "144,00"}.on(page);
    EXPECT_TRUE(SamePage(host.page(1), page));
}

TEST_F(Moskel, ThirteenItemsBreakAfterTheTwelfthWithTotalsAndContinua) {
    print(Items(13));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    Items(first, 11, 1, 12);
    Block{.peso = "14.814,000", .quantidade = "144,00"}.on(first);
    first.at(22, 124, "CONTINUA...");
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    Item(second, 11, Name(13));
    second.at(12, 9, Separator);
    // The totals start again on the new page: one item, 1.234,500 and 12,00.
    Block{.peso = "1.234,500", .quantidade = "12,00"}.on(second);
    EXPECT_TRUE(SamePage(host.page(2), second));
}

TEST_F(Moskel, TwelveItemsAndAMemoPutTheObservationOnASecondPage) {
    host.form().Memo1->setPlainText("MANTER CONGELADO");
    print(Items(12));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    Items(first, 11, 1, 12);
    Block{.peso = "14.814,000", .quantidade = "144,00"}.on(first);
    first.at(22, 124, "CONTINUA...");
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    second.at(11, 9, "MANTER CONGELADO");
    Block{.peso = "0,000", .quantidade = "0,00"}.on(second);
    EXPECT_TRUE(SamePage(host.page(2), second));
}

TEST_F(Moskel, ObservationRunsOverThePageBreakWithContinuaAtTheLastItem) {
    host.form().Memo1->setPlainText(QString(126, u'A') + QString(74, u'B'));
    print(Items(10));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    Items(first, 11, 1, 10);
    first.at(21, 9, Separator).at(22, 9, QString(126, u'A')).at(20, 124, "CONTINUA...");
    Block{.peso = "12.345,000", .quantidade = "120,00"}.on(first);
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    second.at(11, 9, QString(74, u'B'));
    Block{.peso = "0,000", .quantidade = "0,00"}.on(second);
    EXPECT_TRUE(SamePage(host.page(2), second));
}

TEST_F(Moskel, EmptyReportPrintsOnlyTheBlockWithZeroTotals) {
    print({});
    ASSERT_EQ(host.report().Pagina(), 1);
    const platform::TextPage& page = host.page(1);
    EXPECT_EQ(page.Text(24, 76, 15), Right("0,000", 15));
    EXPECT_EQ(page.Text(24, 97, 10), Right("0,00", 10));
    // Covers the item area and the line below it, so a stray separator would be caught as well.
    for (int line = 11; line <= 23; ++line)
        EXPECT_EQ(page.Line(line), "") << line;
}

// Up to three lines of 126 characters from the memo; every character of the first 378 printed.
TEST(MoskelObservation, LinesOf126UpToThree) {
    // The cuts are at 126, 252 and 378 characters, so "LOST" begins just past the last one and is
    // dropped. In the case with leading blanks, trimming comes before cutting; otherwise "Z" would
    // not be first on its line.
    const struct {
        QString memo;
        QStringList lines;
    } cases[] = {
        {"A", {"A"}}, // one character is an observation too
        {QString(126, u'A'), {QString(126, u'A')}},
        {QString(252, u'A') + "Z", {QString(126, u'A'), QString(126, u'A'), "Z"}},
        {QString(378, u'A') + "LOST", {QString(126, u'A'), QString(126, u'A'), QString(126, u'A')}},
        // blanks in front of the memo cost no character at its end
        {"   " + QString(126, u'A') + "Z", {QString(126, u'A'), "Z"}},
        // the memo's line break, carriage return and line feed, becomes two blanks
        {"LINHA UM\nLINHA DOIS", {"LINHA UM  LINHA DOIS"}},
    };
    for (const auto& c : cases) {
        InspectionHost h;
        h.form().Memo1->setPlainText(c.memo);
        h.openReport(Items(2));
        h.openPrint2();
        ex_impressao_certificado_sanitario_moskel(&h.formVariable());
        ASSERT_EQ(h.report().Pagina(), 1);
        EXPECT_EQ(h.page(1).Line(13), QString(8, u' ') + Separator);
        for (int i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(h.page(1).Line(14 + i), QString(8, u' ') + c.lines[i]) << c.memo.size();
        // The line after the last expected one must be empty, which shows that no further memo
        // text was printed.
        EXPECT_EQ(h.page(1).Line(14 + c.lines.size()), "") << c.memo.size();
    }
}

TEST_F(Moskel, AnObservationEndingOnTheLastItemLineStaysOnThePage) {
    host.form().Memo1->setPlainText(QString(252, u'C'));
    print(Items(9));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    Items(page, 11, 1, 9);
    page.at(20, 9, Separator).at(21, 9, QString(126, u'C')).at(22, 9, QString(126, u'C'));
    Block{.peso = "11.110,500", .quantidade = "108,00"}.on(page);
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// The sender is compared with regard to case: the upper-case name triggers the query and the fixed
// shipper, while the mixed-case one is printed as it stands. Company 3 is in the table in both
// cases, so its absence cannot explain the missing query.
TEST(MoskelSender, VelmoraTakesTheSenderOfCompanyThreeAndTheFixedShipper) {
    const struct {
        const char* remetente;
        bool query;
        const char* sender;
        const char* shipper;
    } cases[] = {
        {"VELMORA", true, "VELMORA ALIMENTOS SA", "FRIGORIFICO MOSKEL LTDA"},
        {"Velmora", false, "Velmora", "FRIGORIFICO DEMONSTRACAO LTDA"},
    };
    for (const auto& c : cases) {
        InspectionHost h;
        h.plant().exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'VELMORA "
                       "ALIMENTOS SA')");
        Header header;
        header.remetente = c.remetente;
        h.openReport(Items(1), header);
        h.openPrint2();
        ex_impressao_certificado_sanitario_moskel(&h.formVariable());
        const auto queries = h.log().matching("vorka_fis.empresa");
        ASSERT_EQ(queries.size(), c.query ? 1u : 0u) << c.remetente;
        if (c.query) {
            EXPECT_EQ(queries[0].text,
                      "Select Razao_Social\n  from vorka_fis.empresa\n where codigo_empresa = 3");
        }
        // mid counts from zero, so 85 is column 86.
        EXPECT_EQ(h.page(1).Line(26).mid(85), c.sender) << c.remetente;
        EXPECT_EQ(h.page(1).Line(28).mid(85), c.shipper) << c.remetente;
    }
}

TEST_F(Moskel, TransferSplitReplacesSenderAndShipperEvenWhenEmpty) {
    host.form().CheckBox2->setChecked(true);
    host.form().edtEmbarcador->setText("EMBARCADOR TRANSF");
    print(Items(1));
    EXPECT_EQ(host.page(1).Line(26), "");
    EXPECT_EQ(host.page(1).Line(28).mid(85), "EMBARCADOR TRANSF");
}

TEST(MoskelDiversos, TwoOrdersOfDifferentConsigneesAndDestinationsPrintDiversos) {
    InspectionHost h;
    h.selectOrders({1001, 1002});
    Header second;
    second.consignatario = "DISTRIBUIDORA SUL CARNES LTDA";
    second.destino = "CURITIBA - PR";
    // Both rows carry order 1001, because reportRow fixes it; the count of two comes from
    // selectOrders. The rows differ in consignee and destination, the two fields expected to read
    // DIVERSOS.
    h.openReportRows(
        {InspectionHost::reportRow(Items(1)[0], {}), InspectionHost::reportRow(Items(2)[1], second)},
        InspectionHost::reportColumns());
    h.openPrint2();
    ex_impressao_certificado_sanitario_moskel(&h.formVariable());
    EXPECT_TRUE(h.form().ImprimeDiversos);
    EXPECT_EQ(h.page(1).Text(27, 86, 8), "DIVERSOS");
    EXPECT_EQ(h.page(1).Text(29, 86, 8), "DIVERSOS");
}

TEST_F(Moskel, PrintsOnlyThroughRDprint2InItsStylesAndStampsNothing) {
    host.form().SetHoraLacre(platform::EncodeTime(8, 30, 0, 0));
    // Thirteen items give two pages, so the calls include a separator and a continuation mark as
    // well as items and blocks.
    print(Items(13));
    const auto calls = host.placed();
    // Without this check, an empty log would let the loop below pass without testing anything.
    ASSERT_FALSE(calls.empty());
    for (const TextReportCall& call : calls) {
        EXPECT_EQ(call.component, "RDprint2");
        EXPECT_EQ(call.kind, TextReportCall::Kind::ImpF);
        EXPECT_EQ(call.colour, platform::CorPadrao);
        const bool sixteen = call.line == 34 || call.text == Separator;
        EXPECT_EQ(call.style, sixteen ? 16 : 64) << call.line << "," << call.column;
    }
    EXPECT_EQ(host.page(1).Text(30, 30, 8), "08:30:00");
    EXPECT_TRUE(host.log().matching("LOTE_ENTRADA").empty());
    EXPECT_TRUE(host.log().matching("COMESTIVEL").empty());
}

TEST_F(Moskel, ControlCharactersInTheDataReachThePageAsBlanks) {
    // The literal is split because a hex escape takes in the hex digits that follow: unsplit, the
    // E would become part of the escape. The same holds for the B of BOVINA below.
    host.form().Memo1->setPlainText(QString::fromUtf8("OBS\x1b"
                                                      "E\tFIM"));
    Header header;
    header.consignatario = QString::fromUtf8("CLIENTE\x0c"
                                             "NOVO");
    print({{QString::fromUtf8("CARNE\x07"
                              "BOVINA"),
            1, 1, "CAIXA"}},
          header);
    for (const TextReportCall& call : host.placed()) {
        for (QChar c : call.text)
            EXPECT_GE(c.unicode(), 0x20) << call.line << "," << call.column;
    }
    // Each control character gives exactly one blank, so the text after it keeps its column.
    EXPECT_EQ(host.page(1).Text(11, 9, 12), "CARNE BOVINA");
    EXPECT_EQ(host.page(1).Text(13, 9, 9), "OBS E FIM");
    EXPECT_EQ(host.page(1).Text(27, 86, 12), "CLIENTE NOVO");
}
