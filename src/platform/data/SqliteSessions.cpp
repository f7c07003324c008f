#include "platform/data/SqliteSessions.h"

#include "platform/data/SqliteWriteLocks.h"

#include <QPointer>
#include <QSqlDriver>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::sqlite {

namespace {

using Clock = std::chrono::steady_clock;

// Why the last wait of a session for the write lock gave up.
enum class LockFailure {
    None,       // no wait gave up: the session held a read of its own and could not wait
    SameThread, // a session of its own thread holds the lock
    TimedOut,   // another thread's session held it longer than the session's lock wait
};

struct Session {
    sqlite3* handle = nullptr;
    QPointer<QSqlDriver> driver; // looked at on the connection's own thread only
    QThread* thread = nullptr;   // guarded by the registry's mutex
    int uses = 0;                // database components on the connection (a host's may have several)
    QByteArray file;
    MainFile mainFile; // as the write-lock watch knows it
    int waitMs = 0;
    // Used only by the session's own thread.
    LockFailure failure = LockFailure::None;
    Clock::time_point waitStarted;
};

// The pauses between attempts to take the lock, as SQLite's own wait makes them (the last one
// repeats).
constexpr int kPausesMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

struct Registry {
    std::mutex mutex;
    std::vector<std::unique_ptr<Session>> sessions;
    std::function<void()> lockWaitListener;
};

Registry& registry() {
    static auto* instance = new Registry; // connections may close from exit handlers
    return *instance;
}

Session* Find(sqlite3* handle) {
    for (const auto& session : registry().sessions)
        if (session->handle == handle)
            return session.get();
    return nullptr;
}

QByteArray FileOf(sqlite3* handle) {
    const char* name = sqlite3_db_filename(handle, "main");
    return name ? QByteArray(name) : QByteArray();
}

// The session's connection is still open on its handle (asked on the session's own thread).
bool Open(const Session& session) {
    if (!session.driver || !session.driver->isOpen())
        return false;
    const QVariant handle = session.driver->handle();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0 &&
           *static_cast<sqlite3* const*>(handle.data()) == session.handle;
}

// Registry's mutex held. Any connection of the process that took the file's write lock on this
// thread is seen (the host's own too); a registered session also while it is handed to this
// thread holding its transaction.
bool HeldOnThisThread(const Session& asking) {
    if (WriteLockHeldByOtherOnThisThread(asking.mainFile))
        return true;
    QThread* const current = QThread::currentThread();
    for (const auto& other : registry().sessions)
        if (other.get() != &asking && other->thread == current && other->file == asking.file &&
            Open(*other) && sqlite3_txn_state(other->handle, "main") == SQLITE_TXN_WRITE)
            return true;
    return false;
}

// SQLite asks it each time the session finds the write lock taken (Attempt counts from 0 for
// each wait): 1 to try again after a pause, 0 to fail the statement.
int BusyHandler(void* context, int attempt) {
    Session& session = *static_cast<Session*>(context);
    std::function<void()> listener;
    {
        std::lock_guard lock(registry().mutex);
        if (HeldOnThisThread(session)) {
            session.failure = LockFailure::SameThread;
            return 0;
        }
        if (attempt == 0)
            listener = registry().lockWaitListener;
    }
    if (attempt == 0) {
        session.failure = LockFailure::None;
        session.waitStarted = Clock::now();
        if (listener)
            listener();
    }
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - session.waitStarted).count();
    if (waited >= session.waitMs) {
        session.failure = LockFailure::TimedOut;
        return 0;
    }
    const int pause = kPausesMs[std::min<size_t>(static_cast<size_t>(attempt), std::size(kPausesMs) - 1)];
    sqlite3_sleep(static_cast<int>(std::min<qint64>(pause, session.waitMs - waited)));
    return 1;
}

// The watches of each connection whose transaction ends are watched.
struct EndWatches {
    std::mutex mutex;
    std::unordered_map<sqlite3*, std::vector<TransactionEnds*>> byHandle;
};

EndWatches& endWatches() {
    static auto* instance = new EndWatches; // connections may close from exit handlers
    return *instance;
}

void NoteEnd(sqlite3* handle, bool committed) {
    std::vector<TransactionEnds*> watches;
    {
        std::lock_guard lock(endWatches().mutex);
        const auto found = endWatches().byHandle.find(handle);
        if (found != endWatches().byHandle.end())
            watches = found->second;
    }
    // The watches are released on this very thread, never while SQLite runs a statement of it.
    for (TransactionEnds* watch : watches)
        watch->note(committed);
}

// SQLite calls it as a transaction with writes commits (0 lets the commit go on).
int CommitHook(void* handle) {
    NoteEnd(static_cast<sqlite3*>(handle), true);
    return 0;
}

void RollbackHook(void* handle) {
    NoteEnd(static_cast<sqlite3*>(handle), false);
}

} // namespace

TransactionEnds::TransactionEnds(sqlite3* handle, std::function<void()> ended)
    : handle_(handle), ended_(std::move(ended)) {
    std::lock_guard lock(endWatches().mutex);
    // Set again for each watch: a handle that a closed connection left behind may be taken again.
    sqlite3_commit_hook(handle, &CommitHook, handle);
    sqlite3_rollback_hook(handle, &RollbackHook, handle);
    endWatches().byHandle[handle].push_back(this);
}

TransactionEnds::~TransactionEnds() {
    release(false);
}

void TransactionEnds::release(bool open) {
    if (std::exchange(released_, true))
        return;
    std::lock_guard lock(endWatches().mutex);
    const auto found = endWatches().byHandle.find(handle_);
    if (found == endWatches().byHandle.end())
        return;
    std::erase(found->second, this);
    if (!found->second.empty())
        return;
    endWatches().byHandle.erase(found);
    if (open) {
        sqlite3_commit_hook(handle_, nullptr, nullptr);
        sqlite3_rollback_hook(handle_, nullptr, nullptr);
    }
}

std::optional<bool> TransactionEnds::take() {
    if (end_.load(std::memory_order_relaxed) == 0)
        return std::nullopt;
    const int end = end_.exchange(0);
    if (end == 0)
        return std::nullopt;
    return end == 1;
}

void TransactionEnds::note(bool committed) {
    if (muted_)
        return;
    int none = 0;
    end_.compare_exchange_strong(none, committed ? 1 : 2);
    if (ended_)
        ended_();
}

void RegisterSession(sqlite3* handle, QSqlDriver* driver, int waitMs) {
    InstallWriteLockWatch();
    std::lock_guard lock(registry().mutex);
    Session* session = Find(handle);
    if (!session) {
        registry().sessions.push_back(std::make_unique<Session>());
        session = registry().sessions.back().get();
        session->handle = handle;
    }
    if (session->driver != driver) // a handle its closed connection left behind, taken again
        session->uses = 0;
    ++session->uses;
    session->driver = driver;
    session->thread = QThread::currentThread();
    session->file = FileOf(handle);
    session->mainFile = MainFileOf(handle);
    session->waitMs = std::max(0, waitMs);
    sqlite3_busy_handler(handle, &BusyHandler, session);
}

void MoveSession(sqlite3* handle, QThread* thread) {
    std::lock_guard lock(registry().mutex);
    if (Session* session = Find(handle))
        session->thread = thread;
}

void ReleaseSession(sqlite3* handle, const QSqlDriver* driver, bool open) {
    std::lock_guard lock(registry().mutex);
    auto& sessions = registry().sessions;
    // A handle its host closed may be taken again by a new connection: the entry is this driver's.
    const auto found = std::find_if(sessions.begin(), sessions.end(), [&](const auto& session) {
        return session->handle == handle && session->driver == driver;
    });
    if (found == sessions.end() || --(*found)->uses > 0)
        return;
    if (open)
        sqlite3_busy_timeout(handle, (*found)->waitMs);
    sessions.erase(found);
}

bool ThreadHoldsWriteLock(sqlite3* handle) {
    std::lock_guard lock(registry().mutex);
    const Session* session = Find(handle);
    if (session)
        return HeldOnThisThread(*session);
    Session asking;
    asking.file = FileOf(handle);
    asking.mainFile = MainFileOf(handle);
    return HeldOnThisThread(asking);
}

QString FailureText(sqlite3* handle, const QString& text, int code) {
    if ((code & 0xff) != SQLITE_BUSY)
        return text;
    LockFailure failure = LockFailure::None;
    int waitMs = 0;
    {
        std::lock_guard lock(registry().mutex);
        if (Session* session = Find(handle)) {
            failure = std::exchange(session->failure, LockFailure::None);
            waitMs = session->waitMs;
            // A transaction that began without the lock because a session of this thread held
            // it fails at its first write without a wait: the holder is why.
            if (failure == LockFailure::None && HeldOnThisThread(*session))
                failure = LockFailure::SameThread;
        }
    }
    switch (failure) {
    case LockFailure::SameThread:
        return QStringLiteral(
                   "Gravação recusada: outra sessão deste programa está gravando no banco de dados "
                   "da planta; conclua essa operação e tente de novo (%1)")
            .arg(text);
    case LockFailure::TimedOut:
        return QStringLiteral("O banco de dados da planta ficou ocupado por outra gravação durante %1 s; a "
                              "operação não foi feita, tente de novo (%2)")
            .arg(QString::number(waitMs / 1000.0, 'f', waitMs % 1000 == 0 ? 0 : 1).replace(u'.', u','), text);
    case LockFailure::None:
        break;
    }
    return QStringLiteral("Outra sessão gravou no banco de dados da planta enquanto esta operação lia seus "
                          "dados; a operação não foi feita, tente de novo (%1)")
        .arg(text);
}

void SetLockWaitListener(std::function<void()> listener) {
    std::lock_guard lock(registry().mutex);
    registry().lockWaitListener = std::move(listener);
}

} // namespace platform::sqlite
