#pragma once

#include "platform/ui/Dialogs.h"

#include <optional>

namespace benchsupport {

// Answers every modal interaction at once so that a measured road never waits for an operator:
// messages and forms get OK (questions get Yes when asked to), input boxes and file dialogs are
// cancelled.
class AcceptAll : public platform::ModalHandler {
public:
    explicit AcceptAll(bool yesToQuestions = false) : yesToQuestions_(yesToQuestions) {}
    std::optional<int> Message(const platform::MessageRequest& request) override {
        return yesToQuestions_ && (request.buttons & platform::mbYes) ? platform::mrYes : platform::mrOk;
    }
    std::optional<bool> Input(platform::InputRequest&) override { return false; }
    std::optional<bool> FileDialog(platform::FileDialogRequest&) override { return false; }
    std::optional<int> ShowModal(platform::Form&) override { return platform::mrOk; }

private:
    bool yesToQuestions_;
};

} // namespace benchsupport
