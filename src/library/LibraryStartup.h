#pragma once

#include <QStringList>
#include <functional>

namespace plant {

// The library's load-time work, in two ordered tables (LibraryStartup.cpp); nothing else runs
// at load time.
//  - The units' start-ups (SOAP bindings, bank classes, column maps, plant stand-ins) run once
//    per load and are undone only when the library is unloaded, step by step in their order.
//  - The library's own block (the six library-wide objects, the short date format) runs after
//    them; LibExit undoes it (the objects are freed in creation order) and the next export call
//    runs it again.
struct StartupStep {
    const char* name;
    std::function<void()> start;
    std::function<void()> stop;
};

// Runs the units' start-ups when they have not run, then the library's own block when it is
// not started. Safe to call again: later calls do nothing. When a step fails, the steps this
// call ran are undone and the error propagates; the next call starts again.
void runLibraryStartup();
// LibExit: undoes the library's own block. The units' start-ups stay. Safe to call when
// nothing ran.
void runLibraryShutdown();
// The unload: undoes the library's own block, then the units' start-ups in their order. Runs
// once per load, before any static object of the library is destroyed, whether the host calls
// LibExit, unloads the library or just ends the process.
void runLibraryUnload();
// Registers the unload once more as the library's latest exit handler after the library-wide
// objects were first created (their creation makes static objects that their freeing uses).
// Later calls do nothing.
void keepUnloadBeforeStaticDestructors();
// True between runLibraryStartup and runLibraryShutdown.
bool libraryStarted();
// The names of the steps that ran and are not undone, units first, in order (for the hosts'
// reports and the tests).
QStringList startedSteps();

} // namespace plant
