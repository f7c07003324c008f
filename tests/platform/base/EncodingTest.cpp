/*
 * Checks conversion between QString and bytes, both for the single-byte ANSI form and for whole
 * texts whose encoding must be detected. Detection reports its finding through the second argument
 * of DecodeText, and one variable is reused, so each call must overwrite it.
 */
#include "platform/base/Encoding.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Encoding, AnsiRoundTripsPortugueseAndTheEuro) {
    const QString text = QString::fromUtf8("Ação €“”");
    const QByteArray bytes = ToAnsi(text);
    EXPECT_EQ(bytes, QByteArray("A\xE7\xE3o \x80\x93\x94"));
    EXPECT_EQ(FromAnsi(bytes), text);
    EXPECT_TRUE(IsAnsiText(text));
}

TEST(Encoding, CharactersWithoutAnsiFormFallBack) {
    // A character with a near equivalent loses its accent, while one without becomes a question
    // mark.
    EXPECT_EQ(ToAnsi(QString::fromUtf8("ő")), QByteArray("o"));
    EXPECT_EQ(ToAnsi(QString::fromUtf8("中x")), QByteArray("?x"));
    EXPECT_FALSE(IsAnsiText(QString::fromUtf8("中")));
    // The undefined bytes survive a round trip.
    const QByteArray undefined("\x81\x8D\x8F\x90\x9D");
    EXPECT_EQ(ToAnsi(FromAnsi(undefined)), undefined);
}

TEST(Encoding, DecodeDetectsByteOrderMarksAndUtf8) {
    TextEncoding e{};
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF"
                         "a\xC3\xA7",
                         &e),
              QString::fromUtf8("aç"));
    EXPECT_EQ(e, TextEncoding::Utf8Bom);
    // The length is given because the text holds zero bytes, where a plain literal would end.
    EXPECT_EQ(DecodeText(QByteArray("\xFF\xFE"
                                    "a\0\xE7\0",
                                    6),
                         &e),
              QString::fromUtf8("aç"));
    EXPECT_EQ(e, TextEncoding::Utf16LE);
    EXPECT_EQ(DecodeText("a\xC3\xA7", &e), QString::fromUtf8("aç"));
    EXPECT_EQ(e, TextEncoding::Utf8);
    // A lone E7 at the end is an incomplete UTF-8 sequence, so the bytes are read as ANSI.
    EXPECT_EQ(DecodeText("a\xE7", &e), QString::fromUtf8("aç"));
    EXPECT_EQ(e, TextEncoding::Ansi);
    EXPECT_EQ(EncodeText(QString::fromUtf8("ç"), TextEncoding::Utf8Bom), QByteArray("\xEF\xBB\xBF\xC3\xA7"));
}
