#pragma once

#include <span>

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Certificado_Sanitario_MoskelNorte {

// The sanitary certificates of the MoskelNorte plant, one per invoice, printed through
// RDprint2 of the form held in the host's variable on the family-B page. Rebuilds the list of
// selected orders (key 0 of VORKA.CLAUSULA_IN) from the rows selected in DBGrid2 and replaces
// the text of Q_Relatorio with its own query, both left so after the call.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

// The lines of the report query: one row per product of each invoice of the orders of key 0,
// ordered by invoice.
std::span<const char* const> ConsultaRelatorio();

} // namespace U_Impressao_Certificado_Sanitario_MoskelNorte

} // namespace plant
