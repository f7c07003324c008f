/*
 * Each group row carries an internal id of 0 and a child row its group's number plus one, so
 * parent, SourceRow and data can tell the two levels apart without node objects. Rebuild makes one
 * pass over the source and fills groups_ (caption, first source row, count) and groupOfRow_, which
 * serve the mapping in opposite directions: SourceRow goes from child to source and FromSource
 * goes back. Cell reads, edits and flags pass through that mapping to the source, and the source's
 * signals lead back into Rebuild or SourceDataChanged.
 */
#include "platform/ui/GroupedRowsModel.h"

namespace platform {

namespace {

// The internal id of a group row; a child row's is its group's number plus one.
constexpr quintptr kGroupRow = 0;

} // namespace

GroupedRowsModel::GroupedRowsModel(QAbstractItemModel* source, KeyOf keyOf, QObject* parent)
    : QAbstractItemModel(parent), source_(source), keyOf_(std::move(keyOf)) {
    const auto rebuild = [this] { Rebuild(); };
    connect(source, &QAbstractItemModel::modelReset, this, rebuild);
    connect(source, &QAbstractItemModel::layoutChanged, this, rebuild);
    connect(source, &QAbstractItemModel::rowsInserted, this, rebuild);
    connect(source, &QAbstractItemModel::rowsRemoved, this, rebuild);
    connect(source, &QAbstractItemModel::rowsMoved, this, rebuild);
    connect(source, &QAbstractItemModel::columnsInserted, this, rebuild);
    connect(source, &QAbstractItemModel::columnsRemoved, this, rebuild);
    connect(source, &QAbstractItemModel::dataChanged, this, &GroupedRowsModel::SourceDataChanged);
    // Columns correspond one to one with the source's, so the section numbers can be passed on
    // unchanged.
    connect(source, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    Rebuild();
}

// Keys A, A, B give the groups {A, 0, 2} and {B, 2, 1} and groupOfRow_ = 0, 0, 1. A key that
// returns after another one opens a second group, since only the last group is compared.
void GroupedRowsModel::Rebuild() {
    beginResetModel();
    groups_.clear();
    groupOfRow_.clear();
    const int rows = source_ ? source_->rowCount() : 0;
    groupOfRow_.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const QString key = keyOf_(row);
        if (groups_.empty() || groups_.back().caption != key)
            groups_.push_back({key, row, 0});
        ++groups_.back().count;
        groupOfRow_.push_back(static_cast<int>(groups_.size()) - 1);
    }
    endResetModel();
    // Emitted after the reset has ended, so a receiver can already ask for the new groups and
    // indexes.
    emit regrouped();
}

void GroupedRowsModel::SourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                         const QList<int>& roles) {
    // One signal goes out per row because a changed range may span several groups, while
    // dataChanged requires both corners to have the same parent. The groups themselves stay as
    // they are.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex first = FromSource(row, topLeft.column());
        if (first.isValid())
            emit dataChanged(first, FromSource(row, bottomRight.column()), roles);
    }
}

int GroupedRowsModel::SourceRow(const QModelIndex& index) const {
    // The group row test must come before the subtraction below: 0 - 1 would wrap round to a huge
    // position.
    if (!index.isValid() || index.model() != this || index.internalId() == kGroupRow)
        return -1;
    return groups_[index.internalId() - 1].first + index.row();
}

QModelIndex GroupedRowsModel::FromSource(int sourceRow, int column) const {
    if (sourceRow < 0 || sourceRow >= static_cast<int>(groupOfRow_.size()))
        return {};
    const int group = groupOfRow_[static_cast<size_t>(sourceRow)];
    // With a group 1 that starts at source row 2, source row 3 becomes child row 1 with the id 2.
    return createIndex(sourceRow - groups_[static_cast<size_t>(group)].first, column, quintptr(group) + 1);
}

QString GroupedRowsModel::GroupCaption(int group) const {
    return groups_.at(static_cast<size_t>(group)).caption;
}

QModelIndex GroupedRowsModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    if (!parent.isValid())
        return row < GroupCount() ? createIndex(row, column, kGroupRow) : QModelIndex();
    // Children hang only from column 0 of a group row, as in rowCount; children have none of their
    // own.
    if (parent.internalId() != kGroupRow || parent.column() != 0 || row >= rowCount(parent))
        return {};
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex GroupedRowsModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kGroupRow)
        return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kGroupRow);
}

int GroupedRowsModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return GroupCount();
    if (parent.internalId() == kGroupRow && parent.column() == 0)
        return groups_[static_cast<size_t>(parent.row())].count;
    return 0;
}

int GroupedRowsModel::columnCount(const QModelIndex&) const {
    return source_ ? source_->columnCount() : 0;
}

QVariant GroupedRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !source_)
        return {};
    if (index.internalId() == kGroupRow)
        return index.column() == 0 && role == Qt::DisplayRole ? QVariant(GroupCaption(index.row()))
                                                              : QVariant();
    return source_->data(source_->index(SourceRow(index), index.column()), role);
}

bool GroupedRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int row = SourceRow(index);
    // No dataChanged is emitted here: the source's own signal comes back through
    // SourceDataChanged. Group rows are refused, as their source row is -1.
    return row >= 0 && source_ && source_->setData(source_->index(row, index.column()), value, role);
}

Qt::ItemFlags GroupedRowsModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !source_)
        return Qt::NoItemFlags;
    if (index.internalId() == kGroupRow)
        return Qt::ItemIsEnabled;
    return source_->flags(source_->index(SourceRow(index), index.column()));
}

QVariant GroupedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers stay empty, since row numbers here count within a group and do not match
    // source rows.
    return source_ && orientation == Qt::Horizontal ? source_->headerData(section, orientation, role)
                                                    : QVariant();
}

} // namespace platform
