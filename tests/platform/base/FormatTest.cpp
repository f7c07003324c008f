/*
 * Checks the conversion of numbers and dates to text by mask, and the parsing back. Mask cases are
 * tables run through parameterized tests. Expected texts assume the default settings, with a
 * decimal comma, a thousands point, day-first dates and Portuguese names; a test that needs others
 * installs them for its own scope. Parsing runs under a fixed clock, because dates with a short or
 * absent year are completed from the current one.
 */
#include "platform/base/Format.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/Services.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Mask and expected text are UTF-8; the result is compared as a UTF-8 std::string.
struct FloatCase {
    const char* mask;
    double value;
    const char* expected;
};

class FormatFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatTest, FormatsWithBrazilianSeparators) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value).toStdString(), c.expected)
        << "mask \"" << c.mask << "\" value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, FormatFloatTest,
    ::testing::Values(
        FloatCase{",0.000", 1234.5, "1.234,500"}, FloatCase{",0.000", -1234.5678, "-1.234,568"},
        FloatCase{",0.000", 0, "0,000"}, FloatCase{",0.000", 1e12, "1.000.000.000.000,000"},
        FloatCase{",0.00", 2.345, "2,35"}, FloatCase{",0.00", -2.345, "-2,35"},
        FloatCase{",0.00", 0.005, "0,01"}, FloatCase{",0.00", 999999.995, "1.000.000,00"},
        FloatCase{"0.00", -0.004, "0,00"}, FloatCase{"00000000", 123, "00000123"},
        FloatCase{"00000000", 123456789, "123456789"}, FloatCase{"000", 5, "005"}, FloatCase{"00", 7, "07"},
        FloatCase{"#####0.00", 12.5, "12,50"}, FloatCase{"#####0.00", 0, "0,00"},
        FloatCase{"#####0.00", -7.125, "-7,13"}, FloatCase{"0.000 Kg", 12.3456, "12,346 Kg"},
        FloatCase{",0", 1234567.5, "1.234.568"}, FloatCase{",0", 999.5, "1.000"},
        FloatCase{",0", -999.4, "-999"}, FloatCase{",0", 0, "0"},
        FloatCase{"###.##0,0", 1234.5, "1.234,5000"}, FloatCase{"0", 0.5, "1"}, FloatCase{"0", 1.5, "2"},
        FloatCase{"0", 2.5, "3"}, FloatCase{"0", -0.5, "-1"}, FloatCase{"0.##", 5, "5"},
        FloatCase{"0.##", 5.1, "5,1"}, FloatCase{"#.##", 0, ""}, FloatCase{"0.00;(0.00)", -3.14, "(3,14)"},
        FloatCase{"0.00;(0.00);'zero'", 0, "zero"}, FloatCase{"0.00;(0.00);'zero'", 0.001, "zero"},
        FloatCase{"'R$ ',0.00", 1500, "R$ 1.500,00"}, FloatCase{"0.00E+00", 12345.678, "1,23E+04"},
        FloatCase{"0.00E+00", 0.00012, "1,20E-04"}, FloatCase{"", 12.5, "12,5"}, FloatCase{"", -0.1, "-0,1"},
        FloatCase{"", 1e20, "1E20"},
        // Values that need more than 15 digits to be told apart are rounded to 15 first.
        FloatCase{"", 0.1 + 0.2, "0,3"}, FloatCase{",0.00", 0.1 + 0.2, "0,30"},
        FloatCase{"", 99.99999999999999, "100"}, FloatCase{"", 1.0 / 3, "0,333333333333333"},
        FloatCase{",0.000", 1234.5674999999999, "1.234,568"},
        FloatCase{"", 9.9265867501552193e-310, "9,92658675015522E-310"},
        // Placeholder-only masks: rounding that carries through the integer digits and their
        // groups, halves away from zero, values below the last place, and negative numbers.
        FloatCase{",0.000", 999.9995, "1.000,000"}, FloatCase{",0.00", -999999.995, "-1.000.000,00"},
        FloatCase{",0.000", 0.0005, "0,001"}, FloatCase{",0.000", -0.0005, "-0,001"},
        FloatCase{",0.000", -0.0004, "0,000"}, FloatCase{",0.00", 0.125, "0,13"},
        FloatCase{",0.00", -1.005, "-1,01"}, FloatCase{",0.00", 1.004999, "1,00"},
        FloatCase{",0.000", 123456, "123.456,000"}, FloatCase{",0.000", -1234567.8915, "-1.234.567,892"},
        FloatCase{"00", 99.5, "100"}, FloatCase{"00", 0.4, "00"}, FloatCase{"00", 3, "03"},
        FloatCase{",0.00", 1e-320, "0,00"}, FloatCase{"0.##", 2.999, "3"}, FloatCase{"0.##", -2.999, "-3"},
        FloatCase{"0.0#", 2.5, "2,5"}, FloatCase{"#.##", 0.5, ",5"}, FloatCase{".00", 12.5, "12,50"},
        FloatCase{",0.00", 0.999, "1,00"}, FloatCase{",0", 0.5, "1"}));

TEST(FormatFloat, FollowsTheSettingsSeparators) {
    FormatSettings us;
    us.decimalSeparator = u'.';
    us.thousandSeparator = u',';
    // These settings hold until the end of this test; the other tests in the file count on the
    // decimal comma.
    ScopedFormatSettings scope(us);
    EXPECT_EQ(FormatFloat(",0.00", 1234.5), "1,234.50");
    EXPECT_EQ(FloatToStr(0.25), "0.25");
}

TEST(FormatInteger, PadsAndKeepsTheSign) {
    EXPECT_EQ(FormatInteger(42, 6), "000042");
    // The sign counts toward the width: six characters hold the minus and five digits. A number
    // longer than the width is printed whole, as the next case shows.
    EXPECT_EQ(FormatInteger(-42, 6), "-00042");
    EXPECT_EQ(FormatInteger(1234567, 3), "1234567");
    EXPECT_EQ(CurrToStrF(1234.5, 2), "1.234,50");
}

struct DateCase {
    const char* mask;
    const char* expected;
};

class FormatDateTimeTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(FormatDateTimeTest, FormatsTheFifthOfMarch) {
    // Day, month, hour, minute and second are all different single digits, so a swapped field or a
    // lost leading zero shows in the text.
    const TDateTime value = EncodeDateTime(2024, 3, 5, 7, 8, 9, 45);
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(GetParam().mask), value).toStdString(), GetParam().expected);
}

// "mm" means the month unless it follows an hour: "dd/mm/yyyy" gives 03, while "hh:mm" gives the
// minutes, 08. Text in either kind of quotes is copied as it stands. An empty mask acts like "c",
// the short date followed by the time.
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatDateTimeTest,
    ::testing::Values(DateCase{"dd/mm/yyyy", "05/03/2024"}, DateCase{"DDMMYY_HH_NN_SS", "050324_07_08_09"},
                      DateCase{"hh:nn", "07:08"}, DateCase{"hh:mm", "07:08"}, DateCase{"yyyy", "2024"},
                      DateCase{"YYYY", "2024"}, DateCase{"mmmm", "março"}, DateCase{"mmm", "mar"},
                      DateCase{"dd", "05"}, DateCase{"DD", "05"}, DateCase{"d/m/yy", "5/3/24"},
                      DateCase{"dddd", "terça-feira"}, DateCase{"hh:nn:ss.zzz", "07:08:09.045"},
                      DateCase{"c", "05/03/2024 07:08:09"}, DateCase{"ddddd", "05/03/2024"},
                      DateCase{"\"Data:\" dd 'de' mmmm", "Data: 05 de março"},
                      DateCase{"h:nn am/pm", "7:08 am"}, DateCase{"", "05/03/2024 07:08:09"}));

TEST(FormatDateTime, DateOnlyValuesOmitTheTimeInC) {
    // With a fraction of zero, "c" prints the date alone.
    EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(DateToStr(EncodeDate(1999, 12, 31)), "31/12/1999");
    EXPECT_EQ(TimeToStr(EncodeTime(13, 5, 0, 0)), "13:05:00");
}

// A day number outside the calendar (years 1 to 9999) has no date to print: it is refused as
// a conversion, whatever the mask; the calendar's ends print.
TEST(FormatDateTime, RefusesDayNumbersOutsideTheCalendar) {
    // Day 2958465 is 31/12/9999 and day -693593 is 01/01/0001, so the next whole numbers outward
    // are refused. The values ending in .999999995 lie about 0.43 ms from those numbers; rounding
    // to the millisecond carries them out of the calendar, so a range check made before rounding
    // would let them through.
    const double outside[] = {std::nan(""), HUGE_VAL,  -HUGE_VAL,         1e300,     -1e300,
                              1e19,         2958466.0, 2958465.999999995, -693594.0, -693593.999999995};
    for (const double value : outside) {
        for (const char* mask : {"dd/mm/yyyy", "hh:nn", "c", "ddd"})
            EXPECT_THROW(FormatDateTime(QString::fromLatin1(mask), value), EConvertError) << value << mask;
        EXPECT_THROW(DecodeDate(value), EConvertError) << value;
        EXPECT_THROW(DayOfWeek(value), EConvertError) << value;
    }
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", 2958465.5), "31/12/9999 12:00");
    // The fraction counts forward here too: -693593.5 is noon of the first day, not half a day
    // before it.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", -693593.5), "01/01/0001 12:00");
}

class ParseTest : public ::testing::Test {
protected:
    // The clock stands at 17 December 2026 for each test of this fixture, so results that depend
    // on the current year do not change as time passes.
    ScopedService<Clock> clock_{std::make_unique<FixedClock>(EncodeDate(2026, 12, 17))};
};

TEST_F(ParseTest, FloatsUseTheDecimalSeparator) {
    EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloat(" -2,25 "), -2.25);
    EXPECT_DOUBLE_EQ(StrToFloat("1e3"), 1000);
    EXPECT_DOUBLE_EQ(StrToFloat(",5"), 0.5);
    EXPECT_DOUBLE_EQ(StrToFloatDef("x", 7), 7);
    // The thousands separator is refused on input, so text made with a grouping mask such as
    // "1.234,5" does not parse back. An exponent needs digits, and units after the number are not
    // ignored.
    for (const char* bad : {"", " ", "1.234,5", "abc", "1,2,3", "-", "1e", "12kg"}) {
        double v = 0;
        EXPECT_FALSE(TryStrToFloat(bad, v)) << bad;
    }
    // The exception is caught by hand because its message is checked too; FAIL ends the test if
    // nothing is thrown.
    try {
        StrToFloat("abc");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), "'abc' não é um valor de ponto flutuante válido");
    }
}

TEST_F(ParseTest, IntegersRefuseFractionsAndOverflow) {
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt(" -7"), -7);
    EXPECT_EQ(StrToInt64("9999999999"), 9999999999LL);
    EXPECT_THROW(StrToInt("4,2"), EConvertError);
    // This value is above the 32-bit limit of 2147483647 and must raise, not wrap; the 64-bit
    // version accepts the same text.
    EXPECT_THROW(StrToInt("9999999999"), EConvertError);
    EXPECT_THROW(StrToInt(""), EConvertError);
    EXPECT_EQ(StrToIntDef("x", -1), -1);
}

TEST_F(ParseTest, DatesFollowTheShortDateFormat) {
    EXPECT_EQ(StrToDate("31/12/2023"), EncodeDate(2023, 12, 31));
    EXPECT_EQ(StrToDate("31/12/23"), EncodeDate(2023, 12, 31));
    EXPECT_EQ(StrToDate("1/2/80"), EncodeDate(1980, 2, 1)); // within 50 years of 2026
    // The window for two-digit years opens 50 years before the clock's year: 2026 - 50 = 1976. So
    // 76 is still 1976, while 75 falls before it and moves on a century to 2075.
    EXPECT_EQ(StrToDate("1/2/76"), EncodeDate(1976, 2, 1));
    EXPECT_EQ(StrToDate("1/2/75"), EncodeDate(2075, 2, 1));
    EXPECT_EQ(StrToDate("1/2"), EncodeDate(2026, 2, 1));
    EXPECT_THROW(StrToDate("29/02/2023"), EConvertError);
    // The separator and the order of the parts must match the short date format, and nothing may
    // follow the date.
    EXPECT_THROW(StrToDate("2023-12-31"), EConvertError);
    EXPECT_THROW(StrToDate("31/12/2023x"), EConvertError);
    EXPECT_THROW(StrToDate(""), EConvertError);
    EXPECT_EQ(StrToDateTime("31/12/2023 13:45"), EncodeDateTime(2023, 12, 31, 13, 45, 0, 0));
    EXPECT_EQ(StrToDateTime("31/12/2023 13:45:10"), EncodeDateTime(2023, 12, 31, 13, 45, 10, 0));
    EXPECT_EQ(StrToTime("1:05 PM"), EncodeTime(13, 5, 0, 0));
    EXPECT_THROW(StrToTime("25:00"), EConvertError);
}

TEST_F(ParseTest, MonthFirstSettingsReadMonthFirst) {
    FormatSettings us;
    us.shortDateFormat = "mm/dd/yyyy";
    ScopedFormatSettings scope(us);
    // Read day first, this text would name month 31 and raise, so success shows that the order
    // comes from the settings.
    EXPECT_EQ(StrToDate("12/31/2023"), EncodeDate(2023, 12, 31));
}

} // namespace
