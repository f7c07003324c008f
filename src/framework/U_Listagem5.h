#pragma once

#include "framework/QueryReportSource.h"
#include "framework/U_Relatorio_Default5.h"

#include <memory>

class QTableView;

namespace platform {
class Field;
}

namespace plant {

// The kinds of grid a listing is made from; they differ in the columns taken and in the
// field types printed right-aligned.
enum class ListingGrid {
    DataGrid,       // every column; numbers right-aligned
    TableView,      // every column; numbers, texts and date-times right-aligned
    BandedTableView // visible columns only; as the table view
};

// A column listing of whatever a grid shows, made in one call: a header label and a data
// text per column, placed side by side; a listing wider than a portrait page turns
// landscape once, and columns that still do not fit are left out.
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();
    ~TF_Listagem5() override;

    platform::banded::Band* ColumnHeaderBand1;
    platform::banded::Band* DetailBand1;

    // Builds the listing from a grid over a dataset model; a grid without a dataset gives
    // no content.
    void CriaRelatorio(QTableView& Grid, ListingGrid kind = ListingGrid::DataGrid);

    // The distance between two columns, and how far the footer's right items move when
    // the page turns landscape.
    static constexpr double kColumnGap = 10;
    static constexpr double kLandscapeShift = 328;

private:
    void addColumn(const platform::Field& field, const QString& caption, double width, ListingGrid kind);

    std::unique_ptr<QueryReportSource> source_;
};

// The listing being printed.
extern TF_Listagem5* F_Listagem5;

} // namespace plant
