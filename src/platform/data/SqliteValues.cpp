/*
 * Carries values between SQLite and QVariant in both directions: one function reads what SQLite
 * holds, the other two write a QVariant out as a function's result or as a statement's parameter.
 * Both writers pick the storage class by the same cases, so a value is stored in the same form
 * whichever way it enters SQLite. Empty text turns into null on the way in and on the way out,
 * which keeps Oracle's rule.
 */
#include "platform/data/SqliteValues.h"

#include "platform/data/VariantConvert.h"

#include <QByteArray>
#include <QString>

namespace platform::sqlite {

QVariant ValueOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        // Asked after sqlite3_value_text, which may convert the value to UTF-8: the count is then
        // that of the converted text.
        const int bytes = sqlite3_value_bytes(value);
        if (bytes == 0)
            return {};
        return QVariant(QString::fromUtf8(text, bytes));
    }
    case SQLITE_BLOB:
        // QByteArray copies the bytes, because SQLite's pointer does not outlive the value.
        return QVariant(
            QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value)));
    // SQLITE_NULL ends here as an invalid QVariant.
    default:
        return {};
    }
}

void SetResult(sqlite3_context* context, const QVariant& value) {
    if (VariantIsNull(value)) {
        sqlite3_result_null(context);
        return;
    }
    switch (FieldTypeOfVariant(value)) {
    case FieldType::ftInteger:
    case FieldType::ftBoolean:
        sqlite3_result_int64(context, value.toLongLong());
        return;
    case FieldType::ftFloat:
    // A date travels as its floating-point number, so ValueOf gives it back as a plain double;
    // likewise true comes back as the integer 1.
    case FieldType::ftDateTime:
        sqlite3_result_double(context, VariantAsFloat(value));
        return;
    case FieldType::ftBlob: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy before the call returns; the local array
        // is gone after this block.
        sqlite3_result_blob(context, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        if (text.isEmpty())
            sqlite3_result_null(context);
        else
            sqlite3_result_text(context, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    }
}

// Index counts from 1, as SQLite numbers parameters.
void Bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (VariantIsNull(value)) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (FieldTypeOfVariant(value)) {
    case FieldType::ftInteger:
    case FieldType::ftBoolean:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        return;
    case FieldType::ftFloat:
    case FieldType::ftDateTime:
        sqlite3_bind_double(statement, index, VariantAsFloat(value));
        return;
    case FieldType::ftBlob: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(statement, index, bytes.constData(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        if (text.isEmpty())
            sqlite3_bind_null(statement, index);
        else
            sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
    }
    }
}

} // namespace platform::sqlite
