#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

namespace platform {

class DataSource;
class Field;

// A Qt table model over the dataset of a data source, for grids: one row per record (the
// record being inserted shown at its place), one column per visible field, titled by its
// display label. Cells show the fields' display texts; editing a cell makes its record
// current, puts the dataset into edit state and writes the field (posted when another
// record becomes current, as the dataset does).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(DataSource& source, QObject* parent = nullptr);

    // The field shown in a column, or nullptr.
    Field* FieldOf(int column) const;
    // The row of the current record, -1 without one.
    int CurrentRow() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void currentRowChanged(int row);

private:
    void Reset();
    void CurrentChanged();
    void StateChanged();

    QPointer<DataSource> source_;
    std::vector<Field*> columns_;
    int rows_ = 0;
};

} // namespace platform
