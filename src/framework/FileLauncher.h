#pragma once

#include <QStringList>
#include <functional>

namespace plant {

// Starts a program without a shell and without waiting for it; each argument reaches the
// program as it is. True when the program started. Tests replace the launcher.
using ProgramLauncher = std::function<bool(const QString& program, const QStringList& arguments)>;
bool LaunchProgram(const QString& program, const QStringList& arguments);

// Opens a file with the desktop's default application for its type ("xdg-open" with the
// path as its one argument).
bool OpenWithDefaultApplication(const QString& fileName);

// Puts a launcher in place for the lifetime of the object.
class ScopedProgramLauncher {
public:
    explicit ScopedProgramLauncher(ProgramLauncher launcher);
    ~ScopedProgramLauncher();
    ScopedProgramLauncher(const ScopedProgramLauncher&) = delete;
    ScopedProgramLauncher& operator=(const ScopedProgramLauncher&) = delete;

private:
    ProgramLauncher previous_;
};

} // namespace plant
