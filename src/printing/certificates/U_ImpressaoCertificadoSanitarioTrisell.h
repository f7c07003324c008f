#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_ImpressaoCertificadoSanitarioTrisell {

// The sanitary certificate of the Trisell plant, printed through RDprint1 of the form held in
// the host's variable, in the edible or the inedible page geometry.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

} // namespace U_ImpressaoCertificadoSanitarioTrisell

} // namespace plant
