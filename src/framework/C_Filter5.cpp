/*
 * Ends a modal dialog with OK or Cancel, both by the same two steps.
 */
#include "framework/C_Filter5.h"

#include "framework/EnterKey.h"

#include <QToolButton>

namespace plant {

TFilter5::TFilter5(QWidget* owner, const QString& name) : TF_Global_Form5(owner, name) {
    SpeedButton2 = AddButton(QStringLiteral("SpeedButton2"), QStringLiteral("&OK"), QString());
    SpeedButton1 = AddButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"), QString());
    Click(SpeedButton2, [this] { SpeedButton2Click(); });
    Click(SpeedButton1, [this] { SpeedButton1Click(); });
    SetKeyPreview(true);
}

void TFilter5::ClearActiveControl() {
    if (QWidget* active = focusWidget())
        active->clearFocus();
}

// The focus is cleared first, so that the edit's text is committed before the result ends the
// modal loop and the caller reads the values.
void TFilter5::SpeedButton2Click() {
    ClearActiveControl();
    SetModalResult(platform::mrOk);
}

void TFilter5::SpeedButton1Click() {
    ClearActiveControl();
    SetModalResult(platform::mrCancel);
}

// Under the Filter rule Enter is left untouched when no control has the focus.
void TFilter5::FormKeyPress(QChar& key) {
    HandleEnterKey(*this, key, EnterRule::Filter);
}

} // namespace plant
