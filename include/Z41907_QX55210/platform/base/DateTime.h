#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace platform {

// A date-time as a day number: the whole part counts days since 1899-12-30, the fraction is
// the time of day (0.5 is noon; 0.125 day is three hours). Days before 1899-12-30 are
// negative and keep a positive time part: -1.25 is 1899-12-29 06:00.
using TDateTime = double;

inline constexpr double HoursPerDay = 24;
inline constexpr double MinsPerDay = 24 * 60;
inline constexpr double SecsPerDay = 24 * 60 * 60;
inline constexpr double MSecsPerDay = 24.0 * 60 * 60 * 1000;
inline constexpr double OneHour = 1 / HoursPerDay;
inline constexpr double OneMinute = 1 / MinsPerDay;
inline constexpr double OneSecond = 1 / SecsPerDay;
inline constexpr double OneMillisecond = 1 / MSecsPerDay;

struct DateParts {
    int year = 0, month = 0, day = 0;
};
struct TimeParts {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Calendar conversions. The Encode functions raise EConvertError on an impossible date or
// time; the Try forms answer false instead.
bool IsValidDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result);
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);
// The date and time of a day number, rounded to the millisecond (23:59:59.9996 is the next day).
void DecodeDateTime(TDateTime value, DateParts& date, TimeParts& time);
DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);

// Arithmetic the system does on day numbers.
TDateTime DateOf(TDateTime value); // the day, time dropped (truncation toward zero)
TDateTime TimeOf(TDateTime value); // the time of day, date dropped
TDateTime IncDay(TDateTime value, int days = 1);
TDateTime IncHour(TDateTime value, qint64 hours = 1);
TDateTime IncMinute(TDateTime value, qint64 minutes = 1);
TDateTime IncSecond(TDateTime value, qint64 seconds = 1);
int DaysBetween(TDateTime a, TDateTime b); // whole days apart, never negative
double DaySpan(TDateTime a, TDateTime b);  // days apart with the fraction, never negative
int DayOfWeek(TDateTime value);            // 1 Sunday .. 7 Saturday
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
bool IsSameDay(TDateTime a, TDateTime b);

// Conversions to and from Qt. An invalid QDate/QDateTime converts to 0 (1899-12-30).
TDateTime FromQDate(const QDate& date);
TDateTime FromQDateTime(const QDateTime& dateTime); // the local wall-clock date and time
TDateTime FromQTime(const QTime& time);
QDate ToQDate(TDateTime value);
QDateTime ToQDateTime(TDateTime value); // local time
QTime ToQTime(TDateTime value);

} // namespace platform
