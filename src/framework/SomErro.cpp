#include "framework/SomErro.h"

#include "platform/base/Services.h"

#include <QApplication>
#include <QFileInfo>

namespace plant {

namespace {

BeepFunction& beepFunction() {
    static BeepFunction beep;
    return beep;
}

void beep() {
    if (beepFunction())
        beepFunction()();
    else
        QApplication::beep();
}

} // namespace

void SetBeepFunction(BeepFunction beep) {
    beepFunction() = std::move(beep);
}

void TocaSomErro(const QString& arquivo) {
    QString local = arquivo;
    local.replace(u'\\', u'/');
    if (local.isEmpty() || !QFileInfo::exists(local)) {
        beep();
        return;
    }
    try {
        platform::soundPlayer().Play(local);
    } catch (...) {
        // No sound, no message.
    }
}

} // namespace plant
