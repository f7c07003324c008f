/*
 * Implements 1-based text routines on top of QString's 0-based ones, by taking 1 off each position
 * and clipping counts to what is left of the text. Delete and Insert change the caller's string in
 * place, while the others return a new value. Case handling comes in two kinds: UpperCase and
 * LowerCase shift ASCII letters by hand, and the Ansi forms and the comparisons leave it to Qt's
 * Unicode rules.
 */
#include "platform/base/Text.h"

#include <algorithm>

namespace platform {

// Copy("abcdef", 5, 10) takes min(10, 6 - 5 + 1) = 2 characters, "ef". An index below 1 is raised
// to 1 without shortening the count, so Copy("abc", -1, 2) gives "ab".
QString Copy(const QString& text, qsizetype index, qsizetype count) {
    if (index < 1)
        index = 1;
    if (count <= 0 || index > text.size())
        return {};
    return text.mid(index - 1, std::min(count, text.size() - index + 1));
}

// Unlike Copy, an index below 1 is not raised: nothing is removed.
void Delete(QString& text, qsizetype index, qsizetype count) {
    if (index < 1 || index > text.size() || count <= 0)
        return;
    text.remove(index - 1, std::min(count, text.size() - index + 1));
}

void Insert(const QString& piece, QString& text, qsizetype index) {
    if (index < 1)
        index = 1;
    // QString::insert would fill a gap past the end with blanks, so the position stops just after
    // the last character.
    if (index > text.size() + 1)
        index = text.size() + 1;
    text.insert(index - 1, piece);
}

qsizetype Pos(const QString& sub, const QString& text, qsizetype offset) {
    if (sub.isEmpty() || offset < 1 || offset > text.size())
        return 0;
    // indexOf gives -1 when nothing is found, which becomes 0. The result counts from the start of
    // the text, not from the offset: Pos("b", "abcb", 3) is 4.
    return text.indexOf(sub, offset - 1, Qt::CaseSensitive) + 1;
}

QString LeftStr(const QString& text, qsizetype count) {
    // QString::left and right return the whole text for a negative count, hence the test.
    return count <= 0 ? QString() : text.left(count);
}

QString RightStr(const QString& text, qsizetype count) {
    return count <= 0 ? QString() : text.right(count);
}

namespace {
bool isTrimmed(QChar c) {
    // Narrower than QString::trimmed: a no-break space (U+00A0) is kept.
    return c.unicode() <= u' ';
}
} // namespace

QString TrimLeft(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && isTrimmed(text[first]))
        ++first;
    return text.mid(first);
}

QString TrimRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && isTrimmed(text[end - 1]))
        --end;
    return text.left(end);
}

QString Trim(const QString& text) {
    return TrimLeft(TrimRight(text));
}

QString StringOfChar(QChar c, qsizetype count) {
    return count <= 0 ? QString() : QString(count, c);
}

QString PadLeft(const QString& text, qsizetype width, QChar pad) {
    // PadLeft("7", 3, '0') adds 3 - 1 = 2 zeros, "007". A text longer than the width makes the
    // count negative, and StringOfChar then gives nothing.
    return StringOfChar(pad, width - text.size()) + text;
}

QString PadRight(const QString& text, qsizetype width, QChar pad) {
    return text + StringOfChar(pad, width - text.size());
}

// "ção" becomes "çãO": letters outside "a".."z" stay as they are.
QString UpperCase(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return result;
}

QString LowerCase(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return result;
}

QString AnsiUpperCase(const QString& text) {
    return text.toUpper();
}

QString AnsiLowerCase(const QString& text) {
    return text.toLower();
}

bool SameText(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int CompareText(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive);
}

QString StringReplace(const QString& text, const QString& from, const QString& to, int flags) {
    // Replacing an empty text would make QString insert the new one around every character.
    if (from.isEmpty())
        return text;
    // The flags are added as bits: 3 replaces all without regard to case, and 0 replaces the first
    // exact match.
    const Qt::CaseSensitivity cs =
        (flags & static_cast<int>(ReplaceFlag::IgnoreCase)) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (flags & static_cast<int>(ReplaceFlag::All)) {
        QString result = text;
        return result.replace(from, to, cs);
    }
    const qsizetype at = text.indexOf(from, 0, cs);
    if (at < 0)
        return text;
    QString result = text;
    return result.replace(at, from.size(), to);
}

QString QuotedStr(const QString& text) {
    QString inner = text;
    // d'água becomes 'd''água'.
    inner.replace(u'\'', QStringLiteral("''"));
    return u'\'' + inner + u'\'';
}

bool StartsText(const QString& prefix, const QString& text) {
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

bool ContainsText(const QString& text, const QString& sub) {
    return text.contains(sub, Qt::CaseInsensitive);
}

QString RemoveAccents(const QString& text) {
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text; // nothing to take off: the same text, not a copy
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            result.append(c);
            continue;
        }
        // Form D splits "ç" into "c" and a combining cedilla, and the first unit is the bare
        // letter.
        const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
        const QChar base = decomposed.isEmpty() ? c : decomposed.at(0);
        // The base must be an ASCII letter: "≠" splits into "=" and a mark but stays whole, and
        // "ß", which does not split, stays too.
        result.append(base.unicode() < 0x80 && base.isLetter() ? base : c);
    }
    return result;
}

} // namespace platform
