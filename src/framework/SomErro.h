#pragma once

#include <QString>
#include <functional>

namespace plant {

// The operator-message windows' error sound: the wave file of their player when it exists,
// otherwise the system's default beep. Errors while playing are ignored.
// The file names are the windows' own ("c:\work\Erro.wav"); a Windows path is looked up with
// its backslashes as slashes.
void TocaSomErro(const QString& arquivo);

// The invisible media player of those windows.
struct TPlayerErro {
    QString FileName;
    void Toca() const { TocaSomErro(FileName); }
};

// The default beep, replaceable for tests (the platform sound service plays files only).
using BeepFunction = std::function<void()>;
void SetBeepFunction(BeepFunction beep); // an empty function restores the system beep

} // namespace plant
