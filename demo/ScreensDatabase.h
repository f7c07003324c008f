#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {
class Database;
}

namespace host {

// While it lives, the library's screens that the host runs in its own copy of the library code
// (no export opens them) work on a connection of their own to the host's plant database, under
// the library's database name "Data_Base", with the plant packages registered here as the loaded
// library did for itself. The host's own "Data_Base" component (its inspection form's) goes over
// to this connection and comes back at the end; without one, a component of our own is used.
class ScreensDatabase {
public:
    // HostConnection: the host's connection to the plant database; Name: the new connection's;
    // Params: the component's parameters while the screens run ("USER NAME=..." is the session's
    // user), none when empty.
    ScreensDatabase(const QSqlDatabase& hostConnection, const QString& name, const QStringList& params = {});
    ~ScreensDatabase();
    ScreensDatabase(const ScreensDatabase&) = delete;
    ScreensDatabase& operator=(const ScreensDatabase&) = delete;

    QSqlDatabase& connection() { return connection_; }
    platform::Database& database() { return *database_; }

private:
    QString name_;
    QString defaultDatabase_;
    QSqlDatabase connection_;
    platform::Database* hostDatabase_ = nullptr;
    QSqlDatabase hostConnection_;
    std::unique_ptr<platform::Database> own_;
    platform::Database* database_ = nullptr;
    QStringList previousParams_;
};

} // namespace host
