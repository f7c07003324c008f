#include "platform/ui/Led.h"

namespace platform {

TLed::TLed(QWidget* parent, const QString& name) : QLabel(parent) {
    setObjectName(name);
    setFixedSize(18, 18);
    Paint(false);
}

void TLed::SetValue(bool on) {
    // The look is a style sheet, costly to apply: only a change of state applies it again.
    if (on != on_)
        Paint(on);
}

void TLed::Paint(bool on) {
    on_ = on;
    setStyleSheet(on ? QStringLiteral("border-radius: 9px; background: #20d020; border: 1px solid #106010;")
                     : QStringLiteral("border-radius: 9px; background: #304030; border: 1px solid #101810;"));
}

} // namespace platform
