#include "library/PrintExports.h"

#include "printing/certificates/U_CertificadoInspecao.h"
#include "printing/certificates/U_ImpressaoCertificadoSanitarioTrisell.h"
#include "printing/guides/U_Impressao_Guia_Transito_Ostrevo.h"

namespace {

plant::TF_CertificadoInspecao*& InspectionForm(void* FormVariable) {
    return *static_cast<plant::TF_CertificadoInspecao**>(FormVariable);
}

const plant::ExportEntry kPrintExports[] = {
    {"ex_impressao_certificado_sanitario_trisell", 38,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_trisell)},
    {"ex_impressao_guia_transito_ostrevo", 11, plant::ExportAddress(&ex_impressao_guia_transito_ostrevo)},
};

} // namespace

void ex_impressao_certificado_sanitario_trisell(void* FormVariable) {
    plant::U_ImpressaoCertificadoSanitarioTrisell::ImprimeCertificadoSanitario(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_ostrevo(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Ostrevo::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

namespace plant {

std::span<const ExportEntry> PrintExports() {
    return kPrintExports;
}

} // namespace plant
