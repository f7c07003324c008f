/*
 * Checks the XML text forms of the decimal and date-time objects, reading with XSToNative and
 * writing with NativeToXS. Tables pair each input with the text expected back, and lists of
 * malformed input must each throw invalid_argument. The rest covers day numbers and cloning.
 */
#include "platform/soap/XSDateTime.h"
#include "platform/soap/XSDecimal.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace platform;

namespace {

TEST(XSDecimal, TextIsReadAndWrittenInCanonicalForm) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"0", "0"},       {"-12.50", "-12.5"},
        {"+3", "3"},      {".5", "0.5"},
        {"007.000", "7"}, {"-0.00", "0"},
        {"5.", "5"},      {"123456789012345678901234567890.000001", "123456789012345678901234567890.000001"},
    };
    for (const auto& c : cases) {
        TXSDecimal d;
        d.XSToNative(QString::fromLatin1(c.in));
        EXPECT_EQ(d.NativeToXS(), QString::fromLatin1(c.out)) << c.in;
    }
}

TEST(XSDecimal, TextThatIsNotADecimalIsRefusedAndTheValueKept) {
    TXSDecimal d;
    d.XSToNative(QStringLiteral("1.25"));
    for (const char* bad : {"", ".", "1,5", "1e3", "abc", "--1", "1.2.3"}) {
        EXPECT_THROW(d.XSToNative(QString::fromLatin1(bad)), std::invalid_argument) << bad;
        // A failed read must not disturb the value read before it.
        EXPECT_EQ(d.NativeToXS(), QStringLiteral("1.25"));
    }
    EXPECT_DOUBLE_EQ(d.asDouble(), 1.25);
}

TEST(XSDateTime, TextIsReadAndWritten) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"2024-02-29T13:45:00", "2024-02-29T13:45:00"},
        {"2024-02-29T13:45:00.5", "2024-02-29T13:45:00.500"},
        {"2024-02-29T13:45:00.123456Z", "2024-02-29T13:45:00.123Z"},
        {"2024-01-01T00:00:00-03:00", "2024-01-01T00:00:00-03:00"},
        {"2024-01-01T00:00:00+05:30", "2024-01-01T00:00:00+05:30"},
        {"2024-01-01T00:00:00+00:00", "2024-01-01T00:00:00Z"},
    };
    for (const auto& c : cases) {
        TXSDateTime d;
        d.XSToNative(QString::fromLatin1(c.in));
        EXPECT_EQ(d.NativeToXS(), QString::fromLatin1(c.out)) << c.in;
    }
}

TEST(XSDateTime, TextThatIsNotADateTimeIsRefused) {
    TXSDateTime d;
    // Among these are a day that does not exist, a missing time, a space in place of the T, an
    // hour of 25, an offset of 15 hours and a two-digit year.
    for (const char* bad : {"", "2024-02-30T00:00:00", "2024-01-01", "2024-01-01 10:00:00",
                            "2024-01-01T25:00:00", "2024-01-01T10:00:00+15:00", "24-01-01T10:00:00"})
        EXPECT_THROW(d.XSToNative(QString::fromLatin1(bad)), std::invalid_argument) << bad;
}

TEST(XSDateTime, DayNumbersCountFromTheEndOf1899) {
    TXSDateTime d;
    d.XSToNative(QStringLiteral("1900-01-01T18:00:00-03:00"));
    // Day 0 is 30 December 1899, so 1 January 1900 is 2, and 18:00 adds 0.75. The offset of -03:00
    // does not shift the number.
    EXPECT_DOUBLE_EQ(d.asDateTime(), 2.75);
    d.setAsDateTime(45000.5);
    EXPECT_EQ(d.NativeToXS(), QStringLiteral("2023-03-15T12:00:00"));
    // Setting a day number also discards the offset left from the text read earlier.
    EXPECT_FALSE(d.offsetMinutes().has_value());
    // Negative numbers run on the same straight line: -1.25 is day -2 plus 0.75, which is 18:00 on
    // 28 December.
    d.setAsDateTime(-1.25);
    EXPECT_EQ(d.date(), QDate(1899, 12, 28));
    EXPECT_EQ(d.time(), QTime(18, 0));
}

TEST(XSDateTime, CloneIsAnIndependentCopy) {
    TXSDateTime d;
    d.XSToNative(QStringLiteral("2024-05-01T08:30:15.250-03:00"));
    std::unique_ptr<TXSDateTime> copy(d.clone());
    EXPECT_EQ(copy->NativeToXS(), d.NativeToXS());
    // Changing the source after cloning shows that the copy shares nothing with it.
    d.setAsDateTime(0);
    EXPECT_EQ(copy->NativeToXS(), QStringLiteral("2024-05-01T08:30:15.250-03:00"));
    EXPECT_EQ(copy->classInfo(), TXSDateTime::staticClassInfo());
}

} // namespace
