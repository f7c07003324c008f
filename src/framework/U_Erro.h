#pragma once

#include "platform/ui/Form.h"

#include <exception>

class QAction;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace plant {

// The error form and the application-wide exception handler: shows the database's user text
// for an error in place of the technical message, and copies both texts on request. Errors of
// the on-line accounting check ("CTB_ONLINE") open the accounting-inconsistency list instead.
class TF_Erro : public platform::Form {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* owner);

    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1; // "&OK"
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    // The application's exception handler (installed by DBSync).
    void Translate(std::exception_ptr E);
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    const QString& MensagemTecnica() const { return sMensagemTecnica; }

protected:
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;

private:
    void ShowError(const QString& message);
    void ProcessaContabilizacaoOnline();

    QString sMensagemTecnica;
};

// The error form created at load (nullptr before the library-wide objects exist and after
// LibExit).
TF_Erro* F_Erro();

// The message of an exception as the operator would read it.
QString ExceptionMessage(std::exception_ptr error);

} // namespace plant
