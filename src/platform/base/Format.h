#pragma once

#include "platform/base/DateTime.h"

#include <QString>

namespace platform {

// Number masks, written with "." for the decimal point and "," for thousands whatever the
// settings (the output uses the settings' separators):
//   "0"  a digit, or a zero where the number has none     "#"  a digit, nothing where none
//   "."  the decimal point (the first one counts)          ","  thousands grouping on
//   "E+", "E-", "e+", "e-"  scientific notation            'x' or "x"  literal text
//   ";"  separates sections: positive;negative;zero         other characters are copied
// Values are taken to 15 significant digits (the precision of a double) and then rounded
// half away from zero at the last shown decimal: 2.345 with "0.00" is "2,35", -0.5 with "0"
// is "-1". A negative number printed with the positive section gets a leading "-" unless
// it rounds to zero. An empty mask prints the number as FloatToStr does.
QString FormatFloat(const QString& mask, double value);

// Float and integer texts under the settings, without a mask.
QString FloatToStr(double value); // shortest text of 15 significant digits: 12,5  0,1  1E20
QString IntToStr(qint64 value);
QString FormatInteger(qint64 value, int width, QChar pad = u'0');
QString CurrToStrF(double value, int decimals); // grouped with decimals: 1.234,50

// Date-time masks (letters in any case):
//   d dd  day        ddd dddd  day name     ddddd  short date   dddddd  long date
//   m mm  month      mmm mmmm  month name   (m right after h or hh is the minute)
//   yy yyyy  year    h hh  hour             n nn  minute         s ss  second
//   z zzz  milliseconds     am/pm a/p  twelve-hour clock   t tt  short and long time
//   c  short date then long time when the time is not zero
//   /  the date separator   :  the time separator   'x' or "x"  literal text
// Other characters are copied.
QString FormatDateTime(const QString& mask, TDateTime value);
QString DateToStr(TDateTime value);     // short date format
QString TimeToStr(TDateTime value);     // long time format
QString DateTimeToStr(TDateTime value); // short date, then long time when the time is not zero

// Text to value under the settings. Leading and trailing blanks are ignored; thousands
// separators are not accepted. The plain forms raise EConvertError with a message naming the
// text; the Try forms answer false; the Def forms answer the default.
double StrToFloat(const QString& text);
bool TryStrToFloat(const QString& text, double& value);
double StrToFloatDef(const QString& text, double defaultValue);
qint64 StrToInt64(const QString& text);
int StrToInt(const QString& text);
bool TryStrToInt(const QString& text, int& value);
bool TryStrToInt64(const QString& text, qint64& value);
int StrToIntDef(const QString& text, int defaultValue);
// Dates follow the order of day, month and year in the short date format, with the date
// separator; a two-digit year takes the century window; a missing year is this year.
TDateTime StrToDate(const QString& text);
bool TryStrToDate(const QString& text, TDateTime& value);
TDateTime StrToTime(const QString& text);
bool TryStrToTime(const QString& text, TDateTime& value);
TDateTime StrToDateTime(const QString& text);
bool TryStrToDateTime(const QString& text, TDateTime& value);

} // namespace platform
