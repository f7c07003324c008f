/*
 * Checks date values kept as a day count from 30 December 1899, with the time of day as the
 * fraction. The first test pins the encoders to written-out numbers. The later ones use those
 * encoders to build their inputs and expected results for decoding, arithmetic and Qt conversion,
 * so a broken encoder can fail them too.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DateTime, DayNumbersCountFromTheEpoch) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2024, 1, 1), 45292);
    EXPECT_DOUBLE_EQ(EncodeDateTime(2024, 1, 1, 12, 0, 0, 0), 45292.5);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST(DateTime, DecodesToTheMillisecond) {
    const TDateTime v = EncodeDateTime(2023, 12, 31, 23, 59, 59, 999);
    DateParts d;
    TimeParts t;
    DecodeDateTime(v, d, t);
    EXPECT_EQ((std::array{d.year, d.month, d.day, t.hour, t.minute, t.second, t.millisecond}),
              (std::array{2023, 12, 31, 23, 59, 59, 999}));
    // A hair under midnight rounds into the next day, never to 24:00.
    const DateParts next = DecodeDate(EncodeDate(2024, 1, 1) - 1e-10);
    EXPECT_EQ(next.day, 1);
    EXPECT_EQ(DecodeTime(EncodeDate(2024, 1, 1) - 1e-10).hour, 0);
}

// Below zero the fraction still counts forward from midnight: -1.25 is day -1 (29 December) plus
// 0.25, so 06:00. From there to day 0 is 18 hours, hence a span of 0.75 and not the 1.25 that
// plain subtraction gives.
TEST(DateTime, NegativeDaysKeepAForwardTime) {
    const TDateTime v = EncodeDateTime(1899, 12, 29, 6, 0, 0, 0);
    EXPECT_DOUBLE_EQ(v, -1.25);
    const DateParts d = DecodeDate(v);
    EXPECT_EQ(d.day, 29);
    EXPECT_EQ(DecodeTime(v).hour, 6);
    EXPECT_DOUBLE_EQ(DateOf(v), -1);
    EXPECT_DOUBLE_EQ(TimeOf(v), 0.25);
    EXPECT_DOUBLE_EQ(DaySpan(v, 0), 0.75);
}

TEST(DateTime, Arithmetic) {
    const TDateTime a = EncodeDateTime(2024, 2, 28, 18, 0, 0, 0);
    EXPECT_EQ(ToQDate(IncDay(a, 2)), QDate(2024, 3, 1));
    EXPECT_EQ(DateOf(a), EncodeDate(2024, 2, 28));
    EXPECT_DOUBLE_EQ(TimeOf(a), 0.75);
    EXPECT_EQ(DaysBetween(a, EncodeDate(2024, 2, 26) + 0.75), 2);
    // From 19:12 on the 27th to 18:00 on the 28th is under 24 hours, and only whole days count.
    EXPECT_EQ(DaysBetween(a, EncodeDate(2024, 2, 27) + 0.8), 0);
    EXPECT_NEAR(DaySpan(a, IncHour(a, 3)), 0.125, 1e-12);
    EXPECT_GT(DaySpan(a, IncMinute(IncHour(a, 3), 1)), 0.125);
    EXPECT_EQ(ToQDateTime(IncMinute(a, 6 * 60 + 30)), QDateTime(QDate(2024, 2, 29), QTime(0, 30)));
    EXPECT_EQ(ToQDateTime(IncSecond(a, -18 * 3600 - 1)), QDateTime(QDate(2024, 2, 27), QTime(23, 59, 59)));
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 1)), 2); // Monday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 7)), 1); // Sunday
    EXPECT_TRUE(IsSameDay(a, DateOf(a)));
}

TEST(DateTime, ConvertsToAndFromQt) {
    const QDateTime qt(QDate(2025, 7, 14), QTime(9, 30, 15, 250));
    const TDateTime v = FromQDateTime(qt);
    EXPECT_EQ(ToQDateTime(v), qt);
    EXPECT_EQ(FromQDate(QDate(2025, 7, 14)), EncodeDate(2025, 7, 14));
    // An invalid QDate becomes day 0, the same value as 30 December 1899.
    EXPECT_EQ(FromQDate(QDate()), 0);
    EXPECT_EQ(ToQTime(FromQTime(QTime(23, 59, 59, 999))), QTime(23, 59, 59, 999));
}
