#pragma once

#include "library/ExportTable.h"

#include <span>

// The print exports of the client layouts built so far. Each takes the address of the host's
// variable that holds its inspection form and passes it, unchanged, to the print routine of
// its layout; an exception of the routine reaches the host's call unchanged.
extern "C" {
void ex_impressao_certificado_sanitario_avulso_hovacre(void* FormVariable);
void ex_impressao_certificado_sanitario_moskel(void* FormVariable);
void ex_impressao_certificado_sanitario_moskelnorte(void* FormVariable);
void ex_impressao_certificado_sanitario_hovacre(void* FormVariable);
void ex_impressao_certificado_sanitario_trisell(void* FormVariable);
void ex_impressao_certificado_sanitario_bastem(void* FormVariable);
void ex_impressao_certificado_sanitario_bastem_quiral(void* FormVariable);
void ex_impressao_certificado_sanitario_varmond(void* FormVariable);
void ex_impressao_certificado_sanitario_galdrix(void* FormVariable);
void ex_impressao_certificado_sanitario_pernoz(void* FormVariable);
void ex_impressao_certificado_sanitario_kastrin(void* FormVariable);
void ex_impressao_certificado_sanitario_dorvel(void* FormVariable);
void ex_impressao_certificado_sanitario_zentor(void* FormVariable);
void ex_impressao_certificado_sanitario_zentor_palvine(void* FormVariable);
void ex_impressao_certificado_sanitario_zentor_cordeval(void* FormVariable);
void ex_ImpressaoCertificadoSanitarioZentorOstrevo(void* FormVariable);
void ex_impressao_certificado_sanitario_brennik(void* FormVariable);
void ex_impressao_certificado_sanitario_salvane(void* FormVariable);
void ex_impressao_guia_transito_ostrevo(void* FormVariable);
void ex_impressao_guia_transito_quintar(void* FormVariable);
void ex_impressao_guia_transito_zentor(void* FormVariable);
void ex_impressao_guia_transito_zentor_palvine(void* FormVariable);
void ex_ImpressaoGuiaTransitoZentorOstrevo(void* FormVariable);
void ex_ImpressaoGuiaTransitoTrisell(void* FormVariable);
void ex_impressao_guia_transito_galdrix(void* FormVariable);
void ex_impressao_guia_transito_truvik_ombrela(void* FormVariable);
void ex_ImpressaoGuiaTransitoTruvik(void* FormVariable);
void ex_impressao_guia_transito_pernoz(void* FormVariable);
void ex_impressao_guia_transito_kastrin(void* FormVariable);
void ex_impressao_guia_transito_dorvel(void* FormVariable);
void ex_impressao_guia_transito_fenlow(void* FormVariable);
void ex_impressao_guia_transito_lormek(void* FormVariable);
void ex_impressao_guia_transito_bastem(void* FormVariable);
void ex_impressao_guia_transito_bastem_quiral(void* FormVariable);
void ex_impressao_guia_transito_avulso_hovacre(void* FormVariable);
void ex_impressao_guia_transito_moskel(void* FormVariable);
void ex_impressao_guia_transito_moskelnorte(void* FormVariable);
void ex_impressao_guia_transito_ridirodazad(void* FormVariable);
}

namespace plant {

// The rows of the print exports for the library's export table: exact names and ordinals.
std::span<const ExportEntry> PrintExports();

} // namespace plant
