#pragma once

#include <QVariant>
#include <sqlite3.h>

namespace platform::sqlite {

// Conversions between SQLite values and Qt values for the functions registered on a
// connection. Dates are day numbers; an empty text is null (Oracle's rule).
QVariant ValueOf(sqlite3_value* value);
void SetResult(sqlite3_context* context, const QVariant& value);
void Bind(sqlite3_stmt* statement, int index, const QVariant& value);

} // namespace platform::sqlite
