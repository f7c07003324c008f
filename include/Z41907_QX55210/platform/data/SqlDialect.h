#pragma once

#include "Z41907_QX55210/platform/base/Export.h"
#include "Z41907_QX55210/platform/data/Params.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Database;

// One statement to run for a system text, in the driver's own form.
// A CursorLoop runs its text (a select) and then its body once for each row, in order; the
// markers of the body bound to CursorColumnBinding(n) take the row's value of cursorColumns[n].
struct DriverStatement {
    enum class Kind { Sql, Commit, CursorLoop };
    Kind kind = Kind::Sql;
    QString text;              // with positional "?" markers
    std::vector<int> bindings; // for each marker, the index of its parameter in Translation::parameters
    QStringList cursorColumns; // CursorLoop: the columns of the row its body reads
    std::vector<DriverStatement> body; // CursorLoop: the statements run for each row
    bool callsWriter = false;          // calls a package stand-in whose own statements may write
};

// The binding of a marker to column N of the enclosing loop's row (parameters are 0 and up,
// -1 is a parameter not declared, bound as null).
constexpr int CursorColumnBinding(int column) {
    return -2 - column;
}
constexpr int CursorColumnOfBinding(int binding) {
    return -2 - binding;
}

// What a system text (Oracle SQL) becomes for one driver. Made once per distinct text and
// cached; never on the hot path of a query that is reopened.
struct Translation {
    QStringList parameters;                  // declared parameters, as Params holds them
    std::vector<DriverStatement> statements; // none: nothing to run (a text of comments only)
    quint64 generation = 0;                  // the plant schemas' count it was made under
};

// A result column as the driver describes it.
struct ColumnInfo {
    QString name;
    FieldType type = FieldType::ftUnknown; // unknown: taken from the first value
    int size = 0;                          // characters of a text column, 0 when not known
};

// The driver-specific side of the data access layer.
class Z41907_QX55210_EXPORT SqlDialect {
public:
    virtual ~SqlDialect() = default;
    // The cached translation of a text; raises EDatabaseError for an Oracle form this driver
    // cannot run.
    virtual std::shared_ptr<const Translation> translate(const QString& text) = 0;
    // The value handed to the driver for a parameter.
    virtual QVariant bindValue(const Param& param) const = 0;
    // Set-up of a connection, attached or own, before the layer uses it.
    virtual void prepareConnection(QSqlDatabase& connection, const Database& database) = 0;
    // Before each statement on the connection (stand-ins registered since the last one).
    virtual void beforeStatement(QSqlDatabase& connection) { (void)connection; }
    // The columns of an executed select.
    virtual std::vector<ColumnInfo> describe(const QSqlQuery& query) const = 0;
    // Transactions of the connection. A dialect whose driver commits each statement by
    // itself opens a session transaction before writes (beginWrites), so that every write
    // waits for a commit or rollback as in an Oracle session.
    virtual void beginTransaction(QSqlDatabase& connection) = 0;
    virtual void commitTransaction(QSqlDatabase& connection) = 0;
    virtual void rollbackTransaction(QSqlDatabase& connection) = 0;
    virtual void beginWrites(QSqlDatabase& connection) = 0;
    // After a statement that beginWrites ran before, Succeeded or failed: a session transaction
    // opened for a statement that wrote nothing ends again, so that the session's transaction
    // begins with its first write.
    virtual void afterWrites(QSqlDatabase& connection, const QSqlQuery& statement, bool succeeded) {
        (void)connection;
        (void)statement;
        (void)succeeded;
    }
    // From now on the connection notes the end of each transaction, however it is made (also by
    // the host's own commit or rollback of the connection); Ended is called right after an end
    // is noted, from inside the driver: it must not run a statement.
    virtual void watchTransactionEnds(QSqlDatabase& connection, std::function<void()> ended) {
        (void)connection;
        (void)ended;
    }
    // The first end noted since the last call that the layer did not make itself (Commit,
    // Rollback, a COMMIT statement): true for a commit, false for a rollback.
    virtual std::optional<bool> takeTransactionEnd(QSqlDatabase& connection) {
        (void)connection;
        return std::nullopt;
    }
    // The connection is no longer used by the layer: it closes or goes back to the host.
    virtual void releaseConnection(QSqlDatabase& connection) { (void)connection; }
    // The connection is used by the current thread from now on (Entered) or by none until a
    // thread enters it.
    virtual void threadChanged(QSqlDatabase& connection, bool entered) {
        (void)connection;
        (void)entered;
    }
    // The text the operator reads for a statement of the connection that failed with Error.
    virtual QString failureText(QSqlDatabase& connection, const QSqlError& error) {
        (void)connection;
        return error.databaseText().isEmpty() ? error.text() : error.databaseText();
    }
    // Writes wait in a session transaction that beginWrites opened.
    virtual bool writesPending(QSqlDatabase& connection) {
        (void)connection;
        return false;
    }
};

// The dialect for a Qt driver name: "QSQLITE" gets the Oracle adapter, any other driver
// (QODBC to the plant's Oracle) gets every text verbatim.
Z41907_QX55210_EXPORT std::unique_ptr<SqlDialect> MakeDialect(const QString& driverName);

} // namespace platform
