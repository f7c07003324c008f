#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Certificado_Sanitario_Salvane {

// The sanitary certificate of the Salvane plant, a member of the Zentor certificate family,
// printed through RDprint1 of the form held in the host's variable.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Certificado_Sanitario_Salvane

} // namespace plant
