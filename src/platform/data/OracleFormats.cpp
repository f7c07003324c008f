/*
 * Converts dates and numbers to and from text by Oracle format models, and reads the NLS setting
 * that names the decimal and group characters. Date formatting and parsing both walk the model
 * from left to right and recognise its elements through the same table, so an element added there
 * needs a case in both. Number formatting splits the model at its decimal point and fills the
 * integer part from the right. Input that cannot be read raises EDatabaseError with an ORA-
 * message. The functions keep no state between calls.
 */
#include "platform/data/OracleFormats.h"

#include "platform/data/DatabaseError.h"

#include <array>
#include <cmath>

namespace platform::sql {

namespace {

// Date elements, longest first so that "HH24" wins over "HH".
enum class DatePart { Year4, Year2, MonthName, Month, Day, Hour24, Hour12, Minute, Second };

struct DateElement {
    const char* text;
    DatePart part;
};

constexpr std::array<DateElement, 10> kDateElements{{
    {"YYYY", DatePart::Year4},
    {"HH24", DatePart::Hour24},
    {"HH12", DatePart::Hour12},
    {"MON", DatePart::MonthName},
    {"YY", DatePart::Year2},
    {"MM", DatePart::Month},
    {"DD", DatePart::Day},
    {"HH", DatePart::Hour12},
    {"MI", DatePart::Minute},
    {"SS", DatePart::Second},
}};

const char* const kMonthNames[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The first match in table order wins, so a shorter element must stay behind any longer one that
// begins with it. Returns nullptr where the model holds a literal or a separator.
const DateElement* ElementAt(const QString& model, qsizetype pos) {
    for (const DateElement& element : kDateElements)
        if (QStringView(model).mid(pos).startsWith(QLatin1String(element.text), Qt::CaseInsensitive))
            return &element;
    return nullptr;
}

QString Two(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString FormatPart(DatePart part, const DateParts& date, const TimeParts& time) {
    switch (part) {
    case DatePart::Year4:
        return QStringLiteral("%1").arg(date.year, 4, 10, QLatin1Char('0'));
    case DatePart::Year2:
        return Two(date.year % 100);
    case DatePart::MonthName:
        return QLatin1String(kMonthNames[date.month - 1]);
    case DatePart::Month:
        return Two(date.month);
    case DatePart::Day:
        return Two(date.day);
    case DatePart::Hour24:
        return Two(time.hour);
    case DatePart::Hour12:
        // Midnight and noon both show as 12: hour 0 gives 12, and hour 13 gives 01.
        return Two(time.hour % 12 == 0 ? 12 : time.hour % 12);
    case DatePart::Minute:
        return Two(time.minute);
    case DatePart::Second:
        return Two(time.second);
    }
    return {};
}

[[noreturn]] void BadDate(const QString& text) {
    throw EDatabaseError(QStringLiteral("ORA-01858: a non-numeric character was found where a numeric was "
                                        "expected (%1)")
                             .arg(text));
}

// Reads at most maxDigits digits and moves pos past them, stopping early at a non-digit. The limit
// lets a model without separators work: 20240315 with YYYYMMDD splits into 2024, 03 and 15. At
// least one digit is required, so text that ends too early raises the error here.
int ReadNumber(const QString& text, qsizetype& pos, int maxDigits) {
    int digits = 0, value = 0;
    while (pos < text.size() && digits < maxDigits && text[pos].isDigit()) {
        value = value * 10 + text[pos].digitValue();
        ++pos;
        ++digits;
    }
    if (digits == 0)
        BadDate(text);
    return value;
}

} // namespace

// Looks for two-letter markers or longer, so the single D of a number model such as 999D99 does
// not make it a date model.
bool IsOracleDateModel(const QString& model) {
    const QString upper = model.toUpper();
    for (const char* marker : {"YY", "MM", "DD", "HH", "MI", "SS", "MON"})
        if (upper.contains(QLatin1String(marker)))
            return true;
    return false;
}

QString FormatOracleDate(TDateTime value, const QString& model) {
    DateParts date;
    TimeParts time;
    DecodeDateTime(value, date, time);
    QString result;
    for (qsizetype pos = 0; pos < model.size();) {
        // Quoted text is tested before the elements, so letters inside it are copied as they
        // stand: DD" of "MM gives "15 of 03". A quote that is not closed runs to the end of the
        // model.
        if (model[pos] == u'"') {
            const qsizetype end = model.indexOf(u'"', pos + 1);
            result += model.mid(pos + 1, (end < 0 ? model.size() : end) - pos - 1);
            pos = end < 0 ? model.size() : end + 1;
        } else if (QStringView(model).mid(pos).startsWith(QLatin1String("FM"), Qt::CaseInsensitive)) {
            // FM gives no output. It must be skipped as a pair, or in FMMM its M would be taken as
            // part of the month element.
            pos += 2;
        } else if (const DateElement* element = ElementAt(model, pos)) {
            result += FormatPart(element->part, date, time);
            pos += static_cast<qsizetype>(qstrlen(element->text));
        } else {
            result += model[pos++];
        }
    }
    return result;
}

TDateTime ParseOracleDate(const QString& text, const QString& model) {
    // Parts the model does not name keep these values: year 1, 1 January, midnight.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    qsizetype pos = 0;
    const QString trimmed = text.trimmed();
    for (qsizetype m = 0; m < model.size();) {
        const DateElement* element = ElementAt(model, m);
        if (!element) {
            if (QStringView(model).mid(m).startsWith(QLatin1String("FM"), Qt::CaseInsensitive)) {
                m += 2;
                continue;
            }
            // A separator in the model matches any one character that is neither letter nor digit,
            // or nothing at all. With DD.MM.YYYY both 15/03/2024 and 15032024 are read.
            if (pos < trimmed.size() && !trimmed[pos].isLetterOrNumber())
                ++pos;
            ++m;
            continue;
        }
        m += static_cast<qsizetype>(qstrlen(element->text));
        switch (element->part) {
        case DatePart::Year4:
            year = ReadNumber(trimmed, pos, 4);
            break;
        case DatePart::Year2:
            // Two-digit years fall in 2000 to 2099.
            year = 2000 + ReadNumber(trimmed, pos, 2);
            break;
        case DatePart::MonthName: {
            const QString name = trimmed.mid(pos, 3).toUpper();
            // Zero marks "no match". Text with fewer than three characters left matches no name
            // either, so pos moves on only over a full month name.
            month = 0;
            for (int i = 0; i < 12; ++i)
                if (name == QLatin1String(kMonthNames[i]))
                    month = i + 1;
            if (month == 0)
                BadDate(text);
            pos += 3;
            break;
        }
        case DatePart::Month:
            month = ReadNumber(trimmed, pos, 2);
            break;
        case DatePart::Day:
            day = ReadNumber(trimmed, pos, 2);
            break;
        case DatePart::Hour24:
            hour = ReadNumber(trimmed, pos, 2);
            break;
        case DatePart::Hour12:
            hour = ReadNumber(trimmed, pos, 2) % 12; // without a meridian indicator: before noon
            break;
        case DatePart::Minute:
            minute = ReadNumber(trimmed, pos, 2);
            break;
        case DatePart::Second:
            second = ReadNumber(trimmed, pos, 2);
            break;
        }
    }
    // Text left over after the model is an error: 15.03.2024 10:00 read with DD.MM.YYYY stops
    // before the time.
    if (pos < trimmed.size())
        throw EDatabaseError(
            QStringLiteral("ORA-01830: date format picture ends before converting entire input "
                           "string (%1)")
                .arg(text));
    TDateTime datePart = 0, timePart = 0;
    // ReadNumber checks digits but not ranges, so a date such as 31.02 is rejected here.
    if (!TryEncodeDate(year, month, day, datePart) || !TryEncodeTime(hour, minute, second, 0, timePart))
        throw EDatabaseError(
            QStringLiteral("ORA-01847: day of month must be between 1 and last day of month (%1)").arg(text));
    return datePart + timePart;
}

QString OracleNumberText(double value) {
    // Whole values print without a point or exponent. The limit also keeps the cast within the
    // range of qint64; larger values take the path below.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    // Fifteen significant digits hide binary rounding noise, and the zero before the point is
    // dropped as Oracle does: 0.5 gives .5 and -0.25 gives -.25.
    QString text = QString::number(value, 'g', 15);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

double ParseOracleNumber(const QString& text) {
    QString normalized = text.trimmed();
    if (normalized.contains(u',') && !normalized.contains(u'.'))
        normalized.replace(u',', u'.');
    bool ok = false;
    const double value = normalized.toDouble(&ok);
    if (!ok)
        throw EDatabaseError(QStringLiteral("ORA-01722: invalid number"));
    return value;
}

// For example 1234.5 with 9G999D00, a comma as decimalChar and a point as groupChar gives "
// 1.234,50"; the leading space stands where a minus sign would. FM drops that space and the
// padding.
QString FormatOracleNumber(double value, const QString& model, QChar decimalChar, QChar groupChar) {
    QString pattern = model.toUpper();
    const bool fillMode = pattern.startsWith(QLatin1String("FM"));
    if (fillMode)
        pattern.remove(0, 2);
    const qsizetype point = [&] {
        const qsizetype dot = pattern.indexOf(u'.');
        return dot >= 0 ? dot : pattern.indexOf(u'D');
    }();
    const QString integerPattern = point >= 0 ? pattern.left(point) : pattern;
    const QString decimalPattern = point >= 0 ? pattern.mid(point + 1) : QString();
    const int decimals = static_cast<int>(decimalPattern.count(u'9') + decimalPattern.count(u'0'));
    // Rounds before the pattern is filled, because a carry can add an integer digit: 9.996 with
    // 9.99 becomes 10.00 and no longer fits.
    const QString digits = QString::number(std::fabs(value), 'f', decimals);
    const QString integerDigits = digits.section(u'.', 0, 0);
    QString decimalDigits = digits.section(u'.', 1, 1);

    // Integer part: fill the pattern from the right.
    QString integerText;
    qsizetype d = integerDigits.size() - 1;
    // From the leftmost 0 of the pattern on, empty digit places show zeros, even those written as
    // 9: 7 with 0999 gives 0007.
    const qsizetype firstZero = integerPattern.indexOf(u'0');
    for (qsizetype p = integerPattern.size() - 1; p >= 0; --p) {
        const QChar c = integerPattern[p];
        if (c == u'9' || c == u'0') {
            if (d >= 0 && !(d == 0 && integerDigits == QLatin1String("0") && c == u'9' &&
                            (firstZero < 0 || p < firstZero) && decimals > 0))
                integerText.prepend(integerDigits[d--]);
            else if (c == u'0' || (firstZero >= 0 && p >= firstZero))
                integerText.prepend(u'0');
            else if (!fillMode)
                integerText.prepend(u' ');
        } else if (c == u',' || c == u'G') {
            // Once the digits have run out, a separator has nothing to separate and becomes
            // padding: 12 with 9,999 shows no comma.
            if (d >= 0)
                integerText.prepend(c == u'G' ? groupChar : u',');
            else if (!fillMode)
                integerText.prepend(u' ');
        }
    }
    // Integer digits left unplaced turn the whole result into # signs: 1234 with 999 gives five,
    // three for the pattern and two more.
    if (d >= 0)
        return QString(integerPattern.size() + decimalPattern.size() + 2, u'#');
    // Fill mode drops trailing zeros at places written as 9 and stops at a 0 place: with FM9.99,
    // 1.5 gives 1.5 and 2 gives "2." with its point kept; with FM9.09, 2 gives 2.0.
    if (fillMode)
        while (decimalDigits.endsWith(u'0') && decimalPattern.endsWith(u'9') && decimalDigits.size() > 0 &&
               decimalPattern.size() >= decimalDigits.size() &&
               decimalPattern[decimalDigits.size() - 1] == u'9')
            decimalDigits.chop(1);
    QString result =
        (value < 0 ? QStringLiteral("-") : (fillMode ? QString() : QStringLiteral(" "))) + integerText;
    if (point >= 0)
        result += (pattern[point] == u'D' ? QString(decimalChar) : QStringLiteral(".")) + decimalDigits;
    return result;
}

// Reads NLS_NUMERIC_CHARACTERS = ',.' as decimal comma and group point; the quotes are optional.
// The outputs are written only on success, so after false the caller's own values still stand.
bool ParseNumericCharacters(const QString& nlsParameter, QChar& decimal, QChar& group) {
    const QString text = nlsParameter.trimmed();
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0 || text.left(equals).trimmed().compare(QLatin1String("NLS_NUMERIC_CHARACTERS"),
                                                          Qt::CaseInsensitive) != 0)
        return false;
    QString value = text.mid(equals + 1).trimmed();
    if (value.startsWith(u'\'') && value.endsWith(u'\'') && value.size() >= 2)
        value = value.mid(1, value.size() - 2);
    if (value.size() != 2)
        return false;
    decimal = value[0];
    group = value[1];
    return true;
}

} // namespace platform::sql
