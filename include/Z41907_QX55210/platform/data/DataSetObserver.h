#pragma once

#include "Z41907_QX55210/platform/base/Export.h"
namespace platform {

class Field;

// What data-aware controls hear from a dataset (through its data source). Nothing is heard
// while the dataset's controls are disabled; enabling them reports one DataSetChanged.
class Z41907_QX55210_EXPORT DataSetObserver {
public:
    virtual ~DataSetObserver() = default;
    virtual void DataSetChanged() = 0;            // opened, closed, rows added or removed, reloaded
    virtual void RecordChanged(Field* field) = 0; // a value of the current record (null: all)
    virtual void Scrolled() = 0;                  // another record became current
    virtual void StateChanged() = 0;              // browse, edit, insert, inactive
};

} // namespace platform
