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

// Every export of the library. ExportTable.cpp holds the session exports and lists the areas
// (such as the print exports) whose rows follow them; each export is one row of its area.
std::span<const ExportEntry> ExportTable();
// The address of an export as the table stores it.
template <class Function>
void (*ExportAddress(Function* function))() {
    return reinterpret_cast<void (*)()>(function);
}
const ExportEntry* ExportByName(const char* name);
const ExportEntry* ExportByOrdinal(int ordinal);

} // namespace plant
