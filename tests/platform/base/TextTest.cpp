/*
 * Checks text functions that count positions from one and return 0 for "not found", along with
 * trimming, padding, case, accents and quoting. Delete and Insert change the string they are
 * given, so the steps on s build on each other.
 */
#include "platform/base/Text.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Text, CopyAndPosCountFromOne) {
    EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
    // A start below 1 is taken as 1, and a count past the end stops at the end.
    EXPECT_EQ(Copy("abc", 0, 2), "ab");
    EXPECT_EQ(Copy("abc", 3, 10), "c");
    EXPECT_EQ(Copy("abc", 4, 1), "");
    EXPECT_EQ(Copy("abc", 1, -1), "");
    EXPECT_EQ(Pos("cd", "abcdcd"), 3);
    // The search begins at position 4, so the match at 3 is passed over; the result still counts
    // from the start of the text.
    EXPECT_EQ(Pos("cd", "abcdcd", 4), 5);
    EXPECT_EQ(Pos("", "abc"), 0);
    EXPECT_EQ(Pos("x", "abc"), 0);
    // Positions count UTF-16 units, as the system's texts do.
    EXPECT_EQ(Pos("b", QString::fromUtf8("\xF0\x9F\x90\x84"
                                         "b")),
              3);
    QString s = "abcdef";
    Delete(s, 2, 2);
    EXPECT_EQ(s, "adef");
    Insert("XY", s, 2);
    EXPECT_EQ(s, "aXYdef");
    // A position past the end appends.
    Insert("!", s, 99);
    EXPECT_EQ(s, "aXYdef!");
}

TEST(Text, TrimsAndPads) {
    EXPECT_EQ(Trim("\t a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(PadLeft("7", 3, u'0'), "007");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    EXPECT_EQ(PadLeft("abcd", 2), "abcd");
    EXPECT_EQ(StringOfChar(u'-', 3), "---");
    EXPECT_EQ(StringOfChar(u'-', -1), "");
}

TEST(Text, CaseWithPortugueseLetters) {
    // UpperCase changes plain a to z and leaves ç and ã; AnsiUpperCase changes those too.
    EXPECT_EQ(UpperCase(QString::fromUtf8("ação")), QString::fromUtf8("AçãO"));
    EXPECT_EQ(AnsiUpperCase(QString::fromUtf8("ação é")), QString::fromUtf8("AÇÃO É"));
    EXPECT_EQ(AnsiLowerCase(QString::fromUtf8("CAMINHÃO")), QString::fromUtf8("caminhão"));
    EXPECT_TRUE(SameText("Data_Base", "DATA_BASE"));
    EXPECT_TRUE(ContainsText("xxProtheusxx", "PROTHEUS"));
    EXPECT_EQ(RemoveAccents(QString::fromUtf8("Ação São Índio ñ ü €")),
              QString::fromUtf8("Acao Sao Indio n u €"));
}

TEST(Text, ReplaceAndQuote) {
    EXPECT_EQ(StringReplace("a.b.c", ".", ",", int(ReplaceFlag::All)), "a,b,c");
    EXPECT_EQ(StringReplace("a.b.c", ".", ",", int(ReplaceFlag::First)), "a,b.c");
    EXPECT_EQ(StringReplace("aXbx", "x", "-", int(ReplaceFlag::All) | int(ReplaceFlag::IgnoreCase)), "a-b-");
    EXPECT_EQ(QuotedStr("d'água"), QString::fromUtf8("'d''água'"));
}
