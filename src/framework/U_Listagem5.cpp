/*
 * Turns the columns of an on-screen grid into a printable listing that reads the same dataset.
 * CriaRelatorio finds the dataset through the grid's model, connects the report to it and passes
 * the columns in model order to addColumn. That method puts a label in the header band and a data
 * text in the detail band at the same position, so the two bands must change together. Each
 * position depends on what is already in the header band, which makes the order of the calls
 * matter.
 */
#include "framework/U_Listagem5.h"

#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"

#include <QHeaderView>
#include <QTableView>

namespace plant {

using namespace platform::banded;
using platform::FieldType;

TF_Listagem5* F_Listagem5 = nullptr;

namespace {

// Numbers go to the right for every kind of grid; texts and date-times do so only when the kind is
// not DataGrid. For example, an ftString column is left-aligned for DataGrid and right-aligned for
// TableView. A type not listed here stays on the left.
bool rightAligned(FieldType type, ListingGrid kind) {
    switch (type) {
    case FieldType::ftSmallint:
    case FieldType::ftInteger:
    case FieldType::ftWord:
    case FieldType::ftFloat:
    case FieldType::ftCurrency:
    case FieldType::ftBCD:
        return true;
    case FieldType::ftString:
    case FieldType::ftDateTime:
        return kind != ListingGrid::DataGrid;
    default:
        return false;
    }
}

} // namespace

TF_Listagem5::TF_Listagem5() {
    ColumnHeaderBand1 = &QuickRep.AddBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20);
    DetailBand1 = &QuickRep.AddBand(BandType::Detail, QStringLiteral("DetailBand1"), 17);
    QRShape2->enabled = false;
    ShapeRodape->enabled = false;
}

TF_Listagem5::~TF_Listagem5() = default;

// Meant for one call per report: the bands are not emptied first, so a second call would place its
// columns after those already there.
void TF_Listagem5::CriaRelatorio(QTableView& Grid, ListingGrid kind) {
    const auto* model = qobject_cast<const platform::DataSetModel*>(Grid.model());
    if (!model || model->columnCount() == 0 || !model->FieldOf(0))
        return;
    // The dataset is taken from the field of column 0, which is why a model without a field there
    // ends the method above with nothing built.
    platform::Query& dataSet = model->FieldOf(0)->DataSet();
    source_ = std::make_unique<QueryReportSource>(dataSet);
    // The report gets a plain pointer, so source_ has to stay alive for as long as the report may
    // read from it.
    QuickRep.dataSource = source_.get();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (kind == ListingGrid::BandedTableView && Grid.isColumnHidden(column))
            continue;
        if (const platform::Field* field = model->FieldOf(column))
            addColumn(*field, model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                      Grid.columnWidth(column), kind);
    }
}

void TF_Listagem5::addColumn(const platform::Field& field, const QString& caption, double width,
                             ListingGrid kind) {
    const std::optional<double> edge = ColumnHeaderBand1->RightmostEdge();
    // The first column starts at 1 and each later one 10 after the rightmost edge in the header.
    // With widths 100 and 60, the first covers 1 to 101 and the second 111 to 171.
    const double left = edge ? *edge + kColumnGap : 1;
    auto& label = ColumnHeaderBand1->Add<Label>(QStringLiteral("QRLabel_%1").arg(field.FieldName()));
    label.caption = caption;
    label.left = left;
    label.width = width;
    label.font.setBold(true);
    label.transparent = true;
    auto& text = DetailBand1->Add<DataText>(QStringLiteral("QRDBText_%1").arg(field.FieldName()));
    text.fieldName = field.FieldName();
    text.left = left;
    text.width = width;
    const ItemAlignment alignment =
        rightAligned(field.DataType(), kind) ? ItemAlignment::Right : ItemAlignment::Left;
    label.alignment = alignment;
    text.alignment = alignment;
    // The orientation test makes the turn happen once: a second shift would move the footer items
    // another 328 to the right. The page stays landscape even if the column that caused the turn
    // is removed below.
    if (text.Right() > QuickRep.BandWidth() && QuickRep.orientation == QPageLayout::Portrait) {
        QuickRep.orientation = QPageLayout::Landscape;
        for (Printable* item : {static_cast<Printable*>(QRLabel5), static_cast<Printable*>(QRSysData1),
                                static_cast<Printable*>(QRLabel6), static_cast<Printable*>(QRSysData2)})
            item->left += kLandscapeShift;
        QRShape2->width = ShapeRodape->width = QuickRep.BandWidth();
    }
    // Tested again because the turn may have made room. A column that is still too wide leaves
    // both bands, so it no longer counts in RightmostEdge and a narrower one after it can take the
    // place.
    if (text.Right() > QuickRep.BandWidth()) {
        ColumnHeaderBand1->Remove(&label);
        DetailBand1->Remove(&text);
    }
}

} // namespace plant
