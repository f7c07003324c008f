#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_Ostrevo {

// The transit guide of the Ostrevo plant, printed through RDprint1 of the form held in the
// host's variable; its information block is the form's ImprimeDadosGuiaOstrevo.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Guia_Transito_Ostrevo

} // namespace plant
