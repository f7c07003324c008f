#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Byte encodings at the edges of the system: Windows-1252 ("ANSI") for fixed-width and bank
// files, UTF-8 for label printers.
//
// A character that has no Windows-1252 form is written as its unaccented letter when it has
// one ("ő" -> "o"), else as "?". The five bytes Windows-1252 leaves undefined (81, 8D, 8F,
// 90, 9D) read as the control characters of the same number and write back unchanged.
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);
// True when every character of Text has a Windows-1252 form.
bool IsAnsiText(const QString& text);

QByteArray ToUtf8(const QString& text);
QString FromUtf8(const QByteArray& bytes);

enum class TextEncoding { Ansi, Utf8, Utf8Bom, Utf16LE, Utf16BE };
// Reads a text file's bytes: a byte-order mark decides (and is dropped); without one, bytes
// that are valid UTF-8 are UTF-8 (plain ASCII reports Utf8), anything else ANSI.
QString DecodeText(const QByteArray& bytes, TextEncoding* detected = nullptr);
QByteArray EncodeText(const QString& text, TextEncoding encoding);

} // namespace platform
