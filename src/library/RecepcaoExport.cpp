/*
 * Opens the receiving list for the host: the export creates the list, stores it in the
 * F_Recepcao_Produto global and passes it to the display routine, which leaves it open or runs it
 * modally once the two clocks agree.
 */
#include "library/RecepcaoExport.h"

#include "core/U_VORKA.h"
#include "platform/base/Services.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "receiving/list/U_Recepcao_Produto.h"

#include <cmath>
#include <memory>

namespace {

const plant::ExportEntry kReceivingExports[] = {
    {"Ex_F_Recepcao_Produto", 4, plant::ExportAddress(&Ex_F_Recepcao_Produto)},
};

} // namespace

void Ex_F_Recepcao_Produto(void* /*Ignored*/, bool Modal) {
    using namespace plant;
    auto* lista = new TF_Recepcao_Produto(platform::Application::instance().Window());
    F_Recepcao_Produto = lista;
    ExibeRecepcaoProduto(lista, Modal);
}

namespace plant {

bool RelogiosConferem(double servidor, double local) {
    constexpr double kMsPorDia = 86400000.0;
    // Rounding both sides to whole milliseconds absorbs the error of subtracting large day
    // numbers: the limit is 0.125 * 86400000 = 10800000 ms, and a difference computed as
    // 10800000.2 still passes.
    const double diferenca = std::llround((servidor - local) * kMsPorDia);
    return std::fabs(diferenca) <= std::llround(kToleranciaRelogio * kMsPorDia);
}

void ExibeRecepcaoProduto(TF_Recepcao_Produto* lista, bool modal) {
    std::unique_ptr<TF_Recepcao_Produto> modalList(modal ? lista : nullptr);
    // Declared after modalList and so destroyed before it: the global is already null when the
    // list is deleted, on a return or an exception.
    struct Esquece {
        bool modal;
        ~Esquece() {
            if (modal)
                F_Recepcao_Produto = nullptr;
        }
    } esquece{modal};
    const double servidor = DataHoraServidor();
    const double local = platform::clock().Now();
    if (!modal) {
        lista->Show();
        return;
    }
    if (!RelogiosConferem(servidor, local)) {
        platform::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                             platform::MsgDlgType::Warning, platform::mbOK);
        return;
    }
    lista->ShowModal();
}

std::span<const ExportEntry> ReceivingExports() {
    return kReceivingExports;
}

} // namespace plant
