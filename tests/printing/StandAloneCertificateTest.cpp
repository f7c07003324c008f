// The stand-alone certificate on the family-B page, from the edits and item list of the
// stand-alone form, page by page against the positions of its layout tables.
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "platform/report/TextReportOutput.h"
#include "printing/certificates/U_CertificadoInspecaoAvulsa.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// Pads on the left with spaces up to the width and never cuts, so "14.814,000" in 15 columns gets
// five leading spaces.
QString Right(const QString& text, int width) {
    return QStringLiteral("%1").arg(text, width);
}

// The number takes two digits with a leading zero, so item 1 is "PRODUTO 01" and item 13 is
// "PRODUTO 13".
QString Name(int i) {
    return QStringLiteral("PRODUTO %1").arg(i, 2, 10, QChar(u'0'));
}

const QString Void = QString(126, u'X');

// Plays the host around the stand-alone form.
struct StandAloneHost {
    // Declared before the form, so it is constructed first and destroyed last, and the form lives
    // wholly within the host's lifetime.
    InspectionHost host; // the database, the pinned clock and format settings
    plant::TF_CertificadoInspecaoAvulsa form;
    // The export takes the address of this pointer, not of the form, so the pointer has to be a
    // stored variable.
    plant::TF_CertificadoInspecaoAvulsa* variable = &form;

    // The "1", "0 GRAUS" and "03" that Block expects are not typed here; they must appear without
    // any input from the test.
    StandAloneHost() {
        form.Edit8->setText("45870");
        form.Edit13->setText("FRIGORIFICO DEMONSTRACAO LTDA");
        form.Edit2->setText("SUPERMERCADO BOA COMPRA LTDA");
        form.Edit15->setText("FRIGORIFICO DEMONSTRACAO LTDA");
        form.Edit14->setText("FRIGODEMO CHAPECO");
        form.Edit3->setText("PLACA: ABC1D23");
        form.Edit4->setText("SAO PAULO - SP");
        form.Edit5->setText("08:30:00");
        form.Edit6->setText("778899");
    }

    // Edits and memo have to be filled before this call, because the export runs inside it. With 0
    // items the list is opened without rows.
    void print(int items) {
        QList<QVariantList> rows;
        for (int i = 1; i <= items; ++i)
            rows.append({Name(i), 1234.5, 12, QStringLiteral("CAIXA")});
        // The tag sits in an SQL comment and links the scripted rows to the query text, so the
        // rows are scripted before the query is opened.
        const QString tag = QStringLiteral("/*HOST Q_CERTIFICADO_AVULSA*/");
        host.log().scriptRows(tag, {"DESCRICAO", "PESO", "VOLUME", "NATUREZA"}, rows);
        form.Q_Certificado_Avulsa.SQL().Add(QStringLiteral("SELECT %1 1 FROM DUAL").arg(tag));
        form.Q_Certificado_Avulsa.Open();
        form.RDprint1->Abrir();
        // Drops what opening the list logged, so that entries found after printing come from the
        // export alone.
        host.log().clear();
        ex_impressao_certificado_sanitario_avulso_hovacre(&variable);
    }
    // Pages count from 1 and the container from 0. A number of 0 would wrap to a huge index, so
    // tests assert the page count first.
    const platform::TextPage& page(int number) {
        return form.RDprint1->Relatorio().Paginas().at(static_cast<size_t>(number - 1));
    }
    int pages() { return form.RDprint1->Relatorio().Pagina(); }
};

// The host is a separate base so that a plain TEST can also build one for each case of a loop.
struct StandAlone : ::testing::Test, StandAloneHost {};

void Items(ExpectedPage& page, int firstLine, int from, int to) {
    for (int i = from; i <= to; ++i) {
        const int line = firstLine + i - from;
        page.at(line, 9, Name(i))
            .at(line, 76, Right("1.234,500", 15))
            .at(line, 97, Right("12,00", 10))
            .at(line, 110, "CAIXA");
    }
}

void Voided(ExpectedPage& page, int from, int to) {
    for (int line = from; line <= to; ++line)
        page.at(line, 9, Void);
}

// The block from the form's edits; today 2026-03-05.
void Block(ExpectedPage& page, const QString& peso, const QString& quantidade) {
    page.at(24, 22, "45870")
        .at(24, 52, "1")
        .at(24, 76, Right(peso, 15))
        .at(24, 97, Right(quantidade, 10))
        .at(24, 116, "0 GRAUS")
        .at(26, 86, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(27, 86, "SUPERMERCADO BOA COMPRA LTDA")
        .at(28, 86, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(28, 36, "FRIGODEMO CHAPECO")
        .at(29, 29, "PLACA: ABC1D23")
        .at(29, 86, "SAO PAULO - SP")
        .at(30, 30, "08:30:00")
        .at(30, 86, "778899 / FRIGODEMO CHAPECO")
        .at(31, 61, "03")
        .at(34, 76, "05")
        .at(34, 86, QString::fromUtf8("Março"))
        .at(34, 126, "26");
}

} // namespace

TEST_F(StandAlone, ThirteenItemsBreakWithoutContinuaAndVoidTheLastPage) {
    print(13);
    ASSERT_EQ(pages(), 2);
    ExpectedPage first;
    Items(first, 11, 1, 12);
    Block(first, "14.814,000", "144,00");
    EXPECT_TRUE(SamePage(page(1), first));

    ExpectedPage second;
    Items(second, 11, 13, 13);
    second.at(12, 9, QString(73, u'*'));
    Voided(second, 13, 22);
    Block(second, "1.234,500", "12,00");
    EXPECT_TRUE(SamePage(page(2), second));
    EXPECT_TRUE(host.log().entries().empty()); // touches no table
}

// The items fill the page, so the separator finds no line and is not printed on page 2 either. The
// memo is trimmed to 10 characters and filled with 116 X, and a page without items still prints
// its block, with zero totals.
TEST_F(StandAlone, TwelveItemsAndAMemoBreakInTheSeparatorStepWithContinua) {
    form.Memo1->setPlainText("  OBSERVACAO  ");
    print(12);
    ASSERT_EQ(pages(), 2);
    ExpectedPage first;
    Items(first, 11, 1, 12);
    first.at(22, 124, "CONTINUA...");
    Block(first, "14.814,000", "144,00");
    EXPECT_TRUE(SamePage(page(1), first));

    ExpectedPage second;
    second.at(11, 9, "OBSERVACAO" + QString(116, u'X'));
    Voided(second, 12, 22);
    Block(second, "0,000", "0,00");
    EXPECT_TRUE(SamePage(page(2), second));
}

// A full page alone does not force a second one: with no memo, neither separator nor void lines
// are due.
TEST_F(StandAlone, TwelveItemsAndNoMemoMakeOnePage) {
    print(12);
    ASSERT_EQ(pages(), 1);
    ExpectedPage only;
    Items(only, 11, 1, 12);
    Block(only, "14.814,000", "144,00");
    EXPECT_TRUE(SamePage(page(1), only));
}

TEST(StandAloneObservation, LinesOf126FilledWithX) {
    const struct {
        int items;
        QString memo;
        QStringList lines; // from the line after the items (no separator without items)
    } cases[] = {
        {0, "", QStringList(12, Void)},
        {0, "A", QStringList{"A" + QString(125, u'X')} + QStringList(11, Void)},
        {0, QString(126, u'A') + "Z",
         QStringList{QString(126, u'A'), "Z" + QString(125, u'X')} + QStringList(10, Void)},
    };
    for (const auto& c : cases) {
        // Built and destroyed within each pass, so no two hosts exist at once and no rows or memo
        // carry over.
        StandAloneHost t;
        t.form.Memo1->setPlainText(c.memo);
        t.print(c.items);
        ASSERT_EQ(t.pages(), 1);
        for (int i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(t.page(1).Text(11 + i, 9, 126), c.lines[i]) << c.memo.size() << " line " << 11 + i;
    }
}

TEST_F(StandAlone, TheLastCharacterAloneAtAPageEndGoesOnTheNextPage) {
    form.Memo1->setPlainText(QString(12 * 126, u'A') + "Z");
    print(0);
    ASSERT_EQ(pages(), 2);
    ExpectedPage first;
    for (int line = 11; line <= 22; ++line)
        first.at(line, 9, QString(126, u'A'));
    // A page without an item line gets "CONTINUA..." under the item lines.
    first.at(23, 124, "CONTINUA...");
    Block(first, "0,000", "0,00");
    EXPECT_TRUE(SamePage(page(1), first));

    ExpectedPage second;
    second.at(11, 9, "Z" + QString(125, u'X'));
    Voided(second, 12, 22);
    Block(second, "0,000", "0,00");
    EXPECT_TRUE(SamePage(page(2), second));
}

TEST_F(StandAlone, AnObservationOverTwoPagesPutsContinuaOnItsOwnPage) {
    form.Memo1->setPlainText(QString(14 * 126, u'A'));
    print(2);
    ASSERT_EQ(pages(), 2);
    // page 1: items on 11 and 12, separator on 13, nine observation lines on 14 to 22
    EXPECT_EQ(page(1).Text(13, 9, 73), QString(73, u'*'));
    EXPECT_EQ(page(1).Text(22, 9, 126), QString(126, u'A'));
    EXPECT_EQ(page(1).Text(12, 124, 11), "CONTINUA...");
    // page 2: the five lines left, then void lines; no "CONTINUA..." on it
    EXPECT_EQ(page(2).Text(15, 9, 126), QString(126, u'A'));
    EXPECT_EQ(page(2).Text(16, 9, 126), Void);
    // Section 1 onwards is the text after the first form feed, which leaves page 1 and its own
    // mark out of the search.
    EXPECT_FALSE(TextReportAsText(form.RDprint1->Relatorio()).section(u'\f', 1).contains("CONTINUA"));
}
