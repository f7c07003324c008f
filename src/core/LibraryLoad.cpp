// The one place that runs code when the shared object is loaded or unloaded. Everything it
// does is listed, in order, in the start-up table of LibraryStartup.cpp.
#include "core/LibraryStartup.h"

namespace {

[[gnu::constructor]] void libraryLoaded() {
    plant::runLibraryStartup();
}

[[gnu::destructor]] void libraryUnloaded() {
    plant::runLibraryShutdown();
}

} // namespace
