#include "core/LibraryReferences.h"

namespace plant {

namespace {

// A plain pointer of constant initialisation: it is valid from load to unload whatever the
// order in which a process ends.
constinit LibraryReferenceResolver resolver = nullptr;

} // namespace

void SetLibraryReferenceResolver(LibraryReferenceResolver newResolver) {
    resolver = newResolver;
}

QObject* ReferencedObject(LibraryReference reference) {
    return resolver ? resolver(reference, true) : nullptr;
}

QObject* PeekReferencedObject(LibraryReference reference) {
    return resolver ? resolver(reference, false) : nullptr;
}

} // namespace plant
