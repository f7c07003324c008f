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

QString ArquivoSomErro() {
    const QString configured = qEnvironmentVariable("PLANT_ERROR_SOUND").trimmed();
    if (!configured.isEmpty())
        return configured;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Erro.wav");
}

void TocaSomErro(const QString& arquivo) {
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) {
        beep();
        return;
    }
    try {
        platform::soundPlayer().Play(arquivo);
    } catch (...) {
        // No sound, no message.
    }
}

} // namespace plant
