#pragma once

#include <span>

namespace plant {

// One exported function: its exact (case-sensitive) name, the ordinal the host's tables use,
// and its address.
struct ExportEntry {
    const char* name;
    int ordinal;
    void (*address)();
};

// Every export of the library, in ordinal order of declaration. The rows live in
// ExportTable.cpp; each export is one row there.
std::span<const ExportEntry> ExportTable();
const ExportEntry* ExportByName(const char* name);
const ExportEntry* ExportByOrdinal(int ordinal);

} // namespace plant
