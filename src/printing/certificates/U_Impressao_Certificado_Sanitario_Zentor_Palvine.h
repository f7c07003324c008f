#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Certificado_Sanitario_Zentor_Palvine {

// The sanitary certificate of the Zentor plant at Palvine, a member of the Zentor certificate family,
// printed through RDprint1 of the form held in the host's variable.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Certificado_Sanitario_Zentor_Palvine

} // namespace plant
