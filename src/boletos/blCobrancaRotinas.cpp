#include "boletos/blCobrancaRotinas.h"

#include "platform/base/EditMask.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"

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
QChar campoChar(QChar qc) {
    const char16_t c = qc.unicode();
    if (c == u' ' || isAsciiLetterOrDigit(c) || isKeptMark(c))
        return qc;
    struct Faixa {
        char16_t de, ate, letra;
    };
    static constexpr std::array<Faixa, 7> acentos = {{{u'À', u'Ä', u'A'},
                                                      {u'Ç', u'Ç', u'C'},
                                                      {u'È', u'Ë', u'E'},
                                                      {u'Ì', u'Ï', u'I'},
                                                      {u'Ñ', u'Ñ', u'N'},
                                                      {u'Ò', u'Ö', u'O'},
                                                      {u'Ù', u'Ü', u'U'}}};
    for (const auto& f : acentos)
        if (c >= f.de && c <= f.ate)
            return QChar(f.letra);
    return QChar(u' ');
}

// The weighted sum of Modulo11: weights 2..Base from the rightmost digit, cycling.
int somaModulo11(const QString& digits, int base) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        soma += ValorDigito(digits[i]) * peso;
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

QString Modulo10(const QString& digits) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const int produto = ValorDigito(digits[i]) * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int digito = 10 - soma % 10;
    return QString::number(digito == 10 ? 0 : digito);
}

QString Modulo11(const QString& digits, int base, bool remainder) {
    const int r = somaModulo11(digits, base) % 11;
    if (remainder)
        return QString::number(r);
    const int digito = 11 - r;
    return QString::number(digito >= 10 ? 0 : digito);
}

QString Modulo11Bradesco(const QString& digits, int base, bool remainder) {
    const int r = somaModulo11(digits, base) % 11;
    if (remainder)
        return QString::number(r);
    if (r == 0)
        return QStringLiteral("1");
    if (r == 1)
        return QStringLiteral("0");
    return QString::number(11 - r);
}

QString Modulo10Rural(const QString& digits) {
    static const QString pesos = QStringLiteral("019731973197319731973");
    int soma = 0;
    for (qsizetype i = 0; i < digits.size() && i < pesos.size(); ++i)
        soma += ValorDigito(digits[i]) * ValorDigito(pesos[i]);
    return QString::number(soma % 10);
}

QString RemoverZerosEsquerda(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'-' || (c >= u'1' && c <= u'9'))
            return text.mid(i);
    }
    return {};
}

QString FormatarCampo(const QString& value, int width, bool leftAligned, QChar fill) {
    if (!isAsciiLetterOrDigit(fill.unicode()))
        fill = u' ';
    fill = fill.toUpper();
    // Character by character, so that no letter grows into two ("ß" stays one character).
    QString texto = platform::Trim(value);
    for (QChar& c : texto)
        c = campoChar(c.toUpper());
    const qsizetype n = texto.size();
    const qsizetype largura = std::max(width, 0);
    const qsizetype pad = std::max<qsizetype>(largura - n, 0);
    QString resultado;
    resultado.reserve(largura);
    if (leftAligned) {
        resultado.append(QStringView(texto).left(largura));
        resultado.append(QString(pad, fill));
    } else {
        resultado.append(QString(pad, fill));
        resultado.append(QStringView(texto).right(std::min(largura, n)));
    }
    return resultado;
}

QString FormatarMascara(const QString& mask, const QString& value) {
    return platform::FormatMaskText(mask, value);
}

QString CalcularFatorVencimento(platform::TDateTime date) {
    auto dias = static_cast<qint64>(std::trunc(date - DataBaseFator));
    if (dias > FatorMaximo)
        dias = FatorReinicio + (dias - FatorMaximo - 1) % (FatorMaximo - FatorReinicio + 1);
    return QString::number(dias);
}

} // namespace plant::boletos
