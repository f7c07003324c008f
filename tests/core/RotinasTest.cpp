/*
 * Table-driven checks of plain text, number and date helpers. The functions keep no state between
 * calls, so the tests need no fixture and can run in any order.
 */
#include "core/Rotinas.h"

#include "platform/base/DateTime.h"

#include <gtest/gtest.h>

using namespace plant;

namespace {

struct AlignCase {
    QString text;
    int width;
    QString expected;
};

} // namespace

TEST(Rotinas, AlinhaDireitaCountsThePadOnTheTextAsGivenAndNeverCuts) {
    // The pad is the width minus the length before trimming, and it goes in front of the trimmed
    // text. " 7" in width 4 gets 4 - 2 = 2 blanks and comes out three characters long, not four.
    const AlignCase cases[] = {
        {"12,50", 8, "   12,50"}, {" 7", 4, "  7"}, {"123456", 4, "123456"}, {"ab  ", 6, "  ab"},
        {"", 3, "   "},           {"x", 0, "x"},    {"   ", 5, "  "},        {"  a b  ", 9, "  a b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlinhaDireita(c.text, c.width), c.expected) << c.text.toStdString() << " " << c.width;
}

TEST(Rotinas, JustificaTextoWidensTheGapsLeftToRight) {
    // The blanks are not shared out evenly: "AB CD EF" lacks four, of which one goes to the first
    // gap and three to the second. A text without a gap stays short, one that is too long is cut,
    // and a leading blank counts as a gap.
    const AlignCase cases[] = {
        {"AB CD EF", 12, "AB  CD    EF"},
        {"A B C D", 9, "A  B  C D"},
        {"AB CD", 8, "AB    CD"},
        {"ABCDEFGHIJ", 4, "ABCD"},
        {"ABCDEF", 10, "ABCDEF"},
        {"AB CD", 5, "AB CD"},
        {" AB", 5, "   AB"},
    };
    for (const auto& c : cases) {
        const QString result = JustificaTexto(c.text, c.width);
        EXPECT_EQ(result, c.expected) << c.text.toStdString() << " " << c.width;
    }
}

TEST(Rotinas, BlankTrimsTouchOnlyTheSpaceCharacter) {
    EXPECT_EQ(TiraEspacosEsquerda("   a b"), "a b");
    EXPECT_EQ(TiraEspacosDireita("  a b  "), "  a b");
    EXPECT_EQ(TiraEspacos("     "), "");
    // A tab is not a blank here, and it also shields the blanks behind it.
    EXPECT_EQ(TiraEspacos("\t a \t"), "\t a \t");
    EXPECT_EQ(TiraEspacos("  a\tb  "), "a\tb");
}

TEST(Rotinas, Replication) {
    EXPECT_EQ(ReplicaCaracter(u'*', 0), "");
    EXPECT_EQ(ReplicaCaracter(u'*', -2), "");
    EXPECT_EQ(ReplicaCaracter(u'-', 3), "---");
    EXPECT_EQ(ReplicaTexto("ab", -1), "");
    EXPECT_EQ(ReplicaTexto("ab", 3), "ababab");
}

TEST(Rotinas, CharacterFilters) {
    // The decimal point is dropped with the rest, so 12.5 reads as 125 with a leading zero.
    EXPECT_EQ(SomenteNumeros("+ 012.5kg"), "0125");
    EXPECT_EQ(SomenteNumeros("abc"), "");
    EXPECT_EQ(TrocaCaracter("1.234.567", u'.', u','), "1,234,567");
}

TEST(Rotinas, MonthNames) {
    const QString expected[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(NomeMes(static_cast<std::uint8_t>(month)), expected[month - 1]);
}

TEST(Rotinas, DecompoeDataHoraGivesTheSevenParts) {
    TDataHoraPartes p;
    // Each part is at its upper limit, so an overflow into the next part would show.
    DecompoeDataHora(p, platform::EncodeDateTime(2023, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(p.Ano, 2023);
    EXPECT_EQ(p.Mes, 12);
    EXPECT_EQ(p.Dia, 31);
    EXPECT_EQ(p.Hora, 23);
    EXPECT_EQ(p.Minuto, 59);
    EXPECT_EQ(p.Segundo, 59);
    EXPECT_EQ(p.Milissegundo, 999);
}

TEST(Rotinas, ArredondaValorRoundsTheBinaryValueHalvesToEven) {
    struct Case {
        double value;
        std::uint8_t places;
        double expected;
    };
    const Case cases[] = {
        // The binary value decides: 2.675 is stored slightly below the half, 2.345 slightly above.
        {2.675, 2, 2.67}, {2.345, 2, 2.35}, {2.5, 0, 2},          {3.5, 0, 4},
        {-2.5, 0, -2},    {1.005, 2, 1.0},  {12.3456, 3, 12.346},
    };
    // The comparison allows a few units in the last binary place, far less than the distance
    // between 2.67 and 2.68.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ArredondaValor(c.value, c.places), c.expected) << c.value;
}
