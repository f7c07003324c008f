#pragma once

#include "platform/ui/ModalResult.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace platform {

class Form;

// The kinds of the message dialog and its buttons.
enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };
enum MsgDlgBtn : int {
    mbYes = 1 << 0,
    mbNo = 1 << 1,
    mbOK = 1 << 2,
    mbCancel = 1 << 3,
    mbAbort = 1 << 4,
    mbRetry = 1 << 5,
    mbIgnore = 1 << 6,
    mbAll = 1 << 7,
    mbNoToAll = 1 << 8,
    mbYesToAll = 1 << 9,
    mbClose = 1 << 10,
};
using MsgDlgButtons = int;
inline constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;

// One message as the operator would see it.
struct MessageRequest {
    enum class Kind { ShowMessage, MessageDlg, MessageBox };
    Kind kind = Kind::ShowMessage;
    QString caption;
    QString text;
    MsgDlgType type = MsgDlgType::Information;
    MsgDlgButtons buttons = mbOK;
    int defaultAnswer = mrOk; // the answer of the default button
    int flags = 0;            // MessageBox only: the MB_ flags as given
};

struct InputRequest {
    QString caption;
    QString prompt;
    QString value; // in: the initial text; out: the text entered
    bool password = false;
};

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;     // "Description|*.ext|Other|*.x;*.y"
    QString defaultExt; // without the dot
    QString initialDir;
    QString fileName; // in: the proposed name; out: the chosen path
};

// The one seam every modal interaction goes through. A handler may answer a request, or
// return nullopt to let the real dialog run. Tests install handlers; without one the real
// Qt dialogs run.
class ModalHandler {
public:
    virtual ~ModalHandler() = default;
    virtual std::optional<int> Message(const MessageRequest& request) = 0;
    // true: accepted with request.value set; false: cancelled.
    virtual std::optional<bool> Input(InputRequest& request) = 0;
    // true: accepted with request.fileName set; false: cancelled.
    virtual std::optional<bool> FileDialog(FileDialogRequest& request) = 0;
    // Called while the form is shown (offscreen in tests) in place of its modal loop. The
    // handler may fill the form and press its buttons; the form's ModalResult, when set,
    // wins over the answer. nullopt runs the real modal loop.
    virtual std::optional<int> ShowModal(Form& form) = 0;
};

// Installs a handler on top of the current one for the lifetime of the object; the previous
// handler comes back when it ends. Handlers stack, so a nested modal form in a test reaches
// the innermost handler.
class ScopedModalHandler {
public:
    explicit ScopedModalHandler(ModalHandler& handler);
    ~ScopedModalHandler();
    ScopedModalHandler(const ScopedModalHandler&) = delete;
    ScopedModalHandler& operator=(const ScopedModalHandler&) = delete;

private:
    ModalHandler* previous_;
};

// The installed handler, or nullptr.
ModalHandler* modalHandler();

// The dialogs. Captions: ShowMessage uses the application title; MessageDlg the caption of
// its type ("Aviso", "Erro", "Informação", "Confirmação"); MessageBox the one given.
void ShowMessage(const QString& text);
int MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpContext = 0);
int MessageBox(const QString& text, const QString& caption, int flags);
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);
bool PasswordQuery(const QString& caption, const QString& prompt, QString& value);
bool OpenFileDialog(FileDialogRequest& request);
bool SaveFileDialog(FileDialogRequest& request);

// The caption of a message-dialog type and the captions of the buttons.
QString MsgDlgCaption(MsgDlgType type);
QString MsgDlgButtonCaption(MsgDlgBtn button);
// Replaces the caption of a button in every later dialog; an empty caption restores the
// platform's own.
void SetMsgDlgButtonCaption(MsgDlgBtn button, const QString& caption);

} // namespace platform
