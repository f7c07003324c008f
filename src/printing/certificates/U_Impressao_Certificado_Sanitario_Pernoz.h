#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Certificado_Sanitario_Pernoz {

// The sanitary certificate of the Pernoz plant, printed through RDprint1 of the form held in
// the host's variable; its block is the form's ImprimeDadosCertificadoPernoz. Under the
// METODO_C billing calculation the item columns stand ten columns further left.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Certificado_Sanitario_Pernoz

} // namespace plant
