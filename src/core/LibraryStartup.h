#pragma once

#include <QStringList>
#include <functional>

namespace plant {

// The library's load-time work, run once in a fixed order when the library is loaded and
// undone by `LibExit`, step by step in the same order (objects created at load are freed in
// creation order). Each subsystem adds its step to the table in
// LibraryStartup.cpp; nothing else runs at load time.
struct StartupStep {
    const char* name;
    std::function<void()> start;
    std::function<void()> stop;
};

// Runs the start-up table once. Safe to call again: later calls do nothing. When a step fails,
// the steps that ran are undone and the error propagates; the next call starts again.
void runLibraryStartup();
// Undoes the start-up steps that ran, in the order they ran. Safe to call when nothing ran.
void runLibraryShutdown();
// True between runLibraryStartup and runLibraryShutdown.
bool libraryStarted();
// The names of the steps that ran, in order (for the hosts' reports and the tests).
QStringList startedSteps();

} // namespace plant
