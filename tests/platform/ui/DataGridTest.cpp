#include "platform/ui/DataGrid.h"

#include <QApplication>
#include <QBrush>
#include <QEvent>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QStandardItemModel>
#include <gtest/gtest.h>

using platform::DataGrid;

namespace {

// What the grid's cells area painted while it lived.
class Painted : public QObject {
public:
    explicit Painted(QWidget* viewport) { viewport->installEventFilter(this); }
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// A shown grid of two rows of three cells, painted once.
struct Grade {
    QStandardItemModel model{2, 3};
    DataGrid grid;
    Grade() {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("%1.%2").arg(r).arg(c)));
        grid.setModel(&model);
        grid.resize(400, 200);
        grid.show();
        QApplication::processEvents();
    }
    // The model says the whole of Row changed after Change ran (with its own signals blocked,
    // as a dataset tells a record's change once for the record).
    QRegion RowChanged(int row, const std::function<void()>& change) {
        model.blockSignals(true);
        change();
        model.blockSignals(false);
        Painted painted(grid.viewport());
        emit model.dataChanged(model.index(row, 0), model.index(row, 2));
        Paint();
        return painted.region;
    }
    // Runs the events until the screen is painted.
    static void Paint() {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QRect Cell(int row, int column) const { return grid.visualRect(model.index(row, column)); }
};

} // namespace

TEST(DataGrid, ARowToldChangedRepaintsOnlyTheCellsThatWouldBeDrawnOtherwise) {
    const struct {
        const char* name;
        std::function<void(QStandardItemModel&)> change;
        std::vector<int> repainted; // columns of row 1
    } casos[] = {
        {"the same values", [](QStandardItemModel&) {}, {}},
        {"one text", [](QStandardItemModel& m) { m.item(1, 1)->setText(QStringLiteral("novo")); }, {1}},
        {"a colour only", [](QStandardItemModel& m) { m.item(1, 2)->setForeground(QBrush(Qt::red)); }, {2}},
        {"an alignment only",
         [](QStandardItemModel& m) { m.item(1, 0)->setTextAlignment(Qt::AlignRight); },
         {0}},
        {"two texts",
         [](QStandardItemModel& m) {
             m.item(1, 0)->setText(QStringLiteral("a"));
             m.item(1, 2)->setText(QStringLiteral("b"));
         },
         {0, 2}},
    };
    for (const auto& caso : casos) {
        Grade g;
        const QRegion painted = g.RowChanged(1, [&] { caso.change(g.model); });
        for (int c = 0; c < 3; ++c) {
            const bool esperado =
                std::find(caso.repainted.begin(), caso.repainted.end(), c) != caso.repainted.end();
            EXPECT_EQ(painted.contains(g.Cell(1, c)), esperado) << caso.name << ", column " << c;
        }
        EXPECT_FALSE(painted.intersects(g.Cell(0, 0).united(g.Cell(0, 2)))) << caso.name;
    }
}

TEST(DataGrid, ACellIsComparedWithWhatItShowsNowNotWithWhatItFirstShowed) {
    Grade g;
    // Painted "x", then told of "1.1" again: the screen shows "x", so the cell is repainted.
    const QRegion primeira = g.RowChanged(1, [&] { g.model.item(1, 1)->setText(QStringLiteral("x")); });
    EXPECT_TRUE(primeira.contains(g.Cell(1, 1)));
    const QRegion volta = g.RowChanged(1, [&] { g.model.item(1, 1)->setText(QStringLiteral("1.1")); });
    EXPECT_TRUE(volta.contains(g.Cell(1, 1)));
    EXPECT_FALSE(volta.intersects(g.Cell(1, 0)));
    // Told twice of one change before a paint: both tellings are painted once, as the change.
    g.model.item(1, 2)->setText(QStringLiteral("y"));
    Painted painted(g.grid.viewport());
    emit g.model.dataChanged(g.model.index(1, 0), g.model.index(1, 2));
    Grade::Paint();
    EXPECT_TRUE(painted.region.contains(g.Cell(1, 2)));
    EXPECT_FALSE(painted.region.intersects(g.Cell(1, 1)));
}

TEST(DataGrid, AWindowPaintedAtOnceAfterAChangeShowsTheChangedCell) {
    // The window is painted straight away (the posted repaints only, no other event): the
    // changed cell is part of that paint.
    Grade g;
    g.model.item(0, 1)->setText(QStringLiteral("agora"));
    g.grid.horizontalHeader()->update(); // some other part of the window asks for a repaint
    Painted painted(g.grid.viewport());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    EXPECT_TRUE(painted.region.contains(g.Cell(0, 1)));
    EXPECT_FALSE(painted.region.intersects(g.Cell(1, 1)));
}

TEST(DataGrid, WhatTheScreenHoldsAfterChangesIsWhatAFullPaintShows) {
    Grade g;
    const auto tela = [&g] {
        // The window's painted pixels over the cells area, and the same area painted afresh.
        QWidget* janela = g.grid.window();
        const QPoint origem = g.grid.viewport()->mapTo(janela, QPoint(0, 0));
        const QSize tamanho = g.grid.viewport()->size();
        const QImage pintada =
            janela->screen()
                ->grabWindow(janela->winId(), origem.x(), origem.y(), tamanho.width(), tamanho.height())
                .toImage();
        const QImage nova = g.grid.viewport()->grab().toImage().convertToFormat(pintada.format());
        return pintada == nova;
    };
    ASSERT_TRUE(tela());
    g.RowChanged(1, [&] { g.model.item(1, 1)->setText(QStringLiteral("outro")); });
    EXPECT_TRUE(tela());
    g.RowChanged(0, [&] { g.model.item(0, 2)->setForeground(QBrush(Qt::red)); });
    EXPECT_TRUE(tela());
    g.RowChanged(1, [] {});
    EXPECT_TRUE(tela());
}
