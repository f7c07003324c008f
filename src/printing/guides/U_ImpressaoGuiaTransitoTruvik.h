#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_ImpressaoGuiaTransitoTruvik {

// The Truvik transit guide: 12 items a page from line 11, the memo's observation lines, the
// host form's Truvik or fixed block by the company's print parameters.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_ImpressaoGuiaTransitoTruvik

} // namespace plant
