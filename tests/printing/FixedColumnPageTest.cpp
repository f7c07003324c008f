// The page engine's own switches, the ones the layouts choose per family or member: where
// "CONTINUA..." goes at a page break, the component a text goes through, the typed header values,
// shifted item columns and quantity widths, the filler and a page that never breaks.
#include "printing/FixedColumnPage.h"

#include "InspectionHost.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace printingtest;
using plant::FixedColumnPage;
using platform::TextReportCall;

namespace {

// A placed text: component, page, line, column, text.
struct Placed {
    QString component;
    int page;
    int line;
    int column;
    QString text;
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* os) {
    *os << p.component.toStdString() << " p" << p.page << " " << p.line << "," << p.column << " \""
        << p.text.toStdString() << '"';
}

QList<ItemRow> Items(int count) {
    QList<ItemRow> items;
    for (int i = 1; i <= count; ++i)
        items.append({QStringLiteral("ITEM %1").arg(i), 10.0 * i, 1.0 * i, QStringLiteral("CAIXA")});
    return items;
}

struct Engine : ::testing::Test {
    InspectionHost host;

    void open(int items, const Header& header = {}) {
        host.openReport(Items(items), header);
        host.openPrint();
    }
    // The texts placed, but for the item columns other than the description.
    std::vector<Placed> placed(const QStringList& texts) const {
        std::vector<Placed> result;
        for (const TextReportCall& call : host.placed())
            if (texts.isEmpty() || texts.contains(call.text) || call.text.startsWith(QStringLiteral("ITEM ")))
                result.push_back({call.component, call.page, call.line, call.column, call.text});
        return result;
    }
};

// The page break of a layout: its block printer (here one line at the current line, which it
// leaves one line down, as the relative blocks do), then "CONTINUA..." where the layout says.
struct ContinuaCase {
    FixedColumnPage::LinhaContinua where;
    int line; // 0: not printed
};

class PageBreak : public Engine, public ::testing::WithParamInterface<ContinuaCase> {};

TEST_P(PageBreak, BlockThenContinuaWhereTheLayoutSaysThenTheNextPage) {
    open(3);
    FixedColumnPage p(host.formVariable());
    p.SetGeometry({10, 2, 0, 0});
    p.ColunaContinua = 70;
    p.PosicaoContinua = GetParam().where;
    p.BlocoPagina = [&p] {
        p.Print(p.Linha, 5, QStringLiteral("BLOCO"));
        ++p.Linha;
    };
    p.PrimeiraLinhaRelatorio();
    p.PrintItems([&p] {
        p.ImprimeItem({5, 20, 40, 55, 9});
        p.UltimaLinhaItem = p.Linha;
    });

    std::vector<Placed> expected = {
        {"RDprint1", 1, 10, 5, "ITEM 1"},
        {"RDprint1", 1, 11, 5, "ITEM 2"},
        {"RDprint1", 1, 12, 5, "BLOCO"},
    };
    if (GetParam().line != 0)
        expected.push_back({"RDprint1", 1, GetParam().line, 70, "CONTINUA..."});
    expected.push_back({"RDprint1", 2, 10, 5, "ITEM 3"});
    EXPECT_EQ(placed({"BLOCO", "CONTINUA..."}), expected);
    // The totals start again on the new page and are saved into the form after each item.
    EXPECT_EQ(p.PesoPagina, 30.0);
    EXPECT_EQ(p.QuantidadePagina, 3.0);
    EXPECT_EQ(host.form().TotalPesoSalvo, 30.0);
    EXPECT_EQ(p.Linha, 11);
}

INSTANTIATE_TEST_SUITE_P(Engine, PageBreak,
                         ::testing::Values(ContinuaCase{FixedColumnPage::LinhaContinua::Nenhuma, 0},
                                           ContinuaCase{FixedColumnPage::LinhaContinua::Atual, 13},
                                           ContinuaCase{FixedColumnPage::LinhaContinua::UltimaLinhaItem, 11},
                                           // the block left Linha on 13; the item lines end on 11
                                           ContinuaCase{FixedColumnPage::LinhaContinua::FimDaPagina, 12}));

// A layout printing through the second component sends a text through the first: both land on
// the page the open report is at.
TEST_F(Engine, TextsThroughEitherComponentLandOnTheCurrentPage) {
    open(2);
    FixedColumnPage p(host.formVariable(), &plant::TF_CertificadoInspecao::RDprint2);
    p.SetGeometry({10, 1, 0, 0});
    p.BlocoPagina = [&p] {
        p.Print(&plant::TF_CertificadoInspecao::RDprint1, 30, 5, QStringLiteral("BLOCO"));
    };
    p.PrimeiraLinhaRelatorio();
    p.PrintItems([&p] { p.ImprimeItem({5, 20, 40, 55, 9}); });
    p.BlocoPagina();

    const std::vector<Placed> expected = {
        {"RDprint2", 1, 10, 5, "ITEM 1"},
        {"RDprint1", 1, 30, 5, "BLOCO"},
        {"RDprint2", 2, 10, 5, "ITEM 2"},
        {"RDprint1", 2, 30, 5, "BLOCO"},
    };
    EXPECT_EQ(placed({"BLOCO"}), expected);
}

// Header values: a typed text replaces the column unless it is blank; some layouts keep it as
// typed, others trimmed.
TEST_F(Engine, TypedHeaderValues) {
    Header header;
    header.remetente = QStringLiteral("REMETENTE DA CARGA");
    open(1, header);
    FixedColumnPage p(host.formVariable());
    p.PrimeiraLinhaRelatorio();
    struct Case {
        QString typed;
        FixedColumnPage::Typed rule;
        QString expected;
    };
    const Case cases[] = {
        {"", FixedColumnPage::Typed::AsTyped, "REMETENTE DA CARGA"},
        {"   ", FixedColumnPage::Typed::AsTyped, "REMETENTE DA CARGA"},
        {"   ", FixedColumnPage::Typed::Trimmed, "REMETENTE DA CARGA"},
        {" OUTRO ", FixedColumnPage::Typed::AsTyped, " OUTRO "},
        {" OUTRO ", FixedColumnPage::Typed::Trimmed, "OUTRO"},
    };
    for (const Case& c : cases) {
        host.form().edit_remetente->setText(c.typed);
        EXPECT_EQ(p.TypedOrColumn(host.form().edit_remetente, QStringLiteral("REMETENTE"), c.rule),
                  c.expected)
            << "typed \"" << c.typed.toStdString() << '"';
    }
}

// The issue date: the typed date when one is given, else today (2026-03-05) without the time.
TEST_F(Engine, IssueDateTypedOrToday) {
    open(1);
    FixedColumnPage p(host.formVariable());
    host.form().SetDataEmissao(0);
    EXPECT_EQ(p.IssueDate(), platform::EncodeDate(2026, 3, 5));
    host.form().SetDataEmissao(platform::EncodeDate(2026, 2, 27));
    EXPECT_EQ(p.IssueDate(), platform::EncodeDate(2026, 2, 27));
}

// Item columns: the description at its column, the other three shifted by DeslocamentoItem, all
// after ColunaBase; the quantity right-aligned to the layout's width. A page that never breaks
// takes every line; the filler of another layout's character stops at the page's last item line.
TEST_F(Engine, ShiftedColumnsQuantityWidthFillerAndAPageThatNeverBreaks) {
    open(3);
    FixedColumnPage p(host.formVariable());
    p.SetGeometry({10, 0, -5, -4});
    p.PrimeiraLinhaRelatorio();
    p.PrintItems([&p] { p.ImprimeItem({12, 98, 118, 135, 12}); });
    EXPECT_EQ(p.Linha, 13);
    EXPECT_EQ(host.report().Paginas().size(), 1u);

    const platform::TextPage& page = host.page(1);
    EXPECT_EQ(page.Text(12, 7, 6), "ITEM 3");
    EXPECT_EQ(page.Text(12, 89, 15), "         30,000");
    EXPECT_EQ(page.Text(12, 109, 12), "        3,00");
    EXPECT_EQ(page.Text(12, 126, 5), "CAIXA");

    p.LinhasPorPagina = 5;
    p.CompletaPagina(4, 12, u'x');
    EXPECT_EQ(p.Linha, 15);
    EXPECT_EQ(page.Text(13, 7, 4), "xxxx");
    EXPECT_EQ(page.Text(14, 7, 4), "xxxx");
    EXPECT_EQ(page.Text(15, 7, 4), "    ");
    p.CompletaPagina(4, 12, u'x'); // a full page takes no filler
    EXPECT_EQ(p.Linha, 15);
}

// The page-full test: exact, or at its line and any later one, for items that take two lines
// and can step over the exact line.
TEST(PageFullRule, ExactOrAtOrPastTheLastItemLine) {
    using Rule = FixedColumnPage::PageFull;
    const struct {
        Rule rule;
        int linha;
        bool cheia;
    } cases[] = {
        {Rule::Exact, 36, false},    {Rule::Exact, 37, true},    {Rule::Exact, 38, false},
        {Rule::AtOrPast, 36, false}, {Rule::AtOrPast, 37, true}, {Rule::AtOrPast, 38, true},
    };
    for (const auto& c : cases) {
        InspectionHost host;
        FixedColumnPage p(host.formVariable());
        p.SetGeometry({15, 22, -5, 0});
        p.RegraPaginaCheia = c.rule;
        p.Linha = c.linha;
        EXPECT_EQ(p.PaginaCheia(), c.cheia) << static_cast<int>(c.rule) << " " << c.linha;
    }
    InspectionHost host;
    FixedColumnPage never(host.formVariable());
    never.SetGeometry({15, 0, 0, 0});
    never.RegraPaginaCheia = Rule::AtOrPast;
    never.Linha = 90;
    EXPECT_FALSE(never.PaginaCheia());
}

} // namespace
