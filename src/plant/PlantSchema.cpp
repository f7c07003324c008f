#include "plant/PlantSchema.h"

#include "plant/PlantStandIns.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/StandIns.h"

#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace plant {

using platform::EDatabaseError;
using platform::SqliteHandleOf;

namespace {

const QString kMainFile = QStringLiteral("plant.db");

QStringList ScriptsOf(const QString& folder) {
    QStringList files;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << QDir(folder).filePath(name);
    return files;
}

void RunScriptFile(QSqlDatabase& connection, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Cannot read the script %1").arg(path));
    RunSqliteScript(connection, QString::fromUtf8(file.readAll()), path);
}

void Exec(QSqlDatabase& connection, const QString& text) {
    QSqlQuery query(connection);
    if (!query.exec(text))
        throw EDatabaseError(query.lastError().databaseText());
}

} // namespace

QString DefaultScriptRoot() {
    return QStringLiteral(":/plant/db");
}

void RunSqliteScript(QSqlDatabase& connection, const QString& script, const QString& scriptName) {
    char* message = nullptr;
    const QByteArray text = script.toUtf8();
    if (sqlite3_exec(SqliteHandleOf(connection), text.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString error = QString::fromUtf8(message ? message : "unknown error");
        sqlite3_free(message);
        throw EDatabaseError(QStringLiteral("%1: %2").arg(scriptName, error));
    }
}

void BuildPlantDatabase(const QString& folder, const QString& scriptRoot, bool withDemoData) {
    const QDir schemaRoot(QDir(scriptRoot).filePath(QStringLiteral("schema")));
    const QString connectionName = QStringLiteral("plant_build_%1").arg(reinterpret_cast<quintptr>(&folder));
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        connection.setDatabaseName(QDir(folder).filePath(kMainFile));
        if (!connection.open())
            throw EDatabaseError(connection.lastError().databaseText());
        try {
            Exec(connection, QStringLiteral("PRAGMA journal_mode = WAL"));
            for (const QString& script : ScriptsOf(schemaRoot.filePath(QStringLiteral("main"))))
                RunScriptFile(connection, script);
            const QStringList schemas = schemaRoot.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& schema : schemas) {
                if (schema == QLatin1String("main"))
                    continue;
                const QString name = schema.toUpper();
                const QString file = name + QStringLiteral(".db");
                QSqlQuery attach(connection);
                attach.prepare(QStringLiteral("ATTACH DATABASE ? AS \"%1\"").arg(name));
                attach.addBindValue(QDir(folder).filePath(file));
                if (!attach.exec())
                    throw EDatabaseError(attach.lastError().databaseText());
                Exec(connection, QStringLiteral("PRAGMA \"%1\".journal_mode = WAL").arg(name));
                QSqlQuery record(connection);
                record.prepare(
                    QStringLiteral("INSERT INTO main.PLANT_SCHEMA (NAME, FILE_NAME) VALUES (?, ?)"));
                record.addBindValue(name);
                record.addBindValue(file);
                if (!record.exec())
                    throw EDatabaseError(record.lastError().databaseText());
                Exec(connection, QStringLiteral("BEGIN"));
                for (const QString& script : ScriptsOf(schemaRoot.filePath(schema)))
                    RunScriptFile(connection, script);
                Exec(connection, QStringLiteral("COMMIT"));
            }
            if (withDemoData) {
                RegisterPlantStandIns();
                platform::InstallStandIns(SqliteHandleOf(connection));
                for (const QString& script : ScriptsOf(QDir(scriptRoot).filePath(QStringLiteral("demo"))))
                    RunScriptFile(connection, script);
            }
        } catch (...) {
            connection.close();
            connection = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName);
            throw;
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QSqlDatabase OpenPlantDatabase(const QString& folder, const QString& connectionName) {
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    connection.setDatabaseName(QDir(folder).filePath(kMainFile));
    if (!connection.open()) {
        const QString error = connection.lastError().databaseText();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw EDatabaseError(error);
    }
    QSqlQuery list(connection);
    list.exec(QStringLiteral("SELECT NAME, FILE_NAME FROM main.PLANT_SCHEMA"));
    QList<std::pair<QString, QString>> schemas;
    while (list.next())
        schemas.append({list.value(0).toString(), list.value(1).toString()});
    list.finish();
    for (const auto& [name, file] : schemas) {
        QSqlQuery attach(connection);
        attach.prepare(QStringLiteral("ATTACH DATABASE ? AS \"%1\"").arg(name));
        attach.addBindValue(QDir(folder).filePath(file));
        if (!attach.exec())
            throw EDatabaseError(attach.lastError().databaseText());
    }
    return connection;
}

} // namespace plant
