/*
 * Asks how many labels to produce and then runs the ExecutaPesagemProduto callback once per label,
 * stopping at the first failure. Each time the form is shown it reopens the parameter query, whose
 * handlers bind the company and load the allowed maximum into maxima_ and the quantity field. That
 * maximum is checked when the field is left and again before the labels are generated. The work
 * itself is done by the two callbacks, ExecutaPesagemProduto and DetalheClick, so they have to be
 * assigned before the buttons have any effect beyond this form.
 */
#include "receiving/detail/U_Recepcao_Produto_Quantidade_Etiqueta.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/ReceivingList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

namespace plant {

TF_Recepcao_Produto_Quantidade_Etiqueta::TF_Recepcao_Produto_Quantidade_Etiqueta(QWidget* owner,
                                                                                 const ReceivingList* lista)
    : TFilter5(owner, QStringLiteral("F_Recepcao_Produto_Quantidade_Etiqueta")),
      Q_Parametros(std::make_unique<platform::Query>(kDataBase)), lista_(lista) {
    SetCaption(QStringLiteral("Informe a Quantidade de Etiquetas...."));
    SpeedButton2->setText(QStringLiteral("&Imprimir"));
    SpeedButton2->setToolTip(QStringLiteral("Imprime as etiquetas"));
    SpeedButton1->setToolTip(QStringLiteral("Cancela"));
    SpeedButton3 = AddButton(QStringLiteral("SpeedButton3"), QStringLiteral("&Detalhe"),
                             QStringLiteral("Caixas recebidas do produto"));
    Click(SpeedButton3, [this] { SpeedButton3Click(); });
    PopupMenu1 = AddPopupMenu(QStringLiteral("PopupMenu1"));
    Imprimir1 = AddMenuItem(PopupMenu1, QStringLiteral("Imprimir1"), QStringLiteral("&Imprimir"),
                            QKeySequence(Qt::Key_Return), [this] { SpeedButton2->click(); });
    Cancela1 = AddMenuItem(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("&Cancela"),
                           QKeySequence(Qt::Key_Escape), [this] { SpeedButton1->click(); });

    auto* linha = new QHBoxLayout();
    linha->addWidget(new QLabel(QStringLiteral("Quantidade"), ClientArea()));
    nedQtdEtq = new platform::TNumEdit(ClientArea(), QStringLiteral("nedQtdEtq"));
    nedQtdEtq->SetDecimals(0);
    nedQtdEtq->SetMinValue(0);
    nedQtdEtq->setMinimumWidth(120);
    nedQtdEtq->OnExit = [this](platform::TNumEdit*) { nedQtdEtqExit(); };
    linha->addWidget(nedQtdEtq);
    linha->addStretch(1);
    ClientLayout()->addLayout(linha);
    Gauge1 = new QProgressBar(ClientArea());
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setMinimumWidth(360);
    ClientLayout()->addWidget(Gauge1);
    BarEtiquetas = new QStatusBar(this);
    BarEtiquetas->setObjectName(QStringLiteral("BarEtiquetas"));
    BarEtiquetas->setSizeGripEnabled(false);
    ClientLayout()->addWidget(BarEtiquetas);

    Q_Parametros->SetName(QStringLiteral("Q_Parametros"));
    Q_Parametros->SQL().Add(QStringLiteral("SELECT /* 6447 */ P.QUANTIDADE_MAX_ETIQ_MULTIPLA"));
    Q_Parametros->SQL().Add(QStringLiteral("  FROM VORKA_PCP.PARAMETROS P"));
    Q_Parametros->SQL().Add(QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // The company is read at every opening, so the limit follows the receiving list's current
    // selection; without a list the current company is used.
    Q_Parametros->BeforeOpen = [this](platform::Query& q) {
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            .SetValue(lista_ ? lista_->SelectedCompany() : EmpresaAtual());
    };
    // Zero stands for "no limit", whether the company has no parameter row or the row holds 0; the
    // field then keeps the value it had. With a limit of 50 the field starts at 50.
    Q_Parametros->AfterOpen = [this](platform::Query& q) {
        maxima_ = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
        if (maxima_ != 0)
            nedQtdEtq->SetValue(maxima_);
    };
}

TF_Recepcao_Produto_Quantidade_Etiqueta::~TF_Recepcao_Produto_Quantidade_Etiqueta() = default;

void TF_Recepcao_Produto_Quantidade_Etiqueta::FormShow() {
    TFilter5::FormShow();
    // The range is 0 to 1 because Qt draws a bar whose minimum and maximum are both 0 as a busy
    // indicator.
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);
    SpeedButton1->setEnabled(true);
    // Closing first makes Open run the query and its handlers again, and this comes before
    // selectAll so that the freshly loaded quantity is the text selected.
    Q_Parametros->Close();
    Q_Parametros->Open();
    nedQtdEtq->setFocus(Qt::OtherFocusReason);
    nedQtdEtq->selectAll();
}

// Accepts a quantity equal to the limit: with 50, 50 passes and 51 is refused. A refusal leaves by
// Abort, so a caller's remaining statements don't run, and focus must be set before it.
void TF_Recepcao_Produto_Quantidade_Etiqueta::nedQtdEtqExit() {
    if (maxima_ == 0 || nedQtdEtq->Value() <= maxima_)
        return;
    platform::MessageDlg(
        QStringLiteral("A quantidade máxima de etiquetas múltiplas não pode exceder o valor de ") +
            platform::FloatToStr(maxima_) + QStringLiteral("!") + QStringLiteral("\r") +
            QStringLiteral("Este parâmetro está definido na guia Etiquetas."),
        platform::MsgDlgType::Warning, platform::mbOK);
    nedQtdEtq->setFocus(Qt::OtherFocusReason);
    platform::Abort();
}

void TF_Recepcao_Produto_Quantidade_Etiqueta::SpeedButton2Click() {
    // The Return shortcut clicks the button without moving focus, so the field's exit check may
    // not have run yet.
    nedQtdEtqExit();
    const int quantidade = static_cast<int>(nedQtdEtq->Value());
    // A quantity of 0 still gets a range of 1, and the loop below is skipped.
    Gauge1->setRange(0, std::max(quantidade, 1));
    Gauge1->setValue(0);
    for (int i = 1; i <= quantidade; ++i) {
        Gauge1->setValue(i);
        // An unassigned callback counts as a failure. If the third of five calls fails, the gauge
        // stays at 3 and the first two labels stand.
        if (!ExecutaPesagemProduto || !ExecutaPesagemProduto()) {
            BarEtiquetas->showMessage(QStringLiteral("Falha ao gerar as etiquetas!"));
            break;
        }
        BarEtiquetas->showMessage(QStringLiteral("Etiquetas geradas com sucesso!"));
        // Lets the gauge and status text repaint between labels, since the loop otherwise holds
        // the interface thread until it ends.
        platform::Application::instance().ProcessMessages();
    }
}

void TF_Recepcao_Produto_Quantidade_Etiqueta::SpeedButton3Click() {
    if (DetalheClick)
        DetalheClick();
}

} // namespace plant
