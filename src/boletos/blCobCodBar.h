#pragma once

#include <QImage>
#include <QString>

namespace plant::boletos {

// The 44-digit bar code of a title: bank (3), currency "9", general check digit, due factor (4),
// amount in cents (10) and the bank's free field (25).
class TblCobCodBar {
public:
    QString Codigo;

    // The 47 digits a payer types, in five groups: "00190.50095 40144.816069 06809.350314 3 37370000000100".
    QString LinhaDigitavel() const;
    // The interleaved 2 of 5 elements of Codigo, "0" narrow and "1" wide, bar and space in turn
    // from a bar: start "0000", the digits in pairs, stop "100". "Erro" when Codigo holds anything
    // but digits; an odd number of digits gets a leading zero.
    QString Padrao() const;
    // A new image of the bars, 50 pixels high, 1 pixel per narrow and 3 per wide element. When
    // Codigo cannot be drawn the image shows the word "Erro".
    QImage Imagem() const;
};

} // namespace plant::boletos
