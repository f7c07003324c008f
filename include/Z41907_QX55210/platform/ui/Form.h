#pragma once

#include "Z41907_QX55210/platform/base/Export.h"
#include "Z41907_QX55210/platform/ui/ModalResult.h"

#include <QDialog>
#include <QString>

class QKeyEvent;

namespace platform {

enum class CloseAction { None, Hide, Free, Minimize };

// Where a form goes when it is shown: where the window system puts it (over its owner), or
// centred on its screen.
enum class FormPosition { Default, ScreenCenter };

// Root of the library's forms on QDialog. Component names are object names. ShowModal asks
// the modal seam first; ModalResult ends a modal form; Close runs CloseQuery and OnClose with
// its close action; KeyPreview routes the keys of the children to the form first.
class Z41907_QX55210_EXPORT Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* owner = nullptr, const QString& name = {});
    ~Form() override;

    // Shows the form modally and answers its modal result.
    int ShowModal();
    // Shows the form without waiting.
    void Show();
    // Asks CloseQuery, then runs FormClose and its action. A modal form ends with mrCancel
    // unless a result is set.
    void Close();
    // Frees the form once the current event is handled.
    void Release();

    int ModalResult() const { return modalResult_; }
    // Setting a non-zero result on a modal form ends its modal loop (once CloseQuery allows).
    void SetModalResult(int result);
    bool IsModal() const { return inModal_; }

    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on);

    FormPosition Position() const { return position_; }
    // A centred form is placed each time it is shown, after its FormShow, and made to fit its
    // screen's free area when its layout allows.
    void SetPosition(FormPosition position) { position_ = position; }
    // The top-left corner of a window's frame centred in Available: Decoration is what the
    // window manager adds around the window (title bar and edges). A frame larger than the
    // area keeps its top-left corner (title bar and close button) inside it.
    static QPoint CentredPosition(const QRect& available, const QSize& window, const QSize& decoration);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // Finds a child by its component name, or nullptr.
    template <class T = QWidget>
    T* Component(const QString& name) const {
        return findChild<T*>(name);
    }

protected:
    // The form's events, for the forms to override. Exceptions from them are routed to the
    // application's handler.
    virtual void FormShow() {}
    virtual void FormCloseQuery(bool& canClose) { (void)canClose; }
    virtual void FormClose(CloseAction& action) { (void)action; }
    // Key is a Qt::Key; set it to 0 to consume it. Runs for the form's own keys and for keys
    // its children leave unhandled; with KeyPreview, for every key of its children first.
    virtual void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
        (void)key;
        (void)modifiers;
    }
    virtual void FormKeyPress(QChar& key) { (void)key; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void done(int result) override;

private:
    bool dispatchKey(QKeyEvent* event);
    bool canClose();
    void finishClose(CloseAction defaultAction);
    int runSeam();
    void centre();

    int modalResult_ = mrNone;
    bool inModal_ = false;
    bool inQtLoop_ = false;
    bool keyPreview_ = false;
    FormPosition position_ = FormPosition::Default;
    bool closing_ = false;
    const QKeyEvent* previewedEvent_ = nullptr;
};

} // namespace platform
