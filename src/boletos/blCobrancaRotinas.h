#pragma once

#include "platform/base/DateTime.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace plant::boletos {

// Check digits of the bank collection standard. Each character of the input must be a decimal
// digit; any other character raises the platform's conversion error. An empty input sums to 0.

// Weights 2 and 1 from the right; the digits of each product are added; 10 - sum mod 10 (10 is 0).
QString Modulo10(QStringView digits);
inline QString Modulo10(const QString& digits) {
    return Modulo10(QStringView(digits));
}
// Weights 2..Base from the right, cycling; r = sum mod 11. With the remainder flag the result is
// r itself, otherwise 11 - r, with 10 and 11 written as 0.
QString Modulo11(QStringView digits, int base = 9, bool remainder = false);
inline QString Modulo11(const QString& digits, int base = 9, bool remainder = false) {
    return Modulo11(QStringView(digits), base, remainder);
}
// As Modulo11, but r = 0 gives "1", r = 1 gives "0", any other r gives 11 - r.
QString Modulo11Bradesco(const QString& digits, int base = 9, bool remainder = false);
// The weights 0,1,9,7,3,1,9,7,... laid from the left (at most 21 digits); the sum mod 10.
QString Modulo10Rural(const QString& digits);
// The text from its first "-" or digit 1 to 9 on; empty when there is none.
QString RemoverZerosEsquerda(const QString& text);

// The fixed-width field of bar codes, slips and files: upper-cased, trimmed, characters outside
// the allowed set replaced (accented capitals by their letter, anything else by a blank), then cut
// or padded to Width. Right-aligned fields keep their last Width characters. A fill character
// that is not a digit or an ASCII letter becomes a blank.
QString FormatarCampo(const QString& value, int width, bool leftAligned, QChar fill);
// The same field written over Width characters at Destino (records build their lines in place).
void FormatarCampoEm(QChar* destino, QStringView value, int width, bool leftAligned, QChar fill);
// Numbers: right-aligned, zero-filled. Texts: left-aligned, blank-filled.
inline QString CampoN(const QString& value, int width) {
    return FormatarCampo(value, width, false, u'0');
}
inline QString CampoA(const QString& value, int width) {
    return FormatarCampo(value, width, true, u' ');
}

// A value through an edit mask ("!000\.000\.000\-00;0; ").
QString FormatarMascara(const QString& mask, const QString& value);

// The due factor: whole days since 1997-10-07. After 9999 (2025-02-21) the factor starts again at
// 1000, so 2025-02-22 gives "1000" and every factor from then on has four digits. No date (0)
// gives "0000", the banks' factor of a title without a due date.
QString CalcularFatorVencimento(platform::TDateTime date);

// The digit value of one character of a digit computation; raises the conversion error otherwise.
int ValorDigito(QChar c);

} // namespace plant::boletos
