#pragma once

#include "Z41907_QX55210/platform/base/Export.h"
#include "Z41907_QX55210/platform/data/DataSetObserver.h"

#include <QObject>

namespace platform {

class Field;
class Query;

// Links data-aware controls and grids to a dataset and tells them what changed. With
// AutoEdit, a control that changes a value puts the dataset into edit state first.
class Z41907_QX55210_EXPORT DataSource : public QObject, private DataSetObserver {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    Query* DataSet() const { return dataSet_; }
    void SetDataSet(Query* dataSet);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }

    // For controls: the dataset is ready to take a value (edit state entered when AutoEdit).
    // False when there is no open dataset or it cannot be edited now.
    bool Edit();

signals:
    void dataSetChanged();
    void recordChanged(platform::Field* field); // null: the whole record
    void scrolled();
    void stateChanged();

private:
    void DataSetChanged() override;
    void RecordChanged(Field* field) override;
    void Scrolled() override;
    void StateChanged() override;

    Query* dataSet_ = nullptr;
    bool enabled_ = true;
    bool autoEdit_ = true;
};

} // namespace platform
