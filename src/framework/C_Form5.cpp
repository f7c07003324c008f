/*
 * Builds a stand-alone window in which the exit button, its menu item and Esc share one path that
 * ends in closing the form.
 */
#include "framework/C_Form5.h"

#include "framework/EnterKey.h"
#include "platform/ui/Application.h"

#include <QToolButton>

namespace plant {

TF_Single_Form5::TF_Single_Form5(QWidget* owner, const QString& name) : TF_Global_Form5(owner, name) {
    B_Sair = AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));
    KeepLast(B_Sair);
    PopupMenu3 = AddPopupMenu(QStringLiteral("PopupMenu3"));
    Sair1 = AddMenuItem(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                        QKeySequence(Qt::Key_Escape), [this] { Sair1Click(); });
    Click(B_Sair, [this] { B_SairClick(); });
    SetKeyPreview(true);
    // This replaces the whole set of flags, and no maximize button is among them. Qt hides a
    // visible window on this call, so it belongs before the first show.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    platform::Application::instance().ProcessMessages();
}

void TF_Single_Form5::B_SairClick() {
    Close();
}

void TF_Single_Form5::Sair1Click() {
    // Through click() a disabled button also blocks Esc, and overrides of B_SairClick are reached.
    B_Sair->click();
}

void TF_Single_Form5::FormKeyPress(QChar& key) {
    HandleEnterKey(*this, key, EnterRule::StandAlone);
}

} // namespace plant
