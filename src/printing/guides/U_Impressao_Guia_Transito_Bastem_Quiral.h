#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_Bastem_Quiral {

// The Bastem_Quiral transit guide through RDprint2: 14 items a page from line 15, the block at
// lines 30 to 40 with the company's SIF texts, dated by the issue date.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Guia_Transito_Bastem_Quiral

} // namespace plant
