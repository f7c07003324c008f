#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Certificado_Sanitario_Varmond {

// The sanitary certificate of the Varmond plant, printed through RDprint1 of the form held in
// the host's variable on a page of 44 lines of 94 columns it sets itself. Without a date of
// issue typed, the date line carries the company's billing date.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Certificado_Sanitario_Varmond

} // namespace plant
