#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_ImpressaoGuiaTransitoTruvikOmbrela {

// The Truvik Ombrela transit guide: 12 items a page from line 11, the memo's observation lines
// and the block at lines 24 to 36 in the layout of the billing calculation.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_ImpressaoGuiaTransitoTruvikOmbrela

} // namespace plant
