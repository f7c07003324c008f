#pragma once

#include "core/ParametrizacaoPeriferico.h"

#include <QString>
#include <cstdint>

namespace plant {

// The scale models whose serial protocol the receiving detail reads itself.
inline constexpr const char* kBalancaToledo = "TOLEDO";
inline constexpr const char* kBalancaLider = "LIDER";
inline constexpr const char* kBalancaDigitron = "DIGITRON";

// One frame of a fixed scale protocol, read by the station's model and settings.
struct FrameBalancaFixa {
    bool valido = false; // false: the frame changes nothing (no start character, too short, or a
                         // weight that is not a number)
    QString status;      // the model's status text ("" for models without one)
    double peso = 0;     // gross weight in kg; a blank weight reads 0
};

// Reads Frame by the protocol of Parametros.Balanca ("TOLEDO", "LIDER", "DIGITRON"; any other
// model reads weight 0 without status) with the start character, stable-status position,
// weight position and length and implied decimals of the station.
FrameBalancaFixa LeFrameBalancaFixa(const TParametrizacaoPeriferico& parametros, const QString& frame);

// True when Linha is empty or, trimmed, converts to a number under the process's number
// format; false on a conversion error.
bool TestaReal(const QString& Linha);

// The text between cIni and the first following cFim of the last complete pair in sS; empty
// when there is none.
QString RetornaValor(const QString& cIni, const QString& cFim, const QString& sS);

// The arming of the fixed protocols: a weighing is armed once the scale went back to the
// minimum, and lit after the required number of equal stable readings.
struct ArmacaoPesagem {
    bool NovaPesagem = false;
    std::int16_t contadorPesagens = 0;
    long double nPesoAnterior = 1;

    // Counts one reading of gross weight W with status Status against the minimum PesoMinimo;
    // answers whether the reading is armed (the confirm button may light). Readings at or
    // below the minimum re-arm; readings with another status neither count nor reset.
    bool Conta(const TParametrizacaoPeriferico& parametros, double w, const QString& status,
               long double pesoMinimo);
};

// One decimal with halves rounded up.
double Redonda(double valor);

} // namespace plant
