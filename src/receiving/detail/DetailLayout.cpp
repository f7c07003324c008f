/*
 * Builds the small named controls and the two-column caption grid shared by the receiving screens.
 * Each builder returns a new child of the given parent, so Qt's parent ownership frees it.
 * LayCaptionRows walks its rows once, turning pieces without a widget into labels and handing the
 * whole row to RowPanel when it names a panel.
 */
#include "receiving/detail/DetailLayout.h"

#include "platform/ui/DBControls.h"
#include "receiving/detail/DetailFormParts.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace plant::detailform {

QDateEdit* DateField(QWidget* parent, const char* name) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    // Qt shows this text only while the date equals the minimum, so the blank needs the next line
    // too; setting minimumDate() again later empties the field.
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(d->minimumDate());
    return d;
}

QLineEdit* LineField(QWidget* parent, const char* name, int width, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->setFixedWidth(width);
    return e;
}

platform::TDBEdit* HeaderEdit(QWidget* parent, const char* name, int width) {
    auto* e = new platform::TDBEdit(parent, QString::fromLatin1(name));
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

platform::TDBText* HeaderText(QWidget* parent, const char* name, int minimumWidth) {
    auto* t = new platform::TDBText(parent, QString::fromLatin1(name));
    t->setMinimumWidth(minimumWidth);
    t->setFrameShape(QFrame::StyledPanel);
    return t;
}

int LayCaptionRows(QGridLayout& grid, QWidget* parent, std::span<const CaptionRow> rows) {
    int r = 0;
    for (const CaptionRow& row : rows) {
        if (row.caption)
            grid.addWidget(Label(QString::fromUtf8(row.caption), parent), r, 0, row.captionAlignment);
        std::vector<QWidget*> widgets;
        for (const RowPiece& piece : row.pieces)
            widgets.push_back(piece.widget ? piece.widget : Label(QString::fromUtf8(piece.caption), parent));
        // With no panel name only the first piece is placed, so such a row must bring at least one
        // piece.
        QWidget* cell = row.panel ? RowPanel(parent, row.panel, widgets) : widgets.front();
        if (row.fullWidth)
            grid.addWidget(cell, r++, 0, 1, 2);
        else
            grid.addWidget(cell, r++, 1);
    }
    return r;
}

} // namespace plant::detailform
