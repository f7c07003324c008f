/*
 * Builds the embedded plant database as one SQLite file from folders of SQL scripts, and opens
 * connections to it. A build runs the main scripts first, then one folder per schema, whose names
 * are mapped to tables of the single file, and last the optional demo data. Each schema is
 * recorded in main.PLANT_SCHEMA, which a later opening reads to register the same schemas with the
 * platform layer. Errors leave as EDatabaseError.
 */
#include "plant/PlantSchema.h"

#include "plant/PlantStandIns.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/OracleFunctions.h"
#include "platform/data/PlantLayout.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/StandIns.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace plant {

using platform::EDatabaseError;
using platform::SqliteHandleOf;

namespace {

const QString kMainFile = QStringLiteral("plant.db");

// Name order is execution order, compared by character: "10_a.sql" runs before "2_a.sql". A
// missing or empty folder gives an empty list, so nothing runs and no error is raised.
QStringList ScriptsOf(const QString& folder) {
    QStringList files;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << QDir(folder).filePath(name);
    return files;
}

QString ReadScript(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Cannot read the script %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

// Uses the SQLite handle directly because sqlite3_exec runs all statements of a text, whereas a
// QSqlQuery takes one at a time. It stops at the first failing statement; the earlier ones stay in
// effect unless a transaction surrounds them.
void RunRawScript(QSqlDatabase& connection, const QString& script, const QString& scriptName) {
    char* message = nullptr;
    const QByteArray text = script.toUtf8();
    if (sqlite3_exec(SqliteHandleOf(connection), text.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The text is copied before sqlite3_free releases SQLite's own buffer.
        const QString error = QString::fromUtf8(message ? message : "unknown error");
        sqlite3_free(message);
        throw EDatabaseError(QStringLiteral("%1: %2").arg(scriptName, error));
    }
}

void Exec(QSqlDatabase& connection, const QString& text) {
    QSqlQuery query(connection);
    if (!query.exec(text))
        throw EDatabaseError(query.lastError().databaseText());
}

// The objects of Schema the file holds now, by their names inside the schema.
QSet<QString> ObjectsOf(QSqlDatabase& connection, const QString& schema) {
    QSet<QString> names;
    QSqlQuery list(connection);
    list.prepare(QStringLiteral("SELECT substr(name, ?) FROM sqlite_master WHERE name LIKE ? ESCAPE '!'"));
    // substr counts from 1, so the schema's length and the two underscores are skipped: for
    // VORKA_PCP, 9 + 3 = 12 is the first character of the object's name.
    list.addBindValue(schema.size() + 3);
    // An underscore is a one-character wildcard in LIKE, so each is escaped. Unescaped, the
    // pattern for VORKA would also match VORKA_PCP__LOTE_ENTRADA, an object of another schema.
    list.addBindValue(QString(schema).replace(u'_', QStringLiteral("!_")) + QStringLiteral("!_!_%"));
    if (!list.exec())
        throw EDatabaseError(list.lastError().databaseText());
    while (list.next())
        names.insert(list.value(0).toString().toUpper());
    return names;
}

// The names a script of Schema qualifies ("CREATE TABLE VORKA_PCP.LOTE_ENTRADA"): the script's
// own bare mentions of them (a trigger's body, a view's select) are that schema's objects too.
QSet<QString> QualifiedIn(const QString& script, const QString& schema) {
    QSet<QString> names;
    // The captured word is the name after the dot; spaces around the dot and any letter case are
    // accepted. The word boundary keeps a longer name that merely ends in the schema's name from
    // matching.
    const QRegularExpression qualified(QStringLiteral("\\b%1\\s*\\.\\s*(\\w+)").arg(schema),
                                       QRegularExpression::CaseInsensitiveOption);
    for (auto match = qualified.globalMatch(script); match.hasNext();)
        names.insert(match.next().captured(1).toUpper());
    return names;
}

// A script of one schema: its qualified names and its bare names of the schema's objects are
// mapped to the one file's tables.
void RunSchemaScript(QSqlDatabase& connection, const QString& path, const QString& schema) {
    const QString script = ReadScript(path);
    // The file is queried again for each script, so objects created by the schema's earlier
    // scripts count, together with those this script is about to create.
    const QSet<QString> names = ObjectsOf(connection, schema) | QualifiedIn(script, schema);
    RunRawScript(connection, platform::MapPlantNames(script, schema, names), path);
}

} // namespace

QString DefaultScriptRoot() {
    return QStringLiteral(":/plant/db");
}

// The script belongs to no single schema, so the mapping gets no schema and no list of bare names,
// unlike in RunSchemaScript.
void RunSqliteScript(QSqlDatabase& connection, const QString& script, const QString& scriptName) {
    RunRawScript(connection, platform::MapPlantNames(script), scriptName);
}

void PreparePlantConnection(QSqlDatabase& connection) {
    // SQLite keeps this setting per connection, not in the file, so it is set again at each
    // opening; the WAL mode chosen by the build persists in the file.
    Exec(connection, QStringLiteral("PRAGMA synchronous = FULL"));
    // The database's own rules call package stand-ins that draw sequence numbers.
    platform::sqlite::RegisterOracleFunctions(SqliteHandleOf(connection));
    platform::RefuseFormerPlantLayout(connection);
    QSqlQuery list(connection);
    // The registration made during a build lasts only for that process; these rows restore it in a
    // later one.
    if (!list.exec(QStringLiteral("SELECT NAME FROM main.PLANT_SCHEMA")))
        throw EDatabaseError(list.lastError().databaseText());
    while (list.next())
        platform::RegisterPlantSchema(list.value(0).toString());
}

void BuildPlantDatabase(const QString& folder, const QString& scriptRoot, bool withDemoData) {
    const QDir schemaRoot(QDir(scriptRoot).filePath(QStringLiteral("schema")));
    // The address of the caller's string keeps the names of builds running at the same time apart.
    const QString connectionName = QStringLiteral("plant_build_%1").arg(reinterpret_cast<quintptr>(&folder));
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        connection.setDatabaseName(QDir(folder).filePath(kMainFile));
        if (!connection.open())
            throw EDatabaseError(connection.lastError().databaseText());
        try {
            Exec(connection, QStringLiteral("PRAGMA journal_mode = WAL"));
            Exec(connection, QStringLiteral("PRAGMA synchronous = FULL"));
            // These scripts run unmapped and before the schema folders, since the loop below
            // inserts into main.PLANT_SCHEMA.
            for (const QString& script : ScriptsOf(schemaRoot.filePath(QStringLiteral("main"))))
                RunRawScript(connection, ReadScript(script), script);
            const QStringList schemas = schemaRoot.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& schema : schemas) {
                if (schema == QLatin1String("main"))
                    continue;
                const QString name = schema.toUpper();
                platform::RegisterPlantSchema(name);
                QSqlQuery record(connection);
                record.prepare(QStringLiteral("INSERT INTO main.PLANT_SCHEMA (NAME) VALUES (?)"));
                record.addBindValue(name);
                if (!record.exec())
                    throw EDatabaseError(record.lastError().databaseText());
                // All scripts of one schema share a transaction: if one fails, closing the
                // connection rolls back what that schema's scripts had done.
                Exec(connection, QStringLiteral("BEGIN"));
                for (const QString& script : ScriptsOf(schemaRoot.filePath(schema)))
                    RunSchemaScript(connection, script, name);
                Exec(connection, QStringLiteral("COMMIT"));
            }
            if (withDemoData) {
                platform::sqlite::RegisterOracleFunctions(SqliteHandleOf(connection));
                RegisterPlantStandIns();
                platform::InstallStandIns(SqliteHandleOf(connection));
                for (const QString& script : ScriptsOf(QDir(scriptRoot).filePath(QStringLiteral("demo"))))
                    RunSqliteScript(connection, ReadScript(script), script);
            }
        } catch (...) {
            connection.close();
            // Qt requires that no QSqlDatabase copy is left when a connection is removed, so the
            // local handle is emptied first. On success the end of the enclosing block does the
            // same.
            connection = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName);
            throw;
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

// On success the connection stays registered under connectionName, and removing it is up to the
// caller. On failure it is removed here before the exception leaves.
QSqlDatabase OpenPlantDatabase(const QString& folder, const QString& connectionName) {
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    connection.setDatabaseName(QDir(folder).filePath(kMainFile));
    if (!connection.open()) {
        // The error text is read before the handle is replaced, as the empty handle no longer
        // carries it.
        const QString error = connection.lastError().databaseText();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw EDatabaseError(error);
    }
    try {
        PreparePlantConnection(connection);
    } catch (...) {
        connection.close();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw;
    }
    return connection;
}

} // namespace plant
