#pragma once

#include "platform/ui/Dialogs.h"

#include <QTextStream>

namespace host {

// The demo's operator at the library's screens run in the host: confirms every question, closes
// every message and writes it out; the reader and label message windows are written out; every
// form is closed with OK.
class DemoOperator : public platform::ModalHandler {
public:
    explicit DemoOperator(QTextStream& out) : out_(out) {}
    std::optional<int> Message(const platform::MessageRequest& request) override;
    std::optional<bool> Input(platform::InputRequest&) override { return false; }
    std::optional<bool> FileDialog(platform::FileDialogRequest&) override { return false; }
    std::optional<int> ShowModal(platform::Form& form) override;

private:
    QTextStream& out_;
};

} // namespace host
