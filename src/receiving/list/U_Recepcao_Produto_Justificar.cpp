/*
 * Builds a one-memo form, trims the memo's text each time it changes and returns it through
 * Justificativa(). Showing the form empties the memo, so a caller has to read the text before the
 * form is shown again.
 */
#include "receiving/list/U_Recepcao_Produto_Justificar.h"

#include "platform/ui/Application.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace plant {

TF_Recepcao_Produto_Justificar* F_Recepcao_Produto_Justificar = nullptr;

TF_Recepcao_Produto_Justificar::TF_Recepcao_Produto_Justificar(QWidget* owner)
    : TFilter5(owner, QStringLiteral("F_Recepcao_Produto_Justificar")) {
    SetCaption(QStringLiteral("Justificar"));
    ClientLayout()->addWidget(new QLabel(QStringLiteral("Justificativa"), ClientArea()));
    mmJustificativa = new QPlainTextEdit(ClientArea());
    mmJustificativa->setObjectName(QStringLiteral("mmJustificativa"));
    mmJustificativa->setMinimumSize(420, 110);
    ClientLayout()->addWidget(mmJustificativa);
    // The memo holds at most 200 characters: what is typed beyond them is dropped.
    platform::OnSignal(mmJustificativa, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = mmJustificativa->toPlainText();
        if (texto.size() <= kTamanhoJustificativa)
            return;
        // setPlainText emits textChanged too, so the blocker keeps this handler from being entered
        // again by its own trim.
        const QSignalBlocker bloqueio(mmJustificativa);
        mmJustificativa->setPlainText(texto.left(kTamanhoJustificativa));
        // Replacing the whole text puts the cursor at the start; moving it to the end lets typing
        // go on where it was.
        mmJustificativa->moveCursor(QTextCursor::End);
    });
}

QString TF_Recepcao_Produto_Justificar::Justificativa() const {
    return mmJustificativa->toPlainText();
}

void TF_Recepcao_Produto_Justificar::FormShow() {
    TFilter5::FormShow();
    mmJustificativa->clear();
    mmJustificativa->setFocus(Qt::OtherFocusReason);
}

} // namespace plant
