// The three Zentor transit guides on the observation-reserve engine, each page layout checked on
// what differs from the Quintar layout: first item line and item lines a page, item columns,
// block positions, vehicle column, year column of the last block, SQL tag, observation width,
// issue date of today, page settings left alone.
#include "InspectionHost.h"
#include "library/PrintExports.h"

#include <QPlainTextEdit>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

QString Shown(const platform::TextPage& page, int line, int column, int length) {
    QString text = page.Text(line, column, length);
    text.replace(QChar(0), u' ');
    return text;
}

// The host as a Zentor site runs it: a page wide enough for the year at column 150, the print
// switch IMPRIME_DADOS_CERTIFICADO at 1, the products check answering the edible flag.
void Prepare(InspectionHost& host, int items, int edible) {
    host.openPrintParameters(1);
    host.selectOrders({1001});
    host.log().scriptRows(QStringLiteral("DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL"),
                          {QStringLiteral("COMESTIVEL")}, {{edible}});
    host.log().scriptRows(QStringLiteral("SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO"), {}, {});
    host.openReport(NumberedItems(items, 1000, 10));
    host.form().RDprint1->TamanhoQteColunas = 160;
    host.openPrint();
}

void Call(InspectionHost& host, const char* exportName) {
    auto* routine = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, exportName));
    ASSERT_NE(routine, nullptr) << exportName;
    routine(&host.formVariable());
}

struct Cell {
    int line, column;
};

struct MemberCase {
    const char* name;
    const char* exportName;
    int edible;
    int first, lines; // first item line, item lines a page
    int weight, quantity, package;
    int notesLine;
    Cell consignee;
    Cell vehicle;
    const char* vehicleText;
    int dateLine, monthColumn;
    const char* lastYear; // line dateLine from column 148 in the run's last block
    const char* tag;      // between SELECT and the rest of the products check's first line
};

// clang-format off
const MemberCase Members[] = {
    // name, export, edible, first, lines, weight, quantity, package, notes line, consignee, vehicle, vehicle text,
    // date line, month column, last year, tag
    {"Zentor inedible", "ex_impressao_guia_transito_zentor", 0, 17, 17, 80, 103, 122, 35, {39, 107}, {44, 36}, "ROD: ABC1D23/XYZ9K87", 50, 115, "  2026", ""},
    {"Zentor edible", "ex_impressao_guia_transito_zentor", 1, 17, 18, 80, 103, 122, 36, {40, 107}, {44, 37}, "ROD: ABC1D23/XYZ9K87", 51, 115, "2026  ", ""},
    {"Zentor_Palvine inedible", "ex_impressao_guia_transito_zentor_palvine", 0, 17, 12, 85, 106, 130, 29, {35, 107}, {39, 37}, "ROD: ABC1D23", 47, 117, "  2026", ""},
    {"Zentor_Palvine edible", "ex_impressao_guia_transito_zentor_palvine", 1, 17, 12, 85, 106, 130, 29, {35, 107}, {39, 34}, "ROD: ABC1D23", 47, 117, "2026  ", ""},
    {"ZentorOstrevo inedible", "ex_ImpressaoGuiaTransitoZentorOstrevo", 0, 16, 18, 80, 103, 122, 35, {39, 106}, {43, 36}, "ROD: ABC1D23/XYZ9K87", 50, 115, "  2026", "/*PRG# 8273*/ "},
    {"ZentorOstrevo edible", "ex_ImpressaoGuiaTransitoZentorOstrevo", 1, 16, 18, 80, 103, 122, 35, {39, 106}, {43, 36}, "ROD: ABC1D23/XYZ9K87", 50, 115, "2026  ", "/*PRG# 8273*/ "},
};
// clang-format on

} // namespace

// A page's worth of items and one more: the item area, the page break, the fill line of the
// last page, the block's positions on both pages and the year of the last block.
TEST(ZentorMembers, EachPageLayoutOnItsDifferences) {
    for (const MemberCase& m : Members) {
        SCOPED_TRACE(m.name);
        InspectionHost host;
        Prepare(host, m.lines + 1, m.edible);
        Call(host, m.exportName);
        ASSERT_EQ(host.report().Pagina(), 2);
        const platform::TextPage& first = host.page(1);
        const platform::TextPage& last = host.page(2);

        EXPECT_EQ(Shown(first, m.first, 8, 10), ProductName(1));
        EXPECT_EQ(Shown(first, m.first, m.weight, 15), RightAligned("1.000,000", 15));
        EXPECT_EQ(Shown(first, m.first, m.quantity, 10), RightAligned("10,00", 10));
        EXPECT_EQ(Shown(first, m.first, m.package, 5), "CAIXA");
        EXPECT_EQ(Shown(first, m.first + m.lines - 1, 8, 10), ProductName(m.lines));
        EXPECT_EQ(Shown(first, m.first - 1, 8, 10).trimmed(), "");
        EXPECT_EQ(Shown(last, m.first, 8, 10), ProductName(m.lines + 1));
        EXPECT_EQ(Shown(last, m.first + 1, 8, 121), QString(120, u'x') + u' ');

        EXPECT_EQ(Shown(first, m.notesLine, 30, 13), "45870 a 45871");
        EXPECT_EQ(Shown(first, m.notesLine, m.weight, 15),
                  RightAligned(QStringLiteral("%1.000,000").arg(m.lines), 15));
        EXPECT_EQ(Shown(last, m.notesLine, m.quantity, 10), RightAligned("10,00", 10));
        EXPECT_EQ(Shown(first, m.consignee.line, m.consignee.column, 28), "SUPERMERCADO BOA COMPRA LTDA");
        EXPECT_EQ(Shown(first, m.vehicle.line, m.vehicle.column, 21),
                  QString::fromLatin1(m.vehicleText).leftJustified(21));
        EXPECT_EQ(Shown(first, m.dateLine, 101, 2), "05");
        EXPECT_EQ(Shown(first, m.dateLine, m.monthColumn, 5), "Marco");
        EXPECT_EQ(Shown(first, m.dateLine, 148, 6), "  2026");
        EXPECT_EQ(Shown(last, m.dateLine, 148, 6), m.lastYear);

        const auto checks = host.log().matching("COMESTIVEL");
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_TRUE(checks[0].text.startsWith(
            QStringLiteral("SELECT %1DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL \n").arg(m.tag)));
        const auto stamps = host.log().matching("SET TIPO_DOCUMENTO");
        ASSERT_EQ(stamps.size(), 1u);
        EXPECT_TRUE(stamps[0].text.contains(
            QStringLiteral("\nFOR REG IN (SELECT %1LE.ID_LOTE_ENTRADA\n").arg(m.tag)));
        EXPECT_TRUE(
            stamps[0].text.contains(QStringLiteral("\n   UPDATE %1VORKA_PCP.LOTE_ENTRADA\n").arg(m.tag)));
        EXPECT_EQ(stamps[0].value("SEQUENCIAL_PRODUTO"), "101");
        EXPECT_EQ(host.form().RDprint1->TamanhoQteLinhas, 44);
        EXPECT_EQ(host.form().RDprint1->TamanhoQteColunas, 160);
    }
}

// Observation lines of 120 characters: 120 reserve one line, 121 two.
TEST(ZentorMembers, ObservationWidthOf120) {
    const struct {
        int length;
        int fillTo;
    } cases[] = {{120, 32}, {121, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        InspectionHost host;
        Prepare(host, 3, 0);
        const QString text = QString(c.length, u'O');
        host.form().Memo1->setPlainText(text);
        Call(host, "ex_impressao_guia_transito_zentor");
        ASSERT_EQ(host.report().Pagina(), 1);
        const platform::TextPage& printed = host.page(1);
        for (int line = 20; line <= c.fillTo; ++line)
            EXPECT_EQ(Shown(printed, line, 8, 121), QString(120, u'x') + u' ') << line;
        int line = c.fillTo + 1;
        for (int at = 0; at < c.length; at += 120, ++line)
            EXPECT_EQ(Shown(printed, line, 8, 121), text.mid(at, 120).leftJustified(121)) << line;
        EXPECT_EQ(line, 34);
    }
}
