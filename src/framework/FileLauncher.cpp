/*
 * Starts outside programs through one process-wide launcher slot: a launcher in the slot takes the
 * call, otherwise QProcess starts the program detached. ScopedProgramLauncher swaps the slot's
 * content and puts the former launcher back when destroyed, so nested scopes must end in reverse
 * order.
 */
#include "framework/FileLauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <utility>

namespace plant {

namespace {

ProgramLauncher& installed() {
    static ProgramLauncher launcher;
    return launcher;
}

} // namespace

bool LaunchProgram(const QString& program, const QStringList& arguments) {
    if (installed())
        return installed()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

bool OpenWithDefaultApplication(const QString& fileName) {
    // The absolute path keeps a relative name from depending on the started program's folder, and
    // a name that begins with a dash from being read as an option.
    return LaunchProgram(QStringLiteral("xdg-open"), {QFileInfo(fileName).absoluteFilePath()});
}

ScopedProgramLauncher::ScopedProgramLauncher(ProgramLauncher launcher)
    : previous_(std::exchange(installed(), std::move(launcher))) {}

ScopedProgramLauncher::~ScopedProgramLauncher() {
    installed() = std::move(previous_);
}

} // namespace plant
