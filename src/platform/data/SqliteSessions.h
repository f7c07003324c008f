#pragma once

#include <QString>
#include <functional>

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

} // namespace platform::sqlite
