#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_ImpressaoGuiaTransitoZentorOstrevo {

// The Zentor Ostrevo transit guide on the observation-reserve engine: 18 item lines from line
// 16, its SQL tagged with its program number.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_ImpressaoGuiaTransitoZentorOstrevo

} // namespace plant
