/*
 * Holds a moment as one floating-point day number, with the time of day as its fraction, and
 * converts it to and from calendar parts and Qt types. Below zero the fraction still counts
 * forward from midnight, so -1.25 is 06:00 on day -1 and negative values need their own branch.
 * Decoding goes through splitDayNumber, which rounds to the millisecond and raises outside the
 * calendar; joinDayNumber puts the two parts back together. The Try encoders report bad parts by
 * returning false, while the plain ones raise EConvertError.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Exceptions.h"

#include <cmath>

namespace platform {

namespace {

// Day 0 of the numbering; 1900-01-01 is therefore day 2.
const QDate kEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 86'400'000;
// The calendar's days: 0001-01-01 to 9999-12-31.
constexpr qint64 kFirstDay = -693'593;
constexpr qint64 kLastDay = 2'958'465;

[[noreturn]] void outsideCalendar(TDateTime value) {
    throw EConvertError(QStringLiteral("Data inválida: %1").arg(value, 0, 'g', 17));
}

// Splits a day number into whole days from the epoch and milliseconds of the day, rounding
// to the nearest millisecond. The time part of a negative day number counts forward too.
// Raises EConvertError for a value that is not a day of the calendar (NaN included).
void splitDayNumber(TDateTime value, qint64& days, qint64& msOfDay) {
    // The test is negated so that NaN, which fails both comparisons, is refused too. It must come
    // before the conversions to qint64, which are undefined for huge values. The bounds are a day
    // wider than the calendar because times on the first day run from -693593 down towards
    // -693594.
    if (!(value > static_cast<double>(kFirstDay - 1) && value < static_cast<double>(kLastDay + 1)))
        outsideCalendar(value);
    if (value >= 0) {
        // Rounding the whole value before dividing lets a time within half a millisecond of
        // midnight carry into the next day.
        const qint64 total = std::llround(value * MSecsPerDay);
        days = total / kMsPerDay;
        msOfDay = total % kMsPerDay;
    } else {
        days = static_cast<qint64>(std::trunc(value));
        msOfDay = std::llround(std::fabs(value - static_cast<double>(days)) * MSecsPerDay);
        if (msOfDay >= kMsPerDay) {
            days -= 1;
            msOfDay = 0;
        }
    }
    if (days < kFirstDay || days > kLastDay)
        outsideCalendar(value); // rounded to the millisecond past the calendar's ends
}

// Expects a fraction from 0 up to, but not including, 1. For a negative day it is subtracted: day
// -1 at 06:00 gives -1 - 0.25 = -1.25.
TDateTime joinDayNumber(qint64 days, double timeFraction) {
    return days >= 0 ? static_cast<double>(days) + timeFraction : static_cast<double>(days) - timeFraction;
}

} // namespace

bool IsValidDate(int year, int month, int day) {
    // QDate also accepts years before 1 and after 9999, so the year is limited separately.
    return year >= 1 && year <= 9999 && QDate::isValid(year, month, day);
}

// On failure the result is left untouched.
bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
    if (!IsValidDate(year, month, day))
        return false;
    result = static_cast<double>(kEpoch.daysTo(QDate(year, month, day)));
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return false;
    // 06:00 is 21,600,000 ms, giving 0.25. Since 24:00 and second 60 are refused above, the
    // fraction stays below 1.
    result = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / MSecsPerDay;
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError(QStringLiteral("Data inválida: %1/%2/%3").arg(day).arg(month).arg(year));
    return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    TDateTime result = 0;
    if (!TryEncodeTime(hour, minute, second, millisecond, result))
        throw EConvertError(
            QStringLiteral("Hora inválida: %1:%2:%3.%4").arg(hour).arg(minute).arg(second).arg(millisecond));
    return result;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const TDateTime date = EncodeDate(year, month, day);
    // Plain addition would misplace times before the epoch: -1 + 0.25 is -0.75, which reads as
    // 18:00 on day 0.
    return joinDayNumber(static_cast<qint64>(date), EncodeTime(hour, minute, second, millisecond));
}

void DecodeDateTime(TDateTime value, DateParts& date, TimeParts& time) {
    qint64 days = 0, ms = 0;
    // Date and time come from a single split, so a time rounded up to midnight also moves the
    // date.
    splitDayNumber(value, days, ms);
    const QDate d = kEpoch.addDays(days);
    date = {d.year(), d.month(), d.day()};
    time.hour = static_cast<int>(ms / 3'600'000);
    time.minute = static_cast<int>(ms / 60'000 % 60);
    time.second = static_cast<int>(ms / 1000 % 60);
    time.millisecond = static_cast<int>(ms % 1000);
}

DateParts DecodeDate(TDateTime value) {
    DateParts date;
    TimeParts time;
    DecodeDateTime(value, date, time);
    return date;
}

TimeParts DecodeTime(TDateTime value) {
    DateParts date;
    TimeParts time;
    DecodeDateTime(value, date, time);
    return time;
}

// Truncates without rounding or a range check, so just before midnight it can give the day before
// the one DecodeDate reports.
TDateTime DateOf(TDateTime value) {
    return std::trunc(value);
}

TDateTime TimeOf(TDateTime value) {
    return std::fabs(value - std::trunc(value));
}

TDateTime IncDay(TDateTime value, int days) {
    return value + days;
}

namespace {
TDateTime addMilliseconds(TDateTime value, qint64 ms) {
    qint64 days = 0, msOfDay = 0;
    splitDayNumber(value, days, msOfDay);
    qint64 total = days * kMsPerDay + msOfDay + ms;
    qint64 newDays = total / kMsPerDay;
    qint64 newMs = total % kMsPerDay;
    // Division truncates towards zero, so a negative remainder is turned into a forward time. Six
    // hours before day 0, the total is -21,600,000: the time becomes 64,800,000 ms and the day -1,
    // giving -1.75, or 18:00.
    if (newMs < 0) {
        newMs += kMsPerDay;
        newDays -= 1;
    }
    return joinDayNumber(newDays, static_cast<double>(newMs) / MSecsPerDay);
}
} // namespace

TDateTime IncHour(TDateTime value, qint64 hours) {
    return addMilliseconds(value, hours * 3'600'000);
}

TDateTime IncMinute(TDateTime value, qint64 minutes) {
    return addMilliseconds(value, minutes * 60'000);
}

TDateTime IncSecond(TDateTime value, qint64 seconds) {
    return addMilliseconds(value, seconds * 1000);
}

namespace {
// A day number as a point on a straight time line (negative days keep a forward time part).
double linearDays(TDateTime value) {
    if (value >= 0)
        return value;
    const double days = std::trunc(value);
    return days + std::fabs(value - days);
}
} // namespace

// The order of the arguments does not matter. From -1.25 to 0.25 is exactly one day, though plain
// subtraction would give 1.5.
double DaySpan(TDateTime a, TDateTime b) {
    return std::fabs(linearDays(a) - linearDays(b));
}

// Counts complete 24-hour periods, not changes of date: 1.75 to 3.5 spans 1.75 days and gives 1.
int DaysBetween(TDateTime a, TDateTime b) {
    // A hair under a whole day counts as the whole day when it is within a millisecond.
    return static_cast<int>(std::trunc(DaySpan(a, b) + OneMillisecond / 2));
}

int DayOfWeek(TDateTime value) {
    qint64 days = 0, ms = 0;
    splitDayNumber(value, days, ms);
    // Qt numbers Monday 1 to Sunday 7; the result runs from Sunday 1 to Saturday 7.
    return kEpoch.addDays(days).dayOfWeek() % 7 + 1;
}

int YearOf(TDateTime value) {
    return DecodeDate(value).year;
}

int MonthOf(TDateTime value) {
    return DecodeDate(value).month;
}

int DayOf(TDateTime value) {
    return DecodeDate(value).day;
}

// Compares decoded dates because truncated numbers would miss the rounding to the next day. Raises
// if either value is outside the calendar.
bool IsSameDay(TDateTime a, TDateTime b) {
    const DateParts x = DecodeDate(a), y = DecodeDate(b);
    return x.year == y.year && x.month == y.month && x.day == y.day;
}

// An invalid date becomes 0, the same number as the epoch itself, so ToQDate cannot turn it back
// into an invalid date.
TDateTime FromQDate(const QDate& date) {
    if (!date.isValid())
        return 0;
    return static_cast<double>(kEpoch.daysTo(date));
}

TDateTime FromQTime(const QTime& time) {
    if (!time.isValid())
        return 0;
    return time.msecsSinceStartOfDay() / MSecsPerDay;
}

TDateTime FromQDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return 0;
    // A day number carries no time zone, so the value is brought to local time before its date and
    // time are read.
    const QDateTime local = dateTime.toLocalTime();
    return joinDayNumber(kEpoch.daysTo(local.date()), FromQTime(local.time()));
}

QDate ToQDate(TDateTime value) {
    const DateParts d = DecodeDate(value);
    return QDate(d.year, d.month, d.day);
}

QTime ToQTime(TDateTime value) {
    const TimeParts t = DecodeTime(value);
    return QTime(t.hour, t.minute, t.second, t.millisecond);
}

QDateTime ToQDateTime(TDateTime value) {
    return QDateTime(ToQDate(value), ToQTime(value));
}

} // namespace platform
