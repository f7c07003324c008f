#pragma once

#include "platform/data/Database.h"
#include "platform/data/StandIns.h"
#include "support/StatementLog.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <memory>

namespace testsupport {

// A fresh plant database for one test: a copy of the plant schema (db/schema, no demo data)
// in a temporary folder, and the host's connection open on it with every schema attached.
class PlantDatabase {
public:
    PlantDatabase();
    ~PlantDatabase();
    PlantDatabase(const PlantDatabase&) = delete;
    PlantDatabase& operator=(const PlantDatabase&) = delete;

    QString folder() const { return dir_.path(); }
    // The host's connection (QSQLITE). Copies share the session and its transaction.
    QSqlDatabase& host() { return host_; }
    // The database component of that name attached to the host's connection, with the log
    // observing it; created on first use, owned here. Uses an existing component of that
    // name (the library's) when there is one, and detaches it again when the test ends, with
    // the parameters it had before the test.
    platform::Database& database(const QString& name = QStringLiteral("Data_Base"));
    StatementLog& log() { return log_; }
    // The state of the host's session for the package stand-ins: company ("EMPRESA"), user
    // ("USER"), rights ("NO_INSERT", ...).
    platform::StandInSession& session();

    // Registers a package stand-in for this test only: the earlier registration of the name
    // (the plant's own, or none) is back when the test ends.
    void standIn(const QString& qualifiedName, platform::StandInFunction function);

    // SQLite SQL straight on the host's connection, bypassing the layer and the log (set-up
    // and checks). Raises EDatabaseError on failure.
    void exec(const QString& sqliteSql, const QVariantList& values = {});
    // The last number of the sequence (its PLANT_SEQUENCE name) this process drew on this
    // database, or its LAST_VALUE when it drew none above it.
    qint64 sequence(const QString& name);
    QVariant value(const QString& sqliteSql, const QVariantList& values = {});

private:
    QTemporaryDir dir_;
    QString connectionName_;
    QSqlDatabase host_;
    StatementLog log_;
    std::vector<std::unique_ptr<platform::Database>> owned_;
    QStringList attachedNames_; // components attached here, detached again at the end
    std::vector<std::pair<QString, QStringList>> borrowedParams_; // existing components' parameters
    std::vector<std::pair<QString, platform::StandInFunction>> replacedStandIns_;
};

} // namespace testsupport
