/*
 * Turns numbers and date-times into text and back, taking separators, names and date layouts from
 * formatSettings() as it works. FormatFloat reads a mask into sections, remembered per thread, and
 * tries a direct path for masks of placeholders alone; other cases go through decimal digits,
 * rounding and render. Both paths must give the same text. Date masks are walked character by
 * character and may expand into formats from the settings. The parsers trim blanks, accept a text
 * only when all of it is consumed, and write the result only on success; the throwing and
 * defaulting functions are built on them.
 */
#include "platform/base/Format.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// A double carries any decimal of 15 significant digits faithfully. Digits beyond that expose the
// binary form: 0.1 + 0.2 is 0.30000000000000004 in full but 0.3 here.
constexpr int kPrecision = 15;

// |value| as significant decimal digits (no trailing zeros) and the position of the decimal
// point: value = 0.D x 10^exponent. Zero gives no digits.
struct Decimal {
    // "125" with exponent 2 is 12.5; "5" with exponent -1 is 0.05.
    QString digits;
    int exponent = 0;
    bool isZero() const { return digits.isEmpty(); }
};

// The shortest digits that read back as Magnitude (> 0), when there are at most 15 of them:
// they are then Magnitude rounded to 15 significant digits too, since it lies within half a unit
// of their 15th digit. False when more digits are needed, and for the subnormal magnitudes below
// the smallest normal double, whose fewer bits do not keep them that close.
bool shortestDecimal(double magnitude, Decimal& d) {
    if (magnitude < std::numeric_limits<double>::min())
        return false;
    char buffer[32]; // "d.dddddddddddddddde-xxx" at most
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));
    const size_t e = text.find('e');
    QString digits;
    for (const char c : text.substr(0, e))
        if (c != '.')
            digits.append(QLatin1Char(c));
    if (digits.size() > kPrecision)
        return false;
    int exponent = 0;
    // from_chars reads a minus sign but rejects a plus, so the plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    d.digits = digits;
    // The text has one digit before the point, a Decimal has none, hence one more. 1250 is written
    // "1.25e+03" and becomes "125" with exponent 4.
    d.exponent = exponent + 1;
    return true;
}

Decimal toDecimal(double value) {
    Decimal d;
    // Infinities and NaN would come out as zero here, so FormatFloat and FloatToStr answer them
    // before calling.
    if (value == 0 || !std::isfinite(value))
        return d;
    if (shortestDecimal(std::fabs(value), d))
        return d;
    // "d.dddddddddddddde+xx": 15 significant digits.
    const QString text = QString::number(std::fabs(value), 'e', kPrecision - 1);
    const qsizetype e = text.indexOf(u'e');
    d.digits = text.left(e).remove(u'.');
    d.exponent = text.mid(e + 1).toInt() + 1;
    while (d.digits.endsWith(u'0'))
        d.digits.chop(1);
    return d;
}

// Rounds half away from zero to Decimals digits after the point.
Decimal roundDecimal(Decimal d, int decimals) {
    if (d.isZero())
        return d;
    // The number of leading digits that survive. 1234.567 is "1234567" with exponent 4; at two
    // decimals keep is 6, and the 7 behind it rounds the rest up to "123457".
    const int keep = d.exponent + decimals;
    // The value is below a tenth of the last place kept, so it cannot round up to it, and there is
    // no digit at a negative index to look at.
    if (keep < 0)
        return {};
    if (d.digits.size() <= keep)
        return d;
    const bool up = d.digits.at(keep) >= u'5';
    d.digits.truncate(keep);
    if (up) {
        // Nines turn into zeros until a digit can take the carry. If all were nines a new leading
        // 1 moves the point: 9.996 at two decimals has "999" kept, becomes "1000" with exponent 2
        // and is trimmed to "1", that is 10. With keep 0 nothing is left to walk over, and 0.007
        // becomes "1" with exponent -1, or 0.01.
        int i = keep - 1;
        while (i >= 0 && d.digits.at(i) == u'9') {
            d.digits[i] = u'0';
            --i;
        }
        if (i < 0) {
            d.digits.prepend(u'1');
            d.exponent += 1;
        } else {
            d.digits[i] = QChar(d.digits.at(i).unicode() + 1);
        }
    }
    // Restores the rule that digits have no trailing zeros, which is also how a value rounded away
    // becomes empty and so counts as zero.
    while (d.digits.endsWith(u'0'))
        d.digits.chop(1);
    return d;
}

// Empty for a value below 1, not "0"; a zero in front is up to the mask. Trimmed zeros return
// here: "12" with exponent 4 gives "1200".
QString integerDigits(const Decimal& d) {
    if (d.isZero() || d.exponent <= 0)
        return {};
    return PadRight(d.digits.left(d.exponent), d.exponent, u'0');
}

// Fraction digits, exactly Count of them.
QString fractionDigits(const Decimal& d, int count) {
    QString result;
    for (int i = 0; i < count; ++i) {
        // Places outside the stored digits are zeros, on either side. For 0.05 ("5", exponent -1)
        // the first place looks at index -1 and gives 0, the second at index 0 and gives 5.
        const int at = d.exponent + i;
        result.append(at >= 0 && at < d.digits.size() ? d.digits.at(at) : u'0');
    }
    return result;
}

// One section of a number mask, read into placeholders and literal text.
struct Token {
    enum Kind { Zero, Hash, Point, Literal, Exponent } kind;
    QString text; // Literal: the text; Exponent: "E+", "e-" ...
    int exponentDigits = 0;
};

// What formatting needs to know before it writes. The mask "#,##0.0#" has four integer
// placeholders with at least one digit shown, and two fraction placeholders with at least one
// shown.
struct Section {
    std::vector<Token> tokens;
    bool thousands = false;
    bool hasPoint = false;
    int intPlaceholders = 0;
    int minIntDigits = 0;
    int fracPlaceholders = 0;
    int minFracDigits = 0;
    bool scientific = false;
    bool placeholdersOnly = false; // digits, one point and thousands: no literal and no exponent
};

// Cuts the mask at semicolons outside quotes. The quotes stay in the text, because parseSection
// needs them to recognize literals. The result has at least one section, even for an empty mask.
QStringList splitSections(const QString& mask) {
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current.append(c);
    }
    sections << current;
    return sections;
}

Section parseSection(const QString& mask) {
    Section s;
    bool afterPoint = false;
    int firstZeroInt = -1;
    int lastZeroFrac = -1;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == u'"' || c == u'\'') {
            // An unclosed quote takes the rest of the mask. Setting i to the closing quote lets
            // the loop's own step pass it.
            const qsizetype end = mask.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? mask.size() : end;
            s.tokens.push_back({Token::Literal, mask.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'0' || c == u'#') {
            const auto kind = c == u'0' ? Token::Zero : Token::Hash;
            if (afterPoint) {
                // Records the last zero of the fraction, while the integer side records the first.
                // Between such a zero and the point every place must show a digit, even where the
                // mask has "#".
                if (kind == Token::Zero)
                    lastZeroFrac = s.fracPlaceholders;
                ++s.fracPlaceholders;
            } else {
                if (kind == Token::Zero && firstZeroInt < 0)
                    firstZeroInt = s.intPlaceholders;
                ++s.intPlaceholders;
            }
            s.tokens.push_back({kind, {}});
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
            s.hasPoint = true;
            s.tokens.push_back({Token::Point, {}});
        } else if (c == u'.') {
            // A second point is ignored.
        } else if (c == u',') {
            // A comma anywhere in the section switches grouping on; its position does not matter.
            s.thousands = true;
        } else if ((c == u'E' || c == u'e') && i + 1 < mask.size() &&
                   (mask.at(i + 1) == u'+' || mask.at(i + 1) == u'-')) {
            Token t{Token::Exponent, mask.mid(i, 2)};
            i += 2;
            while (i < mask.size() && mask.at(i) == u'0' && t.exponentDigits < 4) {
                ++t.exponentDigits;
                ++i;
            }
            // The loop above stops one past the last exponent zero, and the for loop will step
            // once more.
            --i;
            s.scientific = true;
            s.tokens.push_back(t);
            afterPoint = true; // placeholders after the exponent are not fraction digits
        } else {
            // Neighbouring literal characters collect in one token, so render decides about them
            // together.
            if (!s.tokens.empty() && s.tokens.back().kind == Token::Literal)
                s.tokens.back().text.append(c);
            else
                s.tokens.push_back({Token::Literal, QString(c)});
        }
    }
    // Counts from the first integer zero to the point: in "#,##0" that zero has index 3 of 4
    // placeholders, which leaves 1. Without a zero the minimum is 0 and a value below 1 shows no
    // integer digit.
    s.minIntDigits = firstZeroInt < 0 ? 0 : s.intPlaceholders - firstZeroInt;
    s.minFracDigits = lastZeroFrac + 1;
    s.placeholdersOnly = std::none_of(s.tokens.begin(), s.tokens.end(), [](const Token& t) {
        return t.kind == Token::Literal || t.kind == Token::Exponent;
    });
    return s;
}

// Appends the digit at Index, and the thousand separator when a group of three follows it.
void appendGroupedDigit(QString& out, const QString& digits, qsizetype index, bool thousands) {
    out.append(digits.at(index));
    // Groups are counted from the right: in "1234" three digits remain after the 1, so the
    // separator follows it. Nothing follows the last digit.
    const qsizetype remaining = digits.size() - 1 - index;
    if (thousands && remaining > 0 && remaining % 3 == 0)
        out.append(formatSettings().thousandSeparator);
}

// Writes a formatted number through the section's placeholders.
QString render(const Section& s, const QString& intDigitsIn, const QString& fracDigits,
               const QString& exponentText) {
    QString intDigits = intDigitsIn;
    // Reaches the minimum with leading zeros: 7 through "000" becomes "007".
    if (intDigits.size() < s.minIntDigits)
        intDigits = PadLeft(intDigits, s.minIntDigits, u'0');

    QString out;
    out.reserve(intDigits.size() * 2 + fracDigits.size() + 8);
    int intSeen = 0;
    int fracSeen = 0;
    bool beforePoint = true;
    bool digitWritten = false;
    const qsizetype offset = intDigits.size() - s.intPlaceholders; // digits beyond the placeholders
    for (const Token& t : s.tokens) {
        switch (t.kind) {
        case Token::Zero:
        case Token::Hash:
            if (beforePoint) {
                const qsizetype slot = offset + intSeen;
                // The first integer placeholder also writes the digits that have no placeholder of
                // their own. For 1234567 in "#,##0" offset is 3, so it writes the first four
                // digits and the other three placeholders write one each. For 5 offset is -3, the
                // first three slots are negative and write nothing, and only the last shows a
                // digit.
                const qsizetype from = intSeen == 0 ? 0 : slot;
                for (qsizetype i = std::max<qsizetype>(from, 0); i <= slot; ++i) {
                    appendGroupedDigit(out, intDigits, i, s.thousands);
                    digitWritten = true;
                }
                ++intSeen;
            } else if (!s.scientific || fracSeen < s.fracPlaceholders) {
                if (fracSeen < fracDigits.size())
                    out.append(fracDigits.at(fracSeen));
                ++fracSeen;
            }
            break;
        case Token::Point:
            beforePoint = false;
            // With no fraction digits left the separator goes too, so 3 through "0.##" is "3" and
            // not "3" with a bare point.
            if (!fracDigits.isEmpty())
                out.append(formatSettings().decimalSeparator);
            break;
        case Token::Exponent:
            beforePoint = false;
            out.append(exponentText);
            break;
        case Token::Literal:
            // A literal before the first placeholder is kept; one that follows a placeholder on
            // the integer side waits for a digit. So 12 through "###-###" is "12", without a stray
            // dash in front.
            if (!beforePoint || digitWritten || intSeen == 0)
                out.append(t.text);
            break;
        }
    }
    if (s.intPlaceholders == 0 && !intDigits.isEmpty() && !s.scientific) {
        // A mask without integer placeholders still shows the integer digits in front.
        QString grouped;
        for (qsizetype i = 0; i < intDigits.size(); ++i)
            appendGroupedDigit(grouped, intDigits, i, s.thousands);
        out.prepend(grouped);
    }
    return out;
}

// Rounds to all fraction places of the section, then drops the zeros that only "#" places would
// show: 1.5 through "0.##" has the fraction "50" and keeps "5".
QString formatFixed(const Section& s, double magnitude) {
    const Decimal rounded = roundDecimal(toDecimal(magnitude), s.fracPlaceholders);
    QString fraction = fractionDigits(rounded, s.fracPlaceholders);
    while (fraction.size() > s.minFracDigits && fraction.endsWith(u'0'))
        fraction.chop(1);
    return render(s, integerDigits(rounded), fraction, {});
}

QString formatScientific(const Section& s, double magnitude, const Token& exp) {
    // The mantissa has as many integer digits as the section has integer placeholders, but at
    // least one.
    const int intCount = std::max(1, s.intPlaceholders);
    Decimal d = toDecimal(magnitude);
    int exponent = 0;
    if (!d.isZero()) {
        // Moves the point so that rounding works on the mantissa. 12345 through "0.00E+00" has
        // exponent 5; 4 goes to the written exponent, 1.2345 is left and rounds to 1.23, giving
        // 1.23E+04.
        exponent = d.exponent - intCount;
        d.exponent = intCount;
        d = roundDecimal(d, s.fracPlaceholders);
        // 9.999 at two places rounds to 10.00, which has one integer digit too many; the point
        // moves back and the exponent grows, for 1.00E+01.
        if (d.exponent > intCount) { // rounding carried into a new digit
            exponent += d.exponent - intCount;
            d.exponent = intCount;
        }
    }
    QString fraction = fractionDigits(d, s.fracPlaceholders);
    while (fraction.size() > s.minFracDigits && fraction.endsWith(u'0'))
        fraction.chop(1);
    QString expText(exp.text.at(0));
    // A negative exponent shows its sign under either form; "E+" and "E-" differ only in whether a
    // positive one gets a plus.
    if (exponent < 0)
        expText.append(u'-');
    else if (exp.text.at(1) == u'+')
        expText.append(u'+');
    expText.append(PadLeft(QString::number(std::abs(exponent)), exp.exponentDigits, u'0'));
    return render(s, integerDigits(d), fraction, expText);
}

// An exponent anywhere in the section makes it scientific. The token is handed on because its
// letter, sign and number of zeros shape the exponent text.
QString formatSection(const Section& s, double magnitude) {
    for (const Token& t : s.tokens)
        if (t.kind == Token::Exponent)
            return formatScientific(s, magnitude, t);
    return formatFixed(s, magnitude);
}

// Writes Magnitude (> 0) through a section of placeholders only, the minus sign in front when
// Negative, without building the decimal digits as text first: the same digits, rounding and
// grouping as formatFixed and render. False, with Out untouched, where the general path has to
// answer: a magnitude that needs more than 15 significant digits or is subnormal, and one that
// rounds to zero (the zero section may apply).
bool formatPlaceholdersOnly(const Section& s, double magnitude, bool negative, QString& out) {
    // The comparison is written so that zero and subnormal magnitudes both fail it and take the
    // general path.
    if (!s.placeholdersOnly || !(magnitude >= std::numeric_limits<double>::min()))
        return false;
    char text[32]; // "d.dddddddddddddddde-xxx" at most
    const auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    char digits[kPrecision + 1];
    int count = 0;
    const char* at = text;
    for (; at < written.ptr && *at != 'e'; ++at) {
        if (*at == '.')
            continue;
        // A sixteenth digit means that the shortest form is too long; the general path then rounds
        // to 15 digits first, and doing it differently here could change the text.
        if (count == kPrecision)
            return false;
        digits[count++] = *at;
    }
    int exponent = 0;
    std::from_chars(at + 1 + (at[1] == '+' ? 1 : 0), written.ptr, exponent);
    exponent += 1; // value = 0.digits x 10^exponent
    while (count > 0 && digits[count - 1] == '0')
        --count;

    // Half away from zero to the section's fraction places.
    const int keep = exponent + s.fracPlaceholders;
    // As in roundDecimal, a negative keep means the value rounds to zero.
    if (keep < 0)
        return false;
    if (count > keep) {
        const bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i < 0) {
                // All kept digits were nines. The new leading 1 always fits: count was cut below
                // the digits read, which were at most 15, and the buffer holds 16.
                std::memmove(digits + 1, digits, static_cast<size_t>(count));
                digits[0] = '1';
                ++count;
                ++exponent;
            } else {
                ++digits[i];
            }
        }
        while (count > 0 && digits[count - 1] == '0')
            --count;
    }
    // Rounded to zero, as 0.004 is at two places; no minus sign may be written, and out is still
    // empty at this point.
    if (count == 0)
        return false;

    // Digits trimmed at the end and places before the first digit read as zeros, as in
    // fractionDigits.
    const auto digitAt = [&](int index) { return index >= 0 && index < count ? digits[index] : '0'; };
    const int intDigits = std::max(exponent, 0);
    // Zeros in front up to the section's minimum, counted into the width so that they are grouped
    // together with the real digits.
    const int padding = std::max(s.minIntDigits - intDigits, 0);
    const int intWidth = intDigits + padding;
    int fracWidth = s.fracPlaceholders;
    // Only places beyond the minimum can go. 1234.5 through ",0.00" has a minimum of two and keeps
    // its last zero: "1,234.50" with a comma and a point as separators.
    while (fracWidth > s.minFracDigits && digitAt(exponent + fracWidth - 1) == '0')
        --fracWidth;

    const FormatSettings& settings = formatSettings();
    out.reserve(1 + intWidth + intWidth / 3 + 1 + fracWidth);
    if (negative)
        out.append(u'-');
    for (int i = 0; i < intWidth; ++i) {
        out.append(QLatin1Char(i < padding ? '0' : digitAt(i - padding)));
        const int remaining = intWidth - 1 - i;
        if (s.thousands && remaining > 0 && remaining % 3 == 0)
            out.append(settings.thousandSeparator);
    }
    if (fracWidth > 0) {
        out.append(settings.decimalSeparator);
        for (int i = 0; i < fracWidth; ++i)
            out.append(QLatin1Char(digitAt(exponent + i)));
    }
    return true;
}

// Decides by what would be shown, not by the value: 0.004 is zero under "0.00". A scientific
// section scales its mantissa, so there only a true zero counts.
bool roundsToZero(const Section& s, double magnitude) {
    if (s.scientific)
        return magnitude == 0;
    return roundDecimal(toDecimal(magnitude), s.fracPlaceholders).isZero();
}

// A mask read into its sections: the positive one, and the negative and zero ones when the mask
// gives them.
struct ParsedMask {
    bool plain = false; // an empty mask: the number as FloatToStr writes it
    Section positive;
    // Left empty when the mask omits the section or leaves it blank; FormatFloat then falls back
    // to the positive one.
    std::optional<Section> negative;
    std::optional<Section> zero;
};

ParsedMask parseMask(const QString& mask) {
    ParsedMask parsed;
    const QStringList sections = splitSections(mask);
    // Only a wholly empty mask is plain. One that starts with a semicolon has an empty positive
    // section but is still formatted as a mask.
    parsed.plain = sections.at(0).isEmpty() && sections.size() == 1;
    parsed.positive = parseSection(sections.at(0));
    // A blank section counts as not given, so "0.00;;-" has a zero section while negative numbers
    // use the first one.
    if (sections.size() > 1 && !sections.at(1).isEmpty())
        parsed.negative = parseSection(sections.at(1));
    if (sections.size() > 2 && !sections.at(2).isEmpty())
        parsed.zero = parseSection(sections.at(2));
    return parsed;
}

// The masks this thread has read (a program formats with a few masks, over and over).
const ParsedMask& readMask(const QString& mask) {
    // Bounds the memory used when masks are built at run time: once 256 are held, the whole table
    // is dropped and fills again.
    constexpr qsizetype kRememberedMasks = 256;
    // One table per thread needs no lock. It holds no separators, so a change of the format
    // settings does not make it stale.
    thread_local QHash<QString, ParsedMask> masks;
    const auto found = masks.constFind(mask);
    if (found != masks.constEnd())
        return *found;
    if (masks.size() >= kRememberedMasks)
        masks.clear();
    // The reference points into the table and lasts only until the next call on this thread, which
    // may clear or rearrange it.
    return *masks.insert(mask, parseMask(mask));
}

} // namespace

QString FormatFloat(const QString& mask, double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const ParsedMask& parsed = readMask(mask);
    if (parsed.plain)
        return FloatToStr(value);
    const Section& positive = parsed.positive;
    const double magnitude = std::fabs(value);
    // The fast path writes its own minus sign, so it is closed to negative values when the mask
    // has a section for them.
    if (value >= 0 || !parsed.negative) {
        QString fast;
        if (formatPlaceholdersOnly(positive, magnitude, value < 0, fast))
            return fast;
    }

    // Tested before the sign, so that -0.004 under "0.00" shows "0.00" and not "-0.00". The places
    // of the positive section decide, even if the negative section has more.
    if (roundsToZero(positive, magnitude))
        return formatSection(parsed.zero ? *parsed.zero : positive, 0);
    if (value < 0) {
        // A negative section gets the magnitude and no sign; the mask itself has to show it, as
        // "0.00;(0.00)" does with -1.5: "(1.50)" with a point as the separator.
        if (parsed.negative)
            return formatSection(*parsed.negative, magnitude);
        return u'-' + formatSection(positive, magnitude);
    }
    return formatSection(positive, magnitude);
}

QString FloatToStr(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const Decimal d = toDecimal(value);
    if (d.isZero())
        return QStringLiteral("0");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const QChar point = formatSettings().decimalSeparator;
    // Exponent notation is used from 10^15 up and below 0.00001. So 0.00001 ("1", exponent -4) is
    // written in full, while 0.000001 becomes "1E-6".
    if (d.exponent > kPrecision || d.exponent < -4) {
        QString mantissa = d.digits.left(1);
        if (d.digits.size() > 1)
            mantissa += point + d.digits.mid(1);
        // The mantissa shows one digit before the point where a Decimal has none, so its exponent
        // is one lower.
        return sign + mantissa + u'E' + QString::number(d.exponent - 1);
    }
    QString intPart = integerDigits(d);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    // Digits that lie behind the point: 12.5 has three digits and exponent 2, which leaves one.
    // For 1200 the difference is negative and becomes 0.
    const int fracCount = std::max<int>(0, static_cast<int>(d.digits.size()) - d.exponent);
    const QString frac = fractionDigits(d, fracCount);
    return sign + intPart + (frac.isEmpty() ? QString() : point + frac);
}

QString IntToStr(qint64 value) {
    return QString::number(value);
}

QString FormatInteger(qint64 value, int width, QChar pad) {
    // The sign takes one place of the width and stands before the padding: -5 in width 4 with "0"
    // gives "-005".
    if (value < 0)
        return u'-' + PadLeft(QString::number(-value), width - 1, pad);
    return PadLeft(QString::number(value), width, pad);
}

QString CurrToStrF(double value, int decimals) {
    // Builds a mask with grouping and fixed decimals, ",0.00" for two, so rounding and sign follow
    // FormatFloat. Zero or negative decimals give whole numbers.
    return FormatFloat(decimals > 0 ? QStringLiteral(",0.") + QString(decimals, u'0') : QStringLiteral(",0"),
                       value);
}

// ---------------------------------------------------------------------------------------
// Date-time masks

namespace {

QString two(int n) {
    return PadLeft(QString::number(n), 2, u'0');
}

// Counts equal letters from i on, in either case; the letter passed must be lower case.
int countRun(const QString& mask, qsizetype i, QChar letter) {
    int n = 0;
    while (i + n < mask.size() && mask.at(i + n).toLower() == letter)
        ++n;
    return n;
}

void formatDateTimeInto(QString& out, const QString& mask, TDateTime value, int depth);

bool matchesAt(const QString& mask, qsizetype i, const QString& word) {
    // Near the end of the mask mid returns fewer characters, which simply do not match.
    return mask.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// Looks ahead from the hour itself, so a marker that stands earlier in the mask does not switch to
// twelve hours.
bool maskUsesTwelveHours(const QString& mask, qsizetype from) {
    for (qsizetype i = from; i < mask.size(); ++i) {
        if (matchesAt(mask, i, QStringLiteral("am/pm")) || matchesAt(mask, i, QStringLiteral("a/p")) ||
            matchesAt(mask, i, QStringLiteral("ampm")))
            return true;
    }
    return false;
}

void formatDateTimeInto(QString& out, const QString& mask, TDateTime value, int depth) {
    // The formats of the settings are masks too and could refer to themselves, for instance a
    // short date format containing "c". The limit ends such a loop; a level beyond it adds
    // nothing.
    if (depth > 2)
        return;
    const FormatSettings& fs = formatSettings();
    DateParts date;
    TimeParts time;
    DecodeDateTime(value, date, time);
    // Tells minutes from months: set by an hour, kept across punctuation and blanks, cleared by
    // other elements.
    bool lastWasHour = false;
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask.at(i);
        const QChar lower = c.toLower();
        if (c == u'"' || c == u'\'') {
            // Quoted text is copied as it stands, to the end of the mask if the quote is not
            // closed. It leaves lastWasHour alone, so a quoted word may stand between hour and
            // minutes.
            const qsizetype end = mask.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? mask.size() : end;
            out += mask.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (lower == u'a') {
            const bool pm = time.hour >= 12;
            // The longer markers are tested by their full spelling before a lone "a" counts as
            // text. The letters are taken from the mask, which keeps their case; "ampm" uses the
            // strings of the settings instead.
            if (matchesAt(mask, i, QStringLiteral("am/pm"))) {
                const QString word = mask.mid(i, 5);
                out += pm ? word.mid(3, 2) : word.left(2);
                i += 5;
            } else if (matchesAt(mask, i, QStringLiteral("a/p"))) {
                out += pm ? mask.at(i + 2) : mask.at(i);
                i += 3;
            } else if (matchesAt(mask, i, QStringLiteral("ampm"))) {
                out += pm ? fs.timePmString : fs.timeAmString;
                i += 4;
            } else {
                out += c;
                ++i;
            }
            continue;
        }
        const int run = countRun(mask, i, lower);
        bool consumedHour = false;
        switch (lower.unicode()) {
        case u'd':
            // DayOfWeek counts from 1 and the name lists from 0. A list that is too short gives an
            // empty name rather than an error.
            if (run >= 6)
                formatDateTimeInto(out, fs.longDateFormat, value, depth + 1);
            else if (run == 5)
                formatDateTimeInto(out, fs.shortDateFormat, value, depth + 1);
            else if (run == 4)
                out += fs.longDayNames.value(DayOfWeek(value) - 1);
            else if (run == 3)
                out += fs.shortDayNames.value(DayOfWeek(value) - 1);
            else
                out += run == 2 ? two(date.day) : QString::number(date.day);
            // At most six letters form one element; a seventh starts a new one.
            i += std::min(run, 6);
            break;
        case u'm':
            // One or two letters right after an hour are minutes, so "hh:mm" works like "hh:nn".
            // Three or more remain a month name even there.
            if (lastWasHour && run <= 2) {
                out += run == 2 ? two(time.minute) : QString::number(time.minute);
            } else if (run >= 4) {
                out += fs.longMonthNames.value(date.month - 1);
            } else if (run == 3) {
                out += fs.shortMonthNames.value(date.month - 1);
            } else {
                out += run == 2 ? two(date.month) : QString::number(date.month);
            }
            i += std::min(run, 4);
            break;
        case u'y':
            // Up to two letters give the last two digits of the year, 2005 as "05"; longer runs
            // give at least four digits and are consumed whole.
            out += run <= 2 ? two(date.year % 100) : PadLeft(QString::number(date.year), 4, u'0');
            i += run;
            break;
        case u'h': {
            int hour = time.hour;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            if (maskUsesTwelveHours(mask, i)) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += run >= 2 ? two(hour) : QString::number(hour);
            i += std::min(run, 2);
            consumedHour = true;
            break;
        }
        case u'n':
            out += run >= 2 ? two(time.minute) : QString::number(time.minute);
            i += std::min(run, 2);
            break;
        case u's':
            out += run >= 2 ? two(time.second) : QString::number(time.second);
            i += std::min(run, 2);
            break;
        case u'z':
            // Only three letters pad: 7 milliseconds are "007" under "zzz" and "7" under "z".
            out += run >= 3 ? PadLeft(QString::number(time.millisecond), 3, u'0')
                            : QString::number(time.millisecond);
            i += std::min(run, 3);
            break;
        case u't':
            formatDateTimeInto(out, run >= 2 ? fs.longTimeFormat : fs.shortTimeFormat, value, depth + 1);
            i += std::min(run, 2);
            break;
        case u'c':
            formatDateTimeInto(out, fs.shortDateFormat, value, depth + 1);
            // A value at exactly midnight shows its date alone.
            if (TimeOf(value) != 0) {
                out += u' ';
                formatDateTimeInto(out, fs.longTimeFormat, value, depth + 1);
            }
            i += 1;
            break;
        case u'/':
            out += fs.dateSeparator;
            i += 1;
            break;
        case u':':
            out += fs.timeSeparator;
            i += 1;
            break;
        default:
            out += c;
            i += 1;
            break;
        }
        if (consumedHour)
            lastWasHour = true;
        else if (lower != u' ' && lower != u':' && !(lower.isPunct() && lower != u'/'))
            lastWasHour = false;
    }
}

} // namespace

QString FormatDateTime(const QString& mask, TDateTime value) {
    QString out;
    // An empty mask means "c", the short date with the time when there is one.
    formatDateTimeInto(out, mask.isEmpty() ? QStringLiteral("c") : mask, value, 0);
    return out;
}

QString DateToStr(TDateTime value) {
    return FormatDateTime(formatSettings().shortDateFormat, value);
}

QString TimeToStr(TDateTime value) {
    return FormatDateTime(formatSettings().longTimeFormat, value);
}

QString DateTimeToStr(TDateTime value) {
    return FormatDateTime(QStringLiteral("c"), value);
}

// ---------------------------------------------------------------------------------------
// Parsing

namespace {

// Removes the blank character only. A tab or another kind of space stays and makes the conversion
// fail.
QString blanksTrimmed(const QString& text) {
    qsizetype first = 0, end = text.size();
    while (first < end && text.at(first) == u' ')
        ++first;
    while (end > first && text.at(end - 1) == u' ')
        --end;
    return text.mid(first, end - first);
}

// Copies the number into c in C notation while checking it, with "." in place of the decimal
// separator, and converts that copy. Thousand separators are not accepted.
bool parseFloat(const QString& input, double& value) {
    const QString text = blanksTrimmed(input);
    const QChar point = formatSettings().decimalSeparator;
    QByteArray c;
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        c.append(static_cast<char>(text.at(i++).unicode()));
    int digits = 0;
    // isDigit is also true for the digits of other scripts, which the cast to char would garble;
    // the bound of 128 keeps to ASCII.
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        c.append(static_cast<char>(text.at(i++).unicode()));
        ++digits;
    }
    if (i < text.size() && text.at(i) == point) {
        c.append('.');
        ++i;
        while (i < text.size() && text.at(i).unicode() < 128 && text.at(i).isDigit()) {
            c.append(static_cast<char>(text.at(i++).unicode()));
            ++digits;
        }
    }
    // One digit on either side of the separator is enough, so ".5" and "5." pass with a point as
    // the separator, but a lone separator or sign does not.
    if (digits == 0)
        return false;
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        c.append('e');
        ++i;
        if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
            c.append(static_cast<char>(text.at(i++).unicode()));
        int expDigits = 0;
        while (i < text.size() && text.at(i).unicode() < 128 && text.at(i).isDigit()) {
            c.append(static_cast<char>(text.at(i++).unicode()));
            ++expDigits;
        }
        // An "e" has to be followed by at least one digit.
        if (expDigits == 0)
            return false;
    }
    if (i != text.size())
        return false;
    char* end = nullptr;
    const double result = std::strtod(c.constData(), &end);
    // A number too large for a double comes back as infinity and is refused; value keeps what it
    // had.
    if (!std::isfinite(result))
        return false;
    value = result;
    return true;
}

bool parseInt64(const QString& input, qint64& value) {
    const QString text = blanksTrimmed(input);
    bool ok = false;
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    if (i == text.size())
        return false;
    // Only ASCII digits may follow the sign, so separators and inner blanks fail here.
    for (qsizetype j = i; j < text.size(); ++j)
        if (text.at(j) < u'0' || text.at(j) > u'9')
            return false;
    const qint64 result = text.toLongLong(&ok);
    // Still false for a number outside 64 bits, such as 9223372036854775808.
    if (!ok)
        return false;
    value = result;
    return true;
}

[[noreturn]] void invalid(const QString& text, const char* what) {
    // Both parts are filled in by one arg call, so a "%2" inside the user's text is not taken for
    // a placeholder. The wording arrives as UTF-8 bytes.
    throw EConvertError(QStringLiteral("'%1' não é %2").arg(text, QString::fromUtf8(what)));
}

// The order of day, month and year in the short date format: "DMY", "MDY" or "YMD".
QString dateOrder() {
    QString order;
    // Notes each letter the first time it appears: "dd/mm/yyyy" gives "DMY". A format that lacks
    // one of the three falls back to "DMY", so callers can index three places.
    for (QChar c : formatSettings().shortDateFormat) {
        const QChar l = c.toLower();
        if ((l == u'd' || l == u'm' || l == u'y') && !order.contains(l.toUpper()))
            order.append(l.toUpper());
    }
    return order.size() == 3 ? order : QStringLiteral("DMY");
}

int expandYear(int year, int digits) {
    // Goes by the digits typed, not by the value: "0030" stays the year 30.
    if (digits > 2)
        return year;
    const int current = YearOf(clock().Now());
    const int window = formatSettings().twoDigitYearCenturyWindow;
    // The hundred years beginning at base take the two-digit years. In 2025 with a window of 50
    // base is 1975: 80 becomes 1980, while 30 first becomes 1930, lies below base and moves to
    // 2030. With a window of 0 the current century is used.
    const int base = current - window;
    year += base / 100 * 100;
    if (window > 0 && year < base)
        year += 100;
    return year;
}

bool readNumber(const QString& text, qsizetype& i, int& value, int& digits) {
    digits = 0;
    value = 0;
    // Nine digits always fit an int. A tenth stays unread, and the callers then find a character
    // they do not expect.
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9' && digits < 9) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        ++digits;
        ++i;
    }
    return digits > 0;
}

// Reads two or three numbers and leaves i behind the last one; what may follow is for the caller
// to decide.
bool parseDatePart(const QString& text, qsizetype& i, TDateTime& value) {
    const QChar sep = formatSettings().dateSeparator;
    std::vector<std::pair<int, int>> numbers; // value, digits
    while (numbers.size() < 3) {
        int n = 0, d = 0;
        if (!readNumber(text, i, n, d))
            return false;
        numbers.emplace_back(n, d);
        // A separator is taken only when another number must follow, so "1/2/" fails on the
        // missing number.
        if (i < text.size() && text.at(i) == sep && numbers.size() < 3)
            ++i;
        else
            break;
    }
    if (numbers.size() < 2)
        return false;
    const QString order = dateOrder();
    int day = 0, month = 0, year = 0, yearDigits = 4;
    if (numbers.size() == 2) {
        // Without a year the current one applies. The order of the other two follows the short
        // date format: "5/3" is 5 March under "DMY" and 3 May under "MDY".
        year = YearOf(clock().Now());
        const bool monthFirst = order.indexOf(u'M') < order.indexOf(u'D');
        month = monthFirst ? numbers[0].first : numbers[1].first;
        day = monthFirst ? numbers[1].first : numbers[0].first;
    } else {
        for (int k = 0; k < 3; ++k) {
            const QChar what = order.at(k);
            if (what == u'D')
                day = numbers[k].first;
            else if (what == u'M')
                month = numbers[k].first;
            else {
                year = numbers[k].first;
                yearDigits = numbers[k].second;
            }
        }
        year = expandYear(year, yearDigits);
    }
    // The numbers are unchecked up to here, so a day or month that does not exist has to be
    // refused by this call.
    return TryEncodeDate(year, month, day, value);
}

// Needs only the hour; missing minutes and seconds count as zero.
bool parseTimePart(const QString& text, qsizetype& i, TDateTime& value) {
    const QChar sep = formatSettings().timeSeparator;
    int parts[3] = {0, 0, 0};
    int count = 0;
    int ms = 0;
    while (count < 3) {
        int n = 0, d = 0;
        if (!readNumber(text, i, n, d))
            return false;
        parts[count++] = n;
        if (i < text.size() && text.at(i) == sep && count < 3)
            ++i;
        else
            break;
    }
    // A fraction is read only after the seconds, with a point accepted whatever the settings say.
    if (count == 3 && i < text.size() &&
        (text.at(i) == u'.' || text.at(i) == formatSettings().decimalSeparator)) {
        ++i;
        int d = 0;
        if (!readNumber(text, i, ms, d))
            return false;
        // Scales the digits to milliseconds: "5" becomes 500, and "1234" is cut to 123.
        while (d < 3) {
            ms *= 10;
            ++d;
        }
        while (d > 3) {
            ms /= 10;
            --d;
        }
    }
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    const QString rest = text.mid(i);
    int hour = parts[0];
    // Any other text after the time is left unread, and the callers refuse it because i is not at
    // the end.
    if (rest.compare(QStringLiteral("AM"), Qt::CaseInsensitive) == 0 ||
        rest.compare(QStringLiteral("PM"), Qt::CaseInsensitive) == 0) {
        if (hour < 1 || hour > 12)
            return false;
        // 12 AM becomes hour 0 and 12 PM hour 12; 13 PM and 0 AM have been refused above.
        hour %= 12;
        if (rest.at(0).toUpper() == u'P')
            hour += 12;
        i = text.size();
    }
    return TryEncodeTime(hour, parts[1], parts[2], ms, value);
}

} // namespace

bool TryStrToFloat(const QString& text, double& value) {
    return parseFloat(text, value);
}

double StrToFloat(const QString& text) {
    double value = 0;
    if (!parseFloat(text, value))
        invalid(text, "um valor de ponto flutuante válido");
    return value;
}

double StrToFloatDef(const QString& text, double defaultValue) {
    double value = 0;
    return parseFloat(text, value) ? value : defaultValue;
}

bool TryStrToInt64(const QString& text, qint64& value) {
    return parseInt64(text, value);
}

bool TryStrToInt(const QString& text, int& value) {
    qint64 v = 0;
    // The range is checked before narrowing, so 2147483648 fails instead of wrapping.
    if (!parseInt64(text, v) || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

qint64 StrToInt64(const QString& text) {
    qint64 value = 0;
    if (!parseInt64(text, value))
        invalid(text, "um valor inteiro válido");
    return value;
}

int StrToInt(const QString& text) {
    int value = 0;
    if (!TryStrToInt(text, value))
        invalid(text, "um valor inteiro válido");
    return value;
}

int StrToIntDef(const QString& text, int defaultValue) {
    int value = 0;
    return TryStrToInt(text, value) ? value : defaultValue;
}

bool TryStrToDate(const QString& input, TDateTime& value) {
    const QString text = blanksTrimmed(input);
    qsizetype i = 0;
    TDateTime date = 0;
    // The date goes to a local first, so a valid date with something behind it leaves the caller's
    // value untouched.
    if (!parseDatePart(text, i, date) || i != text.size())
        return false;
    value = date;
    return true;
}

TDateTime StrToDate(const QString& text) {
    TDateTime value = 0;
    if (!TryStrToDate(text, value))
        invalid(text, "uma data válida");
    return value;
}

bool TryStrToTime(const QString& input, TDateTime& value) {
    const QString text = blanksTrimmed(input);
    qsizetype i = 0;
    TDateTime time = 0;
    if (!parseTimePart(text, i, time) || i != text.size())
        return false;
    value = time;
    return true;
}

TDateTime StrToTime(const QString& text) {
    TDateTime value = 0;
    if (!TryStrToTime(text, value))
        invalid(text, "uma hora válida");
    return value;
}

bool TryStrToDateTime(const QString& input, TDateTime& value) {
    const QString text = blanksTrimmed(input);
    qsizetype i = 0;
    TDateTime date = 0;
    if (!parseDatePart(text, i, date))
        return false;
    // A date without a time is complete and means midnight.
    if (i == text.size()) {
        value = date;
        return true;
    }
    // At least one blank has to separate the two parts; further ones are skipped.
    if (text.at(i) != u' ')
        return false;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    TDateTime time = 0;
    if (!parseTimePart(text, i, time) || i != text.size())
        return false;
    // In a date before day zero the fraction still counts forward through the day, away from zero:
    // day -2 at 06:00 is -2.25, not -1.75.
    value = date >= 0 ? date + time : date - time;
    return true;
}

TDateTime StrToDateTime(const QString& text) {
    TDateTime value = 0;
    if (!TryStrToDateTime(text, value))
        invalid(text, "uma data e hora válida");
    return value;
}

} // namespace platform
