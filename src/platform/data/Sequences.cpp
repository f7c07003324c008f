#include "platform/data/Sequences.h"

#include "platform/data/DatabaseError.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <map>
#include <memory>
#include <mutex>
#include <sqlite3.h>

namespace platform {

namespace {

// How long a reservation waits for another process's.
constexpr int kReservationWaitMs = 5000;

struct Cached {
    qint64 next = 0;   // the number handed out next
    qint64 high = 0;   // the last number reserved
    qint64 last = 0;   // the last number handed out, 0 for none
    qint64 floor = -1; // the sequence's LAST_VALUE when the block was reserved
};

// The reservations of one plant database as this process holds them.
struct Store {
    std::mutex mutex;
    QHash<QString, Cached> sequences;
};

std::mutex& storesMutex() {
    static std::mutex instance;
    return instance;
}

std::map<QString, std::unique_ptr<Store>>& stores() {
    static std::map<QString, std::unique_ptr<Store>> instance;
    return instance;
}

QString MainFileOf(sqlite3* handle) {
    const char* name = sqlite3_db_filename(handle, "main");
    return name ? QString::fromUtf8(name) : QString();
}

void Exec(sqlite3* file, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(file, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(file));
        sqlite3_free(message);
        throw EDatabaseError(QStringLiteral("Sequence reservation: %1").arg(text));
    }
}

Store& StoreOf(const QString& mainFile) {
    std::lock_guard lock(storesMutex());
    std::unique_ptr<Store>& store = stores()[mainFile];
    if (!store)
        store = std::make_unique<Store>();
    return *store;
}

// The sequence file, opened for one reservation (a reservation comes once per block, so the
// process keeps no file open for it).
struct SequenceFile {
    sqlite3* file = nullptr;
    explicit SequenceFile(const QString& mainFile) {
        const QByteArray path = SequenceFileOf(mainFile).toUtf8();
        if (sqlite3_open_v2(path.constData(), &file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(file);
            throw EDatabaseError(
                QStringLiteral("Sequence reservation: cannot open %1").arg(QString::fromUtf8(path)));
        }
        sqlite3_busy_timeout(file, kReservationWaitMs);
        Exec(file, "PRAGMA synchronous = FULL");
        Exec(file,
             "CREATE TABLE IF NOT EXISTS SEQUENCE_RESERVED (NAME TEXT PRIMARY KEY, HIGH INTEGER NOT NULL, "
             "FLOOR INTEGER)");
    }
    ~SequenceFile() { sqlite3_close(file); }
    SequenceFile(const SequenceFile&) = delete;
    SequenceFile& operator=(const SequenceFile&) = delete;
};

// Reserves the next block of Name above Floor: committed (and synced) before any of its numbers
// is handed out, so a number is never reserved twice, a crash or a power loss included.
void Reserve(const QString& mainFile, const QString& name, qint64 increment, qint64 floor, Cached& cached) {
    const SequenceFile opened(mainFile);
    sqlite3* file = opened.file;
    Exec(file, "BEGIN IMMEDIATE");
    try {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(file, "SELECT HIGH, FLOOR FROM SEQUENCE_RESERVED WHERE NAME = ?", -1, &read,
                           nullptr);
        const QByteArray key = name.toUtf8();
        sqlite3_bind_text(read, 1, key.constData(), -1, SQLITE_TRANSIENT);
        // A LAST_VALUE set anew restarts the sequence after it (once: the first process that sees
        // it records it), as Oracle's restart does; otherwise reservations only go up.
        qint64 high = floor;
        if (sqlite3_step(read) == SQLITE_ROW && sqlite3_column_int64(read, 1) == floor)
            high = std::max(high, static_cast<qint64>(sqlite3_column_int64(read, 0)));
        sqlite3_finalize(read);
        const qint64 reserved = high + increment * kSequenceCache;
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(file,
                           "INSERT OR REPLACE INTO SEQUENCE_RESERVED (NAME, HIGH, FLOOR) VALUES (?, ?, ?)",
                           -1, &write, nullptr);
        sqlite3_bind_text(write, 1, key.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(write, 2, reserved);
        sqlite3_bind_int64(write, 3, floor);
        const int rc = sqlite3_step(write);
        sqlite3_finalize(write);
        if (rc != SQLITE_DONE)
            throw EDatabaseError(
                QStringLiteral("Sequence reservation: %1").arg(QString::fromUtf8(sqlite3_errmsg(file))));
        Exec(file, "COMMIT");
        cached.next = high + increment;
        cached.high = reserved;
        cached.floor = floor;
    } catch (...) {
        sqlite3_exec(file, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace

QString SequenceFileOf(const QString& mainFile) {
    return QFileInfo(mainFile).dir().filePath(QFileInfo(mainFile).completeBaseName() +
                                              QStringLiteral("-sequences.db"));
}

qint64 DrawSequence(sqlite3* handle, const QString& name, qint64 increment, qint64 floor) {
    if (increment <= 0)
        increment = 1;
    const QString mainFile = MainFileOf(handle);
    if (mainFile.isEmpty())
        throw EDatabaseError(QStringLiteral("Sequence %1: the database has no file").arg(name));
    Store& store = StoreOf(mainFile);
    std::lock_guard lock(store.mutex);
    Cached& cached = store.sequences[name];
    if (cached.next == 0 || cached.next > cached.high || cached.floor != floor)
        Reserve(mainFile, name, increment, floor, cached);
    const qint64 value = cached.next;
    cached.next += increment;
    cached.last = value;
    return value;
}

qint64 LastDrawnSequence(sqlite3* handle, const QString& name, qint64 floor) {
    const QString mainFile = MainFileOf(handle);
    std::lock_guard lock(storesMutex());
    const auto found = stores().find(mainFile);
    if (found == stores().end())
        return floor;
    std::lock_guard storeLock(found->second->mutex);
    const qint64 last = found->second->sequences.value(name).last;
    return std::max(last, floor);
}

} // namespace platform
