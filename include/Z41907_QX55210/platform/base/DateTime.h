#pragma once

#include "Z41907_QX55210/platform/base/Export.h"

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
Z41907_QX55210_EXPORT bool IsValidDate(int year, int month, int day);
Z41907_QX55210_EXPORT bool TryEncodeDate(int year, int month, int day, TDateTime& result);
Z41907_QX55210_EXPORT bool TryEncodeTime(int hour, int minute, int second, int millisecond,
                                         TDateTime& result);
Z41907_QX55210_EXPORT TDateTime EncodeDate(int year, int month, int day);
Z41907_QX55210_EXPORT TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
Z41907_QX55210_EXPORT TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond);
// The date and time of a day number, rounded to the millisecond (23:59:59.9996 is the next day).
Z41907_QX55210_EXPORT void DecodeDateTime(TDateTime value, DateParts& date, TimeParts& time);
Z41907_QX55210_EXPORT DateParts DecodeDate(TDateTime value);
Z41907_QX55210_EXPORT TimeParts DecodeTime(TDateTime value);

// Arithmetic the system does on day numbers.
Z41907_QX55210_EXPORT TDateTime DateOf(TDateTime value); // the day, time dropped (truncation toward zero)
Z41907_QX55210_EXPORT TDateTime TimeOf(TDateTime value); // the time of day, date dropped
Z41907_QX55210_EXPORT TDateTime IncDay(TDateTime value, int days = 1);
Z41907_QX55210_EXPORT TDateTime IncHour(TDateTime value, qint64 hours = 1);
Z41907_QX55210_EXPORT TDateTime IncMinute(TDateTime value, qint64 minutes = 1);
Z41907_QX55210_EXPORT TDateTime IncSecond(TDateTime value, qint64 seconds = 1);
Z41907_QX55210_EXPORT int DaysBetween(TDateTime a, TDateTime b); // whole days apart, never negative
Z41907_QX55210_EXPORT double DaySpan(TDateTime a,
                                     TDateTime b);    // days apart with the fraction, never negative
Z41907_QX55210_EXPORT int DayOfWeek(TDateTime value); // 1 Sunday .. 7 Saturday
Z41907_QX55210_EXPORT int YearOf(TDateTime value);
Z41907_QX55210_EXPORT int MonthOf(TDateTime value);
Z41907_QX55210_EXPORT int DayOf(TDateTime value);
Z41907_QX55210_EXPORT bool IsSameDay(TDateTime a, TDateTime b);

// Conversions to and from Qt. An invalid QDate/QDateTime converts to 0 (1899-12-30).
Z41907_QX55210_EXPORT TDateTime FromQDate(const QDate& date);
// FromQDateTime takes the local wall-clock date and time.
Z41907_QX55210_EXPORT TDateTime FromQDateTime(const QDateTime& dateTime);
Z41907_QX55210_EXPORT TDateTime FromQTime(const QTime& time);
Z41907_QX55210_EXPORT QDate ToQDate(TDateTime value);
Z41907_QX55210_EXPORT QDateTime ToQDateTime(TDateTime value); // local time
Z41907_QX55210_EXPORT QTime ToQTime(TDateTime value);

} // namespace platform
