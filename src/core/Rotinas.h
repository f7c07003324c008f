#pragma once

#include "platform/base/DateTime.h"

#include <QChar>
#include <QString>
#include <cstdint>

namespace plant {

// Text and number helpers of the fixed-column print routines, the scale code and the pallet
// screens. A blank is the space character only; tabs and other white space are ordinary
// characters here. Every result counts UTF-16 units, like the printed columns.

struct TDataHoraPartes {
    std::uint16_t Ano = 0;
    std::uint16_t Mes = 0;
    std::uint16_t Dia = 0;
    std::uint16_t Hora = 0;
    std::uint16_t Minuto = 0;
    std::uint16_t Segundo = 0;
    std::uint16_t Milissegundo = 0;
};

// The characters "0" to "9" of Texto, in order.
QString SomenteNumeros(const QString& Texto);
QString TiraEspacosEsquerda(const QString& Texto);
QString TiraEspacosDireita(const QString& Texto);
// Trailing blanks removed first, then leading blanks.
QString TiraEspacos(const QString& Texto);
// C or Texto repeated N times; empty when N is 0 or negative.
QString ReplicaCaracter(QChar C, int N);
QString ReplicaTexto(const QString& Texto, int N);
// Blanks in front, as many as Largura exceeds the length of Texto as given; then Texto without
// its leading and trailing blanks. Never cuts.
QString AlinhaDireita(const QString& Texto, int Largura);
// Texto widened to exactly Largura characters by widening its blank gaps left to right (see
// the .cpp); cut to Largura when longer; returned unchanged when it holds no blank.
QString JustificaTexto(const QString& Texto, int Largura);
QString TrocaCaracter(const QString& Texto, QChar De, QChar Para);
// "Janeiro" .. "Dezembro" for 1 .. 12.
QString NomeMes(std::uint8_t Mes);
void DecompoeDataHora(TDataHoraPartes& Partes, platform::TDateTime DataHora);
// Valor rounded to Casas decimals, halves to the even neighbour, the product taken in extended
// precision.
double ArredondaValor(double Valor, std::uint8_t Casas);

} // namespace plant
