#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_ImpressaoCertificadoSanitarioGaldrix {

// The sanitary certificate of the Galdrix plant, printed through RDprint1 of the form held in the
// host's variable.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

} // namespace U_ImpressaoCertificadoSanitarioGaldrix

} // namespace plant
