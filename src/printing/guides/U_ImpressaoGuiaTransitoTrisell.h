#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_ImpressaoGuiaTransitoTrisell {

// The Trisell transit guide: 10 items a page from line 15 after the products check, the
// observation in chunks of 132 and the block relative to the page's end.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_ImpressaoGuiaTransitoTrisell

} // namespace plant
