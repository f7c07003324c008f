// The Bastem, Bastem_Quiral and Varmond certificates, which share one flow: pages against the
// positions of their layout tables, then each member on what differs.
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "platform/data/DatabaseError.h"
#include "platform/ui/NumEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace printingtest;
using platform::TextReportCall;

namespace {

// The field width pads on the left with blanks and never cuts: Right("12,00", 10) is five blanks
// followed by the text. A text longer than the width comes back whole.
QString Right(const QString& text, int width) {
    return QStringLiteral("%1").arg(text, width);
}

// The leading zero keeps names at ten characters up to item 99: item 1 is "PRODUTO 01", item 11 is
// "PRODUTO 11".
QString Name(int i) {
    return QStringLiteral("PRODUTO %1").arg(i, 2, 10, QChar(u'0'));
}

// Numbering starts at 1 and the items share one weight and one quantity, so expected totals are
// plain multiples: ten items weigh 12.345,000 and count 120,00.
QList<ItemRow> Items(int count) {
    QList<ItemRow> items;
    for (int i = 1; i <= count; ++i)
        items.append({Name(i), 1234.5, 12, QStringLiteral("CAIXA")});
    return items;
}

using Export = void (*)(void*);

// Prints through an export with the host's defaults: the order on which Q_Pedidos stands has
// OrderObservation; DATA_EMISSAO of the rows is 2026-03-01; company 1 bills on 2026-03-04.
void Print(InspectionHost& host, Export print, const QList<ItemRow>& items,
           const QString& orderObservation = {}) {
    // The company row goes in before the export runs, because Varmond queries the billing date
    // while it prints. 46085 counts days from 30 December 1899 and gives 4 March 2026.
    host.plant().exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, DATA_FATURAMENTO) "
                      "VALUES (1, 'FRIGORIFICO DEMONSTRACAO LTDA', 46085)");
    host.openOrder(orderObservation);
    host.openReport(items);
    host.openPrint();
    // The export takes the address of the form variable as a bare void*, so the compiler cannot
    // check what is passed here. Form fields a test needs must be set before Print is called,
    // since the export runs inside it.
    print(&host.formVariable());
}

const QString Sender = "1234 - FRIGORIFICO DEMONSTRACAO LTDA";

// The Bastem block; the totals only in the last block.
void BastemBlock(ExpectedPage& page, const QString& peso = {}, const QString& quantidade = {}) {
    page.at(25, 22, "45870 a 45871")
        .at(25, 52, "1")
        .at(27, 90, Sender)
        .at(28, 90, "SUPERMERCADO BOA COMPRA LTDA")
        .at(28, 28, "FRIGODEMO - S.I.F.: 1234")
        .at(29, 90, Sender)
        .at(30, 52, "ABC1D23")
        .at(30, 90, "SAO PAULO - SP")
        .at(31, 90, "778899")
        .at(33, 71, "03")
        .at(35, 54, "CHAPECO - SC")
        .at(35, 92, "01")
        .at(35, 102, "Marco")
        .at(35, 132, "26");
    // The weight alone decides: a quantity passed without a weight is ignored. Both fields are
    // right-aligned, so "12.345,000", ten characters in a field of 15 from column 68, starts at
    // column 73.
    if (!peso.isEmpty())
        page.at(25, 68, Right(peso, 15)).at(25, 92, Right(quantidade, 10));
}

void BastemItems(ExpectedPage& page, int firstLine, int from, int to) {
    for (int i = from; i <= to; ++i) {
        const int line = firstLine + i - from;
        page.at(line, 6, Name(i))
            .at(line, 68, Right("1.234,500", 15))
            .at(line, 92, Right("12,00", 10))
            .at(line, 110, "CAIXA");
    }
}

// GoogleTest builds a new fixture object for each TEST_F, so memo texts, check boxes and logged
// calls of one test do not reach the next.
struct Bastem : ::testing::Test {
    InspectionHost host;
};

} // namespace

TEST_F(Bastem, TenItemsFillOnePageWithTheTemperatureAndTheLastBlock) {
    Print(host, ex_impressao_certificado_sanitario_bastem, Items(10));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    BastemItems(page, 15, 1, 10);
    page.at(25, 6, "Temp.: 0 GRAUS");
    BastemBlock(page, "12.345,000", "120,00");
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// The totals belong to the page and not to the document: page 2 expects 1.234,500 for item 11
// alone, not 13.579,500 for all eleven.
TEST_F(Bastem, ElevenItemsBreakWithoutTotalsThenSeparatorAndTemperature) {
    Print(host, ex_impressao_certificado_sanitario_bastem, Items(11));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    BastemItems(first, 15, 1, 10);
    first.at(24, 124, "CONTINUA...");
    BastemBlock(first);
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    BastemItems(second, 15, 11, 11);
    // With room left under the items the separator comes directly after the last one, and the
    // temperature after that: item on 15, asterisks on 16, temperature on 17.
    second.at(16, 6, QString(73, u'*')).at(17, 6, "Temp.: 0 GRAUS");
    BastemBlock(second, "1.234,500", "12,00");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// The memo and the order's observation are joined by one blank into a single line. Since the items
// filled page 1, that line opens page 2 at 15 and no separator is expected on either page.
TEST_F(Bastem, TenItemsAndAMemoLinePutTheObservationOnTheNextPage) {
    host.form().Memo1->setPlainText("MANTER CONGELADO");
    Print(host, ex_impressao_certificado_sanitario_bastem, Items(10), "ABATE 01/03");
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    BastemItems(first, 15, 1, 10);
    first.at(24, 124, "CONTINUA...");
    BastemBlock(first);
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    second.at(15, 6, "MANTER CONGELADO ABATE 01/03").at(16, 6, "Temp.: 0 GRAUS");
    // No item is printed on this page, so its totals are expected as zeros and not left out.
    BastemBlock(second, "0,000", "0,00");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

TEST_F(Bastem, APageOfObservationLinesOnlyGetsContinuaUnderItsItemLines) {
    host.form().Memo1->setPlainText(QString(11 * 126, u'A'));
    Print(host, ex_impressao_certificado_sanitario_bastem, Items(10));
    ASSERT_EQ(host.report().Pagina(), 3);
    // Page 1 is closed by items, whose texts end well before column 124, so the mark fits on the
    // last item line.
    EXPECT_EQ(host.page(1).Text(24, 124, 11), "CONTINUA...");
    EXPECT_EQ(host.page(2).Text(24, 6, 126), QString(126, u'A'));
    EXPECT_EQ(host.page(2).Text(24, 124, 11), QString(8, u'A') + "   "); // not over the observation
    EXPECT_EQ(host.page(2).Text(25, 124, 11), "CONTINUA...");
    EXPECT_EQ(host.page(3).Text(15, 6, 126), QString(126, u'A'));
}

// With CheckBox2 checked, the sender, the shipper and the brand come from their edits. An edit
// left empty prints blanks and does not fall back to the report's value.
TEST_F(Bastem, TransferSplitSendsTheShipperToTheSecondComponent) {
    host.form().CheckBox2->setChecked(true);
    host.form().edtEmbarcador->setText("EMBARCADOR TRANSF");
    host.form().edtRemetente->setText("REMETENTE TRANSF");
    Print(host, ex_impressao_certificado_sanitario_bastem, Items(1));
    EXPECT_EQ(host.page(1).Text(29, 90, 17), "EMBARCADOR TRANSF");
    EXPECT_EQ(host.page(1).Text(27, 90, 16), "REMETENTE TRANSF");
    EXPECT_EQ(host.page(1).Text(28, 28, 30).trimmed(), ""); // edtMarca empty: no brand
    // The page shows only the merged text, so the recorded calls are checked to learn which
    // component and which kind of call placed it. The shipper alone goes through RDprint2, and the
    // copies at 33, 71 alone use Imp.
    for (const TextReportCall& call : host.placed()) {
        const bool shipper = call.line == 29 && call.column == 90;
        EXPECT_EQ(call.component, shipper ? "RDprint2" : "RDprint1") << call.line << "," << call.column;
        const bool copies = call.line == 33 && call.column == 71;
        EXPECT_EQ(call.kind, copies ? TextReportCall::Kind::Imp : TextReportCall::Kind::ImpF);
    }
}

TEST_F(Bastem, ComponentSettingsAndNoStamping) {
    Print(host, ex_impressao_certificado_sanitario_bastem, Items(1));
    EXPECT_EQ(host.form().RDprint2->FonteTamanhoPadrao, platform::FonteTamanho::S17cpp);
    // 92 columns at ten characters an inch hold 156 at seventeen.
    EXPECT_EQ(host.form().RDprint2->TamanhoQteColunas, 156);
    EXPECT_EQ(host.form().RDprint1->TamanhoQteColunas, 136);
    // The log is searched by statement text: an empty result means that the export ran no query
    // containing these words.
    EXPECT_TRUE(host.log().matching("LOTE_ENTRADA").empty());
    EXPECT_TRUE(host.log().matching("COMESTIVEL").empty());
}

TEST(BastemQuiral, OnePageOnTheSecondComponentWithTheSenderOnTheFirst) {
    InspectionHost host;
    Print(host, ex_impressao_certificado_sanitario_bastem_quiral, Items(1));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    page.at(15, 4, Name(1))
        .at(15, 66, Right("1.234,500", 15))
        .at(15, 85, Right("12,00", 10))
        .at(15, 108, "CAIXA")
        .at(16, 4, QString(73, u'*'))
        .at(17, 4, "Temp.: 0 GRAUS")
        .at(30, 23, "45870 a 45871")
        .at(30, 53, "1")
        .at(30, 66, Right("1.234,500", 15))
        .at(30, 85, Right("12,00", 10))
        .at(32, 88, Sender)
        .at(33, 88, "SUPERMERCADO BOA COMPRA LTDA")
        .at(34, 88, Sender)
        .at(35, 50, "ABC1D23")
        .at(35, 88, "SAO PAULO - SP")
        .at(36, 88, "778899")
        .at(40, 75, "01")
        .at(40, 98, QString::fromUtf8("Março"))
        .at(40, 125, "2026");
    EXPECT_TRUE(SamePage(host.page(1), page));
    for (const TextReportCall& call : host.placed())
        EXPECT_EQ(call.component, call.line == 32 ? "RDprint1" : "RDprint2")
            << call.line << "," << call.column;
    EXPECT_EQ(host.form().RDprint2->FonteTamanhoPadrao, platform::FonteTamanho::S17cpp);
}

TEST(Varmond, OnePageOfNinetyFourColumnsWithTheBillingDate) {
    InspectionHost host;
    host.form().edVias->SetValue(2);
    Print(host, ex_impressao_certificado_sanitario_varmond,
          {{"CARNE BOVINA CONGELADA - COSTELA COM OSSO EM PECAS GRANDES", 1234.5, 12, "CAIXA"}});
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    // The description is cut to 50 characters, which drops " GRANDES" and ends at column 53, clear
    // of the weight field at 55. The long product name in this test exists to reach that cut.
    page.at(12, 4, "CARNE BOVINA CONGELADA - COSTELA COM OSSO EM PECAS")
        .at(12, 55, Right("1.234,500", 10))
        .at(12, 66, Right("12,00", 7))
        .at(12, 78, "CAIXA")
        .at(13, 3, QString(90, u'*'))
        .at(24, 12, "45870 a 45871")
        .at(24, 45, "1")
        .at(24, 75, "0 GRAUS")
        .at(26, 18, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(26, 56, "SUPERMERCADO BOA COMPRA LTDA")
        .at(27, 17, "VARMOND - SIF 1234")
        .at(28, 23, "VARMOND")
        .at(28, 56, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(29, 18, "ABC1D23")
        .at(29, 53, "SAO PAULO - SP")
        .at(31, 13, "778899")
        .at(32, 55, host.form().edVias->text())
        .at(34, 47, "CHAPECO - SC")
        .at(34, 66, "04")
        .at(34, 71, "Marco")
        .at(34, 89, "26");
    EXPECT_TRUE(SamePage(host.page(1), page));
    EXPECT_EQ(host.form().edVias->text(), "2"); // as typed, not "02"
    // Print changes none of these settings itself, so a new default in the host or in the export
    // shows up here.
    EXPECT_EQ(host.form().RDprint1->TamanhoQteLinhas, 44);
    EXPECT_EQ(host.form().RDprint1->TamanhoQteColunas, 94);
    EXPECT_EQ(host.form().RDprint1->FonteTamanhoPadrao, platform::FonteTamanho::S10cpp);
    for (const TextReportCall& call : host.placed()) {
        // Two texts use ImpF, the item description at 12, 4 and the town at 34, 47; the other
        // calls must be Imp.
        const bool impf = (call.column == 4 && call.line == 12) || (call.line == 34 && call.column == 47);
        EXPECT_EQ(call.kind, impf ? TextReportCall::Kind::ImpF : TextReportCall::Kind::Imp)
            << call.line << "," << call.column;
    }
    const auto query = host.log().matching("data_faturamento");
    // ASSERT stops the test when the count is wrong, which keeps query[0] below from reading an
    // empty list. One match also shows that the date is asked for once per print.
    ASSERT_EQ(query.size(), 1u);
    // The statement is compared character for character, including the three blanks before FROM
    // and the one at the end.
    EXPECT_EQ(
        query[0].text,
        "SELECT Vorka_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento   FROM dual ");
    EXPECT_EQ(query[0].value("CODIGO_EMPRESA"), "1");
}

// A typed value of 0 means that no date was typed. The typed case has a billing date available as
// well, so the 24th proves that the typed date wins, and its query count of 0 that the function is
// not even asked.
TEST(VarmondDate, TypedDateBillingDateOrToday) {
    const struct {
        const char* name;
        platform::TDateTime typed;
        bool nullBilling;
        const char* day;
        const char* month;
        const char* year;
        bool query;
    } cases[] = {
        {"typed", platform::EncodeDate(2025, 12, 24), false, "24", "Dezembro", "25", false},
        {"billing", 0, false, "04", "Marco", "26", true},
        // a billing date the function does not know is not 30 December 1899: today's date
        {"null", 0, true, "05", "Marco", "26", true},
    };
    for (const auto& c : cases) {
        InspectionHost host;
        host.form().SetDataEmissao(c.typed);
        // The scripted answer is one row holding a null, which differs from an empty result. It
        // must be in place before Print, as the query runs inside the export.
        if (c.nullBilling)
            host.log().scriptRows("data_faturamento", {"Data_Faturamento"}, {{QVariant()}});
        Print(host, ex_impressao_certificado_sanitario_varmond, Items(1));
        EXPECT_EQ(host.page(1).Text(34, 66, 2), c.day) << c.name;
        // mid counts from 0, so this reads columns 71 to 78. Eight characters hold "Dezembro"
        // exactly, and trimming removes the blanks after the shorter "Marco".
        EXPECT_EQ(host.page(1).Line(34).mid(70, 8).trimmed(), c.month) << c.name;
        EXPECT_EQ(host.page(1).Text(34, 89, 2), c.year) << c.name;
        EXPECT_EQ(host.log().matching("data_faturamento").size(), c.query ? 1u : 0u) << c.name;
    }
}

// The error is not replaced by today's date. No text has been placed when it arrives, so the date
// must be fetched before the first line is printed.
TEST(VarmondDate, AnErrorOfTheBillingDateReachesTheHost) {
    InspectionHost host;
    host.log().scriptError("data_faturamento", "ORA-06550: PLS-00201 identifier must be declared");
    EXPECT_THROW(Print(host, ex_impressao_certificado_sanitario_varmond, Items(1)), platform::EDatabaseError);
    EXPECT_TRUE(host.placed().empty());
}

// The members on what differs from each other: where the page breaks and "CONTINUA..." goes.
TEST(BastemMembers, PageBreakOfEachMember) {
    const struct {
        const char* name;
        Export print;
        int items; // one more than a page holds
        int line;
        int column;
        const char* component;
        TextReportCall::Kind kind;
    } cases[] = {
        {"Bastem", ex_impressao_certificado_sanitario_bastem, 11, 24, 124, "RDprint1",
         TextReportCall::Kind::ImpF},
        {"Bastem_Quiral", ex_impressao_certificado_sanitario_bastem_quiral, 15, 28, 122, "RDprint2",
         TextReportCall::Kind::ImpF},
        {"Varmond", ex_impressao_certificado_sanitario_varmond, 11, 22, 4, "RDprint1",
         TextReportCall::Kind::Imp},
    };
    for (const auto& c : cases) {
        InspectionHost host;
        Print(host, c.print, Items(c.items));
        ASSERT_EQ(host.report().Pagina(), 2) << c.name;
        // All pages are collected and exactly one mark is demanded, so a second one on the last
        // page would fail as well.
        std::vector<TextReportCall> continua;
        for (const TextReportCall& call : host.placed()) {
            if (call.text == "CONTINUA...")
                continua.push_back(call);
        }
        // A failed ASSERT leaves the whole test and not just this round, so later members are not
        // tried; the name in the message tells which one stopped it.
        ASSERT_EQ(continua.size(), 1u) << c.name;
        EXPECT_EQ(continua[0].page, 1) << c.name;
        EXPECT_EQ(continua[0].line, c.line) << c.name;
        EXPECT_EQ(continua[0].column, c.column) << c.name;
        EXPECT_EQ(continua[0].component, c.component) << c.name;
        EXPECT_EQ(continua[0].kind, c.kind) << c.name;
    }
}

// Observation lines after one item: the separator, then the lines, then what follows them.
TEST(BastemMembers, ObservationLinesOfEachMember) {
    // An observation line holds 126 characters in Bastem and Bastem_Quiral and 86 in Varmond. Text
    // is split at that width regardless of words: 127 characters give a line of 126 and a line of
    // one.
    const QString a126 = QString(126, u'A');
    // The first observation line follows from the item and the separator: 15 and 16 put it on 17,
    // and Varmond's 12 and 13 put it on 14. Varmond takes three lines at most, 3 x 86 = 258
    // characters, so "LOST" must not appear; its final empty entry checks that the next line is
    // blank there.
    const struct {
        const char* name;
        Export print;
        QString memo;
        int first; // line of the first observation line
        int column;
        QStringList lines; // the observation lines and the lines after them
    } cases[] = {
        {"Bastem one character",
         ex_impressao_certificado_sanitario_bastem,
         "A",
         17,
         6,
         {"A", "Temp.: 0 GRAUS"}},
        {"Bastem 127",
         ex_impressao_certificado_sanitario_bastem,
         a126 + "Z",
         17,
         6,
         {a126, "Z", "Temp.: 0 GRAUS"}},
        {"Bastem 400",
         ex_impressao_certificado_sanitario_bastem,
         a126 + a126 + a126 + "ZZZZZZZZZZZZZZZZZZZZZZ",
         17,
         6,
         {a126, a126, a126, "ZZZZZZZZZZZZZZZZZZZZZZ", "Temp.: 0 GRAUS"}},
        {"Bastem_Quiral one character",
         ex_impressao_certificado_sanitario_bastem_quiral,
         "A",
         17,
         4,
         {"A", "Temp.: 0 GRAUS"}},
        {"Bastem_Quiral 300",
         ex_impressao_certificado_sanitario_bastem_quiral,
         a126 + a126 + QString(48, u'B'),
         17,
         4,
         {a126, a126, QString(48, u'B'), "0 GRAUS", "Temp.: 0 GRAUS"}},
        {"Varmond one character", ex_impressao_certificado_sanitario_varmond, "A", 14, 4, {"A", ""}},
        {"Varmond 127",
         ex_impressao_certificado_sanitario_varmond,
         QString(86, u'A') + QString(41, u'B'),
         14,
         4,
         {QString(86, u'A'), QString(41, u'B'), ""}},
        {"Varmond 300",
         ex_impressao_certificado_sanitario_varmond,
         QString(258, u'A') + "LOST",
         14,
         4,
         {QString(86, u'A'), QString(86, u'A'), QString(86, u'A'), ""}},
    };
    for (const auto& c : cases) {
        InspectionHost host;
        host.form().Memo1->setPlainText(c.memo);
        Print(host, c.print, Items(1));
        for (int i = 0; i < c.lines.size(); ++i) {
            const QString line = host.page(1).Line(c.first + i);
            // Columns count from 1 and mid from 0, hence the subtraction. No length is given, so
            // the comparison runs to the end of the line and stray text further right fails too.
            EXPECT_EQ(line.mid(c.column - 1), c.lines[i]) << c.name << " line " << c.first + i;
        }
    }
}
