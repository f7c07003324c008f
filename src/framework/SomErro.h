#pragma once

#include <QString>
#include <functional>

namespace plant {

// The operator-message windows' error sound: the wave file of their player when it exists,
// otherwise the system's default beep. Errors while playing are ignored.
void TocaSomErro(const QString& arquivo);

// The station's error sound file: the environment variable PLANT_ERROR_SOUND when it is set
// and not blank, else "Erro.wav" in the folder of the host program (doc/station-setup.md).
QString ArquivoSomErro();

// The reading screens' success sound file: the environment variable PLANT_OK_SOUND when it is
// set and not blank, else "Sucesso.wav" in the folder of the host program.
QString ArquivoSomSucesso();

// The invisible media player of those windows.
struct TPlayerErro {
    QString FileName = ArquivoSomErro();
    void Toca() const { TocaSomErro(FileName); }
};

// The default beep, replaceable for tests (the platform sound service plays files only).
using BeepFunction = std::function<void()>;
void SetBeepFunction(BeepFunction beep); // an empty function restores the system beep

} // namespace plant
