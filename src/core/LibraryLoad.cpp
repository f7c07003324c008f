// The one place that runs code when the shared object is loaded or unloaded. Everything it
// does is listed, in order, in the start-up table of LibraryStartup.cpp.
#include "core/LibraryStartup.h"

namespace {

// An error of the start-up cannot leave a load-time constructor: the library stays unstarted
// and the host's first export call, which starts it again, receives the error.
[[gnu::constructor]] void libraryLoaded() {
    try {
        plant::runLibraryStartup();
    } catch (...) {
    }
}

[[gnu::destructor]] void libraryUnloaded() {
    plant::runLibraryShutdown();
}

} // namespace
