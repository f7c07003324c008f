#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_ImpressaoCertificadoSanitarioZentorOstrevo {

// The sanitary certificate of the Zentor plant at Ostrevo, a member of the Zentor certificate family,
// printed through RDprint1 of the form held in the host's variable.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

} // namespace U_ImpressaoCertificadoSanitarioZentorOstrevo

} // namespace plant
