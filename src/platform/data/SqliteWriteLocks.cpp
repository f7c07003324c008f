/*
 * Sits between SQLite and its default VFS and keeps a process-wide list of the write locks held on
 * main databases. Install registers the layer, Open wraps a main database in a WatchedFile, and
 * SQLite then calls Lock, Unlock, ShmLock and Close on it, which update the list under one mutex.
 * WriteLockHeldByOtherOnThisThread searches that list for a file described by MainFileOf. The
 * layer below must be stored before registration, since Open and the forwarding functions fetch it
 * from the shared Watch.
 */
#include "platform/data/SqliteWriteLocks.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <vector>

namespace platform::sqlite {

namespace {

// The write slot of a WAL file's shared-memory locks.
constexpr int kWalWriteSlot = 0;

// The journal mode decides which lock guards writing, so the two kinds are noted and dropped
// independently for one file.
enum class LockKind { WalWrite, FileReserved };

// A write lock taken through the watch and not given back yet.
struct Held {
    // The outer file, as SQLite holds it; its address identifies the connection.
    sqlite3_file* file;
    const char* path; // the main database's full name, valid until the file closes
    LockKind kind;
    std::thread::id thread;
};

struct Watch {
    // Guards the list of held locks; it is not kept while the layer below runs, so a slow file
    // operation does not block the notes of other connections.
    std::mutex mutex;
    std::vector<Held> held;
    sqlite3_vfs* below = nullptr;
    sqlite3_vfs vfs{};
};

Watch& watch() {
    static auto* instance = new Watch; // files may close from exit handlers
    return *instance;
}

// A main database file: the watch's methods over the file of the layer below, which follows it.
struct WatchedFile {
    // Must stay the first member: SQLite passes a sqlite3_file pointer, which the methods cast
    // back to WatchedFile.
    sqlite3_file base;
    const char* path;
    sqlite3_file* below;
};

// Rounded up to a multiple of 16 to keep the file placed behind it aligned: with 8-byte pointers
// the struct takes 24 bytes, and (24 + 15) / 16 * 16 gives 32.
constexpr int kBelowOffset = static_cast<int>((sizeof(WatchedFile) + 15) / 16 * 16);

sqlite3_file* Below(sqlite3_file* file) {
    return reinterpret_cast<WatchedFile*>(file)->below;
}

// Keeps at most one entry per file and kind. A rise from RESERVED to EXCLUSIVE reports the lock as
// taken again and finds the entry there, so the first thread stays recorded and one release clears
// it. A release without an entry does nothing.
void Note(sqlite3_file* file, LockKind kind, bool taken) {
    std::lock_guard lock(watch().mutex);
    auto& held = watch().held;
    const auto same = [&](const Held& h) { return h.file == file && h.kind == kind; };
    if (!taken) {
        std::erase_if(held, same);
        return;
    }
    if (std::none_of(held.begin(), held.end(), same))
        held.push_back({file, reinterpret_cast<WatchedFile*>(file)->path, kind, std::this_thread::get_id()});
}

// --- the file's methods: each passes the call on; the lock methods note the write lock -------

int Close(sqlite3_file* file) {
    {
        // The entries go before the file below closes: their path pointers end with the file, and
        // another thread may be comparing them under this mutex.
        std::lock_guard lock(watch().mutex);
        std::erase_if(watch().held, [&](const Held& h) { return h.file == file; });
    }
    sqlite3_file* below = Below(file);
    return below->pMethods ? below->pMethods->xClose(below) : SQLITE_OK;
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Below(file)->pMethods->xRead(Below(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    return Below(file)->pMethods->xWrite(Below(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Below(file)->pMethods->xTruncate(Below(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Below(file)->pMethods->xSync(Below(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Below(file)->pMethods->xFileSize(Below(file), size);
}
int Lock(sqlite3_file* file, int level) {
    const int rc = Below(file)->pMethods->xLock(Below(file), level);
    // A busy or failed attempt leaves the list as it was. SHARED is a reader's lock and is passed
    // over, while a jump from SHARED straight to EXCLUSIVE, as for a hot journal, is noted.
    if (rc == SQLITE_OK && level >= SQLITE_LOCK_RESERVED)
        Note(file, LockKind::FileReserved, true);
    return rc;
}
int Unlock(sqlite3_file* file, int level) {
    const int rc = Below(file)->pMethods->xUnlock(Below(file), level);
    if (rc == SQLITE_OK && level < SQLITE_LOCK_RESERVED)
        Note(file, LockKind::FileReserved, false);
    return rc;
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Below(file)->pMethods->xCheckReservedLock(Below(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Below(file)->pMethods->xFileControl(Below(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Below(file)->pMethods->xSectorSize(Below(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Below(file)->pMethods->xDeviceCharacteristics(Below(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return Below(file)->pMethods->xShmMap(Below(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    const int rc = Below(file)->pMethods->xShmLock(Below(file), offset, n, flags);
    // One call may lock a run of slots, so the test is whether the range covers the write slot:
    // offset 0 with n 1 does, offset 1 with n 2 starts past it.
    const bool writeSlot = offset <= kWalWriteSlot && kWalWriteSlot < offset + n;
    // SQLite passes the exclusive flag both when locking and when unlocking; SQLITE_SHM_LOCK tells
    // the two apart.
    if (rc == SQLITE_OK && writeSlot && (flags & SQLITE_SHM_EXCLUSIVE))
        Note(file, LockKind::WalWrite, (flags & SQLITE_SHM_LOCK) != 0);
    return rc;
}
void ShmBarrier(sqlite3_file* file) {
    Below(file)->pMethods->xShmBarrier(Below(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Below(file)->pMethods->xShmUnmap(Below(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Below(file)->pMethods->xFetch(Below(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    return Below(file)->pMethods->xUnfetch(Below(file), offset, pointer);
}

// One table per version of the layer below's methods: SQLite calls only what its version has.
sqlite3_io_methods MakeMethods(int version) {
    sqlite3_io_methods methods{};
    methods.iVersion = version;
    methods.xClose = Close;
    methods.xRead = Read;
    methods.xWrite = Write;
    methods.xTruncate = Truncate;
    methods.xSync = Sync;
    methods.xFileSize = FileSize;
    methods.xLock = Lock;
    methods.xUnlock = Unlock;
    methods.xCheckReservedLock = CheckReservedLock;
    methods.xFileControl = FileControl;
    methods.xSectorSize = SectorSize;
    methods.xDeviceCharacteristics = DeviceCharacteristics;
    if (version >= 2) {
        methods.xShmMap = ShmMap;
        methods.xShmLock = ShmLock;
        methods.xShmBarrier = ShmBarrier;
        methods.xShmUnmap = ShmUnmap;
    }
    if (version >= 3) {
        methods.xFetch = Fetch;
        methods.xUnfetch = Unfetch;
    }
    return methods;
}

// Indexed by version less one. It stands above kInstalled because initialisers in one file run in
// order, so the tables are filled before the layer is registered.
const sqlite3_io_methods kMethods[] = {MakeMethods(1), MakeMethods(2), MakeMethods(3)};

// --- the file layer: a main database file is watched, every other file is the layer below's --

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* below = watch().below;
    if (!(flags & SQLITE_OPEN_MAIN_DB) || !name)
        return below->xOpen(below, name, file, flags, outFlags); // fits: ours is larger
    auto* watched = reinterpret_cast<WatchedFile*>(file);
    watched->base.pMethods = nullptr;
    watched->path = name;
    watched->below = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kBelowOffset);
    const int rc = below->xOpen(below, name, watched->below, flags, outFlags);
    // The methods decide, not rc: SQLite closes a file whose methods are set even when its open
    // failed, and Close must then reach the file below. A version of 4 is clamped to 3 and takes
    // kMethods[2].
    const sqlite3_io_methods* methods = watched->below->pMethods;
    if (methods)
        watched->base.pMethods = &kMethods[std::clamp(methods->iVersion, 1, 3) - 1];
    return rc;
}

// The layer below, not the Vfs argument's: a layer above may copy this one's methods into a VFS
// of its own.
sqlite3_vfs* BelowVfs() {
    return watch().below;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    return BelowVfs()->xDelete(BelowVfs(), name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return BelowVfs()->xAccess(BelowVfs(), name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return BelowVfs()->xFullPathname(BelowVfs(), name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return BelowVfs()->xDlOpen(BelowVfs(), name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    BelowVfs()->xDlError(BelowVfs(), size, out);
}
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return BelowVfs()->xDlSym(BelowVfs(), library, symbol);
}
void DlClose(sqlite3_vfs*, void* library) {
    BelowVfs()->xDlClose(BelowVfs(), library);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return BelowVfs()->xRandomness(BelowVfs(), size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return BelowVfs()->xSleep(BelowVfs(), microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return BelowVfs()->xCurrentTime(BelowVfs(), out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return BelowVfs()->xGetLastError ? BelowVfs()->xGetLastError(BelowVfs(), size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return BelowVfs()->xCurrentTimeInt64(BelowVfs(), out);
}
int SetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return BelowVfs()->xSetSystemCall(BelowVfs(), name, call);
}
sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs*, const char* name) {
    return BelowVfs()->xGetSystemCall(BelowVfs(), name);
}
const char* NextSystemCall(sqlite3_vfs*, const char* name) {
    return BelowVfs()->xNextSystemCall(BelowVfs(), name);
}

// Must run once: a second run would find this layer as the default and put it below itself, so
// forwarded calls would recurse without end. Without a default VFS nothing is registered.
void Install() {
    sqlite3_initialize();
    sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
    if (!below)
        return;
    sqlite3_vfs& vfs = watch().vfs;
    vfs.iVersion = std::min(below->iVersion, 3);
    // SQLite allocates this many bytes per file, room for both objects: an offset of 32 and a
    // lower file of 120 bytes make 152.
    vfs.szOsFile = kBelowOffset + below->szOsFile;
    vfs.mxPathname = below->mxPathname;
    vfs.zName = "plant-write-locks";
    vfs.pAppData = below;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    if (vfs.iVersion >= 2)
        vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    if (vfs.iVersion >= 3) {
        vfs.xSetSystemCall = SetSystemCall;
        vfs.xGetSystemCall = GetSystemCall;
        vfs.xNextSystemCall = NextSystemCall;
    }
    watch().below = below;
    // Files opened through the layer call its code until they close, whenever that is (a host's
    // connection may outlive the library's unload): the library stays mapped until the process
    // ends.
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&InstallWriteLockWatch), &self) && self.dli_fname)
        dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // The last step, as other threads may open files through the layer from here on; the 1 makes
    // it the default.
    sqlite3_vfs_register(&vfs, 1);
}

// Installed as the library loads, before a host opens its first connection.
[[maybe_unused]] const bool kInstalled = [] {
    InstallWriteLockWatch();
    return true;
}();

} // namespace

void InstallWriteLockWatch() {
    static std::once_flag once;
    std::call_once(once, Install);
}

MainFile MainFileOf(sqlite3* handle) {
    MainFile main;
    sqlite3_file* file = nullptr;
    // SQLite answers with the file object it opened, so for a connection opened directly through
    // the watch this is the address kept in Held.
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK)
        main.file = file;
    // The name is copied, so it stays readable after the connection closes.
    if (const char* path = sqlite3_db_filename(handle, "main"))
        main.path = path;
    return main;
}

bool WriteLockHeldByOtherOnThisThread(const MainFile& own) {
    // In-memory and temporary databases have no name to match.
    if (own.path.isEmpty())
        return false;
    const std::thread::id thread = std::this_thread::get_id();
    std::lock_guard lock(watch().mutex);
    return std::any_of(watch().held.begin(), watch().held.end(), [&](const Held& h) {
        // With A and B open on one path and A alone writing, on this thread, the answer is true
        // for B and false for A, whose own file is skipped. Asked from another thread, it is false
        // for both.
        return h.file != own.file && h.thread == thread && std::strcmp(h.path, own.path.constData()) == 0;
    });
}

} // namespace platform::sqlite
