// The MoskelNorte transit guide from the host's report rows through RDprint2: pages against the
// positions of its layout tables, the memo rewritten to 8 lines of observation and filler.
// Today is 2026-03-05.
#include "GuidePrint.h"
#include "InspectionHost.h"
#include "platform/report/RDprint.h"
#include "printing/guides/U_Impressao_Guia_Transito_MoskelNorte.h"
#include "support/ScriptedModals.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

void Print(InspectionHost& host, int count, const QString& memo) {
    Header header;
    header.estabelecimentoOrigem = QStringLiteral("FRIGODEMO CHAPECO");
    host.form().Memo1->setPlainText(memo);
    host.openReport(NumberedItems(count), header);
    host.openPrint(160);
    host.form().RDprint2->TamanhoQteColunas = 160;
    CallExport(host, "ex_impressao_guia_transito_moskelnorte");
}

void Items(ExpectedPage& page, int firstLine, int from, int to) {
    for (int i = from; i <= to; ++i) {
        const int line = firstLine + i - from;
        page.at(line, 9, ProductName(i))
            .at(line, 76, RightAligned("1.234,500", 15))
            .at(line, 97, RightAligned("12,00", 9))
            .at(line, 110, "CAIXA");
    }
}

// The block; Origin: the column of the origin establishment.
void Block(ExpectedPage& page, const QString& peso, const QString& quantidade, int origin) {
    page.at(24, 22, "45870 a 45871")
        .at(24, 52, "1")
        .at(24, 76, RightAligned(peso, 15))
        .at(24, 96, RightAligned(quantidade, 10))
        .at(24, 116, "0 GRAUS")
        .at(26, 86, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(27, 86, "SUPERMERCADO BOA COMPRA LTDA")
        .at(28, origin, "FRIGODEMO CHAPECO")
        .at(28, 86, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(29, 28, "RODOVIARIO - ABC1D23")
        .at(29, 86, "SAO PAULO - SP")
        .at(30, 30, "00:00:00")
        .at(30, 86, "778899 / S.I.F 1234")
        .at(31, 61, "03")
        .at(34, 78, "05")
        .at(34, 88, QString::fromUtf8("Março"))
        .at(34, 128, "26");
}

// Lines From..To of the page with their observation text region (column 9 on) cleared of
// everything but the block and items, for a page compare without the justified texts.
ExpectedPage WithoutObservation(const platform::TextPage& actual, int from, int to,
                                const ExpectedPage& rest) {
    ExpectedPage page = rest;
    for (int line = from; line <= to; ++line)
        page.at(line, 5, actual.Text(line, 5, 80));
    return page;
}

} // namespace

// 13 items: page 1 holds 12 and a block whose origin stands at column 24; page 2 the last item,
// the star line, "OBS:" and the 8 memo lines at 13 to 20, and the final block (origin at 30).
TEST(MoskelNorteGuide, ThirteenItems) {
    InspectionHost host;
    Print(host, 13, QStringLiteral("MANTER CONGELADO"));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    Items(first, 11, 1, 12);
    Block(first, "14.814,000", "144,00", 24);
    EXPECT_TRUE(SamePage(host.page(1), first));

    const platform::TextPage& page = host.page(2);
    ExpectedPage second;
    Items(second, 11, 13, 13);
    second.at(12, 9, QString(74, u'*'));
    Block(second, "1.234,500", "12,00", 30);
    EXPECT_TRUE(SamePage(page, WithoutObservation(page, 13, 20, second)));
    EXPECT_EQ(page.Text(13, 5, 4), "OBS:");
    EXPECT_TRUE(page.Text(13, 9, 75).startsWith(QStringLiteral(" MANTER ")));
    for (int line = 13; line <= 20; ++line) {
        EXPECT_EQ(page.Text(line, 10, 74).trimmed().size(), 74) << line; // justified to 74
        EXPECT_TRUE(page.Text(line, 9, 75).endsWith(u'X') || line == 13) << line;
    }
    EXPECT_EQ(page.Text(14, 5, 4), "    ");
    EXPECT_EQ(page.Text(21, 5, 80), QString(80, u' '));
}

// 20 items: page 2 holds 8, the star line and "OBS:" with the first 3 memo lines; page 3 "OBS:"
// again with the 4th, then the 5th to the 8th.
TEST(MoskelNorteGuide, TwentyItemsSendTheObservationOverAPage) {
    InspectionHost host;
    Print(host, 20, QStringLiteral("MANTER CONGELADO"));
    ASSERT_EQ(host.report().Pagina(), 3);
    EXPECT_EQ(host.page(2).Text(18, 9, 10), ProductName(20));
    EXPECT_EQ(host.page(2).Text(19, 9, 74), QString(74, u'*'));
    EXPECT_EQ(host.page(2).Text(20, 5, 4), "OBS:");
    // Closed inside the memo lines, not in the item loop: the origin at 30.
    EXPECT_EQ(host.page(2).Text(28, 24, 23), "      FRIGODEMO CHAPECO");
    EXPECT_EQ(host.page(3).Text(11, 5, 4), "OBS:");
    EXPECT_EQ(host.page(3).Text(12, 5, 4), "    ");
    EXPECT_FALSE(host.page(3).Text(15, 9, 75).trimmed().isEmpty());
    EXPECT_TRUE(host.page(3).Text(16, 9, 75).trimmed().isEmpty());
    EXPECT_EQ(host.page(3).Text(24, 76, 15), RightAligned("0,000", 15));
}

// The memo keeps the rewritten text: the observation and the filler in 8 lines; an empty memo
// gives 8 lines of filler.
TEST(MoskelNorteGuide, TheMemoKeepsEightLines) {
    for (const QString& memo : {QStringLiteral("MANTER CONGELADO"), QString()}) {
        InspectionHost host;
        Print(host, 1, memo);
        const QStringList lines = host.form().Memo1->toPlainText().split(u'\n');
        ASSERT_EQ(lines.size(), 8) << memo.toStdString();
        EXPECT_TRUE(lines[0].startsWith(memo.isEmpty() ? QStringLiteral(" X X")
                                                       : QStringLiteral("MANTER CONGELADO X X")));
        for (const QString& line : lines.mid(1))
            EXPECT_TRUE(line.startsWith(QStringLiteral("X X"))) << line.toStdString();
        EXPECT_EQ(host.page(1).Text(13, 5, 4), "OBS:");
        EXPECT_TRUE(host.page(1).Text(20, 9, 75).trimmed().startsWith(u'X'));
    }
}

// An observation longer than the 8 lines is cut there, and the operator is told what was cut.
TEST(MoskelNorteGuide, AnObservationOverEightLinesIsCutWithAWarning) {
    InspectionHost host;
    testsupport::ScriptedModals modals;
    modals.acceptUnscriptedMessages();
    QStringList memo;
    for (int i = 1; i <= 9; ++i)
        memo.append(QStringLiteral("LINHA %1").arg(i));
    Print(host, 1, memo.join(u'\n'));
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].type, platform::MsgDlgType::Warning);
    EXPECT_TRUE(modals.messages[0].text.endsWith(QString::fromUtf8("Não foi impresso: LINHA 9")))
        << modals.messages[0].text.toStdString();
    EXPECT_EQ(host.form().Memo1->toPlainText().split(u'\n'), memo.mid(0, 8));
    EXPECT_EQ(host.page(1).Text(20, 10, 5), "LINHA");
    EXPECT_EQ(host.page(1).Text(20, 83, 1), "8");
}

TEST(MoskelNorteGuide, MemoLinesAsAMemoOfTheWidthShowsThem) {
    using plant::U_Impressao_Guia_Transito_MoskelNorte::LinhasVisiveis;
    struct Case {
        QString text;
        int width;
        QStringList lines;
    } cases[] = {
        {"ABC DEF GHI", 7, {"ABC DEF", "GHI"}},
        {"ABCDEFGHIJ", 4, {"ABCD", "EFGH", "IJ"}},
        {"AB\nCD EF", 4, {"AB", "CD", "EF"}},
        {"", 4, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinhasVisiveis(c.text, c.width), c.lines) << c.text.toStdString();
}
