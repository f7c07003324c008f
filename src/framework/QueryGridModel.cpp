/*
 * Copies the rows of an open query into memory as display texts and serves them to Qt views, so
 * that painting a grid does not move the query's cursor. The views see new data only after Reload,
 * which runs between the model reset calls. Titles are kept by upper-case field name, apart from
 * the columns, and so survive a reload.
 */
#include "framework/QueryGridModel.h"

#include "platform/data/Query.h"

namespace plant {

QueryGridModel::QueryGridModel(platform::Query& query, QObject* parent)
    : QAbstractTableModel(parent), query_(query) {}

void QueryGridModel::Reload() {
    beginResetModel();
    names_.clear();
    rows_.clear();
    if (query_.Active()) {
        names_ = query_.FieldNames();
        // The walk below moves the query's own cursor. The position is kept here and put back
        // afterwards; 0 or less means there is none to return to, and the first row is taken.
        const int current = query_.RecNo();
        query_.DisableControls();
        for (query_.First(); !query_.Eof(); query_.Next()) {
            QStringList row;
            for (int i = 0; i < query_.FieldCount(); ++i)
                row << query_.Fields(i).DisplayText();
            rows_.append(row);
        }
        if (current > 0)
            query_.SetRecNo(current);
        else
            query_.First();
        query_.EnableControls();
    }
    endResetModel();
}

int QueryGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int QueryGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant QueryGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // The row must exist, as at() demands it; a column beyond the row's end gives an empty text.
    return rows_.at(index.row()).value(index.column());
}

QVariant QueryGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    const QString name = names_.value(section);
    return titles_.value(name.toUpper(), name);
}

void QueryGridModel::SetTitle(const QString& fieldName, const QString& title) {
    titles_.insert(fieldName.toUpper(), title);
    // Without columns the last section would be -1, so the maximum keeps it at 0.
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

} // namespace plant
