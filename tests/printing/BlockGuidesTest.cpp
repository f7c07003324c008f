// The transit guides whose block closes every page (Trisell, Galdrix, Truvik Ombrela, Truvik,
// Pernoz, Kastrin, Dorvel): full pages against the positions of their layout tables, then each
// member on what sets it apart. Today is 2026-03-05; the host's defaults give series 1, three
// copies, degrees "0 GRAUS" and no seal time.
#include "GuidePrint.h"
#include "InspectionHost.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "printing/certificates/RadioGroup.h"
#include "support/ScriptedModals.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// The host before the call: order 1001 selected, the products check answering edible, the
// stamping answered, the rows and the report opened as wide as the layouts need.
void Open(InspectionHost& host, const QList<QVariantList>& rows) {
    host.openPrintParameters(0);
    host.selectOrders({1001});
    host.scriptProducts({1});
    host.scriptStamping();
    host.openReportRows(rows, InspectionHost::reportColumns());
    host.openPrint(160);
}

// An empty validade leaves the rows without a validity text. The loop relies on NumberedItems for
// names that differ and for the fixed 1.234,5 kg and 12 packages per item, so a page total follows
// from its item count.
QList<QVariantList> Rows(int count, const QString& validade = {}) {
    QList<QVariantList> rows;
    for (const ItemRow& item : NumberedItems(count))
        rows.append(InspectionHost::reportRow(item, Header{}, validade));
    return rows;
}

// The export reads the form's fields while it runs, so a test sets its memo, edits and check boxes
// before this call. Tests that need a validity text, another header or a changed query between the
// two steps call Open and CallExport themselves.
void Print(InspectionHost& host, const char* exportName, int items) {
    Open(host, Rows(items));
    CallExport(host, exportName);
}

// Item columns of a member: description, weight, quantity (9 wide), package kind.
struct Columns {
    // Start columns of the four texts. They hold for the item lines only: a member's block can put
    // its totals elsewhere, as Truvik Ombrela does with 91 against 92 for the quantity.
    int desc, peso, quant, nat;
};

// Only the name varies with the item number, so a lost, doubled or swapped item shows up in the
// description. Weight and quantity are right-aligned, which puts the last digit of the weight at
// column peso + 14 and that of the quantity at quant + 8.
void Item(ExpectedPage& page, const Columns& c, int line, int item) {
    page.at(line, c.desc, ProductName(item))
        .at(line, c.peso, RightAligned("1.234,500", 15))
        .at(line, c.quant, RightAligned("12,00", 9))
        .at(line, c.nat, "CAIXA");
}

// Both ends are included, so 16 to 24 gives nine lines; with from greater than to nothing is
// written.
void Stars(ExpectedPage& page, int from, int to, int column, int width) {
    for (int line = from; line <= to; ++line)
        page.at(line, column, QString(width, u'*'));
}

// A text of that many letters without blanks.
QString Letters(int count) {
    // The letters run through the alphabet and start again after Z, so a text cut one letter too
    // early or too late no longer matches, which a row of one repeated letter would hide.
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(u'A' + i % 26));
    return text;
}

// ----- Trisell -----

constexpr Columns TrisellItem{5, 77, 97, 114};

// The block from line 26 (the line after the page's last item line), today's date, no place.
void TrisellBlock(ExpectedPage& page, const QString& peso, const QString& quantidade) {
    // Peso and quantidade are parameters because they are the sums of the page's own items, not of
    // the whole guide. This layout prints the total quantity with three decimals although the item
    // lines have two, and the year with two digits.
    page.at(26, 20, "45870 a 45871")
        .at(26, 53, "1")
        .at(26, 77, RightAligned(peso, 15))
        .at(26, 97, RightAligned(quantidade, 9))
        .at(26, 114, "0 GRAUS")
        .at(28, 34, "CHAPECO - SC")
        .at(28, 90, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(29, 34, "FRIGODEMO")
        .at(29, 90, "SUPERMERCADO BOA COMPRA LTDA")
        .at(30, 34, "FRIGODEMO - S.I.F 1234")
        .at(30, 90, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(31, 34, "RODOVIARIO - ABC1D23")
        .at(31, 90, "SAO PAULO - SP")
        .at(32, 90, "778899")
        .at(34, 70, "03")
        .at(36, 95, "05")
        .at(36, 108, "Marco")
        .at(36, 131, "26");
}

TEST(TrisellGuide, TenItemsFillOnePageWithoutFillLines) {
    InspectionHost host;
    Print(host, "ex_ImpressaoGuiaTransitoTrisell", 10);
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 10; ++i)
        Item(page, TrisellItem, 14 + i, i);
    TrisellBlock(page, "12.345,000", "120,000");
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// One item over the limit. The totals start again on page 2, which shows 1.234,500 and 12,000 for
// its single item instead of the sums of all eleven.
TEST(TrisellGuide, AnEleventhItemStartsPageTwoAfterContinuaAndFillLines) {
    InspectionHost host;
    Print(host, "ex_ImpressaoGuiaTransitoTrisell", 11);
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 10; ++i)
        Item(first, TrisellItem, 14 + i, i);
    TrisellBlock(first, "12.345,000", "120,000");
    first.at(26, 125, "CONTINUA...");
    EXPECT_TRUE(SamePage(host.page(1), first));
    ExpectedPage second;
    Item(second, TrisellItem, 15, 11);
    Stars(second, 16, 24, 5, 132);
    TrisellBlock(second, "1.234,500", "12,000");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// The order is general observation, memo, then order memo, joined without any separator. The
// blanks put before the first and after the second must vanish, otherwise the text would be longer
// than 145 characters and the cut would move.
TEST(TrisellGuide, TheObservationOfTheThreeSourcesInChunksOf132) {
    InspectionHost host;
    host.form().edObsGeral->setText(QStringLiteral("  ") + Letters(40));
    host.form().Memo1->setPlainText(Letters(60) + QStringLiteral("  "));
    host.form().DBMemo1->setPlainText(Letters(40));
    Print(host, "ex_ImpressaoGuiaTransitoTrisell", 1);
    const QString text = QStringLiteral("OBS: ") + Letters(40) + Letters(60) + Letters(40);
    ASSERT_EQ(text.size(), 145);
    EXPECT_EQ(host.page(1).Text(16, 5, 132), text.left(132));
    EXPECT_EQ(host.page(1).Text(17, 5, 132), text.mid(132) + QString(119, u'*'));
    EXPECT_EQ(host.page(1).Text(18, 5, 132), QString(132, u'*'));
}

// The preparation is written out because Open would script a product and the stamping. The report
// itself has two rows here, so it is the empty answer of the products check that stops the
// printing, not an empty report.
TEST(TrisellGuide, NoProductsShowTheMessageAndPrintNothing) {
    InspectionHost host;
    testsupport::ScriptedModals modals;
    // The message needs an answer before the export can go on to raise EAbort, so it is scripted
    // first.
    modals.answerMessage(platform::mrOk);
    host.openPrintParameters(0);
    host.selectOrders({1001});
    host.scriptProducts({});
    host.openReportRows(Rows(2), InspectionHost::reportColumns());
    host.openPrint(160);
    EXPECT_THROW(CallExport(host, "ex_ImpressaoGuiaTransitoTrisell"), platform::EAbort);
    EXPECT_EQ(modals.messageTexts(), QStringList{QString::fromUtf8("Não há produtos para imprimir!")});
    EXPECT_EQ(modals.messages.at(0).type, platform::MsgDlgType::Error);
    EXPECT_TRUE(host.placed().empty());
    // The abort comes before the stamping: no lot may be marked with a document that was never
    // printed.
    EXPECT_TRUE(host.log().matching(QStringLiteral("UPDATE VORKA_PCP.LOTE_ENTRADA")).empty());
}

// ----- Galdrix -----

constexpr Columns GaldrixItem{7, 93, 113, 130};

// There is no quantity parameter because this block prints the total weight only, although its
// item lines do have a quantity.
void GaldrixBlock(ExpectedPage& page, const QString& peso) {
    page.at(38, 20, "45870 a 45871")
        .at(38, 78, "1")
        .at(38, 93, RightAligned(peso, 15))
        .at(38, 130, "0 GRAUS")
        .at(41, 29, "CHAPECO - SC")
        .at(41, 96, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(42, 28, "FRIGODEMO")
        .at(42, 98, "SUPERMERCADO BOA COMPRA LTDA")
        .at(43, 35, "FRIGODEMO - S.I.F 1234")
        .at(43, 95, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(44, 28, "RODOVIARIO - ABC1D23")
        .at(44, 93, "SAO PAULO - SP")
        .at(46, 25, "778899")
        .at(47, 94, "03")
        .at(51, 67, RightAligned("CHAPECO", 24))
        .at(51, 115, "05")
        .at(51, 124, "Marco")
        .at(51, 152, "2026");
}

TEST(GaldrixGuide, TwentyOneItemsAPageAndOneFillLineBeforeTheBlock) {
    InspectionHost host;
    Print(host, "ex_impressao_guia_transito_galdrix", 22);
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 21; ++i)
        Item(first, GaldrixItem, 14 + i, i);
    GaldrixBlock(first, "25.924,500");
    first.at(36, 135, "CONTINUA...");
    EXPECT_TRUE(SamePage(host.page(1), first));
    ExpectedPage second;
    Item(second, GaldrixItem, 15, 22);
    Stars(second, 16, 36, 7, 150);
    GaldrixBlock(second, "1.234,500");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// Each item with its validity line takes two lines: the eleventh item's validity line is the
// page's last line, and the twelfth item starts the next page instead of running on under it.
TEST(GaldrixGuide, ValidityLinesNeverRunPastTheItemArea) {
    InspectionHost host;
    // Without this check box the validity text of the rows is ignored and each item takes one
    // line.
    host.form().CheckBox1->setChecked(true);
    const QString validade = QStringLiteral("FAB 01/03/2026 VAL 01/09/2026");
    Open(host, Rows(12, validade));
    CallExport(host, "ex_impressao_guia_transito_galdrix");
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 11; ++i) {
        Item(first, GaldrixItem, 13 + 2 * i, i);
        first.at(14 + 2 * i, 7, validade + QString(150 - validade.size(), u'*'));
    }
    GaldrixBlock(first, "13.579,500");
    first.at(37, 135, "CONTINUA...");
    EXPECT_TRUE(SamePage(host.page(1), first));
    EXPECT_EQ(host.page(2).Text(15, 7, 10), ProductName(12));
    EXPECT_EQ(host.page(2).Text(16, 7, 14), validade.left(14));
}

TEST(GaldrixGuide, AValidityOf150CharactersHasNoAsterisksAndUncheckedNoneIsPrinted) {
    for (bool checked : {true, false}) {
        InspectionHost host;
        host.form().CheckBox1->setChecked(checked);
        Open(host, Rows(1, Letters(150)));
        CallExport(host, "ex_impressao_guia_transito_galdrix");
        // Reading 151 columns takes in the blank behind the line, so a single asterisk or letter
        // too many would also fail.
        EXPECT_EQ(host.page(1).Text(16, 7, 151), (checked ? Letters(150) : QString(150, u'*')) + u' ')
            << checked;
    }
}

// The general observation and the order memo are filled only to prove that this member leaves them
// out, where Trisell joins all three. The line break in the memo becomes one blank, which gives 21
// characters and 129 asterisks.
TEST(GaldrixGuide, TheObservationIsTheMemoAloneInChunksOf150) {
    InspectionHost host;
    host.form().edObsGeral->setText(QStringLiteral("GERAL"));
    host.form().DBMemo1->setPlainText(QStringLiteral("PEDIDO"));
    host.form().Memo1->setPlainText(QStringLiteral("MANTER\nCONGELADO"));
    Print(host, "ex_impressao_guia_transito_galdrix", 1);
    const QString text = QStringLiteral("OBS: MANTER CONGELADO");
    EXPECT_EQ(host.page(1).Text(16, 7, 150), text + QString(150 - text.size(), u'*'));
}

// ----- Truvik Ombrela -----

constexpr Columns OmbrelaItem{2, 68, 92, 108};

// The total quantity and the degrees stand one column left of the items' quantity and package kind
// (91 and 107 against 92 and 108). The year is printed one line below the day and month, with four
// digits.
void OmbrelaBlock(ExpectedPage& page, const QString& peso, const QString& quantidade) {
    page.at(24, 20, "45870 a 45871")
        .at(24, 50, "1")
        .at(24, 68, RightAligned(peso, 15))
        .at(24, 91, RightAligned(quantidade, 9))
        .at(24, 107, "0 GRAUS")
        .at(26, 21, "CHAPECO - SC")
        .at(26, 84, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(27, 20, "FRIGODEMO")
        .at(27, 85, "SUPERMERCADO BOA COMPRA LTDA")
        .at(28, 22, "FRIGODEMO - S.I.F 1234")
        .at(28, 84, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(29, 20, "RODOVIARIO - ABC1D23")
        .at(29, 79, "SAO PAULO - SP")
        .at(30, 83, "778899")
        .at(31, 59, "03")
        .at(35, 40, RightAligned("CHAPECO", 24))
        .at(35, 81, "05")
        .at(35, 91, "Marco")
        .at(36, 120, "2026");
}

TEST(TruvikOmbrelaGuide, TwelveItemsAndAnEmptyMemoGiveOnePageWithoutSeparator) {
    InspectionHost host;
    // An empty list keeps the positions behind the company's own S.I.F. text blank, so the
    // whole-page comparison can expect nothing there.
    host.openSif({});
    Print(host, "ex_impressao_guia_transito_truvik_ombrela", 12);
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 12; ++i)
        Item(page, OmbrelaItem, 10 + i, i);
    OmbrelaBlock(page, "14.814,000", "144,00");
    EXPECT_TRUE(SamePage(host.page(1), page));
}

TEST(TruvikOmbrelaGuide, SeparatorMemoLinesAndTheSifList) {
    InspectionHost host;
    host.openSif({"1234", "5678"});
    host.form().Memo1->setPlainText(QStringLiteral("PRIMEIRA\nSEGUNDA"));
    Print(host, "ex_impressao_guia_transito_truvik_ombrela", 2);
    ExpectedPage page;
    Item(page, OmbrelaItem, 11, 1);
    Item(page, OmbrelaItem, 12, 2);
    // The separator follows the last item at once. Only the first memo line carries "OBS : ";
    // later ones get six blanks in its place, so the texts of both lines begin at column 12.
    page.at(13, 2, QString(76, u'*')).at(14, 6, "OBS : PRIMEIRA").at(15, 6, "      SEGUNDA");
    OmbrelaBlock(page, "2.469,000", "24,00");
    // Every number of the list brings its own comma, the first included, and takes five columns:
    // 47 to 51, then 52 to 56.
    page.at(28, 47, ",1234").at(28, 52, ",5678");
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// Under METODO_C: no origin, "S.I.F." and the list from column 33, copies at 55, the
// certificate observation in two lines of 82, the place and date on line 34.
TEST(TruvikOmbrelaGuide, TheBillingCalculationMetodoCBlock) {
    // The three cases cover no observation, one with a line break, and one longer than a line. In
    // the second the outer blanks go and CR and LF turn into one blank each, hence the two blanks
    // between the words.
    struct Case {
        QString observacao;
        QString line32, line33;
    } cases[] = {
        {QString(), QString(), QString()},
        {QStringLiteral("  CARGA\r\nRESFRIADA  "), QStringLiteral("CARGA  RESFRIADA"), QString()},
        {Letters(82) + QStringLiteral(" ") + Letters(10), Letters(82), Letters(10)},
    };
    for (const Case& c : cases) {
        InspectionHost host;
        // The calculation method alone switches the layout; the export called is the same as in
        // the two tests before.
        host.setCalculoFaturamento(QStringLiteral("METODO_C"));
        host.openSif({});
        Header header;
        header.observacaoCertificado = c.observacao;
        Open(host, {InspectionHost::reportRow(NumberedItems(1)[0], header)});
        CallExport(host, "ex_impressao_guia_transito_truvik_ombrela");
        const platform::TextPage& page = host.page(1);
        EXPECT_EQ(page.Text(28, 22, 6), QString(6, u' ')) << c.observacao.toStdString();
        EXPECT_EQ(page.Text(28, 28, 6), "S.I.F.");
        EXPECT_EQ(page.Text(31, 55, 2), "03");
        EXPECT_EQ(page.Text(31, 59, 2), QString(2, u' '));
        // The first nine characters of the line are skipped and the rest is trimmed, so the checks
        // fix the text and where it is divided, but not its exact column.
        EXPECT_EQ(page.Line(32).mid(9).trimmed(), c.line32);
        EXPECT_EQ(page.Line(33).mid(9).trimmed(), c.line33);
        EXPECT_EQ(page.Text(34, 20, 24), RightAligned("CHAPECO", 24));
        EXPECT_EQ(page.Text(34, 70, 2), "05");
        EXPECT_EQ(page.Text(34, 90, 5), "Marco");
        EXPECT_EQ(page.Text(34, 115, 2), "26");
    }
}

// ----- Truvik and Pernoz -----

struct HostBlockMember {
    const char* exportName;
    // The first item line and the number of item lines per page. Together they give the last one,
    // first + lines - 1, which is 22 for Truvik (11 + 12 - 1) and 21 for Pernoz (13 + 9 - 1).
    int first, lines;
    Columns item;
    bool typedConsignee;
};

const HostBlockMember Truvik{"ex_ImpressaoGuiaTransitoTruvik", 11, 12, {10, 68, 92, 108}, false};
const HostBlockMember Pernoz{"ex_impressao_guia_transito_pernoz", 13, 9, {10, 71, 92, 108}, true};

TEST(HostBlockGuides, ItemsSeparatorAndMemoLinesAtTheMembersPositions) {
    for (const HostBlockMember* m : {&Truvik, &Pernoz}) {
        InspectionHost host;
        host.openSif({});
        host.form().Memo1->setPlainText(QStringLiteral("MANTER CONGELADO"));
        Print(host, m->exportName, 2);
        ASSERT_EQ(host.report().Pagina(), 1);
        const platform::TextPage& page = host.page(1);
        EXPECT_EQ(page.Text(m->first, m->item.desc, 10), ProductName(1)) << m->exportName;
        EXPECT_EQ(page.Text(m->first + 1, m->item.peso, 15), RightAligned("1.234,500", 15));
        EXPECT_EQ(page.Text(m->first + 1, m->item.quant, 9), RightAligned("12,00", 9));
        EXPECT_EQ(page.Text(m->first + 1, m->item.nat, 5), "CAIXA");
        EXPECT_EQ(page.Text(m->first + 2, 8, 73), QString(73, u'*'));
        EXPECT_EQ(page.Text(m->first + 3, 6, 22), "OBS : MANTER CONGELADO");
    }
}

// A full page of items: the first page's block, then page 2 starts with the memo's first line
// under "OBS : " and no separator.
TEST(HostBlockGuides, AFullPageSendsTheMemoToTheNextPageWithoutSeparator) {
    // Exactly as many items as the page holds leave no line for the separator. It is dropped
    // rather than moved, so neither page may contain it and the memo takes the first item line of
    // page 2.
    for (const HostBlockMember* m : {&Truvik, &Pernoz}) {
        InspectionHost host;
        host.openSif({});
        host.form().Memo1->setPlainText(QStringLiteral("MANTER CONGELADO"));
        Print(host, m->exportName, m->lines);
        ASSERT_EQ(host.report().Pagina(), 2) << m->exportName;
        EXPECT_EQ(host.page(1).Text(m->first + m->lines - 1, m->item.desc, 10), ProductName(m->lines));
        EXPECT_FALSE(PageContains(host.page(1), QString(73, u'*')));
        EXPECT_EQ(host.page(2).Text(m->first, 6, 22), "OBS : MANTER CONGELADO");
        EXPECT_FALSE(PageContains(host.page(2), QString(73, u'*')));
    }
}

// The fixed block (its seal number carries " / S.I.F " and the SIF) only for print data
// restricted without freight; the member's own block otherwise, chosen at every page end.
TEST(HostBlockGuides, TheCompanysPrintParametersChooseTheBlock) {
    // Only the pair 1 and 0 selects the fixed block. The value 2 without freight stands for any
    // other setting than 1 and must give the member's own block.
    struct Case {
        int imprimeDados, somaFrete;
        bool fixed;
    } cases[] = {{0, 0, false}, {0, 1, false}, {1, 1, false}, {1, 0, true}, {2, 0, false}};
    for (const HostBlockMember* m : {&Truvik, &Pernoz}) {
        for (const Case& c : cases) {
            InspectionHost host;
            host.openSif({});
            // One item more than a page holds gives two page ends, and so two choices of the block
            // in one printing.
            Open(host, Rows(m->lines + 1));
            host.log().scriptRows(QStringLiteral("/*HOST Q_VERIFICA_IMPRIME_DADOS*/"),
                                  {"IMPRIME_DADOS_CERTIFICADO", "SOMA_FRETE_NOTA"},
                                  {{c.imprimeDados, c.somaFrete}});
            // Open has already prepared the host, so the query is closed and opened again to fetch
            // the newly scripted parameters; otherwise the cases could all run on the rows loaded
            // before.
            host.form().Q_Verifica_Imprime_Dados.Close();
            host.form().Q_Verifica_Imprime_Dados.Open();
            CallExport(host, m->exportName);
            ASSERT_EQ(host.report().Pagina(), 2);
            for (int page = 1; page <= 2; ++page)
                EXPECT_EQ(PageContains(host.page(page), QStringLiteral("778899 / S.I.F 1234")), c.fixed)
                    << m->exportName << ' ' << c.imprimeDados << ' ' << c.somaFrete << " page " << page;
        }
    }
}

// Truvik saves the first row's consignee whatever is typed; Pernoz the typed one, unless it is
// only blanks.
TEST(HostBlockGuides, TheSavedConsignee) {
    // The same typed name goes to both members to show the difference between them. The blank text
    // goes to Pernoz alone, since it is the one that looks at what was typed.
    struct Case {
        const HostBlockMember* m;
        QString typed, saved;
    } cases[] = {
        {&Truvik, QStringLiteral("CLIENTE DIGITADO"), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA")},
        {&Pernoz, QStringLiteral("CLIENTE DIGITADO"), QStringLiteral("CLIENTE DIGITADO")},
        {&Pernoz, QStringLiteral("   "), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA")},
    };
    for (const Case& c : cases) {
        InspectionHost host;
        host.openSif({});
        host.form().edit_consignatario->setText(c.typed);
        Print(host, c.m->exportName, 1);
        // These fields of the form keep the result after the printing. The destination and the
        // total weight, here the 1.234,5 kg of the single item, do not depend on the typed
        // consignee.
        EXPECT_EQ(host.form().ConsignatarioSalvo, c.saved) << c.m->exportName;
        EXPECT_EQ(host.form().DestinoSalvo, QStringLiteral("SAO PAULO - SP"));
        EXPECT_DOUBLE_EQ(host.form().TotalPesoSalvo, 1234.5);
    }
}

// ----- Kastrin and Dorvel -----

TEST(KastrinGuide, TheShortPageHoldsNineItemsAndATenthStartsPageTwo) {
    InspectionHost host;
    Print(host, "ex_impressao_guia_transito_kastrin", 10);
    ASSERT_EQ(host.report().Pagina(), 2);
    constexpr Columns item{8, 70, 90, 110};
    ExpectedPage first;
    for (int i = 1; i <= 9; ++i)
        Item(first, item, 14 + i, i);
    first.at(25, 25, "45870 a 45871")
        .at(25, 57, "1")
        .at(25, 70, RightAligned("11.110,500", 15))
        .at(25, 90, RightAligned("108,000", 9))
        .at(25, 110, "0 GRAUS")
        .at(26, 125, "CONTINUA...")
        .at(27, 32, "CHAPECO - SC")
        .at(27, 92, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(28, 30, "FRIGODEMO")
        .at(28, 97, "SUPERMERCADO BOA COMPRA LTDA")
        .at(29, 37, "FRIGODEMO - S.I.F 1234")
        .at(29, 95, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(30, 30, "RODOVIARIO")
        .at(30, 55, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(30, 90, "SAO PAULO - SP")
        .at(31, 92, "778899")
        .at(33, 78, "03")
        .at(35, 50, RightAligned("CHAPECO,", 24))
        .at(35, 95, "05")
        .at(35, 108, "Marco")
        .at(35, 134, "26");
    EXPECT_TRUE(SamePage(host.page(1), first));
    EXPECT_EQ(host.page(2).Text(15, 8, 10), ProductName(10));
    EXPECT_EQ(host.page(2).Text(16, 8, 128), QString(128, u'*'));
    EXPECT_EQ(host.page(2).Text(23, 8, 128), QString(128, u'*'));
    EXPECT_EQ(host.page(2).Text(25, 70, 15), RightAligned("1.234,500", 15));
}

TEST(KastrinGuide, TheLongPageUnderLayoutAlternativo) {
    InspectionHost host;
    host.form().LayoutAlternativo = 1;
    Print(host, "ex_impressao_guia_transito_kastrin", 12);
    ASSERT_EQ(host.report().Pagina(), 1);
    const platform::TextPage& page = host.page(1);
    EXPECT_EQ(page.Text(16, 8, 10), ProductName(1));
    EXPECT_EQ(page.Text(27, 114, 5), "CAIXA");
    EXPECT_EQ(page.Text(29, 32, 13), "45870 a 45871");
    EXPECT_EQ(page.Text(29, 114, 7), "0 GRAUS");
    EXPECT_EQ(page.Text(31, 98, 29), "FRIGORIFICO DEMONSTRACAO LTDA");
    EXPECT_EQ(page.Text(33, 103, 28), "SUPERMERCADO BOA COMPRA LTDA");
    EXPECT_EQ(page.Text(37, 28, 20), "RODOVIARIO - ABC1D23");
    EXPECT_EQ(page.Text(41, 75, 2), "03");
    EXPECT_EQ(page.Text(49, 50, 24), RightAligned("CHAPECO,", 24));
    EXPECT_EQ(page.Text(49, 92, 2), "05");
    EXPECT_EQ(page.Text(49, 134, 2), "26");
}

// Dorvel prints the same pages whatever LayoutAlternativo says; its "CONTINUA..." shares the
// block's first line.
TEST(DorvelGuide, OneLayoutWhateverTheVariantField) {
    // The complete lines of both runs are kept and compared at the end, so a difference anywhere
    // on the two pages is found, also outside the positions checked in the loop.
    std::vector<std::vector<QString>> pages;
    for (int alternativo : {0, 1}) {
        InspectionHost host;
        host.form().LayoutAlternativo = alternativo;
        Print(host, "ex_impressao_guia_transito_dorvel", 13);
        // A fatal check, because the loop below reads page 2.
        ASSERT_EQ(host.report().Pagina(), 2);
        std::vector<QString> lines;
        for (int p = 1; p <= 2; ++p)
            for (int line = 1; line <= host.page(p).LineCount(); ++line)
                lines.push_back(host.page(p).Line(line));
        pages.push_back(lines);
        const platform::TextPage& first = host.page(1);
        EXPECT_EQ(first.Text(12, 13, 10), ProductName(1));
        EXPECT_EQ(first.Text(23, 119, 5), "CAIXA");
        EXPECT_EQ(first.Text(24, 33, 13), "45870 a 45871");
        // The degrees start at column 119 and would end at 125, exactly where the mark begins, so
        // its first letter replaces the final S of "0 GRAUS".
        EXPECT_EQ(first.Text(24, 119, 17), "0 GRAUCONTINUA...");
        EXPECT_EQ(first.Text(26, 34, 9), "FRIGODEMO");
        EXPECT_EQ(first.Text(30, 87, 2), "03");
        EXPECT_EQ(first.Text(33, 38, 24), RightAligned("CHAPECO,", 24));
        EXPECT_EQ(first.Text(33, 132, 2), "26");
    }
    EXPECT_EQ(pages[0], pages[1]);
}

// With the split the typed brand is printed from column 30. Without it the typed text is ignored
// and the usual name stands four columns further right.
TEST(DorvelGuide, TheBrandColumnFollowsTheTransferSplit) {
    for (bool split : {false, true}) {
        InspectionHost host;
        host.form().CheckBox2->setChecked(split);
        host.form().edtMarca->setText(QStringLiteral("MARCA DIGITADA"));
        Print(host, "ex_impressao_guia_transito_dorvel", 1);
        if (split)
            EXPECT_EQ(host.page(1).Text(26, 30, 14), "MARCA DIGITADA");
        else
            EXPECT_EQ(host.page(1).Text(26, 34, 9), "FRIGODEMO");
    }
}

// 123 characters and "OBS: " fill one Kastrin chunk of 128; Dorvel's chunks of 125 leave 3 for
// a second line.
TEST(KastrinDorvelGuides, AnObservationOf123Characters) {
    struct Case {
        const char* exportName;
        int line, column, width;
    } cases[] = {{"ex_impressao_guia_transito_kastrin", 16, 8, 128},
                 {"ex_impressao_guia_transito_dorvel", 13, 13, 125}};
    for (const Case& c : cases) {
        InspectionHost host;
        host.form().Memo1->setPlainText(Letters(123));
        Print(host, c.exportName, 1);
        const QString text = QStringLiteral("OBS: ") + Letters(123);
        EXPECT_EQ(host.page(1).Text(c.line, c.column, c.width), text.left(c.width)) << c.exportName;
        const QString rest = text.mid(c.width);
        // For Kastrin nothing is left over, and the next line must be an ordinary fill line, not
        // an empty continuation. For Dorvel it holds the last 3 letters and 122 asterisks.
        EXPECT_EQ(host.page(1).Text(c.line + 1, c.column, c.width),
                  rest.isEmpty() ? QString(c.width, u'*') : rest + QString(c.width - rest.size(), u'*'));
    }
}

// ----- Every member -----

// Each member stamps the lots of the selected orders once with the bound type and number, and
// prints "DIVERSOS" for a consignee the host decided on, a typed consignee winning over it.
TEST(BlockGuides, EachMemberStampsOnceAndPrintsDiversos) {
    struct Case {
        const char* exportName;
        int line, column; // the consignee of the first page's block
    } cases[] = {
        {"ex_ImpressaoGuiaTransitoTrisell", 29, 90},           {"ex_impressao_guia_transito_galdrix", 42, 98},
        {"ex_impressao_guia_transito_truvik_ombrela", 27, 85}, {"ex_impressao_guia_transito_kastrin", 28, 97},
        {"ex_impressao_guia_transito_dorvel", 26, 104},
    };
    for (const Case& c : cases) {
        for (const QString& typed : {QString(), QStringLiteral("CLIENTE DIGITADO")}) {
            InspectionHost host;
            host.openSif({});
            // The two flags go together: the second tells that the question has been settled, the
            // first how. Set before the call, they let the export run without any answer being
            // scripted for it.
            host.form().ImprimeDiversos = true;
            host.form().DiversosVerificado = true;
            host.form().edit_consignatario->setText(typed);
            host.form().NumeroDocumento = 4712;
            // The chosen entry of the group and the number above come back at the end as the bound
            // values "G" and "4712" of the stamping.
            host.form().AdrockRadioGroup1->SetItemIndex(0);
            Print(host, c.exportName, 1);
            // Sixteen columns are compared, so "DIVERSOS" must be followed by eight blanks. A real
            // consignee left underneath or behind it would show there.
            EXPECT_EQ(host.page(1).Text(c.line, c.column, 16),
                      (typed.isEmpty() ? QStringLiteral("DIVERSOS") : typed).leftJustified(16, u' '))
                << c.exportName;
            const auto stamps = host.log().matching(QStringLiteral("UPDATE VORKA_PCP.LOTE_ENTRADA"));
            ASSERT_EQ(stamps.size(), 1u) << c.exportName;
            // The lots are found through the list of selected orders kept in the database under
            // key 0, so the statement's text stays the same whatever orders are chosen.
            EXPECT_TRUE(stamps[0].text.contains(QStringLiteral("FOR REG IN (SELECT LE.ID_LOTE_ENTRADA\n")));
            EXPECT_TRUE(stamps[0].text.contains(QStringLiteral(
                "AND IP.SEQUENCIAL_PEDIDO IN (select numero from vorka.clausula_in where chave = 0))")));
            EXPECT_EQ(stamps[0].value("TIPO_DOCUMENTO"), "G");
            EXPECT_EQ(stamps[0].value("NUMERO_DOCUMENTO"), "4712");
        }
    }
}

} // namespace
