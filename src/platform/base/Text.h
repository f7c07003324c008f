#pragma once

#include <QString>

namespace platform {

// Text routines with the semantics of the system's code: positions are 1-based and count
// UTF-16 units, out-of-range arguments are clipped, never an error.

// Count characters from Index (1-based). Index below 1 counts from 1; nothing past the end.
QString Copy(const QString& text, qsizetype index, qsizetype count);
// Removes Count characters from Index (1-based).
void Delete(QString& text, qsizetype index, qsizetype count);
// Inserts Piece before Index (1-based); past the end it is appended.
void Insert(const QString& piece, QString& text, qsizetype index);
// 1-based position of Sub in Text, 0 when absent or when Sub is empty.
qsizetype Pos(const QString& sub, const QString& text, qsizetype offset = 1);
// The first and last Count characters.
QString LeftStr(const QString& text, qsizetype count);
QString RightStr(const QString& text, qsizetype count);

// Trims drop the characters up to the blank (control characters and blanks).
QString Trim(const QString& text);
QString TrimLeft(const QString& text);
QString TrimRight(const QString& text);

QString StringOfChar(QChar c, qsizetype count);
// Padding to Width with Pad; longer texts are returned whole.
QString PadLeft(const QString& text, qsizetype width, QChar pad = u' ');
QString PadRight(const QString& text, qsizetype width, QChar pad = u' ');

// UpperCase/LowerCase change only "a".."z"/"A".."Z"; the Ansi forms change every letter,
// Portuguese ones included ("ção" -> "ÇÃO").
QString UpperCase(const QString& text);
QString LowerCase(const QString& text);
QString AnsiUpperCase(const QString& text);
QString AnsiLowerCase(const QString& text);
bool SameText(const QString& a, const QString& b); // equal without regard to case
int CompareText(const QString& a, const QString& b);

enum class ReplaceFlag { First = 0, All = 1, IgnoreCase = 2 };
QString StringReplace(const QString& text, const QString& from, const QString& to, int flags);
// Text in single quotes, inner quotes doubled.
QString QuotedStr(const QString& text);
bool StartsText(const QString& prefix, const QString& text); // without regard to case
bool ContainsText(const QString& text, const QString& sub);  // without regard to case

// Letters without their accents ("Ação" -> "Acao"); other characters unchanged.
QString RemoveAccents(const QString& text);

} // namespace platform
