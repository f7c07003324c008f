// The embedded plant database (QSQLITE): the Oracle texts of the system through the adapter.
#include "platform/data/Database.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/OracleFunctions.h"
#include "platform/data/OracleToSqlite.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/StandIns.h"
#include "platform/data/TranslationCache.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QThread>
#include <sqlite3.h>

namespace platform {

std::unique_ptr<SqlDialect> MakeOracleDialect();

namespace {

class SqliteDialect final : public SqlDialect {
public:
    std::shared_ptr<const Translation> translate(const QString& text) override { return cache().get(text); }

    QVariant bindValue(const Param& param) const override {
        if (param.IsNull())
            return QVariant(QMetaType(QMetaType::QString));
        if (IsDateTimeType(param.DataType()))
            return QVariant(param.AsDateTime());
        if (param.Value().metaType().id() == QMetaType::QString && param.Value().toString().isEmpty())
            return QVariant(QMetaType(QMetaType::QString)); // Oracle: '' is null
        return param.Value();
    }

    std::vector<ColumnInfo> describe(const QSqlQuery& query) const override {
        const QSqlRecord record = query.record();
        const QVariant handle = query.result() ? query.result()->handle() : QVariant();
        sqlite3_stmt* statement = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0
                                      ? *static_cast<sqlite3_stmt* const*>(handle.data())
                                      : nullptr;
        std::vector<ColumnInfo> columns;
        for (int i = 0; i < record.count(); ++i) {
            ColumnInfo column{record.fieldName(i), FieldType::ftUnknown, 0};
            if (statement)
                if (const char* declared = sqlite3_column_decltype(statement, i))
                    DeclaredType(QString::fromUtf8(declared), column);
            columns.push_back(column);
        }
        return columns;
    }

    void beforeStatement(QSqlDatabase& connection) override {
        if (installedVersion_ != StandInsVersion()) {
            installedVersion_ = StandInsVersion();
            InstallStandIns(HandleOf(connection));
        }
    }

    void prepareConnection(QSqlDatabase& connection, const Database& database) override {
        sqlite3* handle = HandleOf(connection);
        StandInSession& session = SessionOf(handle);
        if (session.user().isEmpty())
            session.setValue(QStringLiteral("USER"),
                             database.ParamValue(QStringLiteral("USER NAME")).toUpper());
        sqlite::RegisterOracleFunctions(handle);
        installedVersion_ = StandInsVersion();
        InstallStandIns(handle);
        Exec(connection, QStringLiteral("PRAGMA case_sensitive_like = ON"));
        PreparePlantFile(connection);
    }

    void beginTransaction(QSqlDatabase& connection) override { beginWrites(connection); }
    void commitTransaction(QSqlDatabase& connection) override {
        if (!sqlite3_get_autocommit(HandleOf(connection)))
            Exec(connection, QStringLiteral("COMMIT"));
    }
    void rollbackTransaction(QSqlDatabase& connection) override {
        if (!sqlite3_get_autocommit(HandleOf(connection)))
            Exec(connection, QStringLiteral("ROLLBACK"));
    }
    // One connection writes the file at a time, and SQLite does not wait when a transaction that
    // has read must take the write lock: it fails at once. A worker thread's transaction (a label
    // job) therefore takes the lock when it begins, waiting for the UI thread's transaction; the
    // UI thread's takes it at its first write, so that statements that write nothing never wait
    // on another session of the same thread.
    void beginWrites(QSqlDatabase& connection) override {
        if (!sqlite3_get_autocommit(HandleOf(connection)))
            return;
        const bool worker = QCoreApplication::instance() &&
                            QThread::currentThread() != QCoreApplication::instance()->thread();
        Exec(connection, worker ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    }
    bool writesPending(QSqlDatabase& connection) override {
        return !sqlite3_get_autocommit(HandleOf(connection));
    }

    static sqlite3* HandleOf(const QSqlDatabase& connection) {
        const QVariant handle = connection.driver()->handle();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            throw EDatabaseError(QStringLiteral("The connection is not a SQLite connection"));
        return *static_cast<sqlite3* const*>(handle.data());
    }

private:
    int installedVersion_ = -1;

    // Column types as the plant schema declares them (Oracle's names).
    static void DeclaredType(const QString& declared, ColumnInfo& column) {
        const QString upper = declared.toUpper();
        const qsizetype open = upper.indexOf(u'(');
        const QString base = (open < 0 ? upper : upper.left(open)).trimmed();
        const int size =
            open < 0 ? 0 : upper.mid(open + 1).section(u')', 0, 0).section(u',', 0, 0).trimmed().toInt();
        if (base == QLatin1String("DATE") || base.startsWith(QLatin1String("TIMESTAMP")))
            column.type = FieldType::ftDateTime;
        else if (base == QLatin1String("INTEGER") || base == QLatin1String("INT"))
            column.type = FieldType::ftInteger;
        else if (base == QLatin1String("NUMBER") || base == QLatin1String("NUMERIC") ||
                 base == QLatin1String("REAL") || base == QLatin1String("FLOAT") ||
                 base == QLatin1String("DOUBLE"))
            column.type = FieldType::ftFloat;
        else if (base == QLatin1String("BLOB") || base == QLatin1String("LONG RAW") ||
                 base == QLatin1String("RAW"))
            column.type = FieldType::ftBlob;
        else if (base == QLatin1String("CLOB") || base == QLatin1String("LONG"))
            column.type = FieldType::ftMemo;
        else {
            column.type = FieldType::ftString;
            column.size = size;
        }
    }

    static TranslationCache& cache() {
        static TranslationCache instance(sql::TranslateOracleToSqlite);
        return instance;
    }

    static void Exec(QSqlDatabase& connection, const QString& text) {
        QSqlQuery query(connection);
        if (!query.exec(text))
            throw EDatabaseError(query.lastError().databaseText());
    }

    // The plant database keeps every schema in its one file (listed in its table PLANT_SCHEMA);
    // a commit is durable when it returns, a power loss included.
    static void PreparePlantFile(QSqlDatabase& connection) {
        QSqlQuery list(connection);
        if (!list.exec(QStringLiteral("SELECT NAME FROM main.PLANT_SCHEMA")))
            return; // not a plant database
        while (list.next())
            RegisterPlantSchema(list.value(0).toString());
        list.finish();
        // Inside a transaction the host already has open, the level stays as the host set it
        // (OpenPlantDatabase sets it FULL); SQLite changes it only between transactions.
        if (sqlite3_get_autocommit(HandleOf(connection)))
            Exec(connection, QStringLiteral("PRAGMA synchronous = FULL"));
    }
};

} // namespace

std::unique_ptr<SqlDialect> MakeDialect(const QString& driverName) {
    if (driverName == QLatin1String("QSQLITE"))
        return std::make_unique<SqliteDialect>();
    return MakeOracleDialect();
}

sqlite3* SqliteHandleOf(const QSqlDatabase& connection) {
    return SqliteDialect::HandleOf(connection);
}

} // namespace platform
