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

// The sound file a variable names when it is set and not blank, else Nome in the folder of the
// host program.
QString arquivoSom(const char* variavel, const QString& nome) {
    const QString configured = qEnvironmentVariable(variavel).trimmed();
    if (!configured.isEmpty())
        return configured;
    return QCoreApplication::applicationDirPath() + u'/' + nome;
}

} // namespace

void SetBeepFunction(BeepFunction beep) {
    beepFunction() = std::move(beep);
}

QString ArquivoSomErro() {
    return arquivoSom("PLANT_ERROR_SOUND", QStringLiteral("Erro.wav"));
}

QString ArquivoSomSucesso() {
    return arquivoSom("PLANT_OK_SOUND", QStringLiteral("Sucesso.wav"));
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
