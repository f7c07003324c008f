/*
 * Shows a small frameless window with a message and up to three answers, and records which one was
 * given. FormShow plays the error sound, then the window waits for a button or Esc. Each button
 * handler stores its answer in `resultado` first and then ends the window through closeWith, so
 * the caller can read the answer as soon as the modal call returns. Esc takes the same path as the
 * "&Não" button, by way of the action N1.
 */
#include "framework/U_ImpressaoEtiquetasMensagem.h"

#include "framework/ToolButton.h"
#include "platform/ui/Application.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant {

TF_ImpressaoEtiquetasMensagem* F_ImpressaoEtiquetasMensagem = nullptr;

namespace {

QToolButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    QToolButton* button = NewToolButton(parent, name, caption);
    button->setMinimumSize(90, 30);
    return button;
}

void clearActiveControl(QWidget* form) {
    if (QWidget* focused = form->focusWidget())
        focused->clearFocus();
}

// Ends the modal loop with Result; a window shown without waiting is closed.
void closeWith(platform::Form* form, int result) {
    // The result is set before any closing. In a modal run the result is enough to end the loop,
    // so Close is called only for a window shown without waiting.
    form->SetModalResult(result);
    if (!form->IsModal())
        form->Close();
}

} // namespace

// Builds the window with all three buttons in place; nothing is hidden here, so the creator has to
// hide the buttons that its question does not need.
TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* owner)
    : platform::Form(owner, QStringLiteral("F_ImpressaoEtiquetasMensagem")) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(721, 130);
    SetPosition(platform::FormPosition::ScreenCenter);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: #800000;"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    Label1->setFont(font);

    SpeedButton2 = makeButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("&Sim"));
    SpeedButton1 = makeButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("&OK"));
    SpeedButton3 = makeButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("&Não"));
    platform::OnSignal(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    platform::OnSignal(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    platform::OnSignal(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });

    // The hidden popup item answers Esc; the key itself is handled in FormKeyDown.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("&Não"));
    N1->setObjectName(QStringLiteral("N1"));
    N1->setShortcut(QKeySequence(Qt::Key_Escape));
    // With the widget context the shortcut belongs to the menu that holds the action, so Esc
    // pressed elsewhere in the window is not taken by it and is left to FormKeyDown. A wider
    // context could answer the same key by a second route.
    N1->setShortcutContext(Qt::WidgetShortcut);
    N1->setVisible(false);
    platform::OnSignal(N1, &QAction::triggered, this, [this] { SpeedButton3Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton3);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives the label all the height that the button row leaves, which a wrapped
    // message needs in a window of fixed size.
    layout->addWidget(Label1, 1);
    layout->addLayout(buttons);
    SetKeyPreview(true);
}

void TF_ImpressaoEtiquetasMensagem::SomErro() {
    PlayerErro.Toca();
}

void TF_ImpressaoEtiquetasMensagem::FormShow() {
    SomErro();
}

void TF_ImpressaoEtiquetasMensagem::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape) {
        // Zeroing the key marks it as used before the answer is given. N1 leads to
        // SpeedButton3Click even when that button is hidden, so Esc on a message that shows only
        // "&OK" gives mrNo, not mrOk.
        key = 0;
        N1->trigger();
    }
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton2Click() {
    clearActiveControl(this);
    resultado = platform::mrYes;
    // The modal result is mrOk here and in SpeedButton1Click as well, so only `resultado` tells
    // "yes" from "OK".
    closeWith(this, platform::mrOk);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click() {
    clearActiveControl(this);
    resultado = platform::mrNo;
    closeWith(this, platform::mrCancel);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton1Click() {
    resultado = platform::mrOk;
    closeWith(this, platform::mrOk);
}

} // namespace plant
