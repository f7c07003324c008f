#pragma once

namespace plant {

class TF_Recepcao_Produto;

// The list's "Relatório Divergência": previews the divergence report of the current receiving.
void ExibeDivergenciaRecepcaoFisica(TF_Recepcao_Produto& lista);

} // namespace plant
