#include "printing/guides/U_ImpressaoGuiaTransitoTruvik.h"

#include "printing/guides/BlockGuide.h"

namespace plant::U_ImpressaoGuiaTransitoTruvik {

// The run's consignee is always the first row's, whatever is typed.
constexpr BlockGuideLayout Layout =
    MemoGuideLayout({11, 12, 0, 0}, {10, 68, 92, 108, 9}, false, 73, 8,
                    &guideblock::HostBlockPrinter<&TF_CertificadoInspecao::ImprimeDadosGuiaTruvik>);

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    PrintBlockGuide(Form, Layout);
}

} // namespace plant::U_ImpressaoGuiaTransitoTruvik
