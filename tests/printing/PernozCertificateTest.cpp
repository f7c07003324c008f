// The Pernoz sanitary certificate and the inspection form's block for it, in both layouts of the
// billing calculation, page by page against the positions of the layout's tables.
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "platform/base/DateTime.h"
#include "platform/ui/NumEdit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace printingtest;
using platform::TextReportCall;

namespace {

const QString Consignee = QStringLiteral("SUPERMERCADO BOA COMPRA LTDA");
const QString Company = QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA");

// Plays the host of a Pernoz print: the billing calculation, the company's print parameter, the
// registrations, the host's totals and previous consignee, a page wide enough for the layout.
struct Pernoz {
    InspectionHost host;
    bool metodoC = false;

    void print(const QList<ItemRow>& items, int imprimeDados = 0, const Header& header = {}) {
        host.setCalculoFaturamento(metodoC ? "METODO_C" : "METODO_A");
        host.selectOrders({1001});
        host.scriptStamping();
        host.openPrintParameters(imprimeDados);
        host.openSif({"1234"});
        host.form().TotalPeso = 12345.5;
        host.form().TotalQuantidade = 120;
        host.form().ConsignatarioAnterior = Consignee;
        host.openReport(items, header);
        host.openPrint(153);
        ex_impressao_certificado_sanitario_pernoz(&host.formVariable());
    }
};

// Item columns before the column base: 20, 98, 117 (width 12), 137; base -10 under METODO_C.
void Item(ExpectedPage& page, int base, int line, const QString& descricao) {
    page.at(line, 20 + base, descricao)
        .at(line, 98 + base, RightAligned("1.234,500", 15))
        .at(line, 117 + base, RightAligned("12,00", 12))
        .at(line, 137 + base, "CAIXA");
}

// The block outside METODO_C with the company's own data off: the host's totals, the list of
// registrations from column 52, the town and the date of issue of the report (2026-03-01).
void Block(ExpectedPage& page) {
    page.at(23, 77, RightAligned("12.345,500", 15))
        .at(23, 97, RightAligned("120,00", 10))
        .at(23, 30, "45870 a 45871")
        .at(23, 60, "1")
        .at(23, 113, "0 GRAUS")
        .at(27, 33, "FRIGODEMO")
        .at(27, 103, Consignee)
        .at(28, 52, " 1234")
        .at(29, 35, "RODOVIARIO - ABC1D23")
        .at(29, 96, "SAO PAULO - SP")
        .at(30, 100, "778899")
        .at(31, 87, "03")
        .at(34, 55, "CHAPECO - SC")
        .at(34, 94, "01")
        .at(34, 106, "Marco")
        .at(34, 135, "2026");
}

// Ten items and an observation: all items on page 1, the end mark beside the last one, the page
// break's "CONTINUA..." at the same place, printed over it; the observation starts page 2 on
// line 12 without a separator line.
TEST(PernozCertificate, TenItemsThenTheObservationOnTheNextPage) {
    Pernoz t;
    t.host.form().Memo1->setPlainText("MANTER CONGELADO");
    t.print(NumberedItems(10));
    ASSERT_EQ(t.host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 10; ++i)
        Item(first, 0, 11 + i, ProductName(i));
    first.at(21, 140, "FINALIZADO   ");
    Block(first);
    first.at(21, 140, "CONTINUA...");
    EXPECT_TRUE(SamePage(t.host.page(1), first));

    ExpectedPage second;
    second.at(12, 15, "MANTER CONGELADO");
    Block(second);
    EXPECT_TRUE(SamePage(t.host.page(2), second));
}

TEST(PernozCertificate, EndMarkAndSecondPageByItemsAndObservation) {
    const struct {
        int items;
        QString memo;
        int pages;
        bool finalizado;
        int separatorLine; // 0: none on the last item page
    } cases[] = {
        {10, "", 1, true, 0},     // a full page and no observation: the block follows on it
        {10, " \n ", 2, true, 0}, // blank lines: the break runs, page 2 holds only its block
        {9, "", 1, false, 21},    // a page not full: the separator on line 21
        {20, "OBS", 3, true, 0},
    };
    for (const auto& c : cases) {
        Pernoz t;
        t.host.form().Memo1->setPlainText(c.memo);
        t.print(NumberedItems(c.items));
        ASSERT_EQ(t.host.report().Pagina(), c.pages) << c.items;
        const int lastItemPage = (c.items + 9) / 10;
        const platform::TextPage& page = t.host.page(lastItemPage);
        const int lastItemLine = 12 + (c.items - 1) % 10;
        // A page break after the last item prints "CONTINUA..." over the end mark.
        const QString mark = c.pages > lastItemPage ? QString("CONTINUA...  ")
                             : c.finalizado         ? QString("FINALIZADO   ")
                                                    : "XA" + QString(11, u' ');
        EXPECT_EQ(page.Text(lastItemLine, 140, 13), mark) << c.items;
        EXPECT_EQ(page.Text(lastItemLine + 1, 140, 11).trimmed(), "") << c.items;
        if (c.separatorLine != 0) {
            EXPECT_EQ(page.Text(c.separatorLine, 15, 90), QString(89, u'*') + " ") << c.items;
        }
        if (c.pages > lastItemPage) {
            for (int line = 13; line <= 21; ++line)
                EXPECT_EQ(t.host.page(c.pages).Line(line), "") << c.items << " " << line;
        }
    }
}

// Nine items and three observation lines: the separator fills the page; the break before the
// first observation line puts "CONTINUA..." beside the last item of that same page.
TEST(PernozCertificate, ObservationRunsOverThePage) {
    Pernoz t;
    const QString memo = QString(126, u'A') + QString(126, u'B') + "C";
    t.host.form().Memo1->setPlainText(memo);
    t.print(NumberedItems(9));
    ASSERT_EQ(t.host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 9; ++i)
        Item(first, 0, 11 + i, ProductName(i));
    first.at(21, 15, QString(89, u'*'));
    Block(first);
    first.at(20, 140, "CONTINUA...");
    EXPECT_TRUE(SamePage(t.host.page(1), first));

    ExpectedPage second;
    second.at(12, 15, QString(126, u'A')).at(13, 15, QString(126, u'B')).at(14, 15, "C");
    Block(second);
    EXPECT_TRUE(SamePage(t.host.page(2), second));
}

// Up to three lines of 126 characters, from the first character of the trimmed text to its last:
// one character prints; blanks in front push nothing out; after the 378th nothing prints.
TEST(PernozCertificate, ObservationLines) {
    const QString a(126, u'A'), b(126, u'B'), c(126, u'C');
    const struct {
        QString memo;
        QStringList lines; // from line 14 (item on 12, separator on 13)
    } cases[] = {
        {"X", {"X"}},
        {a + "Z", {a, "Z"}},
        {a + b + "Z", {a, b, "Z"}},
        {a + b + c + "Z", {a, b, c}},
        {"   " + QString(126, u'D'), {QString(126, u'D')}},
        {"ABC\nDEF", {"ABC  DEF"}}, // carriage return and line feed: two blanks
    };
    for (const auto& k : cases) {
        Pernoz t;
        t.host.form().Memo1->setPlainText(k.memo);
        t.print(NumberedItems(1));
        ASSERT_EQ(t.host.report().Pagina(), 1);
        const platform::TextPage& page = t.host.page(1);
        EXPECT_EQ(page.Text(13, 15, 89), QString(89, u'*'));
        for (int i = 0; i < 3; ++i) {
            const QString expected = i < k.lines.size() ? k.lines[i] : QString();
            EXPECT_EQ(page.Line(14 + i).mid(14), expected) << k.memo.size() << " line " << 14 + i;
        }
    }
}

// METODO_C: items ten columns further left, the block of that layout with the running totals of
// the page, "Totais", the fixed brand, the registrations after "S.I.F.", the order's certificate
// observation in two lines of 82 and the general observation in style 8.
TEST(PernozCertificate, MetodoCLayout) {
    Pernoz t;
    t.metodoC = true;
    t.host.form().edObsGeral->setText("GERAL");
    Header header;
    header.observacaoCertificado = QString(82, u'O') + "  RESTO";
    t.print(NumberedItems(9), 0, header);
    ASSERT_EQ(t.host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 9; ++i)
        Item(page, -10, 11 + i, ProductName(i));
    page.at(21, 5, QString(89, u'*'))
        .at(22, 80, "Totais")
        .at(22, 88, RightAligned("11.110,500", 15))
        .at(22, 107, RightAligned("108,00", 12))
        .at(23, 25, "45870 a 45871")
        .at(23, 75, "1")
        .at(23, 129, "0 GRAUS")
        .at(24, 5, "GERAL")
        .at(25, 28, "CHAPECO - SC")
        .at(25, 92, Company)
        .at(26, 27, "PERNOZ")
        .at(26, 96, Consignee)
        .at(27, 93, Company)
        .at(27, 52, "S.I.F.")
        .at(27, 58, " 1234")
        .at(28, 27, "RODOVIARIO - ABC1D23")
        .at(28, 88, "SAO PAULO - SP")
        .at(29, 74, QString(82, u'O'))
        .at(30, 74, "RESTO")
        .at(30, 20, "778899")
        .at(31, 93, "03")
        .at(33, 71, "CHAPECO - SC")
        .at(33, 109, "01")
        .at(33, 121, "Marco")
        .at(33, 150, "2026");
    EXPECT_TRUE(SamePage(t.host.page(1), page));
    EXPECT_EQ(t.host.form().TotalPeso, 11110.5);
    EXPECT_EQ(t.host.form().TotalQuantidade, 108.0);
}

TEST(PernozCertificate, MetodoCContinuaAndEndMarkAtColumn130) {
    Pernoz t;
    t.metodoC = true;
    t.host.form().Memo1->setPlainText("X");
    t.print(NumberedItems(10));
    ASSERT_EQ(t.host.report().Pagina(), 2);
    // The end mark, then the page break's mark over it on the last item's line.
    EXPECT_EQ(t.host.page(1).Text(21, 130, 13), "CONTINUA...  ");
    EXPECT_EQ(t.host.page(1).Text(22, 130, 11).trimmed(), "");
    EXPECT_EQ(t.host.page(1).Text(22, 88, 15), RightAligned("12.345,000", 15));
    EXPECT_EQ(t.host.page(2).Text(12, 5, 1), "X");
    // The last block prints the totals of its own page, which holds no item: not page 1's again.
    EXPECT_EQ(t.host.page(2).Text(22, 88, 15), RightAligned("0,000", 15));
}

// The company's own data (IMPRIME_DADOS_CERTIFICADO = 1) outside METODO_C: its town and name on
// line 26, its registration and name again on line 28 with the list of registrations after it
// (not over its last characters), "Rodoviário - " before the transport, a date line without town.
TEST(PernozCertificate, CompanyDataPage) {
    Pernoz t;
    t.print(NumberedItems(1), 1);
    ExpectedPage page;
    Item(page, 0, 12, ProductName(1));
    page.at(13, 15, QString(89, u'*'))
        .at(23, 77, RightAligned("12.345,500", 15))
        .at(23, 97, RightAligned("120,00", 10))
        .at(23, 30, "45870 a 45871")
        .at(23, 60, "1")
        .at(23, 113, "0 GRAUS")
        .at(26, 37, "CHAPECO - SC")
        .at(26, 103, Company)
        .at(27, 33, "FRIGODEMO")
        .at(27, 103, Consignee)
        .at(28, 47, "S.I.F. 1234 1234")
        .at(28, 103, Company)
        .at(29, 39, "Rodoviario - RODOVIARIO - ABC1D23")
        .at(29, 96, "SAO PAULO - SP")
        .at(30, 100, "778899")
        .at(31, 87, "03")
        .at(34, 94, "01")
        .at(34, 106, "Marco")
        .at(34, 135, "2026");
    EXPECT_TRUE(SamePage(t.host.page(1), page));
}

TEST(PernozCertificate, CompanyDataUnderMetodoC) {
    Pernoz t;
    t.metodoC = true;
    t.print(NumberedItems(1), 1);
    const platform::TextPage& page = t.host.page(1);
    EXPECT_EQ(page.Text(26, 37, 12), "CHAPECO - SC");
    EXPECT_EQ(page.Text(28, 47, 11), "S.I.F. 1234");
    EXPECT_EQ(page.Line(33).trimmed(), "");
    EXPECT_EQ(page.Text(34, 84, 2), "01");
    EXPECT_EQ(page.Text(34, 96, 5), "Marco");
    EXPECT_EQ(page.Text(34, 125, 4), "2026");
}

// The block's columns move with DeslocamentoColuna, the registrations five apart, and the form
// gets its shift back; the routine's own columns do not move. The typed date of issue wins.
TEST(PernozCertificate, BlockShiftRegistrationListAndTypedDate) {
    Pernoz t;
    t.metodoC = true;
    t.host.form().DeslocamentoColuna = 3;
    t.host.form().SetDataEmissao(platform::EncodeDate(2026, 2, 20));
    t.host.setCalculoFaturamento("METODO_C");
    t.host.selectOrders({1001});
    t.host.scriptStamping();
    t.host.openPrintParameters(0);
    t.host.openSif({"1234", "5678", "91"});
    t.host.openReport(NumberedItems(1));
    t.host.openPrint(160);
    ex_impressao_certificado_sanitario_pernoz(&t.host.formVariable());
    const platform::TextPage& page = t.host.page(1);
    EXPECT_EQ(page.Text(12, 10, 10), ProductName(1));
    EXPECT_EQ(page.Text(22, 83, 6), "Totais");
    EXPECT_EQ(page.Text(27, 55, 22), "S.I.F. 1234 5678 91   ");
    EXPECT_EQ(page.Text(33, 112, 2), "20");
    EXPECT_EQ(page.Text(33, 124, 9), "Fevereiro");
    EXPECT_EQ(t.host.form().DeslocamentoColuna, 3);
}

TEST(PernozCertificate, StampingStatementAndStyles) {
    Pernoz t;
    t.host.form().edObsGeral->setText("GERAL");
    t.host.form().SetHoraLacre(platform::EncodeTime(7, 45, 0, 0));
    t.print(NumberedItems(2));
    const auto stamps = t.host.log().matching("UPDATE VORKA_PCP.LOTE_ENTRADA");
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(stamps[0].text.split('\n').at(1), "FOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA");
    EXPECT_EQ(stamps[0].text.split('\n').size(), 20);
    EXPECT_EQ(stamps[0].value("TIPO_DOCUMENTO"), "C");
    EXPECT_EQ(stamps[0].value("NUMERO_DOCUMENTO"), "4711");
    EXPECT_EQ(t.host.log().commits(), 0);
    EXPECT_TRUE(t.host.log().matching("COMESTIVEL").empty());
    EXPECT_EQ(t.host.page(1).Text(30, 47, 8), "07:45:00");

    for (const TextReportCall& call : t.host.placed()) {
        quint16 style = 64;
        if (call.line == 14 && call.column == 15)
            style = 16; // the separator
        else if (call.line == 25 && call.column == 15)
            style = 8; // the general observation
        else if (call.line == 34)
            style = 16; // place and date
        EXPECT_EQ(call.style, style) << call.line << "," << call.column << " " << call.text.toStdString();
    }
}

TEST(PernozCertificate, EmptyReportStampsNothingAndPrintsTheBlock) {
    Pernoz t;
    t.print({});
    EXPECT_TRUE(t.host.log().matching("LOTE_ENTRADA").empty());
    ASSERT_EQ(t.host.report().Pagina(), 1);
    EXPECT_EQ(t.host.page(1).Line(12), "");
    EXPECT_EQ(t.host.page(1).Text(23, 77, 15), RightAligned("12.345,500", 15));
}

} // namespace
