/*
 * Relays the notifications of one dataset at a time as Qt signals. The source registers itself as
 * the dataset's observer and passes notifications on while enabled; those arriving while disabled
 * are dropped, not kept.
 */
#include "platform/data/DataSource.h"

#include "platform/data/Query.h"

namespace platform {

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::~DataSource() {
    // Unregisters, so that the dataset keeps no pointer to a destroyed observer.
    SetDataSet(nullptr);
}

void DataSource::SetDataSet(Query* dataSet) {
    if (dataSet_ == dataSet)
        return;
    if (dataSet_)
        dataSet_->RemoveObserver(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->AddObserver(this);
    DataSetChanged();
}

void DataSource::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Enabling makes listeners reload what they missed; disabling emits nothing, since the flag is
    // already off.
    DataSetChanged();
}

bool DataSource::Edit() {
    if (!dataSet_ || !dataSet_->Active())
        return false;
    const DataSetState state = dataSet_->State();
    // A dataset already being edited is accepted even with autoEdit_ off.
    if (state == DataSetState::dsEdit || state == DataSetState::dsInsert)
        return true;
    if (!autoEdit_)
        return false;
    dataSet_->Edit();
    return true;
}

void DataSource::DataSetChanged() {
    if (enabled_)
        emit dataSetChanged();
}

void DataSource::RecordChanged(Field* field) {
    if (enabled_)
        emit recordChanged(field);
}

void DataSource::Scrolled() {
    if (enabled_)
        emit scrolled();
}

void DataSource::StateChanged() {
    if (enabled_)
        emit stateChanged();
}

} // namespace platform
