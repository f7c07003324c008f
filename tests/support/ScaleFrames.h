#pragma once

// The generic scale frame of the scale tests and benchmarks.

#include "core/ParametrizacaoPeriferico.h"

namespace devicetest {

// "E 012500": the status at Inicio ("E" stable), then after a blank six weight digits with three
// implied decimals; stability from the status character.
inline void FrameGenerico(plant::TParametrizacaoPeriferico& p, int inicio = 1) {
    p.PosicoesInicioEstab = inicio;
    p.CaracterEstab = "E";
    p.PosicoesInicioPeso = inicio + 2;
    p.TamanhoString = 6;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
}

} // namespace devicetest
