#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

namespace platform {

namespace {

// Asking the seam again after a refused close ends after this many rounds, so that a
// handler that never sets a result cannot keep a test waiting.
constexpr int kMaxSeamRounds = 32;

// A common window manager's title bar with the frame's edges.
constexpr QSize kCommonDecoration(8, 32);

} // namespace

Form::Form(QWidget* owner, const QString& name) : QDialog(owner) {
    if (!name.isEmpty())
        setObjectName(name);
}

Form::~Form() {
    if (keyPreview_ && qApp)
        qApp->removeEventFilter(this);
}

void Form::SetKeyPreview(bool on) {
    if (on == keyPreview_)
        return;
    keyPreview_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

int Form::ShowModal() {
    if (inModal_)
        return modalResult_;
    modalResult_ = mrNone;
    inModal_ = true;
    int result = mrCancel;
    if (modalHandler()) {
        setModal(true);
        QDialog::show();
        result = runSeam();
    } else {
        inQtLoop_ = true;
        QDialog::exec();
        inQtLoop_ = false;
        result = modalResult_ != mrNone ? modalResult_ : mrCancel;
    }
    inModal_ = false;
    modalResult_ = result;
    if (isVisible()) {
        closing_ = true;
        QDialog::hide();
        closing_ = false;
    }
    return result;
}

int Form::runSeam() {
    for (int round = 0; round < kMaxSeamRounds; ++round) {
        ModalHandler* handler = modalHandler();
        const std::optional<int> answer = handler ? handler->ShowModal(*this) : std::nullopt;
        if (!answer && modalResult_ == mrNone) {
            // The handler lets the real modal loop run.
            inQtLoop_ = true;
            QDialog::exec();
            inQtLoop_ = false;
            return modalResult_ != mrNone ? modalResult_ : mrCancel;
        }
        if (modalResult_ == mrNone)
            modalResult_ = answer && *answer != mrNone ? *answer : mrCancel;
        if (canClose()) {
            finishClose(CloseAction::Hide);
            if (modalResult_ != mrNone)
                return modalResult_;
        }
        modalResult_ = mrNone;
    }
    return mrCancel;
}

void Form::Show() {
    QDialog::show();
    raise();
    activateWindow();
}

void Form::Close() {
    if (inModal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!isVisible())
        return;
    if (!canClose())
        return;
    finishClose(CloseAction::Hide);
}

void Form::Release() {
    deleteLater();
}

void Form::SetModalResult(int result) {
    modalResult_ = result;
    if (!inModal_ || !inQtLoop_ || result == mrNone)
        return;
    if (!canClose()) {
        modalResult_ = mrNone;
        return;
    }
    finishClose(CloseAction::Hide);
    if (modalResult_ != mrNone) {
        closing_ = true;
        QDialog::done(modalResult_);
        closing_ = false;
    }
}

bool Form::canClose() {
    bool allowed = true;
    Guarded([&] { FormCloseQuery(allowed); });
    return allowed;
}

void Form::finishClose(CloseAction defaultAction) {
    CloseAction action = defaultAction;
    Guarded([&] { FormClose(action); });
    switch (action) {
    case CloseAction::None:
        if (inModal_)
            modalResult_ = mrNone;
        return;
    case CloseAction::Minimize:
        if (!inModal_)
            showMinimized();
        return;
    case CloseAction::Hide:
        break;
    case CloseAction::Free:
        deleteLater();
        break;
    }
    if (!inModal_) {
        closing_ = true;
        QDialog::hide();
        closing_ = false;
    }
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    Guarded([this] { FormShow(); });
    if (position_ == FormPosition::ScreenCenter)
        centre();
}

QPoint Form::CentredPosition(const QRect& available, const QSize& window, const QSize& decoration) {
    const QSize frame = window + decoration;
    return {available.left() + std::max(0, (available.width() - frame.width()) / 2),
            available.top() + std::max(0, (available.height() - frame.height()) / 2)};
}

void Form::centre() {
    if (!isWindow())
        return;
    // The size the form takes once its layout has followed FormShow's changes.
    if (QLayout* l = layout())
        l->activate();
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // What the window manager adds around the window (title bar and edges), at least as much
    // as a common one does: before the window was framed once its frame is not known yet.
    // Frameless windows have none.
    QSize decoration = frameGeometry().size() - size();
    if (!(windowFlags() & Qt::FramelessWindowHint))
        decoration = decoration.expandedTo(kCommonDecoration);
    // A form that grew while its parts were shown and hidden goes back within the screen, as
    // far as its layout lets it.
    const QRect available = screen->availableGeometry();
    const QSize fitted = size().boundedTo(available.size() - decoration).expandedTo(minimumSize());
    if (fitted != size())
        resize(fitted);
    move(CentredPosition(available, size(), decoration));
}

void Form::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
    if (inModal_) {
        SetModalResult(mrCancel);
        return;
    }
    Close();
}

void Form::reject() {
    // Escape does not close a form; the window's close button and Close() do.
}

void Form::done(int result) {
    if (closing_) {
        QDialog::done(result);
        return;
    }
    if (result == QDialog::Accepted)
        result = mrOk;
    else if (result == QDialog::Rejected)
        result = mrCancel;
    if (inModal_)
        SetModalResult(result);
    else
        Close();
}

bool Form::dispatchKey(QKeyEvent* event) {
    int key = event->key();
    Guarded([&] { FormKeyDown(key, event->modifiers()); });
    if (key == 0)
        return true;
    const QString text = event->text();
    if (text.size() == 1) {
        QChar c = text.at(0);
        Guarded([&] { FormKeyPress(c); });
        if (c.isNull())
            return true;
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* event) {
    const bool previewed = event == previewedEvent_;
    previewedEvent_ = nullptr;
    if (!previewed && dispatchKey(event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (keyPreview_ && event->type() == QEvent::KeyPress && watched != this && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this && isAncestorOf(widget)) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (dispatchKey(key))
                return true;
            previewedEvent_ = key; // seen once; not again when it reaches the form
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace platform
