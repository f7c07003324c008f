#pragma once

#include "framework/SomErro.h"
#include "platform/ui/Form.h"

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace plant {

// The borderless question and message window of the label-reading screens. The screen that
// creates it fills Label1, shows the buttons it needs and reads `resultado` (6 yes, 7 no, 1 OK).
class TF_ImpressaoEtiquetasMensagem : public platform::Form {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget* owner);

    QLabel* Label1;
    QToolButton* SpeedButton2; // "&Sim"
    QToolButton* SpeedButton1; // "&OK"
    QToolButton* SpeedButton3; // "&Não"
    QMenu* PopupMenu1;
    QAction* N1;            // hidden "&Não", Esc
    TPlayerErro PlayerErro; // the station's error sound file (ArquivoSomErro)

    int resultado = 0;
    bool montagem_pallet = false;

    void SomErro();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void SpeedButton3Click();

protected:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
};

// The window that the reversal or pallet-addressing screen shares while it is open.
extern TF_ImpressaoEtiquetasMensagem* F_ImpressaoEtiquetasMensagem;

} // namespace plant
