// The one place that runs code when the shared object is loaded or unloaded. Everything it
// does is listed, in order, in the start-up tables of LibraryStartup.cpp.
#include "library/LibraryStartup.h"

namespace {

// An error of the start-up cannot leave a load-time constructor: the library stays unstarted
// and the host's first export call, which starts it again, receives the error. The start-up
// also registers the unload as an exit handler of the library (see runLibraryUnload), so that
// it runs before what the start-up made is destroyed at the exit of a host that never unloads
// the library.
[[gnu::constructor]] void libraryLoaded() {
    try {
        plant::runLibraryStartup();
    } catch (...) {
    }
}

// A host that unloads the library: the unload runs here, before the library's static objects
// are destroyed. Only the first of the ways to unload does work.
[[gnu::destructor]] void libraryUnloaded() {
    plant::runLibraryUnload();
}

} // namespace
