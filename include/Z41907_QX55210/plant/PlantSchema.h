#pragma once

#include "Z41907_QX55210/platform/base/Export.h"

#include <QSqlDatabase>
#include <QString>

namespace plant {

// The plant database on SQLite: a folder holding the main file "plant.db" (DUAL, the
// sequences, the list of schemas) and one file per Oracle schema ("VORKA.db", ...), which
// every connection attaches under the schema's name.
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

// Opens the plant database of Folder under ConnectionName (QSQLITE) with its schemas attached.
Z41907_QX55210_EXPORT QSqlDatabase OpenPlantDatabase(const QString& folder, const QString& connectionName);

// Runs a script of several SQLite statements on an open QSQLITE connection.
Z41907_QX55210_EXPORT void RunSqliteScript(QSqlDatabase& connection, const QString& script,
                                           const QString& scriptName);

} // namespace plant
