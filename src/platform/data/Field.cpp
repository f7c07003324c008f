/*
 * Gives typed access to one column of a dataset. A field holds the column's index and type but not
 * its value: the reads fetch the value from the dataset and convert it on each call. The typed
 * setters and Clear go through SetValue, which checks for read-only, converts, stores in the
 * dataset and then runs OnChange.
 */
#include "platform/data/Field.h"

#include "platform/base/Format.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Query.h"
#include "platform/data/VariantConvert.h"

namespace platform {

Field::Field(Query& dataSet, int index, QString name, FieldType type, int size)
    : dataSet_(dataSet), index_(index), name_(std::move(name)), type_(type), size_(size) {}

// Changes how later reads and writes convert; a value already in the dataset is not converted
// here.
void Field::Redefine(FieldType type, int size) {
    type_ = type;
    size_ = size;
}

QVariant Field::Value() const {
    return dataSet_.CurrentValue(index_);
}

QVariant Field::OldValue() const {
    return dataSet_.OriginalValue(index_);
}

bool Field::IsNull() const {
    return VariantIsNull(dataSet_.CurrentValue(index_));
}

QString Field::AsString() const {
    return VariantAsString(dataSet_.CurrentValue(index_), type_);
}

qint64 Field::AsInteger() const {
    return VariantAsInteger(dataSet_.CurrentValue(index_));
}

double Field::AsFloat() const {
    return VariantAsFloat(dataSet_.CurrentValue(index_));
}

TDateTime Field::AsDateTime() const {
    return VariantAsDateTime(dataSet_.CurrentValue(index_));
}

void Field::SetValue(const QVariant& value) {
    if (readOnly_)
        throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(name_));
    // An empty string counts as null, as in Oracle, so SetAsString with an empty text stores the
    // same invalid QVariant as Clear.
    const bool emptyText = value.metaType().id() == QMetaType::QString && value.toString().isEmpty();
    QVariant stored;
    if (!emptyText && !VariantIsNull(value))
        stored =
            type_ == FieldType::ftUnknown || type_ == FieldType::ftBlob ? value : VariantToType(value, type_);
    dataSet_.SetCurrentValue(index_, std::move(stored));
    // Runs after the store, so the handler reads the new value; a handler that sets this same
    // field enters SetValue again.
    if (OnChange)
        OnChange(*this);
}

void Field::SetAsString(const QString& value) {
    SetValue(value);
}

void Field::SetAsInteger(qint64 value) {
    SetValue(QVariant(value));
}

void Field::SetAsFloat(double value) {
    SetValue(QVariant(value));
}

void Field::SetAsDateTime(TDateTime value) {
    // Date and float fields take the number itself; other types get readable date text instead of
    // a bare day count.
    SetValue(IsDateTimeType(type_) || type_ == FieldType::ftFloat ? QVariant(value)
                                                                  : QVariant(DateTimeToStr(value)));
}

void Field::Clear() {
    SetValue(QVariant());
}

bool Field::Modified() const {
    return dataSet_.BlobModified(index_);
}

QString Field::DisplayText() const {
    return DisplayTextOf(dataSet_.CurrentValue(index_));
}

QString Field::DisplayTextOf(const QVariant& value) const {
    // Null is handled before the formats, so an empty field is not shown as a formatted zero.
    if (VariantIsNull(value) || displayFormat_.isEmpty())
        return VariantAsString(value, type_);
    if (IsDateTimeType(type_))
        return FormatDateTime(displayFormat_, VariantAsDateTime(value));
    if (type_ == FieldType::ftFloat || type_ == FieldType::ftInteger || type_ == FieldType::ftCurrency ||
        type_ == FieldType::ftBCD || type_ == FieldType::ftSmallint)
        return FormatFloat(displayFormat_, VariantAsFloat(value));
    return VariantAsString(value, type_);
}

} // namespace platform
