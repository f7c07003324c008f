/*
 * Converts between QString's UTF-16 and bytes in Windows-1252, UTF-8 or UTF-16. The Windows-1252
 * side rests on one table for bytes 80..9F: FromAnsi indexes it and ansiByte searches it
 * backwards, so the two directions agree. DecodeText chooses the encoding from a byte-order mark
 * or from the content and reports it; handing that value to EncodeText writes the text back in the
 * same form, mark included.
 */
#include "platform/base/Encoding.h"

#include "platform/base/Text.h"

#include <QStringDecoder>
#include <array>

namespace platform {

namespace {

// Bytes 80..9F of Windows-1252. The undefined ones map to the control character of the same
// number so that they survive a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of a character, or -1 when Windows-1252 has none.
int ansiByte(char16_t c) {
    // Here code and byte are the same number. U+0080..U+009F go to the table instead, which holds
    // only five of them, so U+0085 has no byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The index is the offset from 80: U+20AC stands first and gives byte 80.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

// Unaccenting may leave several characters, or one that still has no byte; both end as "?".
char fallbackByte(QChar c) {
    const QString plain = RemoveAccents(QString(c));
    const int b = plain.size() == 1 ? ansiByte(plain.at(0).unicode()) : -1;
    return b >= 0 ? static_cast<char>(b) : '?';
}

// Tests only for a byte of 80 or above, not whether the bytes form valid sequences.
bool hasMultiByteUtf8(const QByteArray& bytes) {
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80)
            return true;
    return false;
}

bool isValidUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error instead of a state kept for the next
    // call.
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

QByteArray ToAnsi(const QString& text) {
    // Each UTF-16 unit gives exactly one byte, so the size is known beforehand; a surrogate pair
    // takes two bytes.
    QByteArray result(text.size(), Qt::Uninitialized);
    char* out = result.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            *out++ = static_cast<char>(u);
            continue;
        }
        const int b = ansiByte(u);
        *out++ = b >= 0 ? static_cast<char>(b) : fallbackByte(c);
    }
    return result;
}

QString FromAnsi(const QByteArray& bytes) {
    QString result(bytes.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (char b : bytes) {
        // Where char is signed, a high byte would be negative and index before the table.
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u >= 0x80 && u < 0xA0 ? kHighControls[u - 0x80] : char16_t(u));
    }
    return result;
}

bool IsAnsiText(const QString& text) {
    for (QChar c : text)
        if (ansiByte(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray ToUtf8(const QString& text) {
    return text.toUtf8();
}

QString FromUtf8(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

QString DecodeText(const QByteArray& bytes, TextEncoding* detected) {
    auto report = [detected](TextEncoding e) {
        if (detected)
            *detected = e;
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        report(TextEncoding::Utf8Bom);
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        report(TextEncoding::Utf16LE);
        auto decoder = QStringDecoder(QStringDecoder::Utf16LE);
        return decoder.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        report(TextEncoding::Utf16BE);
        auto decoder = QStringDecoder(QStringDecoder::Utf16BE);
        return decoder.decode(bytes.mid(2));
    }
    // UTF-8 has to be tried before ANSI, because FromAnsi accepts any bytes.
    if (hasMultiByteUtf8(bytes) && isValidUtf8(bytes)) {
        report(TextEncoding::Utf8);
        return QString::fromUtf8(bytes);
    }
    // Without high bytes the text is ASCII, which FromAnsi reads just as UTF-8 would.
    report(hasMultiByteUtf8(bytes) ? TextEncoding::Ansi : TextEncoding::Utf8);
    return FromAnsi(bytes);
}

QByteArray EncodeText(const QString& text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Ansi:
        return ToAnsi(text);
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // The encoder writes no mark by default, so it is put in front by hand.
    case TextEncoding::Utf16LE: {
        auto encoder = QStringEncoder(QStringEncoder::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text));
    }
    case TextEncoding::Utf16BE: {
        auto encoder = QStringEncoder(QStringEncoder::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(encoder.encode(text));
    }
    }
    return text.toUtf8();
}

} // namespace platform
