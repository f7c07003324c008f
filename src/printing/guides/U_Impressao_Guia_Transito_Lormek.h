#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_Lormek {

// The Lormek transit guide through RDprint2 (its town through RDprint1): 10 items a page from
// line 14, the block at lines 24 to 35.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Guia_Transito_Lormek

} // namespace plant
