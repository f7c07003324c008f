#include "core/LibraryStartup.h"

#include <mutex>
#include <vector>

namespace plant {

namespace {

// The ordered start-up table. Later subsystems append their steps here.
std::vector<StartupStep> startupTable() {
    return {};
}

struct StartupState {
    std::mutex mutex;
    bool started = false;
    std::vector<StartupStep> ran;
};

StartupState& state() {
    static StartupState s;
    return s;
}

} // namespace

void runLibraryStartup() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.started)
        return;
    for (auto& step : startupTable()) {
        if (step.start)
            step.start();
        s.ran.push_back(std::move(step));
    }
    s.started = true;
}

void runLibraryShutdown() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (auto& step : s.ran)
        if (step.stop)
            step.stop();
    s.ran.clear();
    s.started = false;
}

bool libraryStarted() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.started;
}

QStringList startedSteps() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    QStringList names;
    for (const auto& step : s.ran)
        names << QString::fromLatin1(step.name);
    return names;
}

} // namespace plant
