/*
 * Converts stored variants to text, integer, float or day number for the field views, and back
 * into the form a field type stores. The numeric views share one order: cheap reads of the common
 * types first, then null, then text parsing, then Qt dates and times, and Qt's own conversion
 * last. VariantToType builds on the same functions, so a stored value and a view of it follow the
 * same rules.
 */
#include "platform/data/VariantConvert.h"

#include "platform/base/Encoding.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QByteArray>
#include <QDateTime>
#include <cmath>

namespace platform {

namespace {

// Covers the types that the numeric views parse themselves instead of leaving to QVariant, whose
// own conversion would give 0 for unreadable text.
bool IsTextual(const QVariant& value) {
    const int id = value.metaType().id();
    return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

// Byte strings of the database are in the plant's ANSI code page (Windows-1252).
QString TextOf(const QVariant& value) {
    return value.metaType().id() == QMetaType::QByteArray ? FromAnsi(value.toByteArray()) : value.toString();
}

bool IsTemporal(const QVariant& value) {
    const int id = value.metaType().id();
    return id == QMetaType::QDateTime || id == QMetaType::QDate || id == QMetaType::QTime;
}

// Call only after IsTemporal: whatever is neither QDate nor QTime is read as a QDateTime.
TDateTime TemporalToDayNumber(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return FromQDate(value.toDate());
    case QMetaType::QTime:
        return FromQTime(value.toTime());
    default:
        return FromQDateTime(value.toDateTime());
    }
}

// The number a variant of the driver's two numeric types holds, read in place: the fetch path
// reads every numeric cell through here, and the general conversion costs more than the read.
// A typed null holds 0, as its conversion gives.
bool StoredNumber(const QVariant& value, double& number) {
    // The pointer casts are valid only for the exact type matched; an Int or Float variant takes
    // the callers' slower path.
    switch (value.typeId()) {
    case QMetaType::Double:
        number = *static_cast<const double*>(value.constData());
        return true;
    case QMetaType::LongLong:
        number = static_cast<double>(*static_cast<const qlonglong*>(value.constData()));
        return true;
    default:
        return false;
    }
}

} // namespace

bool VariantIsNull(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

QString VariantAsString(const QVariant& value, FieldType type) {
    if (value.metaType().id() == QMetaType::QString && !IsDateTimeType(type))
        return value.toString();
    if (VariantIsNull(value))
        return {};
    if (IsTemporal(value))
        return DateTimeToStr(TemporalToDayNumber(value));
    // A number in a date-time field is a day number, so 1.5 prints as a date and time there but as
    // a plain number under ftFloat.
    if (IsDateTimeType(type) && !IsTextual(value))
        return DateTimeToStr(value.toDouble());
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(value.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return IntToStr(value.toLongLong());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return TextOf(value);
    default:
        return value.toString();
    }
}

qint64 VariantAsInteger(const QVariant& value) {
    if (value.typeId() == QMetaType::LongLong)
        return *static_cast<const qlonglong*>(value.constData());
    if (VariantIsNull(value))
        return 0;
    if (IsTextual(value))
        return StrToInt64(TextOf(value));
    // The cast cuts the time of day off: 2.75 gives 2, where the float branch below would round to
    // 3.
    if (IsTemporal(value))
        return static_cast<qint64>(TemporalToDayNumber(value));
    // 2.5 gives 2 and 3.5 gives 4 under the default floating-point rounding mode, which nearbyint
    // follows.
    if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float)
        return static_cast<qint64>(std::nearbyint(value.toDouble())); // Delphi's Round: half to even
    return value.toLongLong();
}

double VariantAsFloat(const QVariant& value) {
    if (double number = 0; StoredNumber(value, number))
        return number;
    if (VariantIsNull(value))
        return 0;
    if (IsTextual(value))
        return StrToFloat(TextOf(value));
    if (IsTemporal(value))
        return TemporalToDayNumber(value);
    return value.toDouble();
}

TDateTime VariantAsDateTime(const QVariant& value) {
    // A stored number already is the day number: 1.5 is noon of day 1.
    if (double number = 0; StoredNumber(value, number))
        return number;
    if (VariantIsNull(value))
        return 0;
    if (IsTextual(value))
        return StrToDateTime(TextOf(value));
    if (IsTemporal(value))
        return TemporalToDayNumber(value);
    return value.toDouble();
}

QVariant VariantToType(const QVariant& source, FieldType type) {
    // A typed null comes out as an invalid variant, so its Qt type is lost.
    if (VariantIsNull(source))
        return {};
    switch (type) {
    case FieldType::ftString:
    case FieldType::ftMemo:
        // The source's own type is passed, not the target: a double becomes number text, never a
        // date, because FieldTypeOfVariant reports it as ftFloat.
        return VariantAsString(source, FieldTypeOfVariant(source));
    case FieldType::ftSmallint:
    case FieldType::ftInteger:
    case FieldType::ftWord:
        return QVariant(VariantAsInteger(source));
    case FieldType::ftFloat:
    case FieldType::ftCurrency:
    case FieldType::ftBCD:
        return QVariant(VariantAsFloat(source));
    case FieldType::ftDate:
    case FieldType::ftTime:
    case FieldType::ftDateTime:
        return QVariant(VariantAsDateTime(source));
    case FieldType::ftBoolean:
        return QVariant(source.toBool());
    default:
        return source;
    }
}

// Qt's date, time and date-time types all map to ftDateTime, and byte arrays to ftBlob even though
// the text conversions above decode them as ANSI text. QChar falls to ftUnknown.
FieldType FieldTypeOfVariant(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return FieldType::ftInteger;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::ftFloat;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return FieldType::ftDateTime;
    case QMetaType::Bool:
        return FieldType::ftBoolean;
    case QMetaType::QByteArray:
        return FieldType::ftBlob;
    case QMetaType::QString:
        return FieldType::ftString;
    default:
        return FieldType::ftUnknown;
    }
}

} // namespace platform
