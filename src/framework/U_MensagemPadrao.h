#pragma once

#include "framework/SomErro.h"
#include "platform/ui/Form.h"

class QLabel;
class QPushButton;

namespace plant {

// The operator's message window: one message in a large font with an OK button, optionally
// with the error sound.
class TF_MensagemPadrao : public platform::Form {
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget* owner);

    QLabel* lblMsg;
    QPushButton* btnOk;
    QPushButton* btnSim;
    QPushButton* btnNao;
    TPlayerErro PlayerErro; // the station's error sound file (ArquivoSomErro)

    bool DisparaSomErro = false;

protected:
    void FormShow() override;
};

// Shows Mensagem (trimmed) in a font of TamanhoFonte points, modally, and frees the window.
void ExibeMensagemPadrao(const QString& Mensagem, int TamanhoFonte, bool DisparaSomErro);
// The same; the label engine reaches it through its synchronised screen update.
void ExibeMensagemPadraoOk(const QString& Mensagem, int TamanhoFonte, bool DisparaSomErro);

} // namespace plant
