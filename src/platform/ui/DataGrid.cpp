#include "platform/ui/DataGrid.h"

#include <QPaintEvent>
#include <QStyledItemDelegate>

namespace platform {

namespace {

quint64 Key(int row, int column) {
    return (quint64(quint32(row)) << 32) | quint32(column);
}

} // namespace

// The view's delegate: draws as the standard one does and tells the view, while it paints,
// what each cell was drawn with.
class DataGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void Describe(QStyleOptionViewItem* option, const QModelIndex& index) const {
        QStyledItemDelegate::initStyleOption(option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (grid_->painting_ && !index.parent().isValid())
            grid_->painted_.insert(Key(index.row(), index.column()), Of(*option));
    }

public:
    static Look Of(const QStyleOptionViewItem& option) {
        Look look;
        look.text = option.text;
        look.font = option.font;
        look.alignment = option.displayAlignment;
        look.foreground = option.palette.brush(QPalette::Text);
        look.background = option.backgroundBrush;
        look.checkState = option.checkState;
        // Only what the cell's data gives (the view adds its own, such as alternate rows).
        constexpr auto kDados = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration |
                                QStyleOptionViewItem::HasCheckIndicator;
        look.features = int(option.features & kDados);
        look.icon = option.icon.cacheKey();
        return look;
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
}

DataGrid::Look DataGrid::LookOf(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    delegate_->Describe(&option, index);
    return Delegate::Of(option);
}

void DataGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles) {
    if (!model() || !topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid() ||
        itemDelegate() != delegate_) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        int first = -1; // the first cell of a run of changed cells
        for (int column = topLeft.column(); column <= bottomRight.column() + 1; ++column) {
            bool changed = false;
            if (column <= bottomRight.column()) {
                const auto found = painted_.constFind(Key(row, column));
                changed = found == painted_.constEnd() || !(*found == LookOf(model()->index(row, column)));
                if (changed)
                    painted_.remove(Key(row, column));
            }
            if (changed && first < 0)
                first = column;
            if (!changed && first >= 0) {
                QTableView::dataChanged(model()->index(row, first), model()->index(row, column - 1), roles);
                first = -1;
            }
        }
    }
}

void DataGrid::paintEvent(QPaintEvent* event) {
    painting_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{painting_};
    QTableView::paintEvent(event);
}

} // namespace platform
