#include "support/PlantDatabase.h"

#include "plant/PlantSchema.h"
#include "plant/PlantStandIns.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/Sequences.h"
#include "platform/data/StandIns.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>

namespace testsupport {

namespace {

// The schema is built once per test program and copied for each test.
QString TemplateFolder() {
    static QTemporaryDir folder;
    // The comma expression runs the build as part of initialising a static, so it happens once
    // even with several threads. If it throws, the static stays uninitialised and the next call
    // tries again.
    static const bool built = (plant::BuildPlantDatabase(folder.path()), true);
    (void)built;
    return folder.path();
}

void CopyFolder(const QString& from, const QString& to) {
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        // SQLite's side files belong to the template's own connection. Data held only in a -wal
        // file would not reach the copy, so the build must leave everything in the main files.
        if (name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm")))
            continue;
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
    }
}

// Values bind by position to the question marks. A failed prepare and a failed exec both become
// EDatabaseError, and the query comes back before its first row.
QSqlQuery Run(QSqlDatabase& host, const QString& sql, const QVariantList& values) {
    QSqlQuery query(host);
    if (!query.prepare(platform::MapPlantNames(sql)))
        throw platform::EDatabaseError(query.lastError().databaseText());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw platform::EDatabaseError(query.lastError().databaseText());
    return query;
}

} // namespace

PlantDatabase::PlantDatabase() {
    static std::atomic<int> counter{0};
    static const QString templateFolder = TemplateFolder();
    CopyFolder(templateFolder, dir_.path());
    // Qt keeps connections by name for the whole process, so a repeated name would replace a
    // connection still in use.
    connectionName_ = QStringLiteral("plant_test_host_%1").arg(++counter);
    host_ = plant::OpenPlantDatabase(dir_.path(), connectionName_);
    // The database's own rules call package stand-ins (a new box row makes its entry lot), so
    // the host connection has them from its first statement.
    plant::RegisterPlantStandIns();
    platform::InstallStandIns(platform::SqliteHandleOf(host_));
}

PlantDatabase::~PlantDatabase() {
    // Undone in reverse: if a name went from A to B to C, the list holds A, then B, and only the
    // backward walk ends with A. An empty saved function means nothing was registered before.
    for (auto it = replacedStandIns_.rbegin(); it != replacedStandIns_.rend(); ++it) {
        if (it->second)
            platform::RegisterStandIn(it->first, it->second);
        else
            platform::UnregisterStandIn(it->first);
    }
    for (const QString& name : attachedNames_) {
        platform::Database* database = platform::Database::Find(name);
        // A component that is detached by now, or attached to another connection, is left alone.
        if (database && database->IsAttached() &&
            database->connection().connectionName() == connectionName_) {
            database->Detach();
            if (database->observer() == &log_)
                database->setObserver(nullptr);
        }
    }
    // A component the test borrowed keeps no parameter of this database (its file is gone).
    for (const auto& [name, params] : borrowedParams_)
        if (platform::Database* database = platform::Database::Find(name); database && !database->Connected())
            database->SetParams(params);
    owned_.clear();
    host_.close();
    // removeDatabase() expects no QSqlDatabase object still using the connection, so the member is
    // emptied first.
    host_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

platform::Database& PlantDatabase::database(const QString& name) {
    platform::Database* database = platform::Database::Find(name);
    if (!database) {
        owned_.push_back(std::make_unique<platform::Database>(name));
        database = owned_.back().get();
    } else if (std::none_of(borrowedParams_.begin(), borrowedParams_.end(),
                            [&](const auto& kept) { return kept.first == name; })) {
        // Saved on the first request only, and before attaching, so that what is put back is the
        // state from before this test.
        borrowedParams_.emplace_back(name, database->Params());
    }
    // A repeated request for the same name finds the component attached to this host and does not
    // attach it again.
    if (!database->IsAttached() || database->connection().connectionName() != connectionName_) {
        database->Attach(host_);
        attachedNames_ << name;
    }
    log_.observe(*database);
    return *database;
}

void PlantDatabase::standIn(const QString& qualifiedName, platform::StandInFunction function) {
    // The current function has to be read before the next line replaces it.
    replacedStandIns_.emplace_back(qualifiedName, platform::RegisteredStandIn(qualifiedName));
    platform::RegisterStandIn(qualifiedName, std::move(function));
}

platform::StandInSession& PlantDatabase::session() {
    return platform::SessionOf(platform::SqliteHandleOf(host_));
}

void PlantDatabase::exec(const QString& sqliteSql, const QVariantList& values) {
    Run(host_, sqliteSql, values);
}

QVariant PlantDatabase::value(const QString& sqliteSql, const QVariantList& values) {
    QSqlQuery query = Run(host_, sqliteSql, values);
    // A query without rows gives an invalid QVariant; otherwise only the first column of the first
    // row counts.
    return query.next() ? query.value(0) : QVariant();
}

qint64 PlantDatabase::sequence(const QString& name) {
    // A sequence without a row in the table gives an invalid value, which converts to a floor of
    // 0.
    const qint64 floor =
        value(QStringLiteral("SELECT LAST_VALUE FROM main.PLANT_SEQUENCE WHERE NAME = ?"), {name})
            .toLongLong();
    return platform::LastDrawnSequence(platform::SqliteHandleOf(host_), name, floor);
}

} // namespace testsupport
