#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <functional>
#include <vector>

namespace platform {

// A grid's rows grouped under captions, for a tree view: each run of consecutive source rows
// with the same key is one group, a top-level row whose first column shows the key, and the
// source rows are its children with every column of the source (rows sorted by the key make
// one group per key). Cells, flags and edits of the children are the source's; group rows are
// only enabled. The groups are made again whenever the source resets, moves or changes its
// rows; a changed cell is passed on as the child's.
class GroupedRowsModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // The group key of a source row.
    using KeyOf = std::function<QString(int sourceRow)>;

    GroupedRowsModel(QAbstractItemModel* source, KeyOf keyOf, QObject* parent = nullptr);

    // The source row of an index, -1 for a group row or an invalid index.
    int SourceRow(const QModelIndex& index) const;
    // The index of a source row's cell, invalid when the row does not exist.
    QModelIndex FromSource(int sourceRow, int column) const;
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    // The key shown by a group.
    QString GroupCaption(int group) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // The groups were made again (after the model's reset).
    void regrouped();

private:
    struct Group {
        QString caption;
        int first = 0;
        int count = 0;
    };
    void Rebuild();
    void SourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles);

    QPointer<QAbstractItemModel> source_;
    KeyOf keyOf_;
    std::vector<Group> groups_;
    std::vector<int> groupOfRow_; // by source row
};

} // namespace platform
