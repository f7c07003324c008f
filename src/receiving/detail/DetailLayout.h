#pragma once

#include <Qt>
#include <span>
#include <vector>

class QDateEdit;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace platform {
class TDBEdit;
class TDBText;
} // namespace platform

namespace plant::detailform {

// The header fields and weighing fields the two receiving detail forms (and the supplier-label
// dialog) build the same way, and the header grid they lay out as rows of data.

// A date edit shown "dd/MM/yyyy" with a calendar, blank (its minimum date) until a date is set.
QDateEdit* DateField(QWidget* parent, const char* name);
// A named line edit of a fixed width, holding at most maxLength characters (0: no limit of ours).
QLineEdit* LineField(QWidget* parent, const char* name, int width, int maxLength = 0);
// A header edit bound later to a field; width 0 leaves its width free.
platform::TDBEdit* HeaderEdit(QWidget* parent, const char* name, int width);
// A framed header text of at least minimumWidth pixels.
platform::TDBText* HeaderText(QWidget* parent, const char* name, int minimumWidth);

// One piece of a header row: a widget, or (widget null) a caption label made in its place.
struct RowPiece {
    QWidget* widget;
    const char* caption = nullptr;
};

// One row of a captioned grid (the header, the weighing panel): its caption in column 0 (none
// when null) and, in column 1, a row panel of its pieces under that name (an empty name makes an
// unnamed panel); with no panel name at all the one piece stands there by itself.
struct CaptionRow {
    const char* caption;
    const char* panel;
    std::vector<RowPiece> pieces;
    bool fullWidth = false;              // the panel spans both columns, with no caption
    Qt::Alignment captionAlignment = {}; // e.g. Qt::AlignTop beside a memo
};

// Lays the rows out from row 0 down, making each caption and panel in the rows' order; returns
// the index of the row after the last.
int LayCaptionRows(QGridLayout& grid, QWidget* parent, std::span<const CaptionRow> rows);

} // namespace plant::detailform
