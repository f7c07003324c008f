#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_ImpressaoCertificadoSanitarioDorvel {

// The sanitary certificate of the Dorvel plant, printed through RDprint1 of the form held in the
// host's variable.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

} // namespace U_ImpressaoCertificadoSanitarioDorvel

} // namespace plant
