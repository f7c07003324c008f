/*
 * Shows a message in a modal window that stays on top and waits for the operator to confirm it.
 * Both public functions hand over to exibe, which builds a new window for each call, sets its
 * text, font size and sound flag, and only then shows it. FormShow reads the sound flag, so it
 * must be set before ShowModal. The buttons do no more than set the modal result, which ends the
 * wait.
 */
#include "framework/U_MensagemPadrao.h"

#include "platform/base/Text.h"
#include "platform/ui/Application.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace plant {

namespace {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int result,
                        platform::Form* form) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // The form is the context of the connection, so the connection ends with it. The click sets a
    // result but does not close anything, so these buttons need a form shown with ShowModal.
    QObject::connect(button, &QPushButton::clicked, form, [form, result] { form->SetModalResult(result); });
    return button;
}

void exibe(const QString& mensagem, int tamanhoFonte, bool disparaSomErro) {
    // The window lives only for this call: ShowModal returns after the answer, and the pointer
    // then deletes the form, before its owner could.
    auto form = std::make_unique<TF_MensagemPadrao>(platform::Application::instance().Window());
    // Polished first: the label's style sheet, applied at polish, would otherwise put the
    // inherited size back over a size equal to the font's default.
    form->lblMsg->ensurePolished();
    QFont font = form->lblMsg->font();
    // The size has to be above zero; QFont ignores other values with a warning, and the label
    // would keep the size it had.
    font.setPointSize(tamanhoFonte);
    form->lblMsg->setFont(font);
    form->lblMsg->setText(platform::Trim(mensagem));
    form->DisparaSomErro = disparaSomErro;
    form->btnOk->setVisible(true);
    // The constructor creates all three buttons, so the two for a question are hidden here and
    // only "Ok" remains.
    form->btnSim->setVisible(false);
    form->btnNao->setVisible(false);
    form->ShowModal();
}

} // namespace

TF_MensagemPadrao::TF_MensagemPadrao(QWidget* owner)
    : platform::Form(owner, QStringLiteral("F_MensagemPadrao")) {
    SetCaption(QStringLiteral("Mensagem"));
    // CustomizeWindowHint with only the title hint asks for a title bar without a close button, so
    // that the window is answered through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(710, 295);
    SetPosition(platform::FormPosition::ScreenCenter);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    lblMsg = new QLabel(panel);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    lblMsg->setStyleSheet(QStringLiteral("color: red;"));
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    lblMsg->setFont(font);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(lblMsg);

    btnOk = makeButton(this, QStringLiteral("btnOk"), QStringLiteral("Ok"), platform::mrOk, this);
    // As the default button, "Ok" also answers to Enter.
    btnOk->setDefault(true);
    btnSim = makeButton(this, QStringLiteral("btnSim"), QStringLiteral("&Sim"), platform::mrYes, this);
    btnNao = makeButton(this, QStringLiteral("btnNao"), QStringLiteral("&Não"), platform::mrNo, this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSim);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnNao);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);
}

// Plays the sound if it was asked for, then lets pending events run while the window is being
// shown.
void TF_MensagemPadrao::FormShow() {
    if (DisparaSomErro)
        PlayerErro.Toca();
    platform::Application::instance().ProcessMessages();
}

void ExibeMensagemPadrao(const QString& Mensagem, int TamanhoFonte, bool DisparaSomErro) {
    exibe(Mensagem, TamanhoFonte, DisparaSomErro);
}

// Behaves exactly like ExibeMensagemPadrao: both show "Ok" alone and return nothing, so a change
// in exibe affects the callers of either.
void ExibeMensagemPadraoOk(const QString& Mensagem, int TamanhoFonte, bool DisparaSomErro) {
    exibe(Mensagem, TamanhoFonte, DisparaSomErro);
}

} // namespace plant
