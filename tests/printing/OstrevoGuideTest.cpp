// The Ostrevo transit guide against the positions of its layout table and of its information
// block (lines 27 to 40).
#include "InspectionHost.h"
#include "library/PrintExports.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// Prints the Ostrevo guide on an inspection host and compares the pages with expected ones made of
// item lines, an optional observation and the information block. The fixture puts the previous
// consignee, destination and totals on the form, and its print() runs the steps in order: select
// an order, script the lot stamping, open report and printing, call the export. Form fields must
// be set before print(). Tests that need another starting form or a failing stamp write the steps
// out themselves.
QList<ItemRow> Items(int count) {
    return NumberedItems(count, 1234.5, 12);
}

// Item line: description 7, weight 80 (15 wide), quantity 101 (9 wide), package 117.
void Item(ExpectedPage& page, int line, const QString& descricao) {
    page.at(line, 7, descricao)
        .at(line, 80, RightAligned("1.234,500", 15))
        .at(line, 101, RightAligned("12,00", 9))
        .at(line, 117, "CAIXA");
}

// The block of ImprimeDadosGuiaOstrevo with the host's values (totals 2.469,000 and 24,00),
// dated 2026-03-05; the year at column 143 only on a page that wide.
void Block(ExpectedPage& page, bool withYear = false) {
    // The totals are fixed because they come from the form, not from the items printed: eight
    // items of 1.234,500 would add up to 9.876,000, yet the block shows 2.469,000. When a guide
    // runs over two pages, both blocks carry these same figures.
    page.at(27, 26, "45870 a 45871")
        .at(27, 53, "1")
        .at(27, 80, RightAligned("2.469,000", 15))
        .at(27, 101, RightAligned("24,00", 9))
        .at(27, 116, "0 GRAUS")
        .at(29, 40, "CHAPECO - SC")
        .at(29, 104, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(30, 40, "FRIGODEMO")
        .at(30, 104, "SUPERMERCADO BOA COMPRA LTDA")
        .at(31, 40, " - S.I.F 1234")
        .at(31, 104, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(32, 39, "RODOVIARIO - ABC1D23")
        .at(32, 104, "SAO PAULO - SP")
        .at(33, 49, "08:30")
        .at(33, 105, "778899 / S.I.F 1234")
        .at(34, 89, "03")
        .at(40, 49, RightAligned("CHAPECO", 24))
        .at(40, 99, "05")
        .at(40, 113, "Marco");
    if (withYear)
        page.at(40, 143, "26");
}

// The host is a member, so each test starts with a fresh form, log and set of pages.
struct Ostrevo : ::testing::Test {
    InspectionHost host;

    Ostrevo() {
        host.form().ConsignatarioAnterior = "SUPERMERCADO BOA COMPRA LTDA";
        host.form().DestinoAnterior = "SAO PAULO - SP";
        host.form().TotalPeso = 2469;
        host.form().TotalQuantidade = 24;
    }

    // The export updates the lots as part of printing, so the answer to that statement is scripted
    // before the call.
    void print(const QList<ItemRow>& items, const Header& header = {}) {
        host.selectOrders({1001});
        host.scriptStamping();
        host.openReport(items, header);
        host.openPrint();
        ex_impressao_guia_transito_ostrevo(&host.formVariable());
    }
};

} // namespace

TEST_F(Ostrevo, EightItemsThenTheSeparatorAndTheBlock) {
    print(Items(8));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 8; ++i)
        Item(page, 14 + i, ProductName(i));
    page.at(23, 6, QString(73, u'*'));
    Block(page);
    EXPECT_TRUE(SamePage(host.page(1), page));
}

TEST_F(Ostrevo, NineItemsWithoutObservationHaveNoSeparator) {
    print(Items(9));
    ExpectedPage page;
    for (int i = 1; i <= 9; ++i)
        Item(page, 14 + i, ProductName(i));
    Block(page);
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// The certificate observation is appended to the last memo line. That line's text starts at column
// 14, two to the right of "PRIMEIRA", matching its two leading blanks. Afterwards the memo holds
// its own words without "MANTER CONGELADO", but joined into one line with single blanks.
TEST_F(Ostrevo, ObservationLinesWithTheCertificateObservationAndTheMemoRestored) {
    host.form().Memo1->setPlainText("PRIMEIRA LINHA\n  SEGUNDA LINHA  ");
    Header header;
    header.observacaoCertificado = "MANTER CONGELADO";
    print(Items(2), header);
    ExpectedPage page;
    Item(page, 15, ProductName(1));
    Item(page, 16, ProductName(2));
    page.at(17, 6, QString(73, u'*'))
        .at(18, 6, "OBS : PRIMEIRA LINHA")
        .at(19, 6, "        SEGUNDA LINHA MANTER CONGELADO");
    Block(page);
    EXPECT_TRUE(SamePage(host.page(1), page));
    EXPECT_EQ(host.form().Memo1->toPlainText(), "PRIMEIRA LINHA SEGUNDA LINHA");
    // Style is checked on the recorded calls, and for the star line as well as both observation
    // lines.
    for (const auto& call : host.placed()) {
        if (call.line >= 17 && call.line <= 19) {
            EXPECT_EQ(call.style, 16);
        }
    }
}

// A print that fails (here the lot stamping) still gives the memo its own text back.
TEST_F(Ostrevo, TheMemoIsRestoredWhenThePrintFails) {
    // print() cannot be used here because it scripts a successful stamping. The error is raised
    // after the certificate observation is in play, so the memo must come back without "MANTER
    // CONGELADO" even though the export throws.
    host.form().Memo1->setPlainText("PRIMEIRA LINHA\nSEGUNDA LINHA");
    Header header;
    header.observacaoCertificado = "MANTER CONGELADO";
    host.selectOrders({1001});
    host.log().scriptError("UPDATE VORKA_PCP.LOTE_ENTRADA", "ORA-00054: resource busy");
    host.openReport(Items(2), header);
    host.openPrint();
    EXPECT_ANY_THROW(ex_impressao_guia_transito_ostrevo(&host.formVariable()));
    EXPECT_EQ(host.form().Memo1->toPlainText(), "PRIMEIRA LINHA SEGUNDA LINHA");
}

// The first memo line takes the place of the first item, and the five leading blanks put "OBS" at
// column 6. With no items there is nothing to stamp, so no statement may mention the lot table.
TEST_F(Ostrevo, NoItemsButMemoLinesStartAtLine15WithoutSeparatorOrStamping) {
    host.form().Memo1->setPlainText("SO OBSERVACAO");
    print({});
    EXPECT_EQ(host.page(1).Line(15), "     OBS : SO OBSERVACAO");
    EXPECT_EQ(host.page(1).Line(16), "");
    EXPECT_TRUE(host.log().matching("LOTE_ENTRADA").empty());
}

TEST_F(Ostrevo, LinesThatWouldRunIntoTheBlockGoOnTheNextPage) {
    print(Items(14));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 12; ++i)
        Item(first, 14 + i, ProductName(i));
    Block(first);
    EXPECT_TRUE(SamePage(host.page(1), first));
    ExpectedPage second;
    Item(second, 15, ProductName(13));
    Item(second, 16, ProductName(14));
    second.at(17, 6, QString(73, u'*'));
    Block(second);
    EXPECT_TRUE(SamePage(host.page(2), second));
}

TEST_F(Ostrevo, TheYearNeedsAPageOf143ColumnsOrMore) {
    QStringList errors;
    host.form().RDprint1->OnErro = [&errors](const QString& m) { errors.append(m); };
    print(Items(1));
    EXPECT_EQ(errors, QStringList{platform::TRDprint::ErroPosicao(40, 143)});
}

// DestinoAnterior is left unset here, unlike in the fixture, and the block still shows "SAO PAULO
// - SP".
TEST(OstrevoWide, TheYearPrintsOnAPageOf150Columns) {
    InspectionHost wide;
    wide.form().RDprint1->TamanhoQteColunas = 150;
    wide.form().ConsignatarioAnterior = "SUPERMERCADO BOA COMPRA LTDA";
    wide.form().TotalPeso = 2469;
    wide.form().TotalQuantidade = 24;
    wide.selectOrders({1001});
    wide.scriptStamping();
    wide.openReport(Items(8));
    wide.openPrint();
    ex_impressao_guia_transito_ostrevo(&wide.formVariable());
    ExpectedPage page;
    for (int i = 1; i <= 8; ++i)
        Item(page, 14 + i, ProductName(i));
    page.at(23, 6, QString(73, u'*'));
    Block(page, true);
    EXPECT_TRUE(SamePage(wide.page(1), page));
}

// Trimming applies to the saved name only; the page keeps the blanks as typed, so eight columns
// are compared.
TEST_F(Ostrevo, TypedConsigneeIsSavedTrimmed) {
    host.form().edit_consignatario->setText("  ACME  ");
    print(Items(1));
    EXPECT_EQ(host.form().ConsignatarioSalvo, "ACME");
    EXPECT_EQ(host.page(1).Text(30, 104, 8), "  ACME  ");
}

// Blanks count as typed for the page, which shows an empty consignee, but not for saving. The
// fixture is avoided so that no previous consignee is set on the form; the saved name therefore
// does not come from there.
TEST(OstrevoBlanks, TypedBlanksAreNotSavedButPrinted) {
    InspectionHost blanks;
    blanks.form().edit_consignatario->setText("   ");
    blanks.selectOrders({1001});
    blanks.scriptStamping();
    blanks.openReport(Items(1));
    blanks.openPrint();
    ex_impressao_guia_transito_ostrevo(&blanks.formVariable());
    EXPECT_EQ(blanks.form().ConsignatarioSalvo, "SUPERMERCADO BOA COMPRA LTDA");
    EXPECT_EQ(blanks.page(1).Text(30, 104, 10).trimmed(), "");
}

// Three items still give one statement, because a single PL/SQL block loops over the lots itself.
// Document type and number travel as bound values.
TEST_F(Ostrevo, StampsTheLotsOnceWithoutATag) {
    print(Items(3));
    const auto stamps = host.log().matching("UPDATE VORKA_PCP.LOTE_ENTRADA");
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_TRUE(stamps[0].text.startsWith("BEGIN\nFOR REG IN (SELECT LE.ID_LOTE_ENTRADA\n"));
    EXPECT_EQ(stamps[0].value("TIPO_DOCUMENTO"), "C");
    EXPECT_EQ(stamps[0].value("NUMERO_DOCUMENTO"), "4711");
    EXPECT_TRUE(host.log().matching("COMESTIVEL").empty());
}
