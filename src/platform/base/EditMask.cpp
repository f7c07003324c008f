/*
 * Formats a value through an edit mask for display. The mask text has up to three fields separated
 * by semicolons: the mask itself, whether the value already contains the literals, and the
 * character shown for unfilled positions. The text is parsed into elements, each element is
 * matched to an index in the value, and the result is then written element by element. Nothing is
 * validated or dropped: surplus characters are kept outside the mask.
 */
#include "platform/base/EditMask.h"

#include "platform/base/FormatSettings.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

enum class CaseMode { Keep, Upper, Lower };

struct MaskElement {
    bool position = false; // takes a character of the value
    QChar literal;         // the literal written when it is not a position
    CaseMode caseMode = CaseMode::Keep;
};

// The defaults apply when the mask text has no second or third field.
struct ParsedMask {
    std::vector<MaskElement> elements;
    bool fromRight = false;
    bool literalsInData = true;
    QChar blank = u'_';
};

// The nine characters are treated alike: a letter is accepted where the mask has a digit position.
bool isPositionChar(QChar c) {
    static const QString positions = QStringLiteral("LlAaCc09#");
    return positions.contains(c);
}

// Splits the edit mask at the semicolons that are not escaped by a backslash.
QStringList splitFields(const QString& editMask) {
    QStringList fields;
    QString current;
    for (qsizetype i = 0; i < editMask.size(); ++i) {
        const QChar c = editMask[i];
        // The backslash is kept with its character because parse still has to see the escape. A
        // backslash at the very end is an ordinary character.
        if (c == u'\\' && i + 1 < editMask.size()) {
            current += c;
            current += editMask[++i];
        } else if (c == u';') {
            fields << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last field is added even when empty, so parse can read the first field without checking.
    fields << current;
    return fields;
}

ParsedMask parse(const QString& editMask) {
    ParsedMask parsed;
    const QStringList fields = splitFields(editMask);
    // Only an exact "0" says the literals are absent from the value; an empty second field leaves
    // them present.
    if (fields.size() > 1)
        parsed.literalsInData = fields[1] != QStringLiteral("0");
    if (fields.size() > 2 && !fields[2].isEmpty())
        parsed.blank = fields[2][0];

    const QString& mask = fields[0];
    CaseMode caseMode = CaseMode::Keep;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'!') {
            // Takes effect wherever it stands in the mask and produces no element.
            parsed.fromRight = true;
        } else if (c == u'<' && i + 1 < mask.size() && mask[i + 1] == u'>') {
            // The pair must be tested before a lone "<", and its second character skipped, or the
            // ">" would switch to upper case.
            caseMode = CaseMode::Keep;
            ++i;
        } else if (c == u'>') {
            caseMode = CaseMode::Upper;
        } else if (c == u'<') {
            caseMode = CaseMode::Lower;
        } else if (c == u'\\' && i + 1 < mask.size()) {
            // Tested before the position and separator characters, so an escaped "0" or "/" is
            // written as it stands.
            parsed.elements.push_back({false, mask[++i], caseMode});
        } else if (isPositionChar(c)) {
            parsed.elements.push_back({true, QChar(), caseMode});
        } else if (c == u':') {
            parsed.elements.push_back({false, formatSettings().timeSeparator, caseMode});
        } else if (c == u'/') {
            parsed.elements.push_back({false, formatSettings().dateSeparator, caseMode});
        } else if (c == u'_') {
            parsed.elements.push_back({false, QChar(u' '), caseMode});
        } else {
            parsed.elements.push_back({false, c, caseMode});
        }
    }
    return parsed;
}

QChar applyCase(QChar c, CaseMode mode) {
    switch (mode) {
    case CaseMode::Upper:
        return c.toUpper();
    case CaseMode::Lower:
        return c.toLower();
    case CaseMode::Keep:
        break;
    }
    return c;
}

// The character of the value for each element of the mask, aligned to the start or, under
// "!", to the end; -1 where the value does not reach the element.
struct Placement {
    std::vector<qsizetype> source;
    QString before, after; // value characters beyond the mask
};

// When the value contains the literals, they use up its characters too. With "00/00", the value
// "1234" loses its "3" to the slash and gives "12/4_"; with "00/00;0" it gives "12/34".
Placement place(const ParsedMask& mask, const QString& value) {
    Placement p;
    const auto count = static_cast<qsizetype>(mask.elements.size());
    p.source.assign(static_cast<size_t>(count), -1);
    std::vector<qsizetype> targets; // the elements that take characters of the value
    for (qsizetype i = 0; i < count; ++i)
        if (mask.literalsInData || mask.elements[static_cast<size_t>(i)].position)
            targets.push_back(i);
    const auto targetCount = static_cast<qsizetype>(targets.size());
    const qsizetype used = std::min(targetCount, value.size());
    // Fills from the last element backwards, leaving the surplus in front: "!00-00;0" with "12345"
    // gives "123-45", where the mask without "!" gives "12-345".
    if (mask.fromRight) {
        const qsizetype firstValue = value.size() - used;
        for (qsizetype k = 0; k < used; ++k)
            p.source[static_cast<size_t>(targets[static_cast<size_t>(targetCount - used + k)])] =
                firstValue + k;
        p.before = value.left(firstValue);
    } else {
        for (qsizetype k = 0; k < used; ++k)
            p.source[static_cast<size_t>(targets[static_cast<size_t>(k)])] = k;
        p.after = value.mid(used);
    }
    return p;
}

} // namespace

// An empty value still shows the literals: "00/00" gives "__/__" when the date separator is a
// slash.
QString FormatMaskText(const QString& editMask, const QString& value) {
    const ParsedMask mask = parse(editMask);
    const Placement p = place(mask, value);
    QString result = p.before;
    for (size_t i = 0; i < mask.elements.size(); ++i) {
        const MaskElement& e = mask.elements[i];
        // The mask's own literal is written even when a character of the value was matched to it.
        // The case mode affects only characters taken from the value.
        if (!e.position)
            result += e.literal;
        else if (p.source[i] >= 0)
            result += applyCase(value[p.source[i]], e.caseMode);
        else
            result += mask.blank;
    }
    return result + p.after;
}

} // namespace platform
