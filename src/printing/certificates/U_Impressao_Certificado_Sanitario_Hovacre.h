#pragma once

#include <QStringList>

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Certificado_Sanitario_Hovacre {

// The sanitary certificates of the Hovacre plant, one per invoice, printed through RDprint2
// of the form held in the host's variable on the family-B page, each page of an invoice
// closed by the observation and void lines; the observation's number of lines is fixed on the
// first row, its text built again after each printing. Replaces the text of Q_Relatorio with
// its own query, left so after the call; reads key 0 of VORKA.CLAUSULA_IN as the host left it.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

// The lines of the report query: that of the MoskelNorte layout with the number of rows of
// each invoice and the order's certificate observation.
QStringList ConsultaRelatorio();

} // namespace U_Impressao_Certificado_Sanitario_Hovacre

} // namespace plant
