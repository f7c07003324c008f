#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Certificado_Sanitario_Brennik {

// The sanitary certificate of the Brennik plant, a member of the Zentor certificate family,
// printed through RDprint1 of the form held in the host's variable.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Certificado_Sanitario_Brennik

} // namespace plant
