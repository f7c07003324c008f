/*
 * Keeps the divergence report call linkable: it returns at once, leaving the list untouched.
 */
#include "receiving/U_RDivergenciaRecepcaoFisica.h"

namespace plant {

void ExibeDivergenciaRecepcaoFisica(TF_Recepcao_Produto&) {}

} // namespace plant
