#include "platform/ui/DataGrid.h"

#include <QEvent>
#include <QPaintEvent>
#include <QStyledItemDelegate>
#include <array>

namespace platform {

namespace {

// Above this many cells told changed at once, the grid repaints them without comparing.
constexpr qint64 kFewCells = 512;
// The most cells whose look the grid remembers.
constexpr qsizetype kManyCells = 8192;

quint64 Key(int row, int column) {
    return (quint64(quint32(row)) << 32) | quint32(column);
}

} // namespace

// The view's delegate: draws as the standard one does and tells the view, while it paints,
// what each cell was drawn from.
class DataGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!grid_->painting_ || index.parent().isValid())
            return;
        // A grid scrolled through many rows forgets what it painted rather than growing: a cell
        // not remembered is simply repainted when told changed.
        if (grid_->painted_.size() >= kManyCells)
            grid_->painted_.clear();
        grid_->painted_.insert(Key(index.row(), index.column()), grid_->LookOf(index));
    }

private:
    DataGrid* grid_;
};

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), delegate_(new Delegate(this)) {
    setItemDelegate(delegate_);
}

void DataGrid::setModel(QAbstractItemModel* model) {
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
    Forget();
    QTableView::setModel(model);
    if (!model)
        return;
    const auto forget = [this] { Forget(); };
    connections_ << connect(model, &QAbstractItemModel::modelReset, this, forget)
                 << connect(model, &QAbstractItemModel::layoutChanged, this, forget)
                 << connect(model, &QAbstractItemModel::rowsInserted, this, forget)
                 << connect(model, &QAbstractItemModel::rowsRemoved, this, forget)
                 << connect(model, &QAbstractItemModel::rowsMoved, this, forget)
                 << connect(model, &QAbstractItemModel::columnsInserted, this, forget)
                 << connect(model, &QAbstractItemModel::columnsRemoved, this, forget)
                 << connect(model, &QAbstractItemModel::columnsMoved, this, forget);
}

void DataGrid::Forget() {
    painted_.clear();
    pending_.clear();
}

DataGrid::Look DataGrid::LookOf(const QModelIndex& index) const {
    // What the standard delegate draws a cell from (the view's own font, palette and state
    // aside, whose changes repaint the whole grid).
    std::array<QModelRoleData, kLookRoles> roles = {
        QModelRoleData(Qt::DisplayRole),    QModelRoleData(Qt::DecorationRole),
        QModelRoleData(Qt::FontRole),       QModelRoleData(Qt::TextAlignmentRole),
        QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::BackgroundRole),
        QModelRoleData(Qt::CheckStateRole),
    };
    index.multiData(roles);
    Look look;
    for (size_t i = 0; i < roles.size(); ++i)
        look.values[i] = roles[i].data();
    return look;
}

void DataGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles) {
    const qint64 cells =
        qint64(bottomRight.row() - topLeft.row() + 1) * (bottomRight.column() - topLeft.column() + 1);
    if (!model() || !topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid() ||
        itemDelegate() != delegate_ || cells > kFewCells) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // A record tells its change many times over (each field, each state); the cells are
    // compared once, before the screen is painted again.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
            pending_.insert(Key(row, column));
    if (!checkQueued_) {
        checkQueued_ = true;
        QMetaObject::invokeMethod(this, &DataGrid::CheckPending, Qt::QueuedConnection);
    }
}

void DataGrid::CheckPending() {
    checkQueued_ = false;
    if (pending_.isEmpty() || !model())
        return;
    QSet<quint64> pending;
    pending.swap(pending_);
    const int rows = model()->rowCount();
    const int columns = model()->columnCount();
    for (const quint64 key : std::as_const(pending)) {
        const int row = int(key >> 32);
        const int column = int(quint32(key));
        if (row >= rows || column >= columns)
            continue;
        const QModelIndex index = model()->index(row, column);
        const auto found = painted_.constFind(key);
        if (found != painted_.constEnd() && *found == LookOf(index))
            continue;
        painted_.remove(key);
        QTableView::dataChanged(index, index);
    }
}

void DataGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (window_ != window()) {
        if (window_)
            window_->removeEventFilter(this);
        window_ = window();
        window_->installEventFilter(this);
    }
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
    // The window's repaint may come before the queued comparison: the cells are compared first,
    // so that those changed are painted with it.
    if (watched == window_ && event->type() == QEvent::UpdateRequest)
        CheckPending();
    return QTableView::eventFilter(watched, event);
}

void DataGrid::paintEvent(QPaintEvent* event) {
    // Cells told changed and not compared yet are compared now (those changed are painted
    // next).
    CheckPending();
    painting_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{painting_};
    QTableView::paintEvent(event);
}

} // namespace platform
