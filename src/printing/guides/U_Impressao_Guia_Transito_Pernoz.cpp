#include "printing/guides/U_Impressao_Guia_Transito_Pernoz.h"

#include "printing/guides/BlockGuide.h"

namespace plant::U_Impressao_Guia_Transito_Pernoz {

// The run's consignee is the typed one when not blank.
constexpr BlockGuideLayout Layout =
    MemoGuideLayout({13, 9, 0, 0}, {10, 71, 92, 108, 9}, true, 73, 8,
                    &guideblock::HostBlockPrinter<&TF_CertificadoInspecao::ImprimeDadosGuiaPernoz>);

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    PrintBlockGuide(Form, Layout);
}

} // namespace plant::U_Impressao_Guia_Transito_Pernoz
