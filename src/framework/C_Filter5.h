#pragma once

#include "framework/C_Global_Form5.h"

namespace plant {

// The small OK/Cancel dialog: SpeedButton2 (OK) and SpeedButton1 (Cancel) on the toolbar; the
// form sees the keys before its controls. It has no Esc shortcut.
class TFilter5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* owner = nullptr, const QString& name = QStringLiteral("Filter5"));

    QToolButton* SpeedButton2;
    QToolButton* SpeedButton1;

    // The edit in focus hands over its value, then the modal loop ends with OK or Cancel.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    void FormKeyPress(QChar& key) override;
    // Takes the focus off the active control so that it commits its text.
    void ClearActiveControl();
};

} // namespace plant
