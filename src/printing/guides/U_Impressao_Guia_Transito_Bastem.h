#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_Bastem {

// The Bastem transit guide through RDprint2: 10 items a page from line 15, the block at lines 25
// to 35 with the company's SIF texts, dated by the issue date.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Guia_Transito_Bastem

} // namespace plant
