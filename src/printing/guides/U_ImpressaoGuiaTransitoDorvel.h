#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_ImpressaoGuiaTransitoDorvel {

// The Dorvel transit guide: 12 items a page from line 12, the observation in chunks of 125 and
// one block whatever the form's LayoutAlternativo.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_ImpressaoGuiaTransitoDorvel

} // namespace plant
