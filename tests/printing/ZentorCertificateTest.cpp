// The Zentor certificate family, page by page, against the positions of each layout's tables:
// the template (Zentor) and the members Zentor_Palvine, ZentorOstrevo, Zentor_Cordeval, Brennik
// and Salvane.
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
#include <array>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

using namespace printingtest;

namespace {

using Export = void (*)(void*);

// Lines and columns count from 1, so the cell at column 8 is read elsewhere as `mid(7)` of the
// line's text.
struct Pos {
    int line;
    int column;
};

// One page layout of a member: first item line, item lines a page, the
// item columns, the void and observation column and the block fields in their order (invoices,
// series, weight, quantity, degrees, loading point, sender, brand, consignee, origin, shipper,
// vehicle, destination, seal time, seal number, copies, place, day, month, year).
struct Layout {
    // The last item line is first + lines - 1: 16 + 18 - 1 = 33 for ZentorEdible. Observation
    // lines share this range, so they take room from the items.
    int first;
    int lines;
    // Left edges of fixed-width cells. The weight is padded to 15 characters and the quantity to
    // 10, so a weight at column 80 fills columns 80 to 94.
    int descricao, peso, quantidade, natureza;
    // A void or observation line is 120 characters wide from here, so column 8 reaches column 127
    // and column 12 reaches column 131.
    int voidColumn;
    // Indexed by BlockField, so the positions in each table must stand in the order of that enum.
    // A swapped pair still compiles and silently moves two fields.
    std::array<Pos, 20> block;
};
// Left unscoped so that an enumerator converts directly to an index of Layout::block. Its 20
// values match the array's size; a new field needs a larger array and a new position in each
// layout.
enum BlockField {
    Invoices,
    Series,
    Weight,
    Quantity,
    Degrees,
    Loading,
    Sender,
    Brand,
    Consignee,
    Origin,
    Shipper,
    Vehicle,
    Destination,
    SealTime,
    SealNumber,
    Copies,
    Place,
    Day,
    Month,
    Year
};

// The three moments a block is printed: ItemBreak when further items need another page,
// ClosingBreak when the items are done but the observation needs another page, and Closing at the
// end of the print.
enum class Where { ItemBreak, ClosingBreak, Closing };

// A column-115 position of one occurrence (Zentor_Cordeval).
struct Moved {
    bool edible;
    Where where;
    BlockField field;
    // Replaces the column and leaves the line of the layout as it is.
    int column;
};

// What the host's default form and report rows print in a member's block.
struct Member {
    // Looked up by Named and shown in the failure traces, so it has to be unique within the table.
    const char* name;
    Export print;
    Layout edible;
    Layout inedible;
    // Differs by member: Palvine and Salvane print the first registration alone, the others print
    // both, joined by a slash.
    const char* vehicle;
    const char* sender;
    const char* day; // of the issue date the member prints by default
    const char* year;
    const char* sealTime; // printed without a seal time (null: nothing)
    // The SQL comment expected behind SELECT in the stamping block. ZentorOstrevo repeats it
    // behind UPDATE.
    const char* tag;
    // Empty for a member whose block stands at the same positions in each occurrence.
    std::vector<Moved> moved;
};

const Layout ZentorEdible{
    16, 18, 8, 80, 103, 122, 8, {{{35, 30},  {35, 60},  {35, 80}, {35, 103}, {35, 122}, {37, 37},  {37, 106},
                                  {39, 37},  {39, 106}, {41, 49}, {41, 106}, {43, 36},  {43, 106}, {45, 49},
                                  {45, 106}, {47, 99},  {50, 64}, {50, 101}, {50, 115}, {50, 150}}}};
const Layout ZentorInedible{
    19, 14, 8, 78, 100, 119, 8, {{{34, 30},  {34, 60},  {34, 78}, {34, 100}, {34, 120}, {36, 37},  {36, 106},
                                  {38, 37},  {38, 106}, {40, 49}, {40, 106}, {42, 36},  {42, 106}, {45, 49},
                                  {45, 106}, {47, 95},  {49, 62}, {49, 101}, {49, 115}, {49, 150}}}};
const Layout PalvineEdible{
    17, 12, 8, 85, 106, 130, 8, {{{29, 30},  {29, 60},  {29, 85}, {29, 106}, {29, 132}, {33, 37},  {33, 106},
                                  {35, 37},  {35, 106}, {37, 40}, {37, 106}, {39, 34},  {39, 106}, {41, 49},
                                  {41, 106}, {43, 85},  {47, 64}, {47, 101}, {47, 117}, {47, 150}}}};
// Equal to the edible layout except for the place, which starts at column 62 instead of 64.
const Layout PalvineInedible{
    17, 12, 8, 85, 106, 130, 8, {{{29, 30},  {29, 60},  {29, 85}, {29, 106}, {29, 132}, {33, 37},  {33, 106},
                                  {35, 37},  {35, 106}, {37, 40}, {37, 106}, {39, 34},  {39, 106}, {41, 49},
                                  {41, 106}, {43, 85},  {47, 62}, {47, 101}, {47, 117}, {47, 150}}}};
const Layout CordevalEdible{
    20, 16, 8, 77, 100, 130, 8, {{{38, 30},  {38, 60},  {38, 77}, {38, 100}, {38, 132}, {40, 37},  {40, 110},
                                  {42, 37},  {42, 112}, {44, 40}, {44, 112}, {46, 34},  {46, 112}, {48, 49},
                                  {48, 112}, {50, 90},  {53, 64}, {53, 101}, {53, 117}, {53, 150}}}};
// Differs from the edible layout in two positions: the degrees at column 130 instead of 132 and
// the place at column 62 instead of 64.
const Layout CordevalInedible{
    20, 16, 8, 77, 100, 130, 8, {{{38, 30},  {38, 60},  {38, 77}, {38, 100}, {38, 130}, {40, 37},  {40, 110},
                                  {42, 37},  {42, 112}, {44, 40}, {44, 112}, {46, 34},  {46, 112}, {48, 49},
                                  {48, 112}, {50, 90},  {53, 62}, {53, 101}, {53, 117}, {53, 150}}}};
const Layout BrennikEdible{
    18, 16, 12, 84, 107, 126, 12, {{{35, 34},  {35, 64},  {35, 84},  {35, 107}, {35, 126},
                                    {37, 41},  {37, 110}, {39, 41},  {39, 110}, {41, 53},
                                    {41, 110}, {43, 40},  {43, 110}, {45, 53},  {45, 110},
                                    {47, 103}, {49, 57},  {49, 96},  {49, 112}, {49, 146}}}};
const Layout BrennikInedible{
    18, 14, 12, 82, 104, 123, 12, {{{34, 34},  {34, 64},  {34, 82},  {34, 104}, {34, 124},
                                    {36, 41},  {36, 110}, {38, 41},  {38, 110}, {40, 53},
                                    {40, 110}, {42, 40},  {42, 110}, {45, 53},  {45, 110},
                                    {47, 99},  {49, 66},  {49, 105}, {49, 119}, {49, 154}}}};
const Layout SalvaneEdible{
    20, 16, 8, 80, 103, 122, 8, {{{37, 30},  {37, 60},  {37, 80}, {37, 103}, {37, 122}, {40, 37},  {40, 106},
                                  {41, 37},  {41, 110}, {43, 49}, {43, 110}, {44, 36},  {44, 106}, {44, 49},
                                  {45, 106}, {47, 88},  {53, 64}, {53, 101}, {53, 115}, {53, 150}}}};
// The degrees share line 39 with the loading point and the sender.
const Layout SalvaneInedible{
    24, 11, 8, 78, 100, 119, 8, {{{36, 30},  {36, 60},  {36, 78}, {36, 100}, {39, 120}, {39, 37},  {39, 106},
                                  {41, 37},  {41, 106}, {43, 49}, {43, 106}, {45, 36},  {45, 106}, {45, 49},
                                  {47, 110}, {50, 88},  {53, 52}, {53, 86},  {53, 105}, {53, 140}}}};

const char* const Demo = "FRIGORIFICO DEMONSTRACAO LTDA";

// The expectations shared by the tests that run over several members. Adding an entry also adds it
// to the full-page test, which then needs its page sizes in TotalsOf.
const std::vector<Member>& Members() {
    // Built once, on the first call, and constant afterwards, so references into it stay valid for
    // the rest of the run.
    static const std::vector<Member> members = {
        {"Zentor",
         &ex_impressao_certificado_sanitario_zentor,
         ZentorEdible,
         ZentorInedible,
         "ROD: ABC1D23/XYZ9K87",
         Demo,
         "01",
         "2026",
         nullptr,
         "/*PRG# 6111*/",
         {}},
        {"Zentor_Palvine",
         &ex_impressao_certificado_sanitario_zentor_palvine,
         PalvineEdible,
         PalvineInedible,
         "ROD: ABC1D23",
         Demo,
         "05",
         "2026",
         nullptr,
         "/*PRG# 6111*/",
         {}},
        {"ZentorOstrevo",
         &ex_ImpressaoCertificadoSanitarioZentorOstrevo,
         ZentorEdible,
         ZentorEdible,
         "ROD: ABC1D23/XYZ9K87",
         Demo,
         "05",
         "2026",
         nullptr,
         "/*PRG# 8274*/",
         {}},
        {"Zentor_Cordeval",
         &ex_impressao_certificado_sanitario_zentor_cordeval,
         CordevalEdible,
         CordevalInedible,
         "ROD: ABC1D23/XYZ9K87",
         Demo,
         "05",
         "26",
         "XXXXXX",
         "/*PRG# 6111*/",
         {{true, Where::Closing, Destination, 115},
          {true, Where::Closing, SealNumber, 115},
          {false, Where::ItemBreak, SealNumber, 115},
          {false, Where::Closing, Consignee, 115}}},
        {"Brennik",
         &ex_impressao_certificado_sanitario_brennik,
         BrennikEdible,
         BrennikInedible,
         "ROD: ABC1D23/XYZ9K87",
         Demo,
         "01",
         "2026",
         nullptr,
         "/*PRG# 8159*/",
         {}},
        {"Salvane",
         &ex_impressao_certificado_sanitario_salvane,
         SalvaneEdible,
         SalvaneInedible,
         "ROD: ABC1D23",
         "FRIGORIFICO SALVANE LTDA",
         "01",
         "2026",
         nullptr,
         "/*PRG# 8165*/",
         {}},
    };
    return members;
}

// Returns a reference into the shared table, so the caller must not expect a copy it can change
// for one case.
const Member& Named(const char* name) {
    for (const Member& m : Members()) {
        // Wrapped in QLatin1String to compare the characters; two plain char pointers would be
        // compared by address.
        if (QLatin1String(m.name) == QLatin1String(name))
            return m;
    }
    // A misspelt name ends the test with an exception that carries the name, instead of comparing
    // against a wrong member.
    throw std::logic_error(name);
}

// A positive width pads on the left. "12,00" in 10 cells becomes five blanks and the text; a text
// longer than the width is kept whole, not cut.
QString Right(const QString& text, int width) {
    return QStringLiteral("%1").arg(text, width);
}

// Three digits with leading zeros give 11 characters for numbers up to 999, as in "PRODUTO 007".
// Each item is distinct, so a skipped, repeated or misplaced row shows in the page comparison.
QString Description(int i) {
    return QStringLiteral("PRODUTO %1").arg(i, 3, 10, QChar(u'0'));
}

// Rows of 1.234,500 kg and 12 boxes each.
QList<QVariantList> Rows(int count, const Header& header = {}) {
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append(InspectionHost::reportRow({Description(i), 1234.5, 12, QStringLiteral("CAIXA")}, header));
    return rows;
}

// The page totals of n such items.
struct Totals {
    const char* weight;
    const char* quantity;
};
// Written out as printed text instead of being calculated, so the expected rounding and separators
// do not depend on a formatter. For 14 items: 14 x 1.234,500 = 17.283,000 and 14 x 12 = 168,00.
Totals TotalsOf(int items) {
    static const std::map<int, Totals> totals = {
        {0, {"0,000", "0,00"}},         {1, {"1.234,500", "12,00"}},    {3, {"3.703,500", "36,00"}},
        {9, {"11.110,500", "108,00"}},  {11, {"13.579,500", "132,00"}}, {12, {"14.814,000", "144,00"}},
        {14, {"17.283,000", "168,00"}}, {16, {"19.752,000", "192,00"}}, {17, {"20.986,500", "204,00"}},
        {18, {"22.221,000", "216,00"}},
    };
    // A count without an entry throws std::out_of_range. A test that puts a new number of items on
    // a page must add that number to the table first.
    return totals.at(items);
}

// Puts item number `item` on the given line. The two numbers are passed separately because the
// line starts again on a new page while the item number runs on.
void ItemLine(ExpectedPage& page, const Layout& l, int line, int item) {
    page.at(line, l.descricao, Description(item))
        .at(line, l.peso, Right("1.234,500", 15))
        .at(line, l.quantidade, Right("12,00", 10))
        .at(line, l.natureza, "CAIXA");
}

// Both ends are included. Callers with no line to void skip the call or leave the range empty,
// since a `from` above `to` adds nothing.
void VoidLines(ExpectedPage& page, const Layout& l, int from, int to) {
    for (int line = from; line <= to; ++line)
        page.at(line, l.voidColumn, QString(120, u'x'));
}

// The information block of the host's default form and rows, with the page's item count.
void Block(ExpectedPage& page, const Member& m, bool edible, Where where, int items) {
    const Layout& l = edible ? m.edible : m.inedible;
    // Places one field at its position in the layout unless the member moves it for this layout
    // and occurrence. The lines below therefore name fields, not coordinates.
    const auto at = [&](BlockField field, const QString& text) {
        // A copy, because a moved column applies to this one occurrence and the layout is shared
        // by all of them.
        Pos pos = l.block[field];
        for (const Moved& moved : m.moved) {
            // All three must agree. Zentor_Cordeval's consignee goes to column 115 in the inedible
            // closing block, while the same field stays at column 112 in the page-break block and
            // in the edible layout.
            if (moved.edible == edible && moved.where == where && moved.field == field)
                pos.column = moved.column;
        }
        page.at(pos.line, pos.column, text);
    };
    // The totals cover the page's own items, not the whole print: the second page of a 19-row
    // edible print shows 1.234,500 and not the sum of 19 rows.
    const Totals totals = TotalsOf(items);
    at(Invoices, "45870 a 45871");
    at(Series, "1");
    at(Weight, Right(totals.weight, 15));
    at(Quantity, Right(totals.quantity, 10));
    // Degrees are left out above because the default form has 0 degrees, which prints nothing.
    at(Loading, "CHAPECO - SC");
    at(Sender, m.sender);
    at(Brand, "FRIGODEMO");
    at(Consignee, "SUPERMERCADO BOA COMPRA LTDA");
    at(Origin, "SIF - 1234");
    // The same text for each member, Salvane included, although Salvane's sender is a fixed text
    // of its own.
    at(Shipper, Demo);
    at(Vehicle, m.vehicle);
    at(Destination, "SAO PAULO - SP");
    // Without this check a null pointer would be turned into a text; a member with null simply
    // expects no seal time.
    if (m.sealTime)
        at(SealTime, m.sealTime);
    at(SealNumber, "778899");
    at(Copies, "03");
    // Right-aligned in 30 cells. At column 64 the 12 characters of the place stand in columns 82
    // to 93, ahead of the day at column 101.
    at(Place, Right("CHAPECO - SC", 30));
    at(Day, m.day);
    at(Month, "Marco");
    at(Year, m.year);
}

// Sets up the database side and the form before calling the export. Settings on the form itself,
// such as typed texts, must be made by the caller beforehand.
void PrintOn(InspectionHost& host, Export print, int edibleFlag, const QList<QVariantList>& rows) {
    host.selectOrders({1001});
    // Scripted before the export runs, because the export asks for it to choose the layout: 1
    // gives the edible one, 0 the inedible one. Tests that need no answer at all set up their own
    // script instead of using this helper.
    host.log().scriptRows(QStringLiteral("NVL(PROD.COMESTIVEL,0)"), {QStringLiteral("COMESTIVEL")},
                          {{edibleFlag}});
    host.openReportRows(rows, InspectionHost::reportColumns());
    host.openPrint();
    // The export receives the address of the variable that holds the form, passed as an untyped
    // pointer.
    print(&host.formVariable());
}

// The host gives RDprint1 the columns the family prints at (up to 157) and opens the
// company's print parameters (the certificate's own data printed).
void PrepareHost(InspectionHost& host) {
    // Without this the year is refused, since it starts at column 146 or later in most layouts and
    // the design-time width is 136. ZentorColumns leaves the call out to show that.
    host.form().RDprint1->TamanhoQteColunas = 160;
    // With 1, Brennik and Salvane print the certificate's own date. The test of that parameter
    // opens other values and so does not use this helper.
    host.openPrintParameters(1);
}

// Each test gets a new fixture and therefore a new host, so no pages, statements or form values
// carry over. Tests that loop over cases create a host per case instead.
struct Zentor : ::testing::Test {
    InspectionHost host;
    void SetUp() override { PrepareHost(host); }
    void print(int edibleFlag, const QList<QVariantList>& rows,
               Export e = &ex_impressao_certificado_sanitario_zentor) {
        PrintOn(host, e, edibleFlag, rows);
    }
    const Member& zentor() const { return Named("Zentor"); }
};

} // namespace

// Every member, both layouts: a full page closed by its page-break block, then a page with one
// item, void lines up to the foot of the item lines and the closing block; no "CONTINUA...".
TEST(ZentorFamily, FullPageThenOneItemOnTheNextPageEachMemberAndLayout) {
    for (const Member& m : Members()) {
        for (bool edible : {true, false}) {
            const Layout& l = edible ? m.edible : m.inedible;
            SCOPED_TRACE(std::string(m.name) + (edible ? " edible" : " inedible"));
            // A new host per case keeps the page counter and the recorded calls of the previous
            // member out of this one.
            InspectionHost host;
            PrepareHost(host);
            // One row more than fits is the smallest print that forces a page break. For
            // ZentorEdible that is 19 rows: 18 on the first page and one on the second.
            PrintOn(host, m.print, edible ? 1 : 0, Rows(l.lines + 1));
            // An assertion, since the pages read below must exist. When it fails, the remaining
            // members are not run either.
            ASSERT_EQ(host.report().Pagina(), 2);

            ExpectedPage first;
            for (int i = 1; i <= l.lines; ++i)
                ItemLine(first, l, l.first + i - 1, i);
            // Passed as ItemBreak because Zentor_Cordeval's inedible layout moves the seal number
            // to column 115 in this block alone.
            Block(first, m, edible, Where::ItemBreak, l.lines);
            EXPECT_TRUE(SamePage(host.page(1), first));

            ExpectedPage second;
            ItemLine(second, l, l.first, l.lines + 1);
            // From the line below the single item to the last item line: 17 to 33 for
            // ZentorEdible, 18 to 28 for both Palvine layouts.
            VoidLines(second, l, l.first + 1, l.first + l.lines - 1);
            Block(second, m, edible, Where::Closing, 1);
            EXPECT_TRUE(SamePage(host.page(2), second));
            for (const auto& call : host.placed())
                EXPECT_FALSE(call.text.contains("CONTINUA")) << call.line;
        }
    }
}

TEST_F(Zentor, ExactlyAFullPageEndsWithItsClosingBlockAndNoNewPage) {
    print(1, Rows(18));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 18; ++i)
        ItemLine(page, ZentorEdible, 15 + i, i);
    Block(page, zentor(), true, Where::Closing, 18);
    EXPECT_TRUE(SamePage(host.page(1), page));
}

TEST_F(Zentor, InedibleLayoutFewItemsVoidsTheRest) {
    print(0, Rows(3));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 3; ++i)
        ItemLine(page, ZentorInedible, 18 + i, i);
    VoidLines(page, ZentorInedible, 22, 32);
    Block(page, zentor(), false, Where::Closing, 3);
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// The observation keeps one line of 120 characters a page per started 120 characters at the
// foot of the item lines; nothing of it is lost, a one-character one included.
TEST(ZentorObservation, ReservedLinesHoldTheWholeText) {
    // One character beyond a full line, with a different letter at the end, so a lost or misplaced
    // last character is visible.
    const QString t121 = QString(120, u'A') + u'Z';
    const struct {
        const char* name;
        QString observation;
        // Chosen against the 18 item lines: three leave room to void, while 17 leave exactly the
        // one line the observation needs.
        int items;
        QStringList lines; // the observation lines at the foot of the page
        int firstVoid;
        int lastVoid; // 0: none
    } cases[] = {
        {"one character", "A", 3, {"A"}, 19, 32},
        {"121 characters, the last on a line of its own", t121, 3, {QString(120, u'A'), "Z"}, 19, 31},
        {"exactly 120 characters", QString(120, u'B'), 3, {QString(120, u'B')}, 19, 32},
        {"P - R items: directly below the last item", "FIM", 17, {"FIM"}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InspectionHost host;
        PrepareHost(host);
        Header header;
        // Rows gives the same header to each row, so the first and the last row carry the same
        // observation.
        header.observacaoCertificado = c.observation;
        PrintOn(host, &ex_impressao_certificado_sanitario_zentor, 1, Rows(c.items, header));
        ASSERT_EQ(host.report().Pagina(), 1);
        ExpectedPage page;
        for (int i = 1; i <= c.items; ++i)
            ItemLine(page, ZentorEdible, 15 + i, i);
        // A lastVoid of 0 marks a page where the observation follows the last item directly.
        if (c.lastVoid)
            VoidLines(page, ZentorEdible, c.firstVoid, c.lastVoid);
        // The text is aligned to the foot: its last line is always 33. Two lines give 34 - 2 = 32
        // and 33, one line gives 33.
        for (int i = 0; i < c.lines.size(); ++i)
            page.at(34 - c.lines.size() + i, 8, c.lines[i]);
        Block(page, Named("Zentor"), true, Where::Closing, c.items);
        EXPECT_TRUE(SamePage(host.page(1), page));
    }
}

// More than P - R items: the observation under the first page's items and again at the foot
// of the last page.
TEST_F(Zentor, ObservationOnTheFirstPageAndAgainOnTheLast) {
    Header header;
    header.observacaoCertificado = "MANTER CONGELADO";
    // One observation line leaves 18 - 1 = 17 item lines on the first page, so the 20 rows split
    // into 17 and 3.
    print(1, Rows(20, header));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 17; ++i)
        ItemLine(first, ZentorEdible, 15 + i, i);
    first.at(33, 8, "MANTER CONGELADO");
    Block(first, zentor(), true, Where::ItemBreak, 17);
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    for (int i = 18; i <= 20; ++i)
        ItemLine(second, ZentorEdible, i - 2, i);
    VoidLines(second, ZentorEdible, 19, 32);
    second.at(33, 8, "MANTER CONGELADO");
    Block(second, zentor(), true, Where::Closing, 3);
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// A last page full of items leaves no line for the observation: it goes to a further page below
// voided item lines, closed by a block of zero totals.
TEST_F(Zentor, ObservationAfterAFullLastPageGoesToAFurtherPage) {
    Header header;
    header.observacaoCertificado = "MANTER CONGELADO";
    print(1, Rows(35, header));
    ASSERT_EQ(host.report().Pagina(), 3);
    ExpectedPage second;
    for (int i = 18; i <= 35; ++i)
        ItemLine(second, ZentorEdible, i - 2, i);
    // The items are finished at this point, so this is the break of the closing pass and not the
    // one between items.
    Block(second, zentor(), true, Where::ClosingBreak, 18);
    EXPECT_TRUE(SamePage(host.page(2), second));

    ExpectedPage third;
    VoidLines(third, ZentorEdible, 16, 32);
    third.at(33, 8, "MANTER CONGELADO");
    Block(third, zentor(), true, Where::Closing, 0);
    EXPECT_TRUE(SamePage(host.page(3), third));
}

// The first row has no observation (no line kept) and the last row has one: the closing pass
// keeps its lines at the foot of the last page and ends.
TEST_F(Zentor, ObservationOnlyOnTheLastRowStillPrintsAndThePrintEnds) {
    Header last;
    last.observacaoCertificado = "SO NA ULTIMA LINHA";
    // The first two rows have no observation, so the space cannot be planned from the first row;
    // the third row brings the text when the items are already placed.
    QList<QVariantList> rows = Rows(2);
    rows.append(InspectionHost::reportRow({Description(3), 1234.5, 12, QStringLiteral("CAIXA")}, last));
    print(1, rows);
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 3; ++i)
        ItemLine(page, ZentorEdible, 15 + i, i);
    VoidLines(page, ZentorEdible, 19, 32);
    page.at(33, 8, "SO NA ULTIMA LINHA");
    Block(page, zentor(), true, Where::Closing, 3);
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// An observation longer than the eight lines a page can keep continues on a further page.
TEST_F(Zentor, ObservationLongerThanEightLinesContinuesOnANewPage) {
    Header header;
    // 960 characters are exactly 8 lines of 120; the 40 others need a ninth line. The change of
    // letter marks where the second page has to begin.
    header.observacaoCertificado = QString(960, u'O') + QString(40, u'P');
    print(1, Rows(3, header));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 3; ++i)
        ItemLine(first, ZentorEdible, 15 + i, i);
    VoidLines(first, ZentorEdible, 19, 25);
    for (int line = 26; line <= 33; ++line)
        first.at(line, 8, QString(120, u'O'));
    Block(first, zentor(), true, Where::ClosingBreak, 3);
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    VoidLines(second, ZentorEdible, 16, 25);
    second.at(26, 8, QString(40, u'P'));
    Block(second, zentor(), true, Where::Closing, 0);
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// The memo, trimmed, one blank and the row's observation; its line breaks print as blanks.
TEST_F(Zentor, MemoAndRowObservationJoinedOnOneLine) {
    host.form().Memo1->setPlainText("  CORPO UM\nCORPO DOIS  \n");
    Header header;
    header.observacaoCertificado = "PEDIDO";
    print(1, Rows(1, header));
    // The inner line break takes two blanks, while the outer blanks and the final break are
    // trimmed away. Reading from column 8 to the end of the line also shows that nothing follows
    // the observation.
    EXPECT_EQ(host.page(1).Line(33).mid(7), "CORPO UM  CORPO DOIS PEDIDO");
}

// Control characters of the data reach the page as blanks, never as control codes.
TEST_F(Zentor, ControlCharactersOfTheDataPrintAsBlanks) {
    Header header;
    // The literal is split because a hexadecimal escape takes as many digits as follow: written
    // together, the E would be read as part of the code.
    header.observacaoCertificado = QString::fromLatin1("A\x1b"
                                                       "E\tB");
    header.consignatario = QString::fromLatin1("CLIENTE\x0c"
                                               "X");
    print(1, Rows(1, header));
    // Runs over the recorded calls instead of the page, so a control character is noticed before
    // it could be lost in the page's grid.
    for (const auto& call : host.placed()) {
        for (QChar c : call.text)
            EXPECT_FALSE(c.category() == QChar::Other_Control) << call.line << "," << call.column;
    }
    // Each control character is replaced by one blank and none is dropped, so five characters in
    // give five cells out.
    EXPECT_EQ(host.page(1).Text(33, 8, 5), "A E B");
    EXPECT_EQ(host.page(1).Text(39, 106, 9), "CLIENTE X");
}

TEST_F(Zentor, NoProductsRefusesBeforeStampingOrPrinting) {
    testsupport::ScriptedModals modals;
    // The answer is queued before the export runs, because the message is shown during the call
    // and nobody is there to close it.
    modals.answerMessage(platform::mrOk);
    host.selectOrders({1001});
    // The product check returns no row, which PrintOn cannot set up since it always scripts one.
    host.log().scriptRows(QStringLiteral("NVL(PROD.COMESTIVEL,0)"), {QStringLiteral("COMESTIVEL")}, {});
    // The report itself has three rows, so the refusal comes from the product check and not from
    // an empty report.
    host.openReportRows(Rows(3), InspectionHost::reportColumns());
    host.openPrint();
    EXPECT_THROW(ex_impressao_certificado_sanitario_zentor(&host.formVariable()), platform::EAbort);
    EXPECT_EQ(modals.messageTexts(), QStringList{QString::fromUtf8("Não há produtos para imprimir!")});
    EXPECT_EQ(modals.messages.at(0).type, platform::MsgDlgType::Error);
    // Nothing placed and no stamping statement: the check has to come before both, or an aborted
    // print would leave lots stamped with a document that was never printed.
    EXPECT_TRUE(host.placed().empty());
    EXPECT_TRUE(host.log().matching("LOTE_ENTRADA").empty());
}

// The product check of the order the report dataset stands on when the routine is called, with
// the order bound.
TEST_F(Zentor, ProductCheckOfTheCurrentRowsOrderWithTheOrderBound) {
    QList<QVariantList> rows = Rows(2);
    // Field 4 of a report row is the order; the second row now belongs to another order than the
    // first.
    rows[1][4] = 1002;
    host.selectOrders({1001, 1002});
    host.log().scriptRows(QStringLiteral("NVL(PROD.COMESTIVEL,0)"), {QStringLiteral("COMESTIVEL")}, {{1}});
    host.openReportRows(rows, InspectionHost::reportColumns());
    // Moves to the second row before the call. The check must then bind 1002, while a check on the
    // first row would bind 1001.
    host.form().Q_Relatorio.Next();
    host.openPrint();
    ex_impressao_certificado_sanitario_zentor(&host.formVariable());
    const auto checks = host.log().matching("COMESTIVEL");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].text, "SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL \n"
                              "  FROM VORKA_MAT.NOTA_SAIDA NOTA \n"
                              "     , VORKA_VEN.ITEM_SAIDA_PRODUTO ITEM \n"
                              "     , VORKA_VEN.PRODUTO PROD\n"
                              " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
                              "   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO \n"
                              "   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO");
    EXPECT_EQ(checks[0].value("SEQUENCIAL_PEDIDO"), "1002");
    // The print starts at the first row although the dataset stood on the second one, so the
    // export has to rewind after the check.
    EXPECT_EQ(host.page(1).Text(16, 8, 11), Description(1)); // printed from the first row
}

// One stamping block per report row, its order, product, document type and number bound; each
// member with its own tags; nothing committed.
TEST(ZentorStamping, EveryRowStampsItsOrderAndProductWithBoundValues) {
    // The radio item picks the document type: item 0 gives "G", while items 1 and 2 and no choice
    // at all (-1) give "C".
    const struct {
        const char* member;
        int documentItem;
        const char* type;
    } cases[] = {{"Zentor", 1, "C"},        {"Zentor", 0, "G"},           {"Zentor_Palvine", 2, "C"},
                 {"ZentorOstrevo", 1, "C"}, {"Zentor_Cordeval", -1, "C"}, {"Brennik", 0, "G"},
                 {"Salvane", 1, "C"}};
    for (const auto& c : cases) {
        const Member& m = Named(c.member);
        SCOPED_TRACE(std::string(c.member) + " " + c.type);
        InspectionHost host;
        PrepareHost(host);
        host.form().AdrockRadioGroup1->SetItemIndex(c.documentItem);
        QList<QVariantList> rows = Rows(3);
        // Field 4 is the order and field 5 the product. The three rows become 1001/101, 1002/102
        // and 1001/103, so a value taken from a neighbouring row shows up.
        rows[1][4] = 1002;
        rows[1][5] = 102;
        rows[2][5] = 103;
        PrintOn(host, m.print, 1, rows);
        const auto stamps = host.log().matching("LOTE_ENTRADA");
        // One statement a row: the first and third row share their order and are still stamped
        // separately.
        ASSERT_EQ(stamps.size(), 3u);
        // ZentorOstrevo is the one member with its tag in the UPDATE as well; the others have it
        // in the SELECT alone.
        const QString update = QLatin1String(c.member) == QLatin1String("ZentorOstrevo")
                                   ? QStringLiteral("   UPDATE /*PRG# 8274*/ VORKA_PCP.LOTE_ENTRADA\n")
                                   : QStringLiteral("   UPDATE VORKA_PCP.LOTE_ENTRADA\n");
        // The text is compared whole and is the same for each row, since the values travel as
        // parameters. The tag is filled into the first part only, before the parts are joined.
        const QString block =
            QStringLiteral("BEGIN\n"
                           "FOR REG IN (SELECT %1 LE.ID_LOTE_ENTRADA\n"
                           "              FROM VORKA_FIS.EMPRESA E,\n"
                           "                   VORKA_VEN.PEDIDO P,\n"
                           "                   VORKA_VEN.ITEM_PEDIDO IP,\n"
                           "                   VORKA_VEN.ITEM_PEDIDO_LOTE IPL,\n"
                           "                   VORKA_PCP.LOTE_ENTRADA LE\n"
                           "             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
                           "               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
                           "               AND IP.SEQUENCIAL_ITEM_PEDIDO = "
                           "IPL.SEQUENCIAL_ITEM_PEDIDO\n"
                           "               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE\n"
                           "               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF\n"
                           "               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                           "               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)\n"
                           " LOOP\n")
                .arg(QLatin1String(m.tag)) +
            update +
            QStringLiteral("      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,\n"
                           "          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n"
                           "    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;\n"
                           " END LOOP;\n"
                           "END;");
        const char* const orders[] = {"1001", "1002", "1001"};
        const char* const products[] = {"101", "102", "103"};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(stamps[i].text, block);
            EXPECT_EQ(stamps[i].value("SEQUENCIAL_PEDIDO"), orders[i]);
            EXPECT_EQ(stamps[i].value("SEQUENCIAL_PRODUTO"), products[i]);
            EXPECT_EQ(stamps[i].value("TIPO_DOCUMENTO"), c.type);
            EXPECT_EQ(stamps[i].value("NUMERO_DOCUMENTO"), "4711");
        }
        // The export leaves the transaction open, so committing the stamps is up to its caller.
        EXPECT_EQ(host.log().commits(), 0);
    }
}

// The block's contents chosen by the form, on the template's edible positions.
TEST(ZentorBlock, FieldsChosenByTheForm) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each one
        // receives the form of its own new host.
        void (*set)(plant::TF_CertificadoInspecao&);
        int line;
        int column;
        // Its length also sets how many cells are read, so trailing blanks in an expected text
        // check that those cells are empty.
        QString text; // the cells from that position
    } cases[] = {
        {"degrees other than 0", [](auto& f) { f.edGrau1->setText("-18"); }, 35, 122, "-18 GRAUS"},
        {"degrees of 0 print nothing", [](auto&) {}, 35, 122, QString(9, u' ')},
        {"seal time", [](auto& f) { f.SetHoraLacre(platform::EncodeTime(8, 30, 0, 0)); }, 45, 49, "08:30:00"},
        {"no seal time", [](auto&) {}, 45, 49, QString(8, u' ')},
        {"no copies", [](auto& f) { f.edVias->SetValue(0); }, 47, 99, "  "},
        {"typed consignee wins over DIVERSOS",
         [](auto& f) {
             // The typed name and both DIVERSOS flags are set together, so the result shows which
             // of them has priority.
             f.edit_consignatario->setText("CONSIGNATARIO DIGITADO");
             f.DiversosVerificado = true;
             f.ImprimeDiversos = true;
         },
         39, 106, "CONSIGNATARIO DIGITADO"},
        {"DIVERSOS destination",
         [](auto& f) {
             // The expected text is padded to 14 cells, the length of the default destination "SAO
             // PAULO - SP", so a remainder of it behind the word would be noticed.
             f.DiversosVerificado = true;
             f.ImprimeDiversos = true;
         },
         43, 106, "DIVERSOS      "},
        {"typed registration", [](auto& f) { f.EdtSIF->setText("4321"); }, 41, 49, "SIF - 4321"},
        {"blank typed registration", [](auto& f) { f.EdtSIF->setText("   "); }, 41, 49, "SIF - 1234"},
        {"typed sender, trimmed test, as typed", [](auto& f) { f.edit_remetente->setText(" REM "); }, 37, 106,
         " REM  "},
        {"blank typed shipper", [](auto& f) { f.edit_embarcador->setText("  "); }, 41, 106, Demo},
        {"transfer split even empty",
         [](auto& f) {
             // With the split on, the origin comes from the transfer fields even when they are
             // empty. The registration of the default rows must not fill the gap, hence ten blank
             // cells.
             f.CheckBox2->setChecked(true);
             f.edtRemetente->setText("REM TRANSF");
         },
         41, 49, QString(10, u' ')},
        {"transfer split sender",
         [](auto& f) {
             f.CheckBox2->setChecked(true);
             f.edtRemetente->setText("REM TRANSF");
         },
         37, 106, "REM TRANSF"},
        {"typed issue date", [](auto& f) { f.SetDataEmissao(platform::EncodeDate(2026, 12, 24)); }, 50, 101,
         "24"},
        {"typed issue date month", [](auto& f) { f.SetDataEmissao(platform::EncodeDate(2026, 12, 24)); }, 50,
         115, "Dezembro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InspectionHost host;
        PrepareHost(host);
        // The form is changed before the print, because the export reads it while it runs.
        c.set(host.form());
        PrintOn(host, &ex_impressao_certificado_sanitario_zentor, 1, Rows(1));
        EXPECT_EQ(host.page(1).Text(c.line, c.column, static_cast<int>(c.text.size())), c.text);
    }
}

TEST_F(Zentor, EveryTextInStyle64ThroughRDprint1AndNoSavedPrintState) {
    // Both values differ from what this print would produce, so an export that saved its consignee
    // or total weight on the form would overwrite them.
    host.form().ConsignatarioSalvo = "ANTES";
    host.form().TotalPesoSalvo = 7;
    print(1, Rows(2));
    const auto calls = host.placed();
    // Without a placed text the loop below would pass without checking anything.
    ASSERT_FALSE(calls.empty());
    for (const auto& call : calls) {
        EXPECT_EQ(call.component, "RDprint1");
        EXPECT_EQ(call.style, 64) << call.line << "," << call.column;
        EXPECT_EQ(call.colour, platform::CorPadrao);
    }
    EXPECT_EQ(host.form().ConsignatarioSalvo, "ANTES");
    EXPECT_EQ(host.form().TotalPesoSalvo, 7.0);
    EXPECT_TRUE(host.form().DiversosVerificado); // VerificaDiversos ran after the items
    // The export reads the dataset to its end and leaves it there; a caller that needs a row
    // afterwards has to move to it.
    EXPECT_EQ(host.form().Q_Relatorio.Eof(), true);
}

// On the design-time 136 columns the component refuses the year (reported through its error
// event) and prints every other field.
TEST(ZentorColumns, DesignTimeWidthRefusesTheYearAndSaysSo) {
    // PrepareHost is left out on purpose of the case: the component keeps its 136 columns.
    InspectionHost host;
    host.openPrintParameters(1);
    QStringList errors;
    host.form().RDprint1->OnErro = [&](const QString& message) { errors.append(message); };
    PrintOn(host, &ex_impressao_certificado_sanitario_zentor, 1, Rows(1));
    // Exactly one message: the year at column 150 is the one field that starts beyond column 136.
    // The month at column 115 still fits.
    EXPECT_EQ(errors, QStringList{QString::fromUtf8("Erro #09 - (POSIÇÃO INVÁLIDA) Linha 50, Coluna 150")});
    EXPECT_EQ(host.page(1).Text(50, 115, 5), "Marco");
    EXPECT_EQ(host.page(1).Text(50, 146, 8).trimmed(), "");
}

// What the members print differently from the template, beyond their geometry and positions.
TEST(ZentorMembers, IssueDateWhenNoneIsTyped) {
    const struct {
        const char* member;
        const char* day; // 2026-03-01 in the rows, today 2026-03-05
        int line;
        int column;
        const char* year;
        int yearColumn;
    } cases[] = {
        {"Zentor", "01", 50, 101, "2026", 150},        {"Zentor_Palvine", "05", 47, 101, "2026", 150},
        {"ZentorOstrevo", "05", 50, 101, "2026", 150}, {"Zentor_Cordeval", "05", 53, 101, "26", 150},
        {"Brennik", "01", 49, 96, "2026", 146},        {"Salvane", "01", 53, 101, "2026", 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        InspectionHost host;
        PrepareHost(host);
        // No date is typed, so the day comes from the rows for the template, Brennik and Salvane,
        // and from today's date for Palvine, ZentorOstrevo and Zentor_Cordeval.
        PrintOn(host, Named(c.member).print, 1, Rows(1));
        EXPECT_EQ(host.page(1).Text(c.line, c.column, 2), c.day);
        // Read to the end of the line, which separates Zentor_Cordeval's "26" from the four-digit
        // year of the others.
        EXPECT_EQ(host.page(1).Line(c.line).mid(c.yearColumn - 1), c.year);
    }
}

TEST(ZentorMembers, CordevalCutsTheConsigneeAndMovesFieldsOfSomeBlocks) {
    const QString forty = "CONSIGNATARIO COM QUARENTA CARACTERES XY";
    // The cut is at 36 characters, so the name must be longer for the cut to show. Counted here
    // because a change to the literal could shorten it unnoticed.
    ASSERT_EQ(forty.size(), 40);
    const struct {
        const char* name;
        int flag;
        bool typed;
        bool diversos;
        // Column 115 applies in the inedible closing block when the name comes from the row or is
        // DIVERSOS. A typed consignee stays at column 112 there too.
        int column; // of the consignee in the closing block
        QString text;
    } cases[] = {
        {"typed, edible", 1, true, false, 112, forty.left(36)},
        {"saved, edible", 1, false, false, 112, forty.left(36)},
        {"typed, inedible", 0, true, false, 112, forty.left(36)},
        {"saved, inedible closing block", 0, false, false, 115, forty.left(36)},
        {"DIVERSOS, inedible closing block", 0, false, true, 115, "DIVERSOS"},
        {"DIVERSOS, edible", 1, false, true, 112, "DIVERSOS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InspectionHost host;
        PrepareHost(host);
        Header header;
        // The typed name goes to the form and the saved one into the report row, two sources that
        // must be cut alike.
        if (c.typed)
            host.form().edit_consignatario->setText(forty);
        else
            header.consignatario = forty;
        host.form().DiversosVerificado = c.diversos;
        host.form().ImprimeDiversos = c.diversos;
        PrintOn(host, &ex_impressao_certificado_sanitario_zentor_cordeval, c.flag, Rows(1, header));
        // Reading to the end of the line makes a 37th character fail the comparison.
        EXPECT_EQ(host.page(1).Line(42).mid(c.column - 1), c.text);
    }
}

TEST(ZentorMembers, CordevalSealTimeOrItsMark) {
    InspectionHost host;
    PrepareHost(host);
    // A time on the form replaces the "XXXXXX" this member prints when there is none.
    host.form().SetHoraLacre(platform::EncodeTime(14, 5, 0, 0));
    PrintOn(host, &ex_impressao_certificado_sanitario_zentor_cordeval, 1, Rows(1));
    EXPECT_EQ(host.page(1).Text(48, 49, 8), "14:05:00");
}

TEST(ZentorMembers, BrennikFixedShipperOfTheInedibleLayout) {
    const struct {
        const char* name;
        int flag;
        // An empty QVariant stands for a row without a company code; it is treated like a code
        // that has no fixed shipper.
        QVariant company;
        bool transfer;
        int line;
        QString text;
    } cases[] = {
        {"code 2, inedible", 0, 2, false, 40, "FRIGORIFICO ZENTOR S/A"},
        {"code 6, inedible", 0, 6, false, 40, "IND. COM. ALIM. TERVASA LTDA"},
        {"code 5, inedible: the typed shipper", 0, 5, false, 40, "EMBARCADOR DIGITADO"},
        {"empty code, inedible", 0, QVariant(), false, 40, "EMBARCADOR DIGITADO"},
        {"code 2, edible: the template's rule", 1, 2, false, 41, "EMBARCADOR DIGITADO"},
        {"code 2, transfer split", 0, 2, true, 40, "EMB TRANSF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InspectionHost host;
        PrepareHost(host);
        // The typed shipper and the transfer shipper are filled in each case, so the printed text
        // tells which rule won: the transfer split first, then the fixed text of codes 2 and 6 in
        // the inedible layout, then the typed one.
        host.form().edit_embarcador->setText("EMBARCADOR DIGITADO");
        host.form().CheckBox2->setChecked(c.transfer);
        host.form().edtEmbarcador->setText("EMB TRANSF");
        QList<QVariantList> rows = Rows(1);
        // Field 13 of a report row is the company code.
        rows[0][13] = c.company;
        PrintOn(host, &ex_impressao_certificado_sanitario_brennik, c.flag, rows);
        EXPECT_EQ(host.page(1).Line(c.line).mid(109), c.text);
    }
}

// Brennik and Salvane: the date of the place-and-date line by the company's print parameter.
TEST(ZentorMembers, PlaceAndDateByTheCompanysPrintParameter) {
    const struct {
        const char* member;
        int flag;
        // For Brennik 1 prints the typed date, while 0 and an empty value print today's. Salvane
        // follows it in the edible page-break block alone; its closing block and its inedible
        // layout print the typed date.
        QVariant parameter;
        // 20 rows fill two pages in both Salvane layouts (16 + 4 edible, 11 + 9 inedible), so
        // there is a page-break block to compare with the closing one.
        int rows;
        const char* pageOneDay; // of the page-break block (empty: one page only)
        const char* lastDay;    // of the closing block
        int line;
        int column;
    } cases[] = {
        {"Brennik", 1, 1, 1, "", "24", 49, 96},           {"Brennik", 1, 0, 1, "", "05", 49, 96},
        {"Brennik", 0, QVariant(), 1, "", "05", 49, 105}, {"Salvane", 1, 0, 20, "05", "24", 53, 101},
        {"Salvane", 1, 1, 20, "24", "24", 53, 101},       {"Salvane", 0, 0, 20, "24", "24", 53, 86},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.parameter.toString().toStdString());
        InspectionHost host;
        host.form().RDprint1->TamanhoQteColunas = 160;
        // Opened here with the value of the case instead of through PrepareHost, which always
        // opens it with 1.
        host.openPrintParameters(c.parameter);
        // The 24th differs from today's 5th, so the printed day alone tells which date was used.
        host.form().SetDataEmissao(platform::EncodeDate(2026, 12, 24));
        PrintOn(host, Named(c.member).print, c.flag, Rows(c.rows));
        const int pages = host.report().Pagina();
        // An empty text marks a print of one page, which has no page-break block to check.
        if (*c.pageOneDay) {
            EXPECT_EQ(host.page(1).Text(c.line, c.column, 2), c.pageOneDay);
        }
        EXPECT_EQ(host.page(pages).Text(c.line, c.column, 2), c.lastDay);
    }
}

// Brennik and Salvane join the memo as typed: its line break prints as blanks between the memo
// and the row's observation.
TEST(ZentorMembers, MemoJoinedAsTyped) {
    const struct {
        const char* member;
        const char* observation;
        int line;
        int column;
        QString text;
    } cases[] = {
        {"Brennik", "XYZ", 33, 12, "ABC   XYZ"},
        {"Brennik", "", 33, 12, "ABC"},
        {"Salvane", "XYZ", 35, 8, "ABC   XYZ"},
        {"Zentor", "XYZ", 33, 8, "ABC XYZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.observation);
        InspectionHost host;
        PrepareHost(host);
        // The final line break is the point: the template trims it and joins with one blank, while
        // Brennik and Salvane turn it into two blanks and add the joining one, three in all.
        host.form().Memo1->setPlainText("ABC\n");
        Header header;
        header.observacaoCertificado = c.observation;
        PrintOn(host, Named(c.member).print, 1, Rows(1, header));
        EXPECT_EQ(host.page(1).Line(c.line).mid(c.column - 1), c.text);
    }
}

TEST(ZentorMembers, SalvaneSenderOriginAndPageSize) {
    InspectionHost host;
    // The column count is not set here, so the 155 checked below can only come from the export
    // itself.
    host.openPrintParameters(1);
    // Typed to be ignored: this member prints the row's registration, as the row's sender below
    // gives way to the fixed one.
    host.form().EdtSIF->setText("4321");
    Header header;
    header.remetente = "REMETENTE DA LINHA";
    PrintOn(host, &ex_impressao_certificado_sanitario_salvane, 0, Rows(1, header));
    const platform::TRDprint& rd = *host.form().RDprint1;
    EXPECT_EQ(rd.TamanhoQteLinhas, 57);
    EXPECT_EQ(rd.TamanhoQteColunas, 155);
    EXPECT_EQ(rd.TamanhoQteLPP, platform::TamanhoLPP::Oito);
    EXPECT_EQ(rd.FonteTamanhoPadrao, platform::FonteTamanho::S20cpp);
    EXPECT_EQ(host.page(1).Line(39).mid(105), "FRIGORIFICO SALVANE LTDA");
    EXPECT_EQ(host.page(1).Text(43, 49, 10), "SIF - 1234");
    EXPECT_EQ(host.page(1).Line(53).mid(139), "2026"); // column 140 fits the page it set
}

// Salvane's inedible degrees share line 39 with the loading point and the sender, on every
// page; the totals line 36 holds only invoices, series and totals. The sender prints after the
// degrees and over them where it reaches column 120; with the transfer split and nothing typed
// the loading point and the sender are empty and the degrees stand alone.
TEST(ZentorMembers, SalvaneInedibleDegreesOnTheSenderLine) {
    struct Case {
        const char* name;
        bool split;
        const char* loading;
        const char* sender;
    };
    const Case cases[] = {
        {"fixed sender", false, "CHAPECO - SC", "FRIGORIFICO SALVANE LTDA"},
        {"split, nothing typed", true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InspectionHost host;
        host.openPrintParameters(1);
        // A value other than 0, since degrees of 0 would print nothing and leave no conflict on
        // the line.
        host.form().edGrau1->setText("3");
        host.form().CheckBox2->setChecked(c.split);
        // 12 rows are one more than the 11 item lines, so both the page-break block and the
        // closing block are checked.
        PrintOn(host, &ex_impressao_certificado_sanitario_salvane, 0, Rows(12));
        ASSERT_EQ(host.report().Pagina(), 2);
        ExpectedPage line39;
        // Added in the export's order, so later texts cover earlier ones. The fixed sender has 24
        // characters and fills columns 106 to 129, which hides "3 GRAUS" in columns 120 to 126
        // completely.
        line39.at(39, 120, "3 GRAUS").at(39, 37, c.loading).at(39, 106, c.sender);
        for (int number : {1, 2}) {
            SCOPED_TRACE(number);
            EXPECT_EQ(host.page(number).Line(39), line39.grid().Line(39));
            // The quantity ends at column 109, so the cells from 110 on would hold the degrees if
            // they were printed with the totals.
            EXPECT_EQ(host.page(number).Text(36, 110, 20).trimmed(), QString());
        }
    }
}

TEST(ZentorMembers, SalvaneLeavesTheComponentAsItWasWhenThereAreNoProducts) {
    InspectionHost host;
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrOk);
    host.selectOrders({1001});
    host.log().scriptRows(QStringLiteral("NVL(PROD.COMESTIVEL,0)"), {QStringLiteral("COMESTIVEL")}, {});
    host.openReportRows(Rows(1), InspectionHost::reportColumns());
    host.openPrint();
    EXPECT_THROW(ex_impressao_certificado_sanitario_salvane(&host.formVariable()), platform::EAbort);
    // The design-time size of 44 lines and 136 columns. The export sets 57 and 155 once the
    // product check has passed, so a refused print leaves the shared component alone.
    EXPECT_EQ(host.form().RDprint1->TamanhoQteLinhas, 44);
    EXPECT_EQ(host.form().RDprint1->TamanhoQteColunas, 136);
}

// Salvane inedible: rows directly followed by the observation, printed once.
TEST(ZentorMembers, SalvaneInedibleObservationBelowNineRows) {
    InspectionHost host;
    host.openPrintParameters(1);
    Header header;
    // 200 characters need two lines, 120 and 80. The 11 item lines minus 2 leave room for exactly
    // the nine rows, so nothing is voided and no second page starts.
    header.observacaoCertificado = QString(200, u'S');
    PrintOn(host, &ex_impressao_certificado_sanitario_salvane, 0, Rows(9, header));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 9; ++i)
        ItemLine(page, SalvaneInedible, 23 + i, i);
    page.at(33, 8, QString(120, u'S')).at(34, 8, QString(80, u'S'));
    Block(page, Named("Salvane"), false, Where::Closing, 9);
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// Each export of the family reached by its name, as the host binds it, with a filled form.
TEST(ZentorExports, EachExportByNamePrintsOnTheFilledForm) {
    const char* const names[] = {"ex_impressao_certificado_sanitario_zentor",
                                 "ex_impressao_certificado_sanitario_zentor_palvine",
                                 "ex_impressao_certificado_sanitario_zentor_cordeval",
                                 "ex_ImpressaoCertificadoSanitarioZentorOstrevo",
                                 "ex_impressao_certificado_sanitario_brennik",
                                 "ex_impressao_certificado_sanitario_salvane"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // The lookup is by the plain symbol name, so each export needs C linkage and must be
        // visible to the dynamic linker. A renamed export still compiles elsewhere but is caught
        // here.
        auto print = reinterpret_cast<Export>(dlsym(RTLD_DEFAULT, name));
        // Checked before the call, because a missing symbol gives a null pointer.
        ASSERT_NE(print, nullptr);
        InspectionHost host;
        PrepareHost(host);
        plant::TF_CertificadoInspecao& form = host.form();
        form.edit_notas->setText("900");
        form.edGrau1->setText("-18");
        form.edit_consignatario->setText("CONSIGNATARIO DIGITADO");
        form.edit_destino->setText("DESTINO DIGITADO");
        form.SetHoraLacre(platform::EncodeTime(9, 45, 0, 0));
        form.SetDataEmissao(platform::EncodeDate(2026, 3, 4));
        form.Memo1->setPlainText("OBSERVACAO DO CORPO");
        PrintOn(host, print, 1, Rows(2));
        ASSERT_EQ(host.report().Pagina(), 1);
        // The page is searched as one text, so this checks that the typed values are printed and
        // not where; the positions are covered by the tests above.
        const QString text = host.page(1).Lines().join(u'\n');
        for (const char* printed : {"900", "-18 GRAUS", "CONSIGNATARIO DIGITADO", "DESTINO DIGITADO",
                                    "09:45:00", "04", "OBSERVACAO DO CORPO", "PRODUTO 002"})
            EXPECT_TRUE(text.contains(QLatin1String(printed))) << printed;
        EXPECT_EQ(host.log().matching("LOTE_ENTRADA").size(), 2u);
    }
}

TEST_F(Zentor, EmptyReportStampsNothingAndVoidsItsOnePage) {
    // The flag still answers the product check, so an empty report is printed on the edible layout
    // and not refused.
    print(1, {});
    EXPECT_TRUE(host.log().matching("LOTE_ENTRADA").empty());
    ASSERT_EQ(host.report().Pagina(), 1);
    // With neither items nor an observation, all 18 item lines from 16 to 33 are voided.
    for (int line = 16; line <= 33; ++line)
        EXPECT_EQ(host.page(1).Text(line, 8, 120), QString(120, u'x')) << line;
    // The block is still printed, with totals of zero in the usual 15 cells.
    EXPECT_EQ(host.page(1).Text(35, 80, 15), Right("0,000", 15));
}
