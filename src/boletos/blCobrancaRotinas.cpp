/*
 * Turns values into the characters that slips, bar codes and files carry: check digits, due
 * factors and fixed-width fields. The check digit functions read each character through
 * ValorDigito and take their result from a shared table of ready texts; the two modulo 11
 * functions also share one weighted sum and differ only in how they map its remainder.
 * FormatarCampo allocates the string and leaves the work to FormatarCampoEm, which passes each
 * character through a table built on first use. Nothing but constant tables outlives a call, so
 * the functions can be called in any order.
 */
#include "boletos/blCobrancaRotinas.h"

#include "platform/base/EditMask.h"
#include "platform/base/Format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plant::boletos {

namespace {

// Date value of 1997-10-07, the day of factor 0.
constexpr double DataBaseFator = 35710;
// The factor after 9999 starts again at 1000 and runs through 9999 again.
constexpr qint64 FatorMaximo = 9999;
constexpr qint64 FatorReinicio = 1000;

bool isAsciiLetterOrDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The 31 marks the field formatter keeps as they are.
bool isKeptMark(char16_t c) {
    static constexpr std::u16string_view marks = u"`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>";
    return marks.find(c) != std::u16string_view::npos;
}

// An upper-cased character as the field formatter writes it.
char16_t campoChar(char16_t c) {
    if (c == u' ' || isAsciiLetterOrDigit(c) || isKeptMark(c))
        return c;
    struct Faixa {
        char16_t de, ate, letra;
    };
    // Both ends of a range are included, so À to Ä covers À, Á, Â, Ã and Ä. Å, Ø and Ý lie outside
    // the ranges and fall through to the blank.
    static constexpr std::array<Faixa, 7> acentos = {{{u'À', u'Ä', u'A'},
                                                      {u'Ç', u'Ç', u'C'},
                                                      {u'È', u'Ë', u'E'},
                                                      {u'Ì', u'Ï', u'I'},
                                                      {u'Ñ', u'Ñ', u'N'},
                                                      {u'Ò', u'Ö', u'O'},
                                                      {u'Ù', u'Ü', u'U'}}};
    for (const auto& f : acentos)
        if (c >= f.de && c <= f.ate)
            return f.letra;
    return u' ';
}

// What the formatter writes for each character below 256: upper-cased, then kept or replaced.
struct TabelaCampo {
    std::array<char16_t, 256> saida{};
    TabelaCampo() {
        for (char16_t c = 0; c < 256; ++c) {
            const char16_t maiuscula = QChar(c).toUpper().unicode();
            // The capital of a character below 256 can lie above 255, as with ÿ, whose capital is
            // U+0178. Such a character is written as a blank.
            saida[c] = maiuscula < 256 ? campoChar(maiuscula) : u' ';
        }
    }
};

QChar charDoCampo(QChar c) {
    static const TabelaCampo tabela;
    const char16_t u = c.unicode();
    if (u < 256)
        return QChar(tabela.saida[u]);
    // A character above 255 can still have a plain capital: the dotless ı (U+0131) is written as
    // I.
    const char16_t maiuscula = c.toUpper().unicode();
    return QChar(maiuscula < 256 ? tabela.saida[maiuscula] : u' ');
}

// Control characters such as tabs and line ends are trimmed along with blanks.
bool aparado(QChar c) {
    return c.unicode() <= u' ';
}

// The texts of the numbers 0 to 10, shared rather than built for every digit.
const QString& textoNumero(int n) {
    // The index is not checked, so n must stay within 0 to 10. The 10 is needed for a modulo 11
    // remainder, which is then two characters long.
    static const std::array<QString, 11> textos = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return textos[static_cast<size_t>(n)];
}

// The weighted sum of Modulo11: weights 2..Base from the rightmost digit, cycling.
int somaModulo11(QStringView digits, int base) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        soma += ValorDigito(digits[i]) * peso;
        // With base 9 the weights run 2, 3, ... 9 and then 2 again; a base of 2 or less keeps the
        // weight at 2.
        peso = peso >= base ? 2 : peso + 1;
    }
    return soma;
}

} // namespace

int ValorDigito(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    return platform::StrToInt(QString(c)); // raises the conversion error for anything else
}

// For "18" the products from the right are 16 and 1, the sum is 1 + 6 + 1 = 8 and the check digit
// is "2".
QString Modulo10(QStringView digits) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const int produto = ValorDigito(digits[i]) * peso;
        // A product is at most 18, so the quotient and remainder by 10 are all its digits.
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int digito = 10 - soma % 10;
    return textoNumero(digito == 10 ? 0 : digito);
}

// For "123" the sum is 3*2 + 2*3 + 1*4 = 16, so r is 5 and the check digit is "6"; with the
// remainder flag the result is "5".
QString Modulo11(QStringView digits, int base, bool remainder) {
    const int r = somaModulo11(digits, base) % 11;
    if (remainder)
        return textoNumero(r);
    const int digito = 11 - r;
    return textoNumero(digito >= 10 ? 0 : digito);
}

// Differs from Modulo11 only when r is 0, which gives "1" here and "0" there. The remainder flag
// is served before these cases, so r then comes back unmapped.
QString Modulo11Bradesco(const QString& digits, int base, bool remainder) {
    const int r = somaModulo11(digits, base) % 11;
    if (remainder)
        return textoNumero(r);
    if (r == 0)
        return textoNumero(1);
    if (r == 1)
        return textoNumero(0);
    return textoNumero(11 - r);
}

// The result is the last digit of the sum itself, not its complement to 10: "123" gives 1*0 + 2*1
// + 3*9 = 29, so "9".
QString Modulo10Rural(const QString& digits) {
    static const QString pesos = QStringLiteral("019731973197319731973");
    int soma = 0;
    for (qsizetype i = 0; i < digits.size() && i < pesos.size(); ++i)
        soma += ValorDigito(digits[i]) * ValorDigito(pesos[i]);
    return textoNumero(soma % 10);
}

// Whatever stands before the first match is dropped, not only zeros: "AB0120" gives "120".
QString RemoverZerosEsquerda(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'-' || (c >= u'1' && c <= u'9'))
            return text.mid(i);
    }
    return {};
}

// Writes exactly Width characters and no terminator, so the destination must have room for them.
// "ação" in 6 columns gives "ACAO  " left-aligned with blanks and "00ACAO" right-aligned with
// zeros; in 3 columns it gives "ACA" and "CAO".
void FormatarCampoEm(QChar* destino, QStringView value, int width, bool leftAligned, QChar fill) {
    if (!isAsciiLetterOrDigit(fill.unicode()))
        fill = u' ';
    else if (fill >= u'a' && fill <= u'z')
        fill = QChar(fill.unicode() - u'a' + u'A');
    // The trimmed text is value[inicio, fim); each character keeps its place, so only the part
    // that reaches the field is converted.
    qsizetype inicio = 0, fim = value.size();
    while (inicio < fim && aparado(value[inicio]))
        ++inicio;
    while (fim > inicio && aparado(value[fim - 1]))
        --fim;
    // A negative width counts as 0 and writes nothing.
    const qsizetype largura = std::max(width, 0);
    const qsizetype usados = std::min(fim - inicio, largura);
    if (!leftAligned)
        inicio = fim - usados;
    const qsizetype enchimento = largura - usados;
    QChar* texto = destino + (leftAligned ? 0 : enchimento);
    std::fill(leftAligned ? destino + usados : destino,
              leftAligned ? destino + largura : destino + enchimento, fill);
    for (qsizetype i = 0; i < usados; ++i)
        texto[i] = charDoCampo(value[inicio + i]);
}

QString FormatarCampo(const QString& value, int width, bool leftAligned, QChar fill) {
    // The string can start uninitialized because fill and text together cover every position.
    QString resultado(std::max(width, 0), Qt::Uninitialized);
    FormatarCampoEm(resultado.data(), value, width, leftAligned, fill);
    return resultado;
}

QString FormatarMascara(const QString& mask, const QString& value) {
    return platform::FormatMaskText(mask, value);
}

QString CalcularFatorVencimento(platform::TDateTime date) {
    if (date == 0)
        return QStringLiteral("0000");
    auto dias = static_cast<qint64>(std::trunc(date - DataBaseFator));
    // The cycle has 9000 values: day 10000 gives 1000 + 0 % 9000 = 1000, day 18999 gives 9999 and
    // day 19000 gives 1000 again.
    if (dias > FatorMaximo)
        dias = FatorReinicio + (dias - FatorMaximo - 1) % (FatorMaximo - FatorReinicio + 1);
    return QString::number(dias);
}

} // namespace plant::boletos
