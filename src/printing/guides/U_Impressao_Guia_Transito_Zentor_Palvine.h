#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_Zentor_Palvine {

// The Zentor Palvine transit guide on the observation-reserve engine: 12 item lines a page and
// the vehicle's own plate; the edible page moves only the vehicle.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Guia_Transito_Zentor_Palvine

} // namespace plant
