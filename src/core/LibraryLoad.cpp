// The one place that runs code when the shared object is loaded or unloaded. Everything it
// does is listed, in order, in the start-up table of LibraryStartup.cpp.
#include "core/LibraryStartup.h"

#include <cstdlib>

namespace {

void libraryUnloaded() {
    plant::runLibraryShutdown();
}

// An error of the start-up cannot leave a load-time constructor: the library stays unstarted
// and the host's first export call, which starts it again, receives the error.
// The shut-down is registered after the start-up ran, so that it runs before what the start-up
// made is destroyed: when the host unloads the library, and also at the exit of a host that
// loaded it at run time and never unloaded it (there a load-time destructor would run after
// the objects made since the load were already destroyed).
[[gnu::constructor]] void libraryLoaded() {
    try {
        plant::runLibraryStartup();
    } catch (...) {
    }
    std::atexit(&libraryUnloaded);
}

} // namespace
