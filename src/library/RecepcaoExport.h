#pragma once

#include "library/ExportTable.h"

#include <span>

// The receiving screen export: each call creates a new receiving list owned by the application
// window and shows it, modally (returning when it closes, after which the list is freed) or
// not (returning at once; the list stays alive). The first argument is ignored.
extern "C" {
void Ex_F_Recepcao_Produto(void* Ignored, bool Modal);
}

namespace plant {

class TF_Recepcao_Produto;

// The clock tolerance of a modal opening: the server's and the station's clocks may be at most
// this far apart, in days (3 hours; exactly 3 hours passes).
inline constexpr double kToleranciaRelogio = 0.125;

// Shows the list just created. Modal: when the server's clock and the station's differ by
// more than the tolerance, warns "Data/hora do servidor é muito diferente do computador
// local." and does not show it; otherwise shows it modally; in both cases frees it and clears
// F_Recepcao_Produto. Not modal: shows it and returns. Both clocks are read in both cases.
void ExibeRecepcaoProduto(TF_Recepcao_Produto* lista, bool modal);

// True when the two clocks (day numbers) are within the tolerance, compared in whole
// milliseconds so that a difference of exactly 3 hours passes.
bool RelogiosConferem(double servidor, double local);

// The row of the receiving export for the library's export table.
std::span<const ExportEntry> ReceivingExports();

} // namespace plant
