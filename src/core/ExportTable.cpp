/*
 * Serves the library's export rows from one constant array. Both lookups scan it linearly and
 * return a pointer into it, valid while the library stays loaded, or nullptr when no row matches.
 */
#include "core/ExportTable.h"

#include "core/Z41907_QX55210.h"

#include <algorithm>
#include <cstring>

namespace plant {

namespace {

// Erases the signature so that functions of different types fit one field; the address must be
// cast back to the function's real type before it is called.
template <class Function>
void (*entryPoint(Function* function))() {
    return reinterpret_cast<void (*)()>(function);
}

// The export table. Names and ordinals are fixed by the host's import tables.
const ExportEntry kExports[] = {
    {"DBSync", 43, entryPoint(&DBSync)},
    {"LibExit", 44, entryPoint(&LibExit)},
};

} // namespace

std::span<const ExportEntry> ExportTable() {
    return kExports;
}

const ExportEntry* ExportByName(const char* name) {
    const auto it = std::find_if(std::begin(kExports), std::end(kExports),
                                 [name](const ExportEntry& e) { return std::strcmp(e.name, name) == 0; });
    return it == std::end(kExports) ? nullptr : &*it;
}

const ExportEntry* ExportByOrdinal(int ordinal) {
    const auto it = std::find_if(std::begin(kExports), std::end(kExports),
                                 [ordinal](const ExportEntry& e) { return e.ordinal == ordinal; });
    return it == std::end(kExports) ? nullptr : &*it;
}

} // namespace plant
