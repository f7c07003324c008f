#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

struct sqlite3;
class QSqlDatabase;

namespace platform {

// The state of one SQLite connection that the plant's packages keep per Oracle session
// (the company set by the session, the user, ...).
class StandInSession {
public:
    QVariant value(const QString& key) const { return values_.value(key.toUpper()); }
    void setValue(const QString& key, const QVariant& value) { values_.insert(key.toUpper(), value); }
    QString user() const { return value(QStringLiteral("USER")).toString(); }

private:
    QVariantHash values_;
};

// What a stand-in sees of the connection it runs on.
// Each text is prepared once per connection and kept for the next call (some tens of texts at
// most, the least recently used dropped first); a kept statement reads the tables as they are
// when it runs, and is finalised when the connection closes, whoever closes it (the connection's
// close trace, SQLITE_TRACE_CLOSE, is this layer's).
class StandInContext {
public:
    StandInContext(sqlite3* handle, StandInSession& session) : handle_(handle), session_(session) {}
    StandInSession& session() { return session_; }
    sqlite3* handle() const { return handle_; }
    // Runs SQLite SQL (not Oracle forms; plant names "SCHEMA.TABLE" as MapPlantNames maps them)
    // on the same connection with positional "?" values.
    // Raises EDatabaseError with SQLite's text on failure.
    void execute(const QString& sql, const QVariantList& values = {});
    // The first column of the first row, or null.
    QVariant queryValue(const QString& sql, const QVariantList& values = {});
    // Every row, each with its values in column order.
    QList<QVariantList> queryRows(const QString& sql, const QVariantList& values = {});

private:
    sqlite3* handle_;
    StandInSession& session_;
};

// A C++ stand-in for a package function or procedure of the plant's Oracle database. A
// procedure's result is ignored. Raise EDatabaseError to make the calling statement fail
// with that text.
using StandInFunction = std::function<QVariant(StandInContext&, const QVariantList&)>;

// A C++ stand-in for a pipelined package function that statements read as a table
// ("SELECT ... FROM TABLE(SCHEMA.PKG.NAME(args))"): its result columns, each declared as the
// plant schema declares a column ("NOTA_ENTRADA NUMBER", "SERIE VARCHAR2(5)"), how many
// arguments it takes, and the rows it gives for the arguments (one value per column, in
// column order). Raise EDatabaseError to make the reading statement fail with that text.
struct TableStandIn {
    QStringList columns;
    int argumentCount = 0;
    std::function<QList<QVariantList>(StandInContext&, const QVariantList&)> rows;
};

// Whether a function stand-in's own statements may write the database. A statement that calls
// one is run as a write (it takes the write lock before it starts); a procedure, called by a
// block that the layer runs as a write anyway, needs no mark.
enum class StandInWrites { No, Yes };

// Registers the stand-in for a qualified name such as "VORKA.PKG_VORKA.GET_EMPRESA" (names
// compare without regard to case). Connections get it before their next statement. With
// Replace false an earlier registration of the name is kept, its mark included.
void RegisterStandIn(const QString& qualifiedName, StandInFunction function, bool replace = true,
                     StandInWrites writes = StandInWrites::No);
bool IsStandInRegistered(const QString& qualifiedName);
// The stand-in of that name is registered as one that may write.
bool StandInMayWrite(const QString& qualifiedName);
// Registers a table stand-in (see TableStandIn) under a qualified name, as RegisterStandIn does.
void RegisterTableStandIn(const QString& qualifiedName, TableStandIn standIn, bool replace = true);
bool IsTableStandInRegistered(const QString& qualifiedName);
// The stand-in registered for a name, or an empty function.
StandInFunction RegisteredStandIn(const QString& qualifiedName);
// Forgets a registration (connections that have it keep it until they close).
void UnregisterStandIn(const QString& qualifiedName);
// The SQLite function (or table-valued function) name under which a qualified name is installed
// ("VORKA__PKG_VORKA__GET_EMPRESA").
QString StandInFunctionName(const QString& qualifiedName);

// Installs the stand-ins registered since the last call on this connection, and the
// session object the stand-ins share. Cheap when nothing changed.
void InstallStandIns(sqlite3* handle);
// Grows with every registration.
int StandInsVersion();
StandInSession& SessionOf(sqlite3* handle);

// The SQLite handle of an open QSQLITE connection; raises EDatabaseError for other drivers.
sqlite3* SqliteHandleOf(const QSqlDatabase& connection);

} // namespace platform
