#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <optional>

struct sqlite3;
class QSqlDriver;
class QThread;

namespace platform::sqlite {

// The plant database connections (sessions) of this process and the thread that uses each, so
// that a session never waits for the file's write lock while a session of its own thread holds
// it: that holder cannot end while its thread waits.
//
// A registered connection waits for the write lock held by another thread's session up to its
// lock wait (Wait milliseconds, then its statement fails); a write that meets the lock held by
// a session of its own thread fails at once. Registration and moves happen on the thread that
// uses the connection (a release also on another one while no thread uses it), and a thread
// looks into its own sessions only.
// Driver is the connection's driver: a connection its host closed, or whose driver is gone, is
// no longer looked into.
void RegisterSession(sqlite3* handle, QSqlDriver* driver, int waitMs);
// The connection is used by Thread from now on (nullptr while it is handed between threads).
void MoveSession(sqlite3* handle, QThread* thread);
// Forgets the connection before it closes or is handed back to the host, once each registration
// of it is released; while it is Open its own plain lock wait is restored then (the handle of a
// closed one is never used).
void ReleaseSession(sqlite3* handle, const QSqlDriver* driver, bool open);

// Another session of the current thread on the same database file holds its write lock.
bool ThreadHoldsWriteLock(sqlite3* handle);

// The operator's text of a statement of Handle that failed with the driver's Text and Code (the
// SQLite result code): a failure on the write lock says why, in Portuguese, with the driver's
// text after it; any other failure is Text itself. The reason of that failure is told once.
QString FailureText(sqlite3* handle, const QString& text, int code);

// Diagnostics: called on the waiting thread each time one of its sessions starts waiting for the
// write lock held by another thread (nullptr for none).
void SetLockWaitListener(std::function<void()> listener);

// The ends of the transactions of one connection, however each is made: the layer's own COMMIT,
// the host's QSqlDatabase::commit() or rollback(), or a rollback SQLite makes itself after an
// error. Each watch of a connection keeps the first end since it was last taken; Ended is then
// called on the thread that ended the transaction, from inside SQLite, so it must not run a
// statement (it may post work for later). A watch is made, taken and released on the thread
// that uses the connection.
class TransactionEnds {
public:
    TransactionEnds(sqlite3* handle, std::function<void()> ended);
    ~TransactionEnds();
    TransactionEnds(const TransactionEnds&) = delete;
    TransactionEnds& operator=(const TransactionEnds&) = delete;

    // Stops watching before the connection closes or is handed back; while it is Open, the
    // connection's hooks are removed with its last watch (a closed one's handle is never used).
    void release(bool open);
    // The first end since the last take: true for a commit, false for a rollback.
    std::optional<bool> take();
    // While muted, ends are not kept: the layer reports its own ends itself.
    void setMuted(bool muted) { muted_ = muted; }

    // Called by the connection's hooks.
    void note(bool committed);

private:
    sqlite3* handle_;
    std::function<void()> ended_;
    bool muted_ = false;
    bool released_ = false;
    std::atomic<int> end_{0}; // 0 none, 1 commit, 2 rollback
};

} // namespace platform::sqlite
