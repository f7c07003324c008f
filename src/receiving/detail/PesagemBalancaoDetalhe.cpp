// The receiving detail's truck-scale weighing: lookup and check of the header's weighing.
#include "framework/U_PesquisaGlobal5.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Services.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "receiving/detail/PesagemBalancao.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"

#include <QLineEdit>

namespace plant {

// Searches the weighings of the list's company and writes the chosen id into the header. It then
// runs edtPesagemExit itself, so a chosen id passes the same check as a typed one and the plate
// follows it. A search that returns no value leaves the header untouched.
void TF_Recepcao_Produto_Detalhe::btnPesagemClick() {
    if (edtPesagem->isEnabled())
        edtPesagem->setFocus();
    const ReceivingList* lista = lista_;
    TF_PesquisaGlobal5* pesquisa = F_PesquisaGlobal5();
    if (!lista || !pesquisa || !MainTable)
        return;
    const QVariant escolhida = pesquisa->Open(SqlPesquisaPesagemBalancao(lista->SelectedCompany().toDouble()),
                                              3, 1, 1, pgStyle::pgWordSearch, QString());
    if (escolhida.isNull() || !escolhida.isValid())
        return;
    // The field needs a row in edit; a row already in edit or insert keeps its state.
    if (MainTable->State() == platform::DataSetState::dsBrowse)
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("ID_PESAGEM")).SetValue(escolhida);
    edtPesagemExit();
}

// Runs only when the list's parameters are open and SOLICITA_PLACA_RECEPCAO is 1; otherwise the id
// and the plate stay as typed.
void TF_Recepcao_Produto_Detalhe::edtPesagemExit() {
    const ReceivingList* lista = lista_;
    const platform::Query* parametros = lista ? lista->ReceivingParameters() : nullptr;
    if (!MainTable || !parametros || !parametros->Active() ||
        parametros->FieldByName(QStringLiteral("SOLICITA_PLACA_RECEPCAO")).AsInteger() != 1)
        return;
    // Puts a browsing header into edit before each write, so every branch below can set fields
    // without checking the state.
    const auto grava = [this](const char* campo, const QVariant& valor) {
        if (MainTable->State() == platform::DataSetState::dsBrowse)
            MainTable->Edit();
        MainTable->FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    };
    const double id = MainTable->FieldByName(QStringLiteral("ID_PESAGEM")).AsFloat();
    // An id of zero or less names no weighing: the plate is cleared without a query or a message.
    if (id <= 0) {
        grava("PLACA_VEICULO", QVariant());
        return;
    }
    const PesagemBalancao pesagem =
        LocalizaPesagemBalancao(lista->SelectedCompany(), id, platform::clock().Now());
    // A cancelled weighing loses both id and plate. The fields are cleared before Abort, because
    // nothing after it runs; the exception also ends btnPesagemClick when the id came from the
    // search.
    if (pesagem.encontrada && pesagem.cancelada) {
        platform::MessageDlg(QStringLiteral("ATENÇÃO! Pesagem Balanção informada foi Cancelada."),
                             platform::MsgDlgType::Error, platform::mbOK);
        grava("PLACA_VEICULO", QVariant());
        grava("ID_PESAGEM", QVariant());
        if (edtPesagem->isEnabled() && edtPesagem->isVisible())
            edtPesagem->setFocus();
        platform::Abort();
    }
    if (pesagem.encontrada) {
        grava("PLACA_VEICULO", pesagem.placa);
        return;
    }
    // Also reached by a weighing of another company or one created outside the window. Unlike the
    // cancelled case, the id stays in the header and no exception is raised.
    platform::MessageDlg(QStringLiteral("ATENÇÃO! Pesagem Balanção não localizada. Por favor verifique."),
                         platform::MsgDlgType::Error, platform::mbOK);
    grava("PLACA_VEICULO", QVariant());
}

} // namespace plant
