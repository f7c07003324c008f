#pragma once

namespace plant {

class TF_CertificadoInspecaoAvulsa;

namespace U_Impressao_Guia_Transito_Avulso_Hovacre {

// The stand-alone transit guide from the typed values and item list of the stand-alone form,
// into its RDprint1: 15 items a page from line 12, the observation padded with "X" in the first
// 14 lines, the block at lines 27 to 39 of every page. Errors propagate.
void ImprimeGuiaTransito(TF_CertificadoInspecaoAvulsa*& Form);

} // namespace U_Impressao_Guia_Transito_Avulso_Hovacre

} // namespace plant
