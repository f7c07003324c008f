#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_Pernoz {

// The Pernoz transit guide: 9 items a page from line 13, the memo's observation lines, the
// host form's Pernoz or fixed block by the company's print parameters.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Guia_Transito_Pernoz

} // namespace plant
