#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_Moskel {

// The Moskel transit guide: reloads the form's Q_Relatorio with the layout's own report over the
// selected orders, then prints through RDprint2 15 items a page from line 12, the block at lines
// 27 to 39, and on every page that fills up the whole observation in its last lines (through
// RDprint1). Database errors propagate.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Guia_Transito_Moskel

} // namespace plant
