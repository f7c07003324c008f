#pragma once

namespace plant {

class TF_CertificadoInspecaoAvulsa;

namespace U_Impressao_Certificado_Sanitario_Avulso_Hovacre {

// The Hovacre sanitary certificate typed on the stand-alone form held in the host's variable,
// printed through the form's RDprint1 on the family-B page. Touches no table.
void ImprimeCertificadoSanitario(TF_CertificadoInspecaoAvulsa*& Form);

} // namespace U_Impressao_Certificado_Sanitario_Avulso_Hovacre

} // namespace plant
