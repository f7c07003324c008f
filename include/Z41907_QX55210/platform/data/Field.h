#pragma once

#include "Z41907_QX55210/platform/base/DateTime.h"
#include "Z41907_QX55210/platform/base/Export.h"
#include "Z41907_QX55210/platform/data/FieldType.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace platform {

class Query;

// One column of a dataset, read and written on the dataset's current record. Null reads
// as "" and 0; an empty text written is null (Oracle's rule). Writing needs the dataset in
// edit or insert state.
class Z41907_QX55210_EXPORT Field {
public:
    Field(Query& dataSet, int index, QString name, FieldType type, int size);

    const QString& FieldName() const { return name_; }
    FieldType DataType() const { return type_; }
    int Size() const { return size_; }
    int Index() const { return index_; }
    Query& DataSet() const { return dataSet_; }
    bool IsBlob() const { return IsBlobType(type_); }

    QVariant Value() const;
    QVariant OldValue() const; // the value before the current edit or the cached change
    bool IsNull() const;
    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    TDateTime AsDateTime() const;

    void SetValue(const QVariant& value); // converted to the field's type
    void SetAsString(const QString& value);
    void SetAsInteger(qint64 value);
    void SetAsFloat(double value);
    void SetAsDateTime(TDateTime value);
    void Clear();
    // True when a blob field was written during the current edit or insert.
    bool Modified() const;

    // The text shown by grids and edits: the display format applied to numbers and dates.
    QString DisplayText() const;
    // The display text of any value of this field (a grid's other rows).
    QString DisplayTextOf(const QVariant& value) const;
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format) { displayFormat_ = format; }
    const QString& EditMask() const { return editMask_; }
    void SetEditMask(const QString& mask) { editMask_ = mask; }
    QString DisplayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void SetDisplayLabel(const QString& label) { displayLabel_ = label; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Runs after the field's value was written.
    std::function<void(Field&)> OnChange;

private:
    friend class Query;
    void Redefine(FieldType type, int size);

    Query& dataSet_;
    int index_;
    QString name_;
    FieldType type_;
    int size_;
    QString displayFormat_;
    QString editMask_;
    QString displayLabel_;
    bool visible_ = true;
    bool readOnly_ = false;
};

} // namespace platform
