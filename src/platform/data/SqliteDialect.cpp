// The embedded plant database (QSQLITE): the Oracle texts of the system through the adapter.
#include "platform/data/Database.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/OracleFunctions.h"
#include "platform/data/OracleToSqlite.h"
#include "platform/data/PlantLayout.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/SqliteSessions.h"
#include "platform/data/StandIns.h"
#include "platform/data/TranslationCache.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QThread>
#include <sqlite3.h>
#include <utility>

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
        handle_ = handle;
        sqlite::RegisterSession(handle, connection.driver(), LockWaitMs(connection));
    }

    // One connection writes the file at a time, and SQLite does not wait when a transaction that
    // has read must take the write lock: it fails at once, or finds its reads outdated once the
    // other writer committed. A transaction therefore takes the lock when it begins, waiting for
    // another thread's short transaction (a label job's, the form's), unless a session of this
    // very thread holds the lock: that one cannot end while the thread waits, so the transaction
    // begins without the lock and a write of it is refused at once.
    void beginTransaction(QSqlDatabase& connection) override {
        implicit_ = false;
        if (sqlite3_get_autocommit(HandleOf(connection)))
            Begin(connection);
    }
    void commitTransaction(QSqlDatabase& connection) override {
        implicit_ = false;
        if (!sqlite3_get_autocommit(HandleOf(connection)))
            OwnEnd(connection, QStringLiteral("COMMIT"));
    }
    void rollbackTransaction(QSqlDatabase& connection) override {
        implicit_ = false;
        if (!sqlite3_get_autocommit(HandleOf(connection)))
            OwnEnd(connection, QStringLiteral("ROLLBACK"));
    }
    // The session transaction of a statement that may write takes the lock when it begins, as
    // above, on every thread: the statement may be a package call that reads before it writes,
    // and a transaction that has read cannot wait for the lock. A statement that wrote nothing
    // (a session's set-up call, a failed write) ends that transaction again: the session's
    // transaction begins with its first write, as on Oracle, and no transaction without writes
    // keeps the lock or an old read of the file (which would make its later write fail at once).
    void beginWrites(QSqlDatabase& connection) override {
        sqlite3* handle = HandleOf(connection);
        if (!sqlite3_get_autocommit(handle))
            return;
        Begin(connection);
        implicit_ = true;
        changesAtBegin_ = sqlite3_total_changes64(handle);
    }
    // A statement wrote when it changed rows, or ran and may change the file without counting
    // rows (a table created); a failed statement's own changes are undone.
    void afterWrites(QSqlDatabase& connection, const QSqlQuery& statement, bool succeeded) override {
        if (!std::exchange(implicit_, false))
            return;
        sqlite3* handle = HandleOf(connection);
        if (sqlite3_get_autocommit(handle))
            return;
        sqlite3_stmt* prepared = StatementOf(statement);
        const bool wrote = sqlite3_total_changes64(handle) != changesAtBegin_ ||
                           (succeeded && prepared && !sqlite3_stmt_readonly(prepared));
        if (!wrote)
            OwnEnd(connection, QStringLiteral("COMMIT"));
    }
    bool writesPending(QSqlDatabase& connection) override {
        return !sqlite3_get_autocommit(HandleOf(connection));
    }
    // The hooks note the end; the layer runs what waits for it at its next use of the
    // connection or when Ended has it posted.
    void watchTransactionEnds(QSqlDatabase& connection, std::function<void()> ended) override {
        ends_ = std::make_unique<sqlite::TransactionEnds>(HandleOf(connection), std::move(ended));
    }
    std::optional<bool> takeTransactionEnd(QSqlDatabase& connection) override {
        (void)connection;
        return ends_ ? ends_->take() : std::nullopt;
    }
    void releaseConnection(QSqlDatabase& connection) override {
        if (ends_)
            std::exchange(ends_, nullptr)->release(connection.isOpen());
        if (handle_)
            sqlite::ReleaseSession(std::exchange(handle_, nullptr), connection.driver(), connection.isOpen());
    }
    void threadChanged(QSqlDatabase& connection, bool entered) override {
        (void)connection;
        if (handle_)
            sqlite::MoveSession(handle_, entered ? QThread::currentThread() : nullptr);
    }
    QString failureText(QSqlDatabase& connection, const QSqlError& error) override {
        return FailureTextOf(connection, error);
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

    sqlite3* handle_ = nullptr; // the connection's, registered as a session until released
    std::unique_ptr<sqlite::TransactionEnds> ends_;
    bool implicit_ = false; // beginWrites opened the transaction for the statement now running
    sqlite3_int64 changesAtBegin_ = 0;

    // A connection's lock wait: its QSQLITE_BUSY_TIMEOUT option, QSQLITE's 5 s without one.
    static int LockWaitMs(const QSqlDatabase& connection) {
        constexpr int kDriverWaitMs = 5000;
        for (const QString& option : connection.connectOptions().split(u';', Qt::SkipEmptyParts)) {
            if (option.section(u'=', 0, 0).trimmed() != QLatin1String("QSQLITE_BUSY_TIMEOUT"))
                continue;
            bool ok = false;
            const int ms = option.section(u'=', 1).trimmed().toInt(&ok);
            if (ok)
                return ms;
        }
        return kDriverWaitMs;
    }

    static void Begin(QSqlDatabase& connection) {
        Exec(connection, sqlite::ThreadHoldsWriteLock(HandleOf(connection))
                             ? QStringLiteral("BEGIN")
                             : QStringLiteral("BEGIN IMMEDIATE"));
    }

    // A commit or rollback of the layer's own, which reports it itself.
    void OwnEnd(QSqlDatabase& connection, const QString& text) {
        if (ends_)
            ends_->setMuted(true);
        try {
            Exec(connection, text);
        } catch (...) {
            if (ends_)
                ends_->setMuted(false);
            throw;
        }
        if (ends_)
            ends_->setMuted(false);
    }

    static sqlite3_stmt* StatementOf(const QSqlQuery& query) {
        const QVariant handle = query.result() ? query.result()->handle() : QVariant();
        return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0
                   ? *static_cast<sqlite3_stmt* const*>(handle.data())
                   : nullptr;
    }

    static QString FailureTextOf(QSqlDatabase& connection, const QSqlError& error) {
        const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        return sqlite::FailureText(HandleOf(connection), text, error.nativeErrorCode().toInt());
    }

    static TranslationCache& cache() {
        static TranslationCache instance(sql::TranslateOracleToSqlite);
        return instance;
    }

    static void Exec(QSqlDatabase& connection, const QString& text) {
        QSqlQuery query(connection);
        if (!query.exec(text))
            throw EDatabaseError(FailureTextOf(connection, query.lastError()));
    }

    // The plant database keeps every schema in its one file (listed in its table PLANT_SCHEMA);
    // a commit is durable when it returns, a power loss included.
    static void PreparePlantFile(QSqlDatabase& connection) {
        RefuseFormerPlantLayout(connection);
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
