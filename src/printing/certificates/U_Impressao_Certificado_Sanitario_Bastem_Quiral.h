#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Certificado_Sanitario_Bastem_Quiral {

// The sanitary certificate of the Bastem_Quiral plant, printed through RDprint2 of the form
// held in the host's variable (the sender through RDprint1).
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Certificado_Sanitario_Bastem_Quiral

} // namespace plant
