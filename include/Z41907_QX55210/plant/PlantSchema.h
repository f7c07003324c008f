#pragma once

#include "Z41907_QX55210/platform/base/Export.h"

#include <QSqlDatabase>
#include <QString>

namespace plant {

// The plant database on SQLite: one file "plant.db" in a folder, in WAL mode, holding DUAL,
// the sequences, the list of schemas and every schema's tables under their mapped names
// ("VORKA_PCP.LOTE_ENTRADA" is the table VORKA_PCP__LOTE_ENTRADA, see
// Z41907_QX55210/platform/data/SchemaNames.h), so that one transaction is one atomic commit.
//
// The scripts live in ScriptRoot: by default the copy of the source tree's "db" folder compiled
// into the library as resources (":/plant/db"), so that an installed library needs no other
// file. Any folder of the same shape can stand in:
//   schema/main/*.sql         the main file, first
//   schema/<SCHEMA>/*.sql     the tables of one schema, in file-name order
//   demo/*.sql                demo data, in file-name order (optional)
// Adding a table is adding a script file.
Z41907_QX55210_EXPORT QString DefaultScriptRoot();

// Creates the plant database in Folder (which must exist and hold no plant database yet).
// Raises EDatabaseError naming the script that failed.
Z41907_QX55210_EXPORT void BuildPlantDatabase(const QString& folder,
                                              const QString& scriptRoot = DefaultScriptRoot(),
                                              bool withDemoData = false);

// Opens the plant database of Folder under ConnectionName (QSQLITE): its schemas known to the
// name mapping, commits synchronous (a committed transaction survives a power loss).
Z41907_QX55210_EXPORT QSqlDatabase OpenPlantDatabase(const QString& folder, const QString& connectionName);

// Sets up a connection to a plant database opened elsewhere as OpenPlantDatabase does.
Z41907_QX55210_EXPORT void PreparePlantConnection(QSqlDatabase& connection);

// Runs a script of several SQLite statements on an open QSQLITE connection, plant names
// "SCHEMA.TABLE" mapped to the file's tables.
Z41907_QX55210_EXPORT void RunSqliteScript(QSqlDatabase& connection, const QString& script,
                                           const QString& scriptName);

} // namespace plant
