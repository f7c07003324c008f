/*
 * Renders one-band reports to PDF and inspects the result from outside with pdffonts, pdftotext
 * and pdftoppm, so fonts, text, word positions and pixels are judged as a PDF reader finds them.
 * Each test builds a OneBand, adds labels or a memo, sets their properties and only then calls
 * pdf(), since later changes would not reach the written document. The tools must be on the search
 * path. Report lengths count 96 units to the inch, while the word positions read back are in
 * points, 72 to the inch.
 */
#include "platform/report/banded/BandedReport.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::banded;

namespace {

// Waits up to 30 seconds. A timeout or a program that cannot start is recorded as a failure
// without ending the test, so the caller goes on with whatever output arrived.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The font lines of pdffonts: name, type, encoding, embedded, subset, unicode map, object.
QStringList fontLines(const QString& file) {
    // pdffonts prints a heading and a row of dashes first; mid(2) drops both and leaves an empty
    // list when no font follows.
    return run(QStringLiteral("pdffonts"), {file}).split(u'\n', Qt::SkipEmptyParts).mid(2);
}

// A report of one band whose items the test adds.
struct OneBand {
    // Must stay declared before band: members are initialised in declaration order, and the
    // reference comes from report.AddBand().
    BandedReport report;
    Band& band;
    // Removed together with this object, so a path returned by pdf() is good only while the
    // OneBand lives.
    QTemporaryDir dir;
    OneBand() : band(report.AddBand(BandType::Title, QStringLiteral("Banda"), 300)) {
        report.margins = QMarginsF(96, 96, 96, 96);
    }
    Label& label(const QString& caption, const QFont& font, double top) {
        // The item count before the insertion keeps names distinct: L0, L1, L2. The reference
        // handed back lets a test adjust the label before exporting.
        auto& label = band.Add<Label>(QStringLiteral("L%1").arg(band.Items().size()));
        label.caption = caption;
        label.font = font;
        label.top = top;
        label.width = 500;
        label.height = 30;
        return label;
    }
    QString pdf() {
        const QString file = dir.filePath(QStringLiteral("relatorio.pdf"));
        report.ExportPdf(file);
        return file;
    }
};

} // namespace

TEST(BandedPdf, HelveticaMetricTextsUseTheStandardFacesWithTheirAccents) {
    OneBand page;
    // The dash, the curly quotes and the euro sign sit in the 0x80 to 0x9F range of WinAnsi, where
    // it differs from Latin-1, so plain Latin-1 output would lose them.
    page.label(QStringLiteral("Relação de Títulos – “Março” € 1.234,56"), QFont(QStringLiteral("Arial"), 10),
               0);
    QFont bold(QStringLiteral("Liberation Sans"), 12);
    bold.setBold(true);
    page.label(QStringLiteral("AÇÚCAR ÀS ÔNIBUS"), bold, 40);
    QFont italic(QStringLiteral("Helvetica"), 9);
    italic.setItalic(true);
    // Parentheses delimit PDF strings and the backslash starts an escape, so all three characters
    // must be escaped to come back unchanged.
    page.label(QStringLiteral("itálico (parênteses) \\ barra"), italic, 80);
    const QString file = page.pdf();

    const QStringList fonts = fontLines(file);
    // Three family names go in, yet only the style may tell the faces apart: one regular, one bold
    // and one oblique.
    ASSERT_EQ(fonts.size(), 3) << fonts.join(u'\n').toStdString();
    for (const QString& line : fonts) {
        const QStringList fields = line.simplified().split(u' ');
        EXPECT_TRUE(fields.front().startsWith(QStringLiteral("Helvetica"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("WinAnsi"))) << line.toStdString();
        // Counted from the end because a type such as "Type 1" holds a space and shifts the
        // earlier fields. The last five are embedded, subset, unicode map and the two object
        // numbers.
        EXPECT_EQ(fields.at(fields.size() - 5), QStringLiteral("no")) << "embedded: " << line.toStdString();
    }
    // The trailing space ends the font name, so Helvetica-BoldOblique would not match.
    EXPECT_TRUE(fonts.join(u'\n').contains(QStringLiteral("Helvetica-Bold ")));
    EXPECT_TRUE(fonts.join(u'\n').contains(QStringLiteral("Helvetica-Oblique ")));

    const QString text = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Relação de Títulos – “Março” € 1.234,56")));
    EXPECT_TRUE(text.contains(QStringLiteral("AÇÚCAR ÀS ÔNIBUS")));
    EXPECT_TRUE(text.contains(QStringLiteral("itálico (parênteses) \\ barra")));
}

// Whatever the standard faces cannot show goes through the writer that embeds the fonts.
TEST(BandedPdf, OtherTextsEmbedTheirFonts) {
    struct Case {
        const char* name;
        QString family;
        QString caption;
        bool underline;
    };
    const Case cases[] = {
        {"monospaced family", QStringLiteral("Noto Sans Mono"), QStringLiteral("Guia de trânsito"), false},
        {"character outside WinAnsi", QStringLiteral("Arial"), QStringLiteral("Resistência 10 Ω"), false},
        {"underlined text", QStringLiteral("Arial"), QStringLiteral("Sublinhado"), true},
    };
    // Each document pairs a plain Arial label, which the standard faces could show, with one they
    // cannot. Since no font line may lack a "yes", a single such text has to move the whole
    // document to the embedding writer.
    for (const Case& c : cases) {
        OneBand page;
        page.label(QStringLiteral("Título comum"), QFont(QStringLiteral("Arial"), 10), 0);
        QFont font(c.family, 10);
        font.setUnderline(c.underline);
        page.label(c.caption, font, 40);
        const QString file = page.pdf();
        const QStringList fonts = fontLines(file);
        // Without this check an empty list would pass the loop below unexamined.
        ASSERT_FALSE(fonts.isEmpty()) << c.name;
        for (const QString& line : fonts)
            EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << c.name << ": " << line.toStdString();
        const QString text = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(c.caption)) << c.name;
        EXPECT_TRUE(text.contains(QStringLiteral("Título comum"))) << c.name;
    }
}

// A justified memo ends every wrapped line at its right edge (the words spread by the word
// spacing); the last line of the entry stays flush left.
TEST(BandedPdf, JustifiedMemoLinesReachTheRightEdge) {
    OneBand page;
    auto& memo = page.band.Add<Memo>(QStringLiteral("Instrucoes"));
    memo.font = QFont(QStringLiteral("Arial"), 9);
    memo.justified = true;
    memo.left = 20;
    memo.width = 300;
    memo.height = 120;
    memo.lines = {
        QStringLiteral("Após o vencimento cobrar multa de dois por cento e juros de mora de um por cento "
                       "ao mês sobre o valor do documento, não receber após trinta dias.")};
    const QString xml =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), page.pdf(), QStringLiteral("-")});

    // Rightmost word end per line (by the words' top).
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)")re"));
    // QMap keeps its keys sorted, so values() later lists the line ends from the top of the page
    // down.
    QMap<int, double> lineEnds;
    for (auto match = word.globalMatch(xml); match.hasNext();) {
        const auto m = match.next();
        // Rounding puts words whose tops differ by a fraction into one line: 80.2 and 80.4 both
        // become 80.
        const int top = qRound(m.captured(2).toDouble());
        lineEnds[top] = std::max(lineEnds.value(top), m.captured(3).toDouble());
    }
    ASSERT_GE(lineEnds.size(), 3) << xml.toStdString();
    // (96 + 20 + 300) units * 72 / 96 = 312 points.
    const double rightEdge = (page.report.margins.left() + memo.left + memo.width) * 72.0 / 96.0;
    const QList<double> ends = lineEnds.values();
    for (qsizetype line = 0; line + 1 < ends.size(); ++line)
        EXPECT_NEAR(ends[line], rightEdge, 1.5) << "line " << line + 1;
    // The last line must stop short of 292 points, so one stretched like the others fails.
    EXPECT_LT(ends.back(), rightEdge - 20);
}

// A caption wider than its box is cut at the box's edge.
TEST(BandedPdf, LabelsAreClippedToTheirBoxes) {
    OneBand page;
    Label& label = page.label(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"),
                              QFont(QStringLiteral("Arial"), 14), 0);
    // Narrows the box after creation; the caption would otherwise run far beyond these 200 units.
    label.width = 200;
    const QString file = page.pdf();
    QTemporaryDir out;
    // At 96 dpi one pixel equals one report unit, so margins and box sizes serve as pixel
    // positions. With -gray and -singlefile the output is named p.pgm, without a page number.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-gray"),
                                     QStringLiteral("-singlefile"), file, out.filePath(QStringLiteral("p"))});
    const QImage image(out.filePath(QStringLiteral("p.pgm")));
    ASSERT_FALSE(image.isNull());
    const int left = qRound(page.report.margins.left());
    const int right = left + qRound(label.width);
    const int top = qRound(page.report.margins.top());
    // Counts pixels darker than mid-grey in the label's rows, with from included and to excluded.
    auto dark = [&](int from, int to) {
        int count = 0;
        for (int y = top; y < top + qRound(label.height); ++y)
            for (int x = from; x < to; ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    };
    // Proves that the caption was drawn at all; a blank page would satisfy the next check.
    EXPECT_GT(dark(left, right), 200);
    // Two pixels of slack allow for smoothing at the edge: the box ends at 96 + 200 = 296, and
    // columns 298 to 595 must be clear.
    EXPECT_EQ(dark(right + 2, right + 300), 0);
}
