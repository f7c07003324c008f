#pragma once

#include "Z41907_QX55210/platform/base/Export.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace platform {

// The embedded plant database keeps every Oracle schema in one SQLite file, so that one
// transaction is one atomic commit. A schema's table is a table of that file whose name joins
// the schema and the table: "VORKA_PCP.LOTE_ENTRADA" is stored as "VORKA_PCP__LOTE_ENTRADA".
// The same holds for views, indexes and triggers.

// Records Schema (upper case) as a plant schema. Names are only ever added: every statement
// translated afterwards maps it. Thread-safe.
void RegisterPlantSchema(const QString& schema);
// Whether Name (any case) is a registered plant schema.
bool IsPlantSchema(const QString& name);
// Counts the schemas registered so far: a translation made under another count may name a
// schema's table the old way and is made again.
quint64 PlantSchemaGeneration();

// "VORKA_PCP", "LOTE_ENTRADA" -> "VORKA_PCP__LOTE_ENTRADA" (upper-case schema, table as given).
QString PlantObjectName(const QString& schema, const QString& object);

// How a schema-qualified name in a statement continues: whether the statement needs the table's
// own name as its alias ("FROM VORKA_PCP.LOTE_ENTRADA WHERE LOTE_ENTRADA.X = 1" reads the table
// by its own name, as Oracle allows). Previous and Next are the significant tokens around the
// name, upper-cased (empty at the ends of the statement); NextIsWord tells a word from a symbol.
bool NeedsOwnNameAlias(const QString& previous, const QString& next, bool nextIsWord);

// A SQLite text (not Oracle's: the database's own scripts, the package stand-ins, set-up and
// checks) with its plant names mapped: "SCHEMA.NAME" of a registered schema becomes
// "SCHEMA__NAME" (with the table's own name as alias where NeedsOwnNameAlias says so) and
// "SCHEMA.TABLE.COLUMN" becomes "TABLE.COLUMN" or "SCHEMA__TABLE.COLUMN" accordingly.
// With DefaultSchema, the unqualified names listed in DefaultNames (upper case) are that
// schema's objects (a script of one schema, whose triggers and views name its tables bare).
// Results are cached by text when there is no default schema.
Z41907_QX55210_EXPORT QString MapPlantNames(const QString& sqliteText, const QString& defaultSchema = {},
                                            const QSet<QString>& defaultNames = {});

} // namespace platform
