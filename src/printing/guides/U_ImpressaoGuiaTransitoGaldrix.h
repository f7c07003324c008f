#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_ImpressaoGuiaTransitoGaldrix {

// The Galdrix transit guide: 21 items a page from line 15, each with its validity line when
// asked for, the observation in chunks of 150 and the block at lines 38 to 51.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_ImpressaoGuiaTransitoGaldrix

} // namespace plant
