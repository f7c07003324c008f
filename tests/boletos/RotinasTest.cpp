/*
 * Checks the text routines behind boleto fields: check digits, zero stripping, fixed-width fields,
 * due-date factors and input masks. Most tests walk a table of inputs and expected texts and
 * stream the input into the failure message, so a failing row names itself. Rows share no state,
 * so their order does not matter.
 */
#include "BoletosTeste.h"
#include "boletos/blCobrancaRotinas.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

namespace plant::boletos {
namespace {

struct CasoDigito {
    const char* entrada;
    const char* esperado;
};

TEST(Modulo10, DigitosConhecidos) {
    // Weights 2, 1, 2... run from the right, and a two-digit product counts as the sum of its
    // digits: "5" gives 10, so 1, and 10 - 1 = 9. "001905009" sums to 9 + 5 + 9 + 2 = 25, and 30 -
    // 25 = 5.
    const CasoDigito casos[] = {{"001905009", "5"}, {"0", "0"}, {"5", "9"}, {"", "0"}, {"4014481606", "9"}};
    for (const auto& c : casos)
        EXPECT_EQ(Modulo10(c.entrada), c.esperado) << c.entrada;
}

TEST(Modulo11, DigitoERestoComPesosAteABase) {
    struct Caso {
        const char* entrada;
        int base;
        bool resto;
        const char* esperado;
    };
    // Weights start at 2 on the right and go back to 2 after the base. "261533" sums to 6 + 9 + 20
    // + 5 + 36 + 14 = 90, remainder 2, digit 11 - 2 = 9. With resto true the bare remainder is
    // returned.
    const Caso casos[] = {
        {"261533", 9, false, "9"},
        {"0", 9, false, "0"}, // remainder 0
        {"0", 9, true, "0"},
        {"5", 9, false, "1"}, // remainder 10 gives 11 - 10
        {"6", 9, false, "0"}, // 12 mod 11 = 1: digit 10 written as 0
        {"6", 9, true, "1"},
        {"5", 9, true, "10"}, // two characters
        {"0019373700000001000500940144816060680935031", 9, false,
         "3"},                         // the general digit of the example code
        {"1111111111", 7, false, "3"}, // weights 2..7, then 2..5: sum 41, remainder 8
    };
    for (const auto& c : casos)
        EXPECT_EQ(Modulo11(c.entrada, c.base, c.resto), c.esperado) << c.entrada << " base " << c.base;
}

// Remainder 0 gives "1" here, where Modulo11 gives "0"; remainder 1 gives "0" in both.
TEST(Modulo11Bradesco, RestosTrocados) {
    // "0" remainder 0, "6" remainder 1 (12), "1" remainder 2, "5" remainder 10.
    const CasoDigito casos[] = {{"0", "1"}, {"6", "0"}, {"1", "9"}, {"5", "1"}};
    for (const auto& c : casos)
        EXPECT_EQ(Modulo11Bradesco(c.entrada, 9), c.esperado) << c.entrada;
    EXPECT_EQ(Modulo11Bradesco("5", 9, true), "10");
}

// The result is the last digit of the weighted sum, not its complement to 10: "012" sums to 19 and
// gives "9".
TEST(Modulo10Rural, PesosDaEsquerda) {
    EXPECT_EQ(Modulo10Rural("000000000000000000000"), "0");
    EXPECT_EQ(Modulo10Rural("111111111111111111111"), "0"); // the 21 weights add up to 90
    EXPECT_EQ(Modulo10Rural("012"), "9");                   // 1 + 2 x 9
    EXPECT_EQ(Modulo10Rural("90"), "0");                    // the first digit weighs 0
}

TEST(DigitosDeCalculo, CaractereQueNaoEDigitoLevantaErroDeConversao) {
    EXPECT_THROW(Modulo10("12a"), platform::EConvertError);
    EXPECT_THROW(Modulo11("1 2"), platform::EConvertError);
    EXPECT_THROW(Modulo11Bradesco("-1"), platform::EConvertError);
    EXPECT_THROW(Modulo10Rural("x"), platform::EConvertError);
}

// Zeros alone become an empty text, so a caller that needs a digit must handle "". The minus in
// "0-5" stays, but the letter in "0a07" goes with the zeros.
TEST(RemoverZerosEsquerda, Casos) {
    const CasoDigito casos[] = {{"000", ""}, {"0012", "12"}, {"0-5", "-5"}, {"", ""}, {"0a07", "7"}};
    for (const auto& c : casos)
        EXPECT_EQ(RemoverZerosEsquerda(c.entrada), c.esperado) << c.entrada;
}

TEST(FormatarCampo, Casos) {
    struct Caso {
        QString valor;
        int largura;
        bool esquerda;
        QChar enchimento;
        QString esperado;
    };
    // Left-aligned values are padded and cut on the right, the others on the left, so "123456" in
    // 4 places silently loses its high digits. Blanks and control characters at the ends go before
    // padding. An empty value takes '0' as fill but gets blanks for '*'.
    const Caso casos[] = {
        {"12", 5, false, u'0', "00012"},
        {"123456", 4, false, u'0', "3456"},
        {"São João", 10, true, u' ', "SAO JOAO  "},
        {"a?b", 3, true, u' ', "A B"},
        {"", 3, false, u'0', "000"},
        {"", 3, false, u'*', "   "},
        {"-1", 4, false, u'0', "00-1"},
        {"  \tabc\r\n", 5, true, u' ', "ABC  "},
        {"abcdef", 3, true, u' ', "ABC"},
        {"ÀÁÂÃÄ ÇÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ", 29, true, u' ', "AAAAA CEEEE IIII N OOOOO UUUU"},
        {"Å Æ Ø ß ÿ ¿", 11, true, u' ', "           "},
        {"`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>", 31, true, u' ', "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"},
        {"x\ty", 3, true, u' ', "X Y"},
        {"7", 3, false, u'x', "XX7"},
        {"12", 0, false, u'0', ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatarCampo(c.valor, c.largura, c.esquerda, c.enchimento), c.esperado)
            << c.valor.toStdString();
}

TEST(CalcularFatorVencimento, DiasDesdeABaseComReinicioEm1000) {
    struct Caso {
        int ano, mes, dia;
        const char* esperado;
    };
    // Day 9999 is 2025-02-21 and day 10000 restarts at 1000. A cycle lasts 9000 days, so the next
    // restart is 2049-10-14 and a factor alone does not identify a date.
    const Caso casos[] = {
        {1997, 10, 7, "0"},    {1997, 10, 6, "-1"},   {2000, 7, 3, "1000"},   {2025, 2, 21, "9999"},
        {2025, 2, 22, "1000"}, {2025, 2, 23, "1001"}, {2049, 10, 13, "9999"}, {2049, 10, 14, "1000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CalcularFatorVencimento(platform::EncodeDate(c.ano, c.mes, c.dia)), c.esperado)
            << c.ano << "-" << c.mes << "-" << c.dia;
    // The time of day does not count.
    EXPECT_EQ(CalcularFatorVencimento(platform::EncodeDate(2025, 2, 22) + 0.75), "1000");
    // No due date: the banks' factor "0000", not the days since 1899-12-30.
    EXPECT_EQ(CalcularFatorVencimento(0), "0000");
}

TEST(FormatarMascara, MascarasDoSistema) {
    struct Caso {
        const char* mascara;
        const char* valor;
        const char* esperado;
    };
    // The parts between semicolons are the pattern, 0 for a value without literals or 1 for one
    // that holds them, and the character for missing places. A leading "!" fills from the right,
    // so "123" ends as "1-23"; otherwise "892" fills from the left.
    const Caso casos[] = {
        {"!000\\.000\\.000\\-00;0; ", "12345678909", "123.456.789-09"},
        {"!##\\.###\\.###\\/####\\-##;0; ", "12345678000195", "12.345.678/0001-95"},
        {"!00\\.000\\.000\\/0000\\-00;0; ", "12345678000195", "12.345.678/0001-95"},
        {"00000-000;0; ", "89200000", "89200-000"},
        {"00000-000;0; ", "89200", "89200-   "},                // missing characters at the end
        {"!000\\.000\\.000\\-00;0; ", "123", "   .   .  1-23"}, // under "!" at the start
        {"00000-000;0;_", "892", "892__-___"},
        {"00000-000;0; ", "8920000012", "89200-00012"}, // extra characters kept after
        {">LL-00;0; ", "ab12", "AB-12"},
        {"00/00;0; ", "1203", "12/03"},
        {"00:00;0; ", "1230", "12:30"},
        {"000_000;0; ", "123456", "123 456"},
        {"00-00;1; ", "12-34", "12-34"}, // literals saved with the data
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatarMascara(c.mascara, c.valor), c.esperado) << c.mascara << " " << c.valor;
}

} // namespace
} // namespace plant::boletos
