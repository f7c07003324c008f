// The Quintar transit guide: the observation-reserve engine against the positions of its layout
// (items from line 17, 14 item lines, observation lines of 131 characters, the information
// block at lines 33 to 49, every column 7 to the left of its base column).
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/RadioGroup.h"
#include "support/ScriptedModals.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <functional>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// Length of a full observation line and also of a fill line, so both the expected breaks and the
// rows of x depend on it.
constexpr int Width = 131;

// Every item weighs 1000 and counts 10, so a page's totals tell how many items it holds: 14 items
// give 14.000,000 and 140,00. Item and Block spell out these figures and must change along with
// them.
QList<ItemRow> Items(int count) {
    return NumberedItems(count, 1000, 10);
}

// A text of that many letters without blanks, so that every observation line is whole.
QString Letters(int count) {
    // 131 is 5 x 26 + 1, so each full line starts one letter after the line before: A, then B,
    // then C. A line that is repeated, swapped or cut one character off therefore shows up in the
    // comparison.
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(u'A' + i % 26));
    return text;
}

// The page's text at a place, an empty cell read as a blank.
QString Shown(const platform::TextPage& page, int line, int column, int length) {
    // Cells that were never printed hold a null character, which would not equal the blanks in an
    // expected text. After the replacement an empty cell and a printed blank can no longer be told
    // apart, so whole pages are compared with SamePage instead.
    QString text = page.Text(line, column, length);
    text.replace(QChar(0), u' ');
    return text;
}

// Item line: description 1, weight 68 (15 wide), quantity 86 (10 wide), package 108.
void Item(ExpectedPage& page, int line, int item) {
    page.at(line, 1, ProductName(item))
        .at(line, 68, RightAligned("1.000,000", 15))
        .at(line, 86, RightAligned("10,00", 10))
        .at(line, 108, "CAIXA");
}

void Items(ExpectedPage& page, int firstLine, int firstItem, int count) {
    for (int i = 0; i < count; ++i)
        Item(page, firstLine + i, firstItem + i);
}

// Both ends are filled, so 20 to 30 gives eleven lines. With from greater than to nothing is
// placed.
void Fill(ExpectedPage& page, int from, int to) {
    for (int line = from; line <= to; ++line)
        page.at(line, 1, QString(Width, u'x'));
}

// The block with the dataset's values, the page holding `items` items of 1.000,000 and 10,00,
// three copies and the issue date of the report (2026-03-01).
void Block(ExpectedPage& page, int items) {
    // Zero needs its own text, as the pattern would give 0.000,000 instead of 0,000. The patterns
    // write no further thousands separator, so they hold for fewer than 100 items: from there the
    // quantity reaches 1.000,00.
    page.at(33, 18, "45870 a 45871")
        .at(33, 41, "1")
        .at(33, 68,
            RightAligned(items == 0 ? QStringLiteral("0,000") : QStringLiteral("%1.000,000").arg(items), 15))
        .at(33, 86, RightAligned(QStringLiteral("%1,00").arg(items * 10), 10))
        .at(36, 22, "CHAPECO - SC")
        .at(36, 83, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(38, 22, "FRIGODEMO")
        .at(38, 83, "SUPERMERCADO BOA COMPRA LTDA")
        .at(40, 32, "SIF - 1234")
        .at(40, 83, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(42, 25, "ROD: ABC1D23/XYZ9K87")
        .at(42, 83, "SAO PAULO - SP")
        .at(44, 83, "778899")
        .at(46, 81, "03")
        .at(49, 33, RightAligned("CHAPECO - SC", 30))
        .at(49, 73, "01")
        .at(49, 83, "Marco")
        .at(49, 123, "2026");
}

// A fragment of the statement, used both to script its answer and to find it in the log. It must
// stay part of the text the guide sends.
const QString ProductsCheck = QStringLiteral("DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL");

// The host before the call: order 1001 selected, the products check answering these edible
// flags, the stamping answered, the report dataset and the report opened.
void Prepare(InspectionHost& host, const QList<ItemRow>& items, const Header& header = {},
             const QList<int>& products = {1}) {
    host.openPrintParameters(0);
    host.selectOrders({1001});
    // Each flag becomes one row of the answer. An empty list gives a result without rows, which is
    // how a test plays an order without products.
    QList<QVariantList> rows;
    for (int flag : products)
        rows.append(QVariantList{flag});
    host.log().scriptRows(ProductsCheck, {QStringLiteral("COMESTIVEL")}, rows);
    host.scriptStamping();
    host.openReport(items, header);
    host.openPrint();
}

// open only prepares the host, for tests that change the dataset or expect an exception before or
// during the call; print also runs the guide. Tests fill the memo before print, so Prepare must
// leave the form's edits alone.
struct Quintar : ::testing::Test {
    InspectionHost host;

    void open(const QList<ItemRow>& items, const Header& header = {}, const QList<int>& products = {1}) {
        Prepare(host, items, header, products);
    }

    void print(const QList<ItemRow>& items, const Header& header = {}) {
        open(items, header);
        ex_impressao_guia_transito_quintar(&host.formVariable());
    }
};

} // namespace

TEST_F(Quintar, FourteenItemsFillOnePageAndTheComponentTakesTheGuidesSettings) {
    print(Items(14));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    Items(page, 17, 1, 14);
    Block(page, 14);
    EXPECT_TRUE(SamePage(host.page(1), page));
    const platform::TRDprint& rd = *host.form().RDprint1;
    EXPECT_EQ(rd.TamanhoQteLinhas, 48);
    EXPECT_EQ(rd.TamanhoQteColunas, 136);
    EXPECT_EQ(static_cast<int>(rd.TamanhoQteLPP), 1);
    EXPECT_EQ(static_cast<int>(rd.FonteTamanhoPadrao), 3);
}

TEST_F(Quintar, WithoutObservationTheLinesAfterTheLastItemAreFilled) {
    print(Items(3));
    ExpectedPage page;
    Items(page, 17, 1, 3);
    Fill(page, 20, 30);
    Block(page, 3);
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// The observation reserve on the first page: items, fill lines, observation lines, by the
// text's length and the item count.
TEST_F(Quintar, ObservationReserveOfOnePage) {
    const struct {
        const char* name;
        int items;
        int length;
        int fillFrom, fillTo; // 0: no fill line
        int firstObservationLine;
    } cases[] = {
        {"one character, one line", 5, 1, 22, 29, 30},
        {"200 characters, two lines", 5, 200, 22, 28, 29},
        {"twelve items end right on the reserve", 12, 200, 0, 0, 29},
        {"131 characters are one line", 2, 131, 19, 29, 30},
        {"132 characters are two lines", 2, 132, 19, 28, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InspectionHost fresh;
        Prepare(fresh, Items(c.items));
        const QString text = Letters(c.length);
        fresh.form().Memo1->setPlainText(text);
        ex_impressao_guia_transito_quintar(&fresh.formVariable());

        ASSERT_EQ(fresh.report().Pagina(), 1);
        ExpectedPage page;
        Items(page, 17, 1, c.items);
        if (c.fillFrom != 0)
            Fill(page, c.fillFrom, c.fillTo);
        // The position in the text moves on by 131 as the line moves on by one. mid stops at the
        // end of the text, so the second line of 200 characters holds the remaining 69.
        for (int line = c.firstObservationLine, at = 0; at < c.length; ++line, at += Width)
            page.at(line, 1, text.mid(at, Width));
        Block(page, c.items);
        EXPECT_TRUE(SamePage(fresh.page(1), page));
        // The guide trims and splits its own copy; the operator's text in the memo must come
        // through the print unchanged.
        EXPECT_EQ(fresh.form().Memo1->toPlainText(), text);
    }
}

// Two reserved lines leave twelve item lines, 17 to 28, so item 13 opens page 2. The observation
// is printed whole on both pages, and each block carries the totals of its own page: twelve items,
// then one.
TEST_F(Quintar, ThirteenItemsPrintTheObservationOnTheFirstAndTheLastPage) {
    const QString text = Letters(200);
    host.form().Memo1->setPlainText(text);
    print(Items(13));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    Items(first, 17, 1, 12);
    first.at(29, 1, text.left(131)).at(30, 1, text.mid(131));
    Block(first, 12);
    EXPECT_TRUE(SamePage(host.page(1), first));
    ExpectedPage last;
    Item(last, 17, 13);
    Fill(last, 18, 28);
    last.at(29, 1, text.left(131)).at(30, 1, text.mid(131));
    Block(last, 1);
    EXPECT_TRUE(SamePage(host.page(2), last));
}

TEST_F(Quintar, AnObservationLeftWhenTheItemsReachPastTheReserveGoesOverTwoPages) {
    const QString text = Letters(200);
    host.form().Memo1->setPlainText(text);
    print(Items(25));
    ASSERT_EQ(host.report().Pagina(), 3);
    ExpectedPage second;
    Items(second, 17, 13, 13);
    second.at(30, 1, text.left(131));
    Block(second, 13);
    EXPECT_TRUE(SamePage(host.page(2), second));
    ExpectedPage third;
    Fill(third, 17, 28);
    third.at(29, 1, text.mid(131));
    Block(third, 0);
    EXPECT_TRUE(SamePage(host.page(3), third));
}

// The blanks around the memo's text are dropped and a single blank joins it to the certificate
// observation. The joined text has 34 characters, so columns 35 and 36 must be blank.
TEST_F(Quintar, TheCertificateObservationContinuesTheMemoAndLineBreaksPrintAsBlanks) {
    host.form().Memo1->setPlainText("  PRIMEIRA\nSEGUNDA  ");
    Header header;
    header.observacaoCertificado = "MANTER CONGELADO";
    print(Items(2), header);
    // The memo's line break, carriage return and line feed, prints as two blanks.
    EXPECT_EQ(host.page(1).Text(30, 1, 34), "PRIMEIRA  SEGUNDA MANTER CONGELADO");
    EXPECT_EQ(Shown(host.page(1), 30, 35, 2), "  ");
}

// Two rows are printed but one statement is expected, with order 1001 and product 101 of the first
// row. Radio index 0 makes the document type G.
TEST_F(Quintar, StampsTheLotsOfTheFirstRowsOrderAndProductWithBoundValues) {
    host.form().AdrockRadioGroup1->SetItemIndex(0);
    print(Items(2));
    const auto checks = host.log().matching(ProductsCheck);
    ASSERT_EQ(checks.size(), 1u);
    // The text is compared character by character, including the blanks before some line breaks,
    // so even a change of layout in the statement fails here. The order number must arrive as a
    // bound value, not inside the text.
    EXPECT_EQ(checks[0].text, "SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL \n"
                              "  FROM VORKA_MAT.NOTA_SAIDA NOTA \n"
                              "     , VORKA_VEN.ITEM_SAIDA_PRODUTO ITEM \n"
                              "     , VORKA_VEN.PRODUTO PROD\n"
                              " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
                              "   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO \n"
                              "   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO");
    EXPECT_EQ(checks[0].value("SEQUENCIAL_PEDIDO"), "1001");

    const auto stamps = host.log().matching("UPDATE VORKA_PCP.LOTE_ENTRADA");
    ASSERT_EQ(stamps.size(), 1u);
    // The loop finds the lots by order, product and the company's registration, then updates each
    // by its id. All four values stay named parameters in the text, and the checks below read what
    // was bound to them.
    EXPECT_EQ(stamps[0].text, "BEGIN\n"
                              "FOR REG IN (SELECT LE.ID_LOTE_ENTRADA\n"
                              "              FROM VORKA_FIS.EMPRESA E,\n"
                              "                   VORKA_VEN.PEDIDO P,\n"
                              "                   VORKA_VEN.ITEM_PEDIDO IP,\n"
                              "                   VORKA_VEN.ITEM_PEDIDO_LOTE IPL,\n"
                              "                   VORKA_PCP.LOTE_ENTRADA LE\n"
                              "             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
                              "               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
                              "               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO\n"
                              "               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE\n"
                              "               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF\n"
                              "               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                              "               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)\n"
                              " LOOP\n"
                              "   UPDATE VORKA_PCP.LOTE_ENTRADA\n"
                              "      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,\n"
                              "          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n"
                              "    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;\n"
                              " END LOOP;\n"
                              "END;");
    EXPECT_EQ(stamps[0].value("SEQUENCIAL_PEDIDO"), "1001");
    EXPECT_EQ(stamps[0].value("SEQUENCIAL_PRODUTO"), "101");
    EXPECT_EQ(stamps[0].value("TIPO_DOCUMENTO"), "G");
    EXPECT_EQ(stamps[0].value("NUMERO_DOCUMENTO"), "4711");
}

TEST_F(Quintar, WithoutProductsTheMessageShowsAndNothingIsPrintedOrStamped) {
    testsupport::ScriptedModals modals;
    // The answer has to be scripted before the call, because the message box opens inside it. The
    // guide then leaves through EAbort, so the caller must expect an exception, not a return.
    modals.answerMessage(platform::mrOk);
    open(Items(2), {}, {});
    EXPECT_THROW(ex_impressao_guia_transito_quintar(&host.formVariable()), platform::EAbort);
    EXPECT_EQ(modals.messageTexts(), QStringList{QString::fromUtf8("Não há produtos para imprimir!")});
    EXPECT_EQ(modals.messages.at(0).type, platform::MsgDlgType::Error);
    EXPECT_TRUE(host.placed().empty());
    EXPECT_TRUE(host.log().matching("UPDATE VORKA_PCP.LOTE_ENTRADA").empty());
    // The page height of 48 is expected even though the guide stopped before placing any text.
    EXPECT_EQ(host.form().RDprint1->TamanhoQteLinhas, 48);
}

// The block's choices: each case sets the form, then reads one field of the page's block.
TEST_F(Quintar, BlockFieldsFollowTheirConditions) {
    // The length of the expected text decides how many cells are read. Trailing blanks are thus
    // part of the check: PE is followed by ten blanks to cover the twelve characters of CHAPECO -
    // SC, so a remainder of the dataset's value behind the typed one fails.
    const struct {
        const char* name;
        std::function<void(plant::TF_CertificadoInspecao&)> setup;
        int line, column;
        QString expected; // blanks: the field is left blank
    } cases[] = {
        {"grade printed unless 0", [](auto& f) { f.edGrau1->setText("2"); }, 33, 115, "2 GRAUS"},
        {"grade 0 left blank", [](auto&) {}, 33, 115, "       "},
        {"typed notes", [](auto& f) { f.edit_notas->setText("999"); }, 33, 18, "999"},
        {"no copies", [](auto& f) { f.edVias->SetValue(0); }, 46, 81, "  "},
        {"seal time", [](auto& f) { f.SetHoraLacre(platform::EncodeTime(8, 30, 0, 0)); }, 44, 42, "08:30:00"},
        {"typed SIF", [](auto& f) { f.EdtSIF->setText("4321"); }, 40, 32, "SIF - 4321"},
        {"blank SIF is not typed", [](auto& f) { f.EdtSIF->setText("   "); }, 40, 32, "SIF - 1234"},
        {"typed consignee as typed", [](auto& f) { f.edit_consignatario->setText(" CLIENTE"); }, 38, 83,
         " CLIENTE"},
        {"consignee DIVERSOS", [](auto& f) { f.ImprimeDiversos = f.DiversosVerificado = true; }, 38, 83,
         "DIVERSOS"},
        {"destination DIVERSOS", [](auto& f) { f.ImprimeDiversos = f.DiversosVerificado = true; }, 42, 83,
         "DIVERSOS      "},
        {"typed sender", [](auto& f) { f.edit_remetente->setText("REMETENTE X"); }, 36, 83, "REMETENTE X"},
        {"typed issue date", [](auto& f) { f.SetDataEmissao(platform::EncodeDate(2025, 12, 9)); }, 49, 73,
         "09"},
        {"transfer: loading point",
         [](auto& f) {
             f.CheckBox2->setChecked(true);
             f.edtPontoEmbarque->setText("PE");
         },
         36, 22, "PE          "},
        {"transfer: brand",
         [](auto& f) {
             f.CheckBox2->setChecked(true);
             f.edtMarca->setText("MX");
         },
         38, 22, "MX       "},
        {"transfer: origin",
         [](auto& f) {
             // The typed origin replaces the whole field, the SIF prefix included, unlike a typed
             // SIF, which keeps it.
             f.CheckBox2->setChecked(true);
             f.edtEstabelecimentoOrigem->setText("OR");
         },
         40, 32, "OR        "},
        {"transfer: sender",
         [](auto& f) {
             // Both sender fields are filled on purpose: with the transfer box checked,
             // edtRemetente must win over edit_remetente, which prints when the box is not
             // checked.
             f.edit_remetente->setText("REMETENTE X");
             f.CheckBox2->setChecked(true);
             f.edtRemetente->setText("RT");
         },
         36, 83, "RT         "},
        {"transfer: shipper",
         [](auto& f) {
             f.CheckBox2->setChecked(true);
             f.edtEmbarcador->setText("EB");
         },
         40, 83, "EB                           "},
        {"transfer keeps the consignee", [](auto& f) { f.CheckBox2->setChecked(true); }, 38, 83,
         "SUPERMERCADO BOA COMPRA LTDA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InspectionHost fresh;
        // The products check answers 0 here and 1 in the other tests that print. A row with either
        // flag lets the guide go on; only an answer without rows stops it.
        Prepare(fresh, Items(1), {}, {0});
        c.setup(fresh.form());
        ex_impressao_guia_transito_quintar(&fresh.formVariable());
        EXPECT_EQ(Shown(fresh.page(1), c.line, c.column, static_cast<int>(c.expected.size())), c.expected);
    }
}

// Sixteen items split into 14 and 2. The second page must show 2.000,000 and 20,00, so the sums
// have to start again at zero after each page break.
TEST_F(Quintar, PageTotalsCountOnlyTheirOwnPage) {
    print(Items(16));
    EXPECT_EQ(host.page(1).Text(33, 68, 15), RightAligned("14.000,000", 15));
    EXPECT_EQ(host.page(2).Text(33, 68, 15), RightAligned("2.000,000", 15));
    EXPECT_EQ(host.page(2).Text(33, 86, 10), RightAligned("20,00", 10));
}

// An observation over eight lines is cut to eight; the operator is told what was left out,
// once, and the guide ends.
TEST_F(Quintar, AnObservationOverEightLinesIsCutAndTheOperatorTold) {
    testsupport::ScriptedModals modals;
    // Any message is accepted, so an unexpected second one would not stop the run; the count of
    // exactly one is checked at the end.
    modals.acceptUnscriptedMessages();
    const QString text = Letters(8 * Width) + QStringLiteral(" FIM DO TEXTO");
    host.form().Memo1->setPlainText(text);
    print(Items(3));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    Items(page, 17, 1, 3);
    // Eight observation lines take 23 to 30 and three items take 17 to 19, which leaves 20 to 22
    // for the fill. The text has 8 x 131 = 1048 letters before the part that is cut off.
    Fill(page, 20, 22);
    for (int i = 0; i < 8; ++i)
        page.at(23 + i, 1, text.mid(i * Width, Width));
    Block(page, 3);
    EXPECT_TRUE(SamePage(host.page(1), page));
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].type, platform::MsgDlgType::Warning);
    EXPECT_TRUE(modals.messages[0].text.endsWith(QStringLiteral(" FIM DO TEXTO")))
        << modals.messages[0].text.toStdString();
}

// An observation that only the last row carries reserved no line at the start; it gets its
// lines after the items instead of filling pages without end.
TEST_F(Quintar, AnObservationOfTheLastRowOnlyIsPrintedOnce) {
    // The host is first prepared with an empty report; openReportRows then puts the changed rows
    // in its place.
    open(Items(0));
    QList<QVariantList> rows;
    Header header;
    for (const ItemRow& item : Items(15))
        rows.append(InspectionHost::reportRow(item, header));
    // The column is looked up by name, so the test does not depend on its position in the report
    // row.
    rows.last()[InspectionHost::reportColumns().indexOf("OBSERVACAO_CERTIFICADO")] =
        QStringLiteral("ULTIMA ORDEM");
    host.openReportRows(rows, InspectionHost::reportColumns());
    ex_impressao_guia_transito_quintar(&host.formVariable());
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage last;
    Item(last, 17, 15);
    Fill(last, 18, 29);
    last.at(30, 1, "ULTIMA ORDEM");
    Block(last, 1);
    EXPECT_TRUE(SamePage(host.page(2), last));
}

TEST_F(Quintar, ControlCharactersReachThePageAsBlanks) {
    QList<ItemRow> items = Items(1);
    // The literal is split before the E because E is a hexadecimal digit: written in one piece,
    // the escape would take it in as part of the character code.
    items[0].descricao = QStringLiteral("CARNE\tBOVINA\x1b"
                                        "E");
    print(items);
    EXPECT_EQ(host.page(1).Text(17, 1, 14), "CARNE BOVINA E");
}

TEST_F(Quintar, TwoCallsStampTheLotsAgainWithTheCurrentNumber) {
    print(Items(1));
    host.form().NumeroDocumento = 4712;
    // The second call needs everything the first one used up: a newly opened print and fresh
    // scripted answers for the products check and the stamping. The report dataset is not opened
    // again.
    host.openPrint();
    host.log().scriptRows(ProductsCheck, {QStringLiteral("COMESTIVEL")}, {{1}});
    host.scriptStamping();
    ex_impressao_guia_transito_quintar(&host.formVariable());
    const auto stamps = host.log().matching("UPDATE VORKA_PCP.LOTE_ENTRADA");
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_EQ(stamps[1].value("NUMERO_DOCUMENTO"), "4712");
}
