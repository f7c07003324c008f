/*
 * Presents a dataset as rows and columns for Qt views. The data source's signals drive it: a
 * changed dataset rebuilds the columns and resets the model, a changed state or record repaints
 * the current row, and a scroll just announces the new current row. Cell values are not cached;
 * the model keeps field pointers and the last row count, and asks the dataset for each cell by
 * display row. An edit travels the other way, through the source into the field.
 */
#include "platform/data/DataSetModel.h"

#include "platform/base/Exceptions.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

namespace platform {

DataSetModel::DataSetModel(DataSource& source, QObject* parent)
    : QAbstractTableModel(parent), source_(&source) {
    connect(&source, &DataSource::dataSetChanged, this, &DataSetModel::Reset);
    connect(&source, &DataSource::stateChanged, this, &DataSetModel::StateChanged);
    connect(&source, &DataSource::recordChanged, this, &DataSetModel::CurrentChanged);
    connect(&source, &DataSource::scrolled, this, [this] { emit currentRowChanged(CurrentRow()); });
    // The source may already have an open dataset, whose change signal came before these
    // connections.
    Reset();
}

void DataSetModel::Reset() {
    beginResetModel();
    columns_.clear();
    Query* dataSet = source_ ? source_->DataSet() : nullptr;
    if (dataSet && dataSet->Active())
        for (int i = 0; i < dataSet->FieldCount(); ++i)
            if (dataSet->Fields(i).Visible())
                columns_.push_back(&dataSet->Fields(i));
    // Remembers the count the views are being told of, for StateChanged to compare with.
    rows_ = rowCount();
    endResetModel();
    emit currentRowChanged(CurrentRow());
}

// Edit, post and cancel of a record that stays in place change one row only.
void DataSetModel::StateChanged() {
    // If rows_ is 5 and the dataset now shows 6, repainting one row would leave the views a row
    // short, so the whole model is reset.
    if (rowCount() != rows_) {
        Reset();
        return;
    }
    CurrentChanged();
}

void DataSetModel::CurrentChanged() {
    const int row = CurrentRow();
    // Without columns the last index would be column -1, which is not a valid range.
    if (row >= 0 && !columns_.empty())
        emit dataChanged(index(row, 0), index(row, static_cast<int>(columns_.size()) - 1));
}

Field* DataSetModel::FieldOf(int column) const {
    return column >= 0 && column < static_cast<int>(columns_.size()) ? columns_[static_cast<size_t>(column)]
                                                                     : nullptr;
}

int DataSetModel::CurrentRow() const {
    Query* dataSet = source_ ? source_->DataSet() : nullptr;
    return dataSet && dataSet->Active() ? dataSet->DisplayRowOfCurrent() : -1;
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    Query* dataSet = source_ ? source_->DataSet() : nullptr;
    // A table has no child rows, so a valid parent gives 0.
    if (parent.isValid() || !dataSet || !dataSet->Active())
        return 0;
    return dataSet->DisplayRowCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    // An invalid index has column -1, for which FieldOf gives nullptr; a row past the end can come
    // from a view that has not caught up with the dataset.
    Field* field = FieldOf(index.column());
    if (!field || index.row() >= rowCount())
        return {};
    const QVariant& value = field->DataSet().DisplayValue(index.row(), field->Index());
    switch (role) {
    case Qt::DisplayRole:
        return field->DisplayTextOf(value);
    case Qt::EditRole:
        return value;
    case Qt::TextAlignmentRole:
        return field->DataType() == FieldType::ftFloat || field->DataType() == FieldType::ftInteger
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Field* field = FieldOf(index.column());
    if (role != Qt::EditRole || !field || field->ReadOnly())
        return false;
    Query& dataSet = field->DataSet();
    // The move must come before Edit, or the value would land in the record that was current
    // before. The dataset stays on the new row even when Edit then refuses. No dataChanged is
    // emitted here; CurrentChanged does that when the source signals the change.
    dataSet.GotoDisplayRow(index.row());
    if (!source_->Edit())
        return false;
    field->SetValue(value);
    return true;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Field* field = FieldOf(index.column());
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // With AutoEdit off no cell is offered for editing, even if the dataset is already in edit
    // state.
    if (field && !field->ReadOnly() && source_ && source_->AutoEdit())
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    Field* field = FieldOf(section);
    return field ? QVariant(field->DisplayLabel()) : QVariant();
}

} // namespace platform
