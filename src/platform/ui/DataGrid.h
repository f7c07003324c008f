#pragma once

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QVariant>
#include <array>

namespace platform {

// A table view that, told by its model that cells changed, repaints only the cells that would
// now be drawn otherwise than it last painted them (their data of each role the standard
// delegate draws: text, icon, font, alignment, colours, check state): a record posted with the values it
// already showed repaints nothing, a row whose totals changed repaints the cells of the totals. Cells it
// never painted, and everything after the model is reset or its rows or columns move, are repainted as any
// table view does. A cell told changed many times over is compared once, before its window paints again
// (whatever makes the window paint), so the screen never shows it as it was.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Delegate;
    // What one cell was drawn from: its data of each role the standard delegate draws.
    static constexpr size_t kLookRoles = 7;
    struct Look {
        std::array<QVariant, kLookRoles> values;
        bool operator==(const Look&) const = default;
    };
    Look LookOf(const QModelIndex& index) const;
    void Forget();
    // Compares the cells told changed with what they last painted; repaints those that differ.
    void CheckPending();

    Delegate* delegate_;
    QPointer<QWidget> window_; // the window whose repaints the comparison comes before
    bool painting_ = false;
    bool checkQueued_ = false;
    QSet<quint64> pending_;        // cells told changed, not compared yet
    QHash<quint64, Look> painted_; // (row, column) -> the look last painted
    QList<QMetaObject::Connection> connections_;
};

} // namespace platform
