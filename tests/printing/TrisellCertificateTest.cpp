// The Trisell sanitary certificate, page by page, against the positions of its layout tables.
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/RadioGroup.h"
#include "support/ScriptedModals.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace printingtest;
using platform::TextReportCall;

namespace {

// The page geometry of the layout: first item line, item lines a page, item shift, column base.
struct Geometry {
    // Columns in the helpers are written as in the layout tables, and d and base turn them into
    // printed ones. The weight at 77 lands on 77 - 4 - 1 = 72 in the edible layout and on 76 in
    // the inedible one.
    int first, lines, d, base;
    // Chooses which left-hand texts and date columns Block expects.
    bool edible;
};
const Geometry Edible{15, 10, -4, -1, true};
const Geometry Inedible{12, 12, 0, -1, false};

// Right-aligns by padding with spaces; a text longer than the width is kept whole.
QString Right(const QString& text, int width) {
    return QStringLiteral("%1").arg(text, width);
}

// All items weigh the same, so a page total is simply 1234.5 times its items. A count of 0 gives
// an empty list.
QList<ItemRow> Items(int count) {
    QList<ItemRow> items;
    for (int i = 1; i <= count; ++i)
        items.append(
            {QStringLiteral("PRODUTO %1").arg(i, 2, 10, QChar(u'0')), 1234.5, 12, QStringLiteral("CAIXA")});
    return items;
}

// An item line of the layout: DESCRICAO at 5, PESO at 77 +D, QUANTIDADE at 97 +D, package at 114 +D.
void Item(ExpectedPage& page, const Geometry& g, int line, const QString& descricao) {
    // The item shift d moves weight, quantity and package but not the description, which starts at
    // column 4 in both layouts.
    page.at(line, 5 + g.base, descricao)
        .at(line, 77 + g.d + g.base, Right("1.234,500", 15))
        .at(line, 97 + g.d + g.base, Right("12,00", 9))
        .at(line, 114 + g.d + g.base, "CAIXA");
}

// Stars cover columns 4 to 135, the same 132 columns as a line of the observation. Both line
// numbers are included.
void Filler(ExpectedPage& page, const Geometry& g, int from, int to) {
    for (int line = from; line <= to; ++line)
        page.at(line, 5 + g.base, QString(132, u'*'));
}

// The information block from line 25 with the host's defaults; the place and date of
// 2026-03-05 ("Março" without its accent on RDprint1).
void Block(ExpectedPage& page, const Geometry& g, const QString& peso, const QString& quantidade) {
    const int b = 25;
    // The quantity total has three decimals ("120,000") where an item line has two ("12,00"). Both
    // totals cover the items of this page only.
    page.at(b, 23 + g.base, "45870 a 45871")
        .at(b, 56 + g.base, "1")
        .at(b, 77 + g.d + g.base, Right(peso, 15))
        .at(b, 97 + g.d + g.base, Right(quantidade, 9))
        .at(b, 114 + g.d + g.base, "0 GRAUS")
        .at(b + 6, 90 + g.base, "778899")
        .at(b + 2, 90 + g.base, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(b + 3, 90 + g.base, "SUPERMERCADO BOA COMPRA LTDA")
        .at(b + 4, 90 + g.base, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(b + 5, 90 + g.base, "SAO PAULO - SP");
    // Only the edible layout prints the left-hand column, the number of copies and the city before
    // the date. The city is right-aligned in 30 columns, so its comma always ends at column 91.
    if (g.edible) {
        page.at(b + 2, 34 + g.base, "CHAPECO - SC")
            .at(b + 3, 34 + g.base, "FRIGODEMO")
            .at(b + 4, 34 + g.base, "FRIGODEMO - S.I.F 1234")
            .at(b + 5, 34 + g.base, "RODOVIARIO - ABC1D23")
            .at(b + 8, 72 + g.base, "03")
            .at(b + 10, 63 + g.base, Right("CHAPECO - SC,", 30))
            .at(b + 10, 95 + g.base, "05")
            .at(b + 10, 108 + g.base, "Marco")
            .at(b + 10, 131 + g.base, "26");
    } else {
        // The inedible date has columns of its own, 75, 103 and 121 once base is applied.
        page.at(b + 10, 76 + g.base, "05").at(b + 10, 104 + g.base, "Marco").at(b + 10, 122 + g.base, "26");
    }
}

void Continua(ExpectedPage& page) {
    page.at(25, 124, "CONTINUA...");
}

struct Trisell : ::testing::Test {
    InspectionHost host;

    // Form fields have to be set before this call, since the export runs at its end. The flags are
    // the answers to the product check: {1} leads to the edible layout and {0} to the inedible
    // one. The scripted answers must be in place before the export asks for them.
    void print(const QList<int>& flags, const QList<ItemRow>& items, const Header& header = {}) {
        host.selectOrders({1001});
        host.scriptProducts(flags);
        host.scriptStamping();
        host.openReport(items, header);
        host.openPrint();
        ex_impressao_certificado_sanitario_trisell(&host.formVariable());
    }
};

} // namespace

TEST_F(Trisell, EdibleTenItemsFillOnePageAndTheBlockFollows) {
    print({1}, Items(10));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 10; ++i)
        Item(page, Edible, 14 + i, QStringLiteral("PRODUTO %1").arg(i, 2, 10, QChar(u'0')));
    Block(page, Edible, "12.345,000", "120,000");
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// The first page closes with the sum of its ten items, 12345, and counting starts again: page 2
// shows just the 1234.5 of item 11. Nothing separates the item from the star lines that fill up 16
// to 24.
TEST_F(Trisell, EdibleElevenItemsBreakThePageWithItsTotals) {
    print({1}, Items(11));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 10; ++i)
        Item(first, Edible, 14 + i, QStringLiteral("PRODUTO %1").arg(i, 2, 10, QChar(u'0')));
    Block(first, Edible, "12.345,000", "120,000");
    Continua(first);
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    Item(second, Edible, 15, "PRODUTO 11");
    Filler(second, Edible, 16, 24);
    Block(second, Edible, "1.234,500", "12,000");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

TEST_F(Trisell, InedibleFullPageThenShortObservationOnTheNextPage) {
    host.form().edObsGeral->setText("ABCDEFGHIJ");
    print({0}, Items(12));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 12; ++i)
        Item(first, Inedible, 11 + i, QStringLiteral("PRODUTO %1").arg(i, 2, 10, QChar(u'0')));
    Block(first, Inedible, "14.814,000", "144,000");
    Continua(first);
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    // "OBS: " and the ten letters make 15 characters, and 117 stars bring the line to 132.
    second.at(12, 4, "OBS: ABCDEFGHIJ" + QString(117, u'*'));
    Filler(second, Inedible, 13, 23);
    Block(second, Inedible, "0,000", "0,000");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

TEST_F(Trisell, ObservationRunsOverPagesInLinesOf132) {
    host.form().Memo1->setPlainText(QString(70, u'A') + "\n" + QString(70, u'B'));
    print({1}, Items(9));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 9; ++i)
        Item(first, Edible, 14 + i, QStringLiteral("PRODUTO %1").arg(i, 2, 10, QChar(u'0')));
    first.at(24, 4, "OBS: " + QString(70, u'A') + " " + QString(56, u'B'));
    Block(first, Edible, "11.110,500", "108,000");
    Continua(first);
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    // The 14 characters left over go on without a second "OBS: ".
    second.at(15, 4, QString(14, u'B') + QString(118, u'*'));
    Filler(second, Edible, 16, 24);
    Block(second, Edible, "0,000", "0,000");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// The order is general observation, memo, then order memo. The outer spaces of the first are
// dropped, and the line break with the two spaces after it becomes a single space. No separator
// goes between the three sources, hence "GERALcorpo" and "doisPEDIDO".
TEST_F(Trisell, ObservationSourcesJoinedInOrderOnOneLine) {
    host.form().edObsGeral->setText("  GERAL ");
    host.form().Memo1->setPlainText("corpo um\n  corpo dois");
    host.form().DBMemo1->setPlainText("PEDIDO");
    print({1}, Items(1));
    const QString text = "OBS: GERALcorpo um corpo dois"
                         "PEDIDO";
    EXPECT_EQ(host.page(1).Text(16, 4, 132), text + QString(132 - text.size(), u'*'));
}

// The report has three items, so the refusal comes from the empty product check and not from an
// empty report. The steps of print() are written out here so that EXPECT_THROW covers the export
// alone, and no stamping is scripted because it must not be reached.
TEST_F(Trisell, NoProductsRefusesBeforeStampingOrPrinting) {
    testsupport::ScriptedModals modals;
    // The answer has to be queued before the export shows its message.
    modals.answerMessage(platform::mrOk);
    host.selectOrders({1001});
    host.scriptProducts({});
    host.openReport(Items(3));
    host.openPrint();
    EXPECT_THROW(ex_impressao_certificado_sanitario_trisell(&host.formVariable()), platform::EAbort);
    EXPECT_EQ(modals.messageTexts(), QStringList{QString::fromUtf8("Não há produtos para imprimir!")});
    EXPECT_EQ(modals.messages.at(0).type, platform::MsgDlgType::Error);
    EXPECT_EQ(modals.messages.at(0).buttons, platform::mbOK);
    // Nothing was placed on the report and no statement named the lot table, so the refusal comes
    // before either step has any effect.
    EXPECT_TRUE(host.placed().empty());
    EXPECT_TRUE(host.log().matching("LOTE_ENTRADA").empty());
}

TEST_F(Trisell, ProductCheckTextCarriesTheLayoutTag) {
    print({1}, Items(1));
    const auto checks = host.log().matching("COMESTIVEL");
    // The check runs once for the whole print.
    ASSERT_EQ(checks.size(), 1u);
    // The comparison is exact, down to the spaces before line breaks and the tag in the comment.
    // The orders reach the query through the CLAUSULA_IN table rather than as a list of numbers in
    // the text.
    EXPECT_EQ(checks[0].text,
              "SELECT /*PRG#8641*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL \n"
              "  FROM VORKA_MAT.NOTA_SAIDA         NOTA,\n"
              "       VORKA_VEN.ITEM_SAIDA_PRODUTO ITEM,\n"
              "       VORKA_VEN.PRODUTO            PROD\n"
              " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
              "   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO\n"
              "   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE=0)");
}

// One host at a time: each owns the library's database component while it lives.
TEST(TrisellStamping, EntryLotsStampedWithTheDocumentTypeAndNumber) {
    // Only index 0 stamps "G". Index -1, no button chosen, gives "C" just as 1 and 2 do.
    struct Case {
        int item;
        const char* type;
    } cases[] = {{0, "G"}, {1, "C"}, {2, "C"}, {-1, "C"}};
    for (const Case& c : cases) {
        // Declared inside the loop so that it is gone before the next one is built.
        InspectionHost h;
        h.form().AdrockRadioGroup1->SetItemIndex(c.item);
        h.selectOrders({1001});
        h.scriptProducts({1});
        h.scriptStamping();
        h.openReport(Items(2));
        h.openPrint();
        ex_impressao_certificado_sanitario_trisell(&h.formVariable());
        const auto stamps = h.log().matching("UPDATE VORKA_PCP.LOTE_ENTRADA");
        // The report has two items but there is a single statement: the loop over the lots runs
        // inside the database block, not once for each item printed.
        ASSERT_EQ(stamps.size(), 1u) << c.item;
        // The lots are found through the selected orders and a match on the company's SIF code.
        // Type and number are bound as parameters, so this text is the same in all four cases.
        EXPECT_EQ(stamps[0].text,
                  "BEGIN\n"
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
                  "               AND IP.SEQUENCIAL_PEDIDO IN (select numero from vorka.clausula_in where "
                  "chave = 0))\n"
                  " LOOP\n"
                  "   UPDATE VORKA_PCP.LOTE_ENTRADA\n"
                  "      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,\n"
                  "          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n"
                  "    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;\n"
                  " END LOOP;\n"
                  "END;");
        EXPECT_EQ(stamps[0].value("TIPO_DOCUMENTO"), c.type) << c.item;
        EXPECT_EQ(stamps[0].value("NUMERO_DOCUMENTO"), "4711");
        // Printing stamps the lots without committing, so the transaction is still open to the
        // caller.
        EXPECT_EQ(h.log().commits(), 0);
    }
}

// The product check is answered with {1} here, so printing goes ahead although the report has no
// rows. Stamping is skipped, and the page carries star lines from 15 to 24 and a weight total of
// zero.
TEST_F(Trisell, EmptyReportStampsNothingAndPrintsOneFilledPage) {
    print({1}, {});
    EXPECT_TRUE(host.log().matching("LOTE_ENTRADA").empty());
    ASSERT_EQ(host.report().Pagina(), 1);
    // Line() returns the text from column 1, so the stars that start at column 4 follow three
    // spaces.
    EXPECT_EQ(host.page(1).Line(15), QString(3, u' ') + QString(132, u'*'));
    EXPECT_EQ(host.page(1).Line(24), QString(3, u' ') + QString(132, u'*'));
    EXPECT_EQ(host.page(1).Text(25, 72, 15), Right("0,000", 15));
}

TEST_F(Trisell, StylesAndComponentOfEveryText) {
    host.form().SetHoraLacre(platform::EncodeTime(8, 30, 0, 0));
    print({1}, Items(2));
    const auto calls = host.placed();
    ASSERT_FALSE(calls.empty());
    for (const TextReportCall& call : calls) {
        EXPECT_EQ(call.component, "RDprint1");
        EXPECT_EQ(call.kind, TextReportCall::Kind::ImpF);
        EXPECT_EQ(call.colour, platform::CorPadrao);
        const bool date = call.line == 35 && (call.column == 94 || call.column == 107 || call.column == 130);
        EXPECT_EQ(call.style, date ? 16 : 64)
            << call.line << "," << call.column << " " << call.text.toStdString();
    }
    EXPECT_EQ(host.page(1).Text(31, 33, 8), "08:30:00");
}

// The checkbox makes the typed transfer fields replace the dataset columns as a set. A field left
// empty prints blank instead of falling back.
TEST_F(Trisell, TransferSplitReplacesTheDatasetColumnsEvenWhenEmpty) {
    host.form().CheckBox2->setChecked(true);
    host.form().edtPontoEmbarque->setText("PONTO TRANSFERENCIA");
    host.form().edtMarca->setText("MARCA TRANSF");
    host.form().edtRemetente->setText("REMETENTE TRANSF");
    host.form().edtEmbarcador->setText("EMBARCADOR TRANSF");
    print({1}, Items(1));
    EXPECT_EQ(host.page(1).Text(27, 33, 19), "PONTO TRANSFERENCIA");
    EXPECT_EQ(host.page(1).Text(28, 33, 12), "MARCA TRANSF");
    // No test text was typed for this place; without the checkbox it would hold "FRIGODEMO - S.I.F
    // 1234".
    EXPECT_EQ(host.page(1).Text(29, 33, 40).trimmed(), ""); // no fallback to brand and registration
    EXPECT_EQ(host.page(1).Text(27, 89, 16), "REMETENTE TRANSF");
    EXPECT_EQ(host.page(1).Text(29, 89, 17), "EMBARCADOR TRANSF");
}

// A note field of spaces alone leaves its 13 columns blank instead of showing "45870 a 45871".
// Zero copies print as "00", because the number is always given two digits here.
TEST_F(Trisell, TypedTextsAndDiversosReplaceConsigneeAndDestination) {
    host.form().edit_consignatario->setText("CONSIGNATARIO DIGITADO");
    host.form().edit_notas->setText("   ");
    host.form().edVias->SetValue(0);
    print({1}, Items(1));
    EXPECT_EQ(host.page(1).Text(28, 89, 22), "CONSIGNATARIO DIGITADO");
    EXPECT_EQ(host.page(1).Text(25, 22, 13), QString(13, u' '));
    EXPECT_EQ(host.page(1).Text(33, 71, 2), "00");
}

// Consignee and destination both differ between the rows, so each place prints "DIVERSOS" rather
// than the value of one order.
TEST(TrisellDiversos, TwoOrdersOfDifferentConsigneesAndDestinationsPrintDiversos) {
    InspectionHost other;
    other.selectOrders({1001, 1002});
    other.scriptProducts({1});
    other.scriptStamping();
    Header first;
    Header second;
    second.consignatario = "DISTRIBUIDORA SUL CARNES LTDA";
    second.destino = "CURITIBA - PR";
    // Each row needs a header of its own, so the rows are built one by one instead of through
    // openReport, which takes one header for the whole list.
    other.openReportRows(
        {InspectionHost::reportRow(Items(1)[0], first), InspectionHost::reportRow(Items(2)[1], second)},
        InspectionHost::reportColumns());
    other.openPrint();
    ex_impressao_certificado_sanitario_trisell(&other.formVariable());
    EXPECT_TRUE(other.form().ImprimeDiversos);
    EXPECT_EQ(other.page(1).Text(28, 89, 8), "DIVERSOS");
    EXPECT_EQ(other.page(1).Text(30, 89, 8), "DIVERSOS");
    // The form keeps the consignee of the first row even though the page says "DIVERSOS". The
    // saved weight is the sum of both rows, 2 x 1234.5.
    EXPECT_EQ(other.form().ConsignatarioSalvo, "SUPERMERCADO BOA COMPRA LTDA");
    EXPECT_EQ(other.form().TotalPesoSalvo, 2469.0);
}

// With the 5 characters of "OBS: ", 127 typed ones fill a line exactly and the 128th goes alone to
// the next.
TEST(TrisellObservation, ChunksAreExactly132Wide) {
    const struct {
        int length; // of the typed text; "OBS: " makes it 5 longer
        QStringList lines;
    } cases[] = {
        {127, {"OBS: " + QString(127, u'X')}},
        {128, {"OBS: " + QString(127, u'X'), "X" + QString(131, u'*')}},
    };
    for (const auto& c : cases) {
        InspectionHost h;
        h.form().edObsGeral->setText(QString(c.length, u'X'));
        h.selectOrders({1001});
        h.scriptProducts({1});
        h.scriptStamping();
        h.openReport(Items(1));
        h.openPrint();
        ex_impressao_certificado_sanitario_trisell(&h.formVariable());
        for (int i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(h.page(1).Text(16 + i, 4, 132), c.lines[i]) << c.length;
        // The line after the last chunk must be all stars, so an exactly full line leaves no empty
        // chunk behind it.
        EXPECT_EQ(h.page(1).Text(16 + c.lines.size(), 4, 132), QString(132, u'*')) << c.length;
    }
}

// Both sources contain only spaces and a line break. They count as no observation, so even the
// "OBS: " prefix is left out and stars start right below the item.
TEST_F(Trisell, BlankObservationPrintsNoObsLine) {
    host.form().edObsGeral->setText("   ");
    host.form().Memo1->setPlainText(" \n ");
    print({1}, Items(1));
    for (int line = 16; line <= 24; ++line)
        EXPECT_EQ(host.page(1).Text(line, 4, 132), QString(132, u'*')) << line;
}
