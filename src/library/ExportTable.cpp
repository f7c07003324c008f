#include "library/ExportTable.h"

#include "library/RecepcaoExport.h"
#include "Z41907_QX55210.h"
#include "library/PrintExports.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plant {

namespace {

// The session exports. Names and ordinals are fixed by the host's import tables.
const ExportEntry kSessionExports[] = {
    {"DBSync", 43, ExportAddress(&DBSync)},
    {"LibExit", 44, ExportAddress(&LibExit)},
};

// The whole table: the session exports, then each area's rows (one line per area).
std::vector<ExportEntry> buildExportTable() {
    std::vector<ExportEntry> rows(std::begin(kSessionExports), std::end(kSessionExports));
    for (std::span<const ExportEntry> area : {ReceivingExports(), PrintExports()})
        rows.insert(rows.end(), area.begin(), area.end());
    return rows;
}

} // namespace

std::span<const ExportEntry> ExportTable() {
    static const std::vector<ExportEntry> table = buildExportTable();
    return table;
}

const ExportEntry* ExportByName(const char* name) {
    const auto table = ExportTable();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [name](const ExportEntry& e) { return std::strcmp(e.name, name) == 0; });
    return it == table.end() ? nullptr : &*it;
}

const ExportEntry* ExportByOrdinal(int ordinal) {
    const auto table = ExportTable();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [ordinal](const ExportEntry& e) { return e.ordinal == ordinal; });
    return it == table.end() ? nullptr : &*it;
}

} // namespace plant
