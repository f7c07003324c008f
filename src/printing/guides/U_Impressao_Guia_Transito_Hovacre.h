#pragma once

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_Hovacre {

// The Hovacre transit guide: the orders of the rows selected in DBGrid2 put under key 0 of the
// IN-list table, Q_Relatorio reloaded with the report grouped by invoice, then one run of pages
// per invoice through RDprint2 on the Moskel guide form, the memo rewritten to at most 10 lines
// of observation and " X" filler printed in slices of 126. The memo keeps the rewritten text.
// Database errors propagate.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Guia_Transito_Hovacre

} // namespace plant
