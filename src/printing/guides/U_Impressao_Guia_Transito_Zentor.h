#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_Zentor {

// The Zentor transit guide on the observation-reserve engine: an inedible page of 17 item lines
// and an edible page of 18, chosen by the edible flag of the products check.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Guia_Transito_Zentor

} // namespace plant
