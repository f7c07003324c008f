/*
 * Runs a banded listing over generated rows and checks it at three stages: the prepared page
 * operations, the exported PDF and the pages moved through and printed by the viewer. Listing ties
 * a header, a detail band and a footer to a Rows source, so the expected texts and numbers follow
 * from the row count alone. Layout is checked on the operations directly, while PDF content is
 * read back through pdftotext.
 */
#include "platform/report/banded/BandedReport.h"

#include "platform/report/banded/BandedPrintDialog.h"
#include "platform/report/banded/BandedViewer.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::banded;

namespace {

// Rows "Item 1" .. "Item n" with their numbers.
class Rows : public ReportDataSource {
public:
    explicit Rows(int count) : count_(count) {}
    // Restarts at row 1, so the same source can be read again for another preparation. With a
    // count of 0 it returns false at once.
    bool First() override { return (row_ = 1) <= count_; }
    bool Next() override { return ++row_ <= count_; }
    QString DisplayText(const QString& field) const override {
        // Any field other than NOME yields the row number times ten, so row 120 shows "Item 120"
        // and 1200.
        return field == QStringLiteral("NOME") ? QStringLiteral("Item %1").arg(row_)
                                               : QString::number(row_ * 10);
    }

private:
    int count_;
    int row_ = 0;
};

QString pdfText(const QString& fileName) {
    QProcess process;
    // With -layout the columns stay side by side on one line, separated by spaces, which the
    // search for "Item 1 " relies on.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A listing: title and page number on every page, one line per row.
struct Listing {
    BandedReport report;
    Rows rows;
    explicit Listing(int count) : rows(count) {
        report.title = QStringLiteral("Relação de Itens");
        // Points at a sibling member, so a Listing must not be copied or moved: the copy would
        // still read the rows of the original.
        report.dataSource = &rows;
        Band& header = report.AddBand(BandType::PageHeader, QStringLiteral("Cabecalho"), 40);
        auto& title = header.Add<SysData>(QStringLiteral("Titulo"));
        title.kind = SysData::Kind::ReportTitle;
        title.width = 300;
        // The width is taken once, here; changing the orientation or margins afterwards would not
        // resize the line.
        header.Add<Shape>(QStringLiteral("Linha")).width = report.BandWidth();
        Band& detail = report.AddBand(BandType::Detail, QStringLiteral("Detalhe"), 20);
        auto& name = detail.Add<DataText>(QStringLiteral("Nome"));
        name.fieldName = QStringLiteral("NOME");
        auto& value = detail.Add<DataText>(QStringLiteral("Valor"));
        value.fieldName = QStringLiteral("VALOR");
        value.left = 200;
        value.alignment = ItemAlignment::Right;
        Band& footer = report.AddBand(BandType::PageFooter, QStringLiteral("Rodape"), 20);
        auto& page = footer.Add<SysData>(QStringLiteral("Pagina"));
        page.prefix = QStringLiteral("Página: ");
        page.alignToBand = true;
        page.alignment = ItemAlignment::Right;
        page.width = 100;
    }
};

} // namespace

TEST(BandedReport, BreaksPagesAboveTheFooter) {
    Listing listing(120);
    listing.report.Prepare();
    // 120 rows of 20 units need 2400 units. An A4 page is about 1122 high and loses 60 to header
    // and footer, so two pages cannot hold them.
    ASSERT_GT(listing.report.PageCount(), 2);
    int texts = 0;
    for (const PreparedPage& page : listing.report.Pages())
        for (const PageOp& op : page.ops) {
            // The title starts with "Relação", so only detail names are counted. A total of 120
            // shows that no row is lost or repeated at a page break.
            if (op.kind == PageOp::Kind::Text && op.text.startsWith(QStringLiteral("Item")))
                ++texts;
            EXPECT_LE(op.rect.bottom(), page.size.height() - listing.report.margins.bottom() + 0.01);
        }
    EXPECT_EQ(texts, 120);
}

TEST(BandedReport, DisabledBandsAndRefusedBandsAreLeftOut) {
    Listing listing(3);
    listing.report.FindBand(BandType::PageFooter)->enabled = false;
    int shown = 0;
    listing.report.FindBand(BandType::Detail)->beforePrint = [&](Band&, bool& print) {
        // Relies on one call per row: the counter runs 1, 2, 3, so rows 1 and 3 print and row 2 is
        // refused. A second call for a row would shift the pattern.
        print = (++shown % 2) == 1;
    };
    listing.report.Prepare();
    QStringList texts;
    for (const PageOp& op : listing.report.Pages().front().ops)
        texts << op.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Item 1")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Item 2")));
    // The texts are joined to search for a part of an entry, since the footer text also carries
    // the page number; the checks above compare whole entries.
    EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("Página")));
}

TEST(BandedReport, LandscapeWidensTheBands) {
    BandedReport report;
    const double portrait = report.BandWidth();
    report.orientation = QPageLayout::Landscape;
    // The A4 sides at 96 units to the inch are 1122.5 and 793.7. Comparing the difference, 328.8,
    // cancels whatever is subtracted equally from both widths.
    EXPECT_NEAR(report.BandWidth() - portrait, 1122.5 - 793.7, 1.5);
}

TEST(BandedReport, PdfHoldsTheTextsAndPageNumbers) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("listagem.pdf"));
    Listing listing(120);
    listing.report.ExportPdf(file);
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Relação de Itens")));
    // The trailing space keeps "Item 10" or "Item 120" from satisfying the search for the first
    // row.
    EXPECT_TRUE(text.contains(QStringLiteral("Item 1 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Item 120")));
    EXPECT_TRUE(text.contains(QStringLiteral("1200")));
    // PageCount() is usable here without a call to Prepare(), because ExportPdf() has already laid
    // out the pages.
    for (int page = 1; page <= listing.report.PageCount(); ++page)
        EXPECT_TRUE(text.contains(QStringLiteral("Página: %1").arg(page))) << page;
}

TEST(BandedReport, ViewerPagesAndPrintsThroughTheDialog) {
    Listing listing(120);
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.SetReport(&listing.report);
    int changes = 0;
    // Set before GeneratePages() so that the first page shown can be counted too.
    viewer.onPageChange = [&] { ++changes; };
    viewer.GeneratePages();
    EXPECT_EQ(viewer.AbsolutePageNo(), 1);
    viewer.LastPage();
    EXPECT_EQ(viewer.AbsolutePageNo(), viewer.PageCount());
    // Already on the last page, so the number must stay where it is.
    viewer.NextPage();
    EXPECT_EQ(viewer.AbsolutePageNo(), viewer.PageCount());
    viewer.FirstPage();
    // Four calls but three notifications, which fits one for each call that changes the page and
    // none for NextPage() at the end.
    EXPECT_EQ(changes, 3);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("impresso.pdf"));
    // Answers in place of the print dialog while this object is in scope, so it must exist before
    // Print() is called. Returning true accepts the settings.
    ScopedPrintDialog dialog([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        // Restricts printing to page 2, so the footer of page 1 must be absent from the result.
        printer.setFromTo(2, 2);
        return true;
    });
    viewer.Print();
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Página: 2")));
    EXPECT_FALSE(text.contains(QStringLiteral("Página: 1")));
}
