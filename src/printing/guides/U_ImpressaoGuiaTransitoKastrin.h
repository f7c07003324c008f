#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_ImpressaoGuiaTransitoKastrin {

// The Kastrin transit guide: the short page (9 items from line 15) or, under the form's
// LayoutAlternativo, the long page (12 items from line 16), each with its own block.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_ImpressaoGuiaTransitoKastrin

} // namespace plant
