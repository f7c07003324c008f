#pragma once

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testsupport {

// A modal handler for tests: every message, input box, file dialog and modal form is
// recorded and answered from a script, in order. A request with no script step left fails
// the test and is answered with Cancel.
class ScriptedModals : public platform::ModalHandler {
public:
    ScriptedModals();
    ~ScriptedModals() override;

    // Script steps, consumed in order by the next request of their kind.
    ScriptedModals& answerMessage(int answer);
    ScriptedModals& answerInput(const QString& value);
    ScriptedModals& cancelInput();
    ScriptedModals& chooseFile(const QString& path);
    ScriptedModals& cancelFile();
    // The callback runs while the form is shown; it may fill the form and press buttons.
    // Its result is the answer when the form's ModalResult is not set.
    ScriptedModals& onForm(std::function<int(platform::Form&)> callback);
    ScriptedModals& answerForm(int result);
    // Messages not scripted are answered with their default button instead of failing.
    ScriptedModals& acceptUnscriptedMessages(bool on = true);
    // Every message stays open for Milliseconds before it is answered, running a nested event
    // loop meanwhile as a real message box does while the operator reads it: timers fire and
    // devices deliver inside it. 0 answers at once.
    ScriptedModals& holdMessages(int milliseconds);

    // What was asked, in order.
    std::vector<platform::MessageRequest> messages;
    std::vector<platform::InputRequest> inputs;
    std::vector<platform::FileDialogRequest> files;
    std::vector<QString> forms; // object names of the forms shown modally

    QStringList messageTexts() const;
    bool scriptDone() const;

    std::optional<int> Message(const platform::MessageRequest& request) override;
    std::optional<bool> Input(platform::InputRequest& request) override;
    std::optional<bool> FileDialog(platform::FileDialogRequest& request) override;
    std::optional<int> ShowModal(platform::Form& form) override;

private:
    std::deque<int> messageAnswers_;
    std::deque<std::optional<QString>> inputAnswers_;
    std::deque<std::optional<QString>> fileAnswers_;
    std::deque<std::function<int(platform::Form&)>> formSteps_;
    bool acceptUnscripted_ = false;
    int holdMilliseconds_ = 0;
    platform::ScopedModalHandler scope_;
};

} // namespace testsupport
