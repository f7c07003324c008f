#pragma once

#include "framework/C_Global_Form5.h"

namespace plant {

// The stand-alone form: the exit button B_Sair and its menu item Sair1 (Esc), the Enter key
// of the stand-alone family; the form sees the keys before its controls.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* owner = nullptr,
                             const QString& name = QStringLiteral("F_Single_Form5"));

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    virtual void B_SairClick();
    void Sair1Click();

protected:
    void FormKeyPress(QChar& key) override;
};

} // namespace plant
