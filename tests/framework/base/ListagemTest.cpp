/*
 * Builds the printed listing from a table view with CriaRelatorio and checks the page orientation,
 * the columns and their alignment. Grid joins the fixture's four-column table to a view through a
 * data source and a model, and its single width decides the page: 300 for each column turns it to
 * landscape, 80 keeps it upright. The results are read from the report's bands; the wide listing
 * is also exported to PDF and read back as text.
 */
#include "DetailFixture.h"
#include "framework/U_Listagem5.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"

#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// Needs the program pdftotext on the path. The last "-" sends the text to standard output, and if
// the program doesn't start or finish within 30 seconds, the expectation fails.
QString pdfText(const QString& fileName) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The fixture's table in a grid, each column Width wide.
struct Grid {
    // Members are destroyed from last to first, so the view goes before the source and the table,
    // and takes its child model with it.
    DetailFixture f;
    platform::DataSource source;
    platform::DataSetModel* model;
    QTableView view;
    explicit Grid(int width) {
        source.SetDataSet(&f.table);
        model = new platform::DataSetModel(source, &view);
        view.setModel(model);
        for (int column = 0; column < model->columnCount(); ++column)
            view.setColumnWidth(column, width);
    }
};

// Works only for a band whose items are all labels, such as the column header, because the cast is
// not checked.
QStringList captions(const platform::banded::Band& band) {
    QStringList list;
    for (const auto& item : band.Items())
        list << static_cast<const platform::banded::Label&>(*item).caption;
    return list;
}

} // namespace

TEST(Listagem5, AWideGridTurnsLandscapeOnceAndDropsWhatDoesNotFit) {
    Grid grid(300);
    TF_Listagem5 listing;
    // Read before CriaRelatorio, which moves the date when it turns the page. The exact distance
    // below shows that it was moved a single time.
    const double dateLeft = listing.QRSysData1->left;
    listing.CriaRelatorio(grid.view);
    EXPECT_EQ(listing.QuickRep.orientation, QPageLayout::Landscape);
    EXPECT_EQ(captions(*listing.ColumnHeaderBand1), (QStringList{"ID", "NOME", "PESO"}));
    EXPECT_EQ(listing.DetailBand1->Items().size(), 3u);
    EXPECT_EQ(listing.QRSysData1->left, dateLeft + TF_Listagem5::kLandscapeShift);
    EXPECT_EQ(listing.ColumnHeaderBand1->Items()[1]->left, 311);

    listing.QRLabel1->caption = QStringLiteral("Listagem Cortes");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("listagem.pdf"));
    listing.QuickRep.ExportPdf(file);
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Listagem Cortes")));
    EXPECT_TRUE(text.contains(QStringLiteral("NOME")));
    EXPECT_TRUE(text.contains(QStringLiteral("Fraldinha")));
    EXPECT_TRUE(text.contains(QStringLiteral("10,5")));
    // DATA is the fourth column, the one that no longer fits.
    EXPECT_FALSE(text.contains(QStringLiteral("DATA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Emissão:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Página:")));
}

TEST(Listagem5, NumbersAreRightAlignedAndAPortraitGridStaysPortrait) {
    Grid grid(80);
    TF_Listagem5 listing;
    listing.CriaRelatorio(grid.view);
    EXPECT_EQ(listing.QuickRep.orientation, QPageLayout::Portrait);
    const auto& items = listing.DetailBand1->Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->alignment, platform::banded::ItemAlignment::Right); // ID
    EXPECT_EQ(items[1]->alignment, platform::banded::ItemAlignment::Left);  // NOME
    EXPECT_EQ(items[3]->alignment, platform::banded::ItemAlignment::Left);  // DATA

    // Treated as a TableView, even the text column NOME is right-aligned.
    TF_Listagem5 suite;
    suite.CriaRelatorio(grid.view, ListingGrid::TableView);
    EXPECT_EQ(suite.DetailBand1->Items()[1]->alignment, platform::banded::ItemAlignment::Right);
}

TEST(Listagem5, HiddenColumnsOnlyLeaveTheBandedView) {
    Grid grid(80);
    // Column 1 is NOME. A grid treated as BandedTableView leaves it out, while the default call
    // still lists all four columns.
    grid.view.setColumnHidden(1, true);
    TF_Listagem5 banded;
    banded.CriaRelatorio(grid.view, ListingGrid::BandedTableView);
    EXPECT_EQ(captions(*banded.ColumnHeaderBand1), (QStringList{"ID", "PESO", "DATA"}));
    TF_Listagem5 plain;
    plain.CriaRelatorio(grid.view);
    EXPECT_EQ(plain.DetailBand1->Items().size(), 4u);
}

TEST(Listagem5, AGridWithoutADatasetGivesNoContent) {
    QTableView view;
    TF_Listagem5 listing;
    // A view with no model offers no columns, so the report gets neither items nor a data source.
    listing.CriaRelatorio(view);
    EXPECT_TRUE(listing.DetailBand1->Items().empty());
    EXPECT_EQ(listing.QuickRep.dataSource, nullptr);
}
