/*
 * Stands in for a person at modal windows, so that screens run unattended: the casts on a form
 * only choose which text is logged, and the result is mrOk for each form.
 */
#include "DemoOperator.h"

#include "framework/U_ImpressaoEtiquetasMensagem.h"
#include "framework/U_MensagemPadrao.h"

#include <QLabel>

namespace host {

std::optional<int> DemoOperator::Message(const platform::MessageRequest& request) {
    // Replaces on a copy, since replace edits in place; a carriage return would otherwise break up
    // the logged line.
    out_ << "host: message: " << QString(request.text).replace(u'\r', u' ') << Qt::endl;
    return request.buttons & platform::mbYes ? platform::mrYes : platform::mrOk;
}

std::optional<int> DemoOperator::ShowModal(platform::Form& form) {
    if (auto* reader = dynamic_cast<plant::TF_ImpressaoEtiquetasMensagem*>(&form)) {
        out_ << "host: reader message: " << reader->Label1->text().replace(u'\r', u' ') << Qt::endl;
        return platform::mrOk;
    }
    if (auto* message = dynamic_cast<plant::TF_MensagemPadrao*>(&form)) {
        out_ << "host: label message: " << message->lblMsg->text() << Qt::endl;
        return platform::mrOk;
    }
    return platform::mrOk;
}

} // namespace host
