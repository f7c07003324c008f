#pragma once

#include "platform/base/DateTime.h"

#include <QString>

namespace platform::sql {

// Oracle's date format models (elements YYYY YY MM MON DD HH24 HH HH12 MI SS, FM, quoted
// text and separators) on day numbers.
QString FormatOracleDate(TDateTime value, const QString& model);
// Raises EDatabaseError with Oracle's message when the text does not match the model.
TDateTime ParseOracleDate(const QString& text, const QString& model);
bool IsOracleDateModel(const QString& model);
// Oracle's number format models (9 0 . , D G FM); D and G are the decimal and group
// characters of the session (NLS_NUMERIC_CHARACTERS, "." and "," by default).
QString FormatOracleNumber(double value, const QString& model, QChar decimal = u'.', QChar group = u',');
// The characters of "NLS_NUMERIC_CHARACTERS='dg'" (the third argument of TO_CHAR).
bool ParseNumericCharacters(const QString& nlsParameter, QChar& decimal, QChar& group);
// A number from text; "," is accepted as the decimal point. Raises EDatabaseError
// "ORA-01722: invalid number".
double ParseOracleNumber(const QString& text);
// The text Oracle gives a number without a model: 12.5, 3, -0.25.
QString OracleNumberText(double value);

} // namespace platform::sql
