#pragma once

#include "platform/data/SqlDialect.h"
#include "platform/data/StatementObserver.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Query;

// A database component: a name (the alias queries use), a parameter list of "NAME=value"
// lines and one connection, either the host's (attached) or its own (opened from the
// parameters "SERVER NAME", "USER NAME" and "PASSWORD", with the host's driver).
//
// Databases are found by name without regard to case.
// A database belongs to the thread that created it, or to the one it was last handed to
// (LeaveThread, EnterThread); it is never used by two threads at once.
class Database {
public:
    explicit Database(QString databaseName = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The database of that name (without regard to case), or nullptr. On a thread inside a
    // ThreadDatabaseScope every name finds the scope's database.
    static Database* Find(const QString& databaseName);
    // As find, raising EDatabaseError "Database 'name' not found" when there is none.
    static Database& ByName(const QString& databaseName);

    const QString& DatabaseName() const { return name_; }
    void SetDatabaseName(const QString& databaseName);

    // The parameter list. Values are read by name ("DEFAULT COMPANY") without regard to case.
    const QStringList& Params() const { return params_; }
    void SetParams(const QStringList& params) { params_ = params; }
    QString ParamValue(const QString& name) const;

    // The driver of its own connections when no host connection was ever attached ("QSQLITE",
    // "QODBC"); otherwise the host's.
    void SetDriverName(const QString& driverName) { driverName_ = driverName; }
    const QString& DriverName() const { return driverName_; }

    // Uses the host's open connection (a copy of the host's QSqlDatabase shares its
    // session and transaction). Does not run AfterConnect.
    void Attach(const QSqlDatabase& host);
    // Forgets the host's connection without closing it; open datasets are closed.
    void Detach();
    bool IsAttached() const { return attached_; }

    // Connects on its own when neither attached nor connected, then runs AfterConnect.
    void Open();
    // Closes every dataset, then detaches or closes its own connection.
    void Close();
    bool Connected() const;

    // Runs after every connection the database opens on its own (never on attach). An
    // exception from it fails the connection: the connection is closed again.
    std::function<void(Database&)> AfterConnect;

    void StartTransaction();
    void Commit();
    void Rollback();
    // A transaction started by startTransaction is open.
    bool InTransaction() const { return inTransaction_; }
    // A COMMIT statement of the system's SQL: the session's work is committed; as on Oracle,
    // a transaction started by StartTransaction still counts as open (InTransaction).
    void commitStatement();

    // Work of the session is waiting for a commit: a transaction started here, or writes that
    // the driver holds in a session transaction of its own.
    bool TransactionPending();
    // Runs Action once when the session's pending work ends: with true at the next commit, with
    // false at a rollback, a close or a detach. A commit or rollback of the layer's (Commit,
    // Rollback, a COMMIT statement) runs the actions before it returns; one made around the
    // layer (the host's QSqlDatabase::commit() or rollback() of the connection, a rollback the
    // driver made after an error) runs them at the event loop's next turn or at the layer's
    // next use of this database, whichever comes first. Actions run on this database's thread,
    // outside every statement, in the order they were added.
    void AtTransactionEnd(std::function<void(bool committed)> action);

    // The parameter list of a connection of its own to the same database: the list with
    // "SERVER NAME", "USER NAME" and "PASSWORD" taken from the open connection when the list
    // has none (the host's file on SQLite). Holds a secret: never log or show it.
    QStringList ConnectionParams();

    void CloseDataSets();

    // Hands the open connection from this thread to another: LeaveThread on the thread that
    // used it last (nothing of it may be in use there any more), then EnterThread on the thread
    // that uses it next, before its first statement.
    void LeaveThread();
    void EnterThread();

    // The connection, opened on demand.
    QSqlDatabase& connection();
    SqlDialect& dialect();

    // The statement log and script of this connection (not owned; nullptr for none).
    void setObserver(StatementObserver* observer) { observer_ = observer; }
    StatementObserver* observer() const { return observer_; }

    // Used by the datasets of this database.
    void registerDataSet(Query* query);
    void unregisterDataSet(Query* query);
    // Before a statement that may write: the session transaction of a driver that would
    // otherwise commit each statement by itself.
    void beforeWrite();
    // After that statement, Succeeded or failed: a session transaction that beforeWrite opened
    // for a statement that wrote nothing ends again.
    void afterWrite(const QSqlQuery& statement, bool succeeded);
    // The text the operator reads for a statement of this connection that failed with Error
    // (a failure on the plant database's write lock says why).
    QString failureText(const QSqlError& error);
    // A statement of the open connection prepared for this driver text that no query holds
    // now, or nullptr: a text run again is not prepared again. The caller owns what it takes.
    std::unique_ptr<QSqlQuery> takeStatement(const QString& text);
    // Keeps a finished statement of the open connection for the next query that runs its text
    // (the least recently kept go first when there are many). Dropped when not connected.
    void keepStatement(const QString& text, std::unique_ptr<QSqlQuery> statement);

private:
    void transactionEnded(bool committed);
    // A transaction end noted by the connection that the layer did not make: the transaction
    // is over and the actions kept for its end run.
    void transactionEndedOutside();
    // Called from inside the driver right after it noted such an end (runs no statement).
    void transactionEndNoted();
    void setConnection(const QSqlDatabase& connection, bool own);
    void dropConnection();

    QString name_;
    QStringList params_;
    QString driverName_;
    QSqlDatabase connection_;
    QString ownConnectionName_;
    std::unique_ptr<SqlDialect> dialect_;
    bool attached_ = false;
    bool inTransaction_ = false;
    StatementObserver* observer_ = nullptr;
    std::vector<Query*> dataSets_;
    std::vector<std::function<void(bool)>> transactionEndActions_;
    // Lives while the database is used by its present thread: work posted to that thread's
    // event loop does nothing once the database is gone or handed on.
    std::shared_ptr<int> threadToken_ = std::make_shared<int>(0);
    bool endPosted_ = false; // a noted end's turn of the event loop is pending
    struct IdleStatement {
        QString text;
        std::unique_ptr<QSqlQuery> statement;
    };
    std::vector<IdleStatement> idleStatements_; // most recently kept last
};

// While it lives, every database name looked up on the thread that created it finds Database
// (a worker thread's own connection stands for "Data_Base" and every other name).
class ThreadDatabaseScope {
public:
    explicit ThreadDatabaseScope(Database& database);
    ~ThreadDatabaseScope();
    ThreadDatabaseScope(const ThreadDatabaseScope&) = delete;
    ThreadDatabaseScope& operator=(const ThreadDatabaseScope&) = delete;

private:
    Database* previous_;
};

} // namespace platform
