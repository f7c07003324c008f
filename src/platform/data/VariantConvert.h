#pragma once

#include "platform/base/DateTime.h"
#include "platform/data/FieldType.h"

#include <QVariant>

namespace platform {

// The conversions between the stored value of a field or parameter and the As* views.
// Texts follow the process format settings; a date-time is a day number. Null gives "" or 0.
// A float read as an integer is rounded half to even, as Delphi's Round does.
// A text that does not hold the value asked for raises EConvertError.
QString VariantAsString(const QVariant& value, FieldType type);
qint64 VariantAsInteger(const QVariant& value);
double VariantAsFloat(const QVariant& value);
TDateTime VariantAsDateTime(const QVariant& value);
bool VariantIsNull(const QVariant& value);

// The value of Source stored as Type: text, integer, float or day number. Raises
// EConvertError when the value cannot be held by that type. Null stays null.
QVariant VariantToType(const QVariant& source, FieldType type);

// The field type that naturally holds a value of this Qt type.
FieldType FieldTypeOfVariant(const QVariant& value);

} // namespace platform
