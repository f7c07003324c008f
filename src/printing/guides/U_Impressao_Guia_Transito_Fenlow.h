#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_Fenlow {

// The Fenlow transit guide through RDprint2: 19 items a page from line 19, the block at lines
// 39 to 54 dated by the typed issue date, else the billing date, else today.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Guia_Transito_Fenlow

} // namespace plant
