/*
 * Shows message boxes, input prompts and file dialogs through Qt, unless an installed ModalHandler
 * answers first. Each public function fills a request and passes it to an ask function, which
 * offers it to the handler and opens the real dialog only when there is no handler or it returns
 * no answer. Message buttons all come from one table, which links a button flag to its answer,
 * caption and role; default and Escape answers are worked out from the same flags. The current
 * handler and the caption overrides are process-wide state.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <array>

namespace platform {

namespace {

// Returns a reference to the single slot, so that ScopedModalHandler can replace its content. The
// slot does not own the handler.
ModalHandler*& currentHandler() {
    static ModalHandler* handler = nullptr;
    return handler;
}

// One row of the button table. The caption is UTF-8 and must be read with fromUtf8, since some
// hold accented letters.
struct ButtonInfo {
    MsgDlgBtn button;
    int answer;
    const char* caption;
    QMessageBox::ButtonRole role;
};

// The buttons in the order they are laid out, with their answers and captions.
constexpr std::array<ButtonInfo, 11> kButtons = {{
    {mbYes, mrYes, "&Sim", QMessageBox::YesRole},
    {mbNo, mrNo, "&Não", QMessageBox::NoRole},
    {mbOK, mrOk, "OK", QMessageBox::AcceptRole},
    {mbCancel, mrCancel, "Cancelar", QMessageBox::RejectRole},
    {mbAbort, mrAbort, "&Abortar", QMessageBox::RejectRole},
    {mbRetry, mrRetry, "&Repetir", QMessageBox::AcceptRole},
    {mbIgnore, mrIgnore, "&Ignorar", QMessageBox::AcceptRole},
    {mbAll, mrAll, "&Todos", QMessageBox::AcceptRole},
    {mbNoToAll, mrNoToAll, "N&ão para todos", QMessageBox::NoRole},
    {mbYesToAll, mrYesToAll, "Sim para &todos", QMessageBox::YesRole},
    {mbClose, mrClose, "&Fechar", QMessageBox::RejectRole},
}};

// Captions that replace the ones above (empty: the one above).
std::array<QString, kButtons.size()>& captionOverrides() {
    // Runs parallel to kButtons: entry i overrides the caption of row i.
    static std::array<QString, kButtons.size()> overrides;
    return overrides;
}

// The first of Yes, OK, Retry, Abort, Ignore, All, Close that the buttons hold answers a
// message dialog on Enter, as the original dialog does.
int defaultAnswerOf(MsgDlgButtons buttons) {
    // The order of this list decides, not the order of the table: Yes with No gives mrYes, and No
    // with Cancel gives mrNo. An empty set gives mrOk.
    for (MsgDlgBtn b : {mbOK, mbYes, mbYesToAll, mbRetry, mbAbort, mbIgnore, mbAll, mbClose, mbNo, mbCancel})
        if (buttons & b)
            for (const ButtonInfo& info : kButtons)
                if (info.button == b)
                    return info.answer;
    return mrOk;
}

// The answer of the button that the Escape key or the window's close button gives.
int escapeAnswerOf(MsgDlgButtons buttons) {
    // The least committing button wins: Yes, No and Cancel give mrCancel, Yes and No give mrNo. A
    // box with OK alone falls through to its default, mrOk.
    if (buttons & mbCancel)
        return mrCancel;
    if (buttons & mbNo)
        return mrNo;
    if (buttons & mbAbort)
        return mrAbort;
    if (buttons & mbClose)
        return mrClose;
    return defaultAnswerOf(buttons);
}

QMessageBox::Icon iconOf(MsgDlgType type) {
    switch (type) {
    case MsgDlgType::Warning:
        return QMessageBox::Warning;
    case MsgDlgType::Error:
        return QMessageBox::Critical;
    case MsgDlgType::Information:
        return QMessageBox::Information;
    case MsgDlgType::Confirmation:
        return QMessageBox::Question;
    case MsgDlgType::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

// An open modal dialog is preferred, so that a message raised from it appears above it and not
// behind. The result may be null, which leaves the new dialog without a parent.
QWidget* dialogParent() {
    QWidget* active = QApplication::activeModalWidget();
    return active ? active : QApplication::activeWindow();
}

// Adds the wanted buttons in table order and remembers which answer each stands for, because
// QMessageBox reports custom buttons by pointer and not by these answer codes.
int runRealMessage(const MessageRequest& request) {
    QMessageBox box(iconOf(request.type), request.caption, request.text, QMessageBox::NoButton,
                    dialogParent());
    std::vector<std::pair<QAbstractButton*, int>> answers;
    for (const ButtonInfo& info : kButtons) {
        if (!(request.buttons & info.button))
            continue;
        QPushButton* b = box.addButton(MsgDlgButtonCaption(info.button), info.role);
        answers.emplace_back(b, info.answer);
        if (info.answer == request.defaultAnswer)
            box.setDefaultButton(b);
    }
    // Set explicitly, as Qt cannot always pick an escape button by itself when several are
    // present.
    const int escape = escapeAnswerOf(request.buttons);
    for (auto& [button, answer] : answers)
        if (answer == escape)
            box.setEscapeButton(button);
    box.exec();
    for (auto& [button, answer] : answers)
        if (box.clickedButton() == button)
            return answer;
    // Reached when no added button was clicked, for example with an empty button set.
    return escape;
}

// An empty optional from the handler means that it declines, and the operator is asked.
int askMessage(const MessageRequest& request) {
    if (ModalHandler* h = modalHandler())
        if (auto answer = h->Message(request))
            return *answer;
    return runRealMessage(request);
}

MsgDlgButtons buttonsOfBoxFlags(int flags) {
    // The low four bits choose the button set. With the Windows values, MB_YESNO with
    // MB_ICONQUESTION is 0x24: 0x4 gives Yes and No here, and 0x20 gives the icon in
    // typeOfBoxFlags. An unlisted value gives OK alone.
    switch (flags & 0xF) {
    case MB_OKCANCEL:
        return mbOK | mbCancel;
    case MB_ABORTRETRYIGNORE:
        return mbAbort | mbRetry | mbIgnore;
    case MB_YESNOCANCEL:
        return mbYes | mbNo | mbCancel;
    case MB_YESNO:
        return mbYes | mbNo;
    case MB_RETRYCANCEL:
        return mbRetry | mbCancel;
    default:
        return mbOK;
    }
}

MsgDlgType typeOfBoxFlags(int flags) {
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        return MsgDlgType::Error;
    case MB_ICONQUESTION:
        return MsgDlgType::Confirmation;
    case MB_ICONWARNING:
        return MsgDlgType::Warning;
    case MB_ICONINFORMATION:
        return MsgDlgType::Information;
    default:
        return MsgDlgType::Custom;
    }
}

// The answer of the n-th button (0-based) of a message box's button set.
int boxAnswerAt(MsgDlgButtons buttons, int index) {
    // Counts only the buttons present, in the order of the answer list below, which differs from
    // that of kButtons. For Yes, No and Cancel, index 1 gives mrNo and index 2 gives mrCancel. An
    // index past the last button, such as 1 for OK alone, falls back to the default answer.
    int n = 0;
    for (int answer : {mrAbort, mrRetry, mrIgnore, mrYes, mrNo, mrOk, mrCancel}) {
        for (const ButtonInfo& info : kButtons)
            if (info.answer == answer && (buttons & info.button)) {
                if (n == index)
                    return answer;
                ++n;
            }
    }
    return defaultAnswerOf(buttons);
}

// The request's value is both the initial text and the result. The real dialog changes it only on
// OK, so a cancelled prompt leaves it as it was.
bool askInput(InputRequest& request) {
    if (ModalHandler* h = modalHandler())
        if (auto accepted = h->Input(request))
            return *accepted;
    bool ok = false;
    const QString value =
        QInputDialog::getText(dialogParent(), request.caption, request.prompt,
                              request.password ? QLineEdit::Password : QLineEdit::Normal, request.value, &ok);
    if (ok)
        request.value = value;
    return ok;
}

// "Text files|*.txt|All|*.*" becomes Qt's "Text files (*.txt);;All (*.*)".
QString qtFilter(const QString& filter) {
    // Parts are taken in pairs of label and pattern, and a last label without a pattern is
    // dropped. Semicolons become spaces, as Qt separates patterns that way: "Images|*.png;*.jpg"
    // gives "Images (*.png *.jpg)".
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts.at(i) + QStringLiteral(" (") + QString(parts.at(i + 1)).replace(u';', u' ') + u')';
    return entries.join(QStringLiteral(";;"));
}

// The caller must have set the kind: Save accepts a name that does not exist yet, Open demands an
// existing file. The real dialog replaces fileName only when accepted.
bool askFile(FileDialogRequest& request) {
    if (ModalHandler* h = modalHandler())
        if (auto accepted = h->FileDialog(request))
            return *accepted;
    QFileDialog dialog(dialogParent(), request.title, request.initialDir, qtFilter(request.filter));
    dialog.setAcceptMode(request.kind == FileDialogRequest::Kind::Save ? QFileDialog::AcceptSave
                                                                       : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.kind == FileDialogRequest::Kind::Save ? QFileDialog::AnyFile
                                                                     : QFileDialog::ExistingFile);
    // Qt adds this suffix to a typed name that has none.
    if (!request.defaultExt.isEmpty())
        dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    request.fileName = dialog.selectedFiles().first();
    return true;
}

} // namespace

// Remembers the handler it replaces, so scopes can nest. They must end in reverse order, and the
// handler must outlive its scope, because only its address is kept.
ScopedModalHandler::ScopedModalHandler(ModalHandler& handler) : previous_(currentHandler()) {
    currentHandler() = &handler;
}

ScopedModalHandler::~ScopedModalHandler() {
    currentHandler() = previous_;
}

ModalHandler* modalHandler() {
    return currentHandler();
}

// A custom message has no heading of its own and takes the application's title.
QString MsgDlgCaption(MsgDlgType type) {
    switch (type) {
    case MsgDlgType::Warning:
        return QStringLiteral("Aviso");
    case MsgDlgType::Error:
        return QStringLiteral("Erro");
    case MsgDlgType::Information:
        return QStringLiteral("Informação");
    case MsgDlgType::Confirmation:
        return QStringLiteral("Confirmação");
    case MsgDlgType::Custom:
        break;
    }
    return Application::instance().Title();
}

// An empty override counts as none, so setting an empty caption brings the table's one back. A
// value that matches no single row, such as a combination of flags, gives an empty text.
QString MsgDlgButtonCaption(MsgDlgBtn button) {
    for (size_t i = 0; i < kButtons.size(); ++i)
        if (kButtons[i].button == button)
            return captionOverrides()[i].isEmpty() ? QString::fromUtf8(kButtons[i].caption)
                                                   : captionOverrides()[i];
    return {};
}

// Takes effect for boxes built afterwards; one already open keeps its captions, as they are read
// when its buttons are added.
void SetMsgDlgButtonCaption(MsgDlgBtn button, const QString& caption) {
    for (size_t i = 0; i < kButtons.size(); ++i)
        if (kButtons[i].button == button)
            captionOverrides()[i] = caption;
}

void ShowMessage(const QString& text) {
    MessageRequest request;
    request.kind = MessageRequest::Kind::ShowMessage;
    request.caption = Application::instance().Title();
    request.text = text;
    request.type = MsgDlgType::Custom;
    request.buttons = mbOK;
    request.defaultAnswer = mrOk;
    askMessage(request);
}

int MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpContext) {
    (void)helpContext;
    MessageRequest request;
    request.kind = MessageRequest::Kind::MessageDlg;
    request.caption = MsgDlgCaption(type);
    request.text = text;
    request.type = type;
    request.buttons = buttons;
    // Stored in the request so that a handler sees the same default as the real box would use.
    request.defaultAnswer = defaultAnswerOf(buttons);
    return askMessage(request);
}

int MessageBox(const QString& text, const QString& caption, int flags) {
    MessageRequest request;
    request.kind = MessageRequest::Kind::MessageBox;
    request.caption = caption;
    request.text = text;
    request.flags = flags;
    request.type = typeOfBoxFlags(flags);
    request.buttons = buttonsOfBoxFlags(flags);
    // Bits 8 to 11 hold the zero-based number of the default button: 0x100 gives 1, the second
    // button, which is mrNo for a Yes and No box.
    request.defaultAnswer = boxAnswerAt(request.buttons, (flags & 0xF00) >> 8);
    return askMessage(request);
}

// Works on a copy in the request, so the caller's value stays untouched on Cancel even if a
// handler altered the request.
bool InputQuery(const QString& caption, const QString& prompt, QString& value) {
    InputRequest request{caption, prompt, value, false};
    if (!askInput(request))
        return false;
    value = request.value;
    return true;
}

// Cancel and accepting the unchanged default return the same text; a caller that must tell them
// apart needs InputQuery.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue) {
    QString value = defaultValue;
    return InputQuery(caption, prompt, value) ? value : defaultValue;
}

// Differs from InputQuery in the last request field, which makes the real prompt hide the typed
// characters.
bool PasswordQuery(const QString& caption, const QString& prompt, QString& value) {
    InputRequest request{caption, prompt, value, true};
    if (!askInput(request))
        return false;
    value = request.value;
    return true;
}

// Overwrites whatever kind the caller left in the request, so one request can serve for opening
// and then saving.
bool OpenFileDialog(FileDialogRequest& request) {
    request.kind = FileDialogRequest::Kind::Open;
    return askFile(request);
}

bool SaveFileDialog(FileDialogRequest& request) {
    request.kind = FileDialogRequest::Kind::Save;
    return askFile(request);
}

} // namespace platform
