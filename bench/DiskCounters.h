#pragma once

// What the database costs the disk per box, beside the times: the syncs (and writes) of the
// database files, counted by a file-system layer that SQLite uses in place of its default one
// for the whole benchmark program, and the disk's own sync latency measured in the same run (the
// floor under any durable commit).
#include <QByteArray>
#include <QTemporaryFile>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace diskcounters {

inline std::atomic<long> syncs{0};
inline std::atomic<long> writes{0};

struct CountedFile {
    sqlite3_file base;
    sqlite3_file* real;
};

inline sqlite3_vfs* realVfs = nullptr;
inline sqlite3_vfs countingVfs;

inline sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<CountedFile*>(f)->real;
}

inline const sqlite3_io_methods* CountingMethods() {
    static const sqlite3_io_methods methods = {
        3,
        [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
        [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xRead(Real(f), b, n, o);
        },
        [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            ++writes;
            return Real(f)->pMethods->xWrite(Real(f), b, n, o);
        },
        [](sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); },
        [](sqlite3_file* f, int flags) {
            ++syncs;
            return Real(f)->pMethods->xSync(Real(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); },
        [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); },
        [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); },
        [](sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); },
        [](sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
        [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
            return Real(f)->pMethods->xShmMap(Real(f), p, s, e, m);
        },
        [](sqlite3_file* f, int o, int n, int fl) { return Real(f)->pMethods->xShmLock(Real(f), o, n, fl); },
        [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
        [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); },
        [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return Real(f)->pMethods->xFetch(Real(f), o, n, p);
        },
        [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); },
    };
    return &methods;
}

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<CountedFile*>(file);
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    std::memset(counted->real, 0, static_cast<size_t>(realVfs->szOsFile));
    const int rc = realVfs->xOpen(realVfs, name, counted->real, flags, outFlags);
    counted->base.pMethods = counted->real->pMethods ? CountingMethods() : nullptr;
    return rc;
}

// Makes the counting layer SQLite's default; runs when the benchmark program loads, before any
// connection opens.
inline bool Install() {
    sqlite3_initialize();
    realVfs = sqlite3_vfs_find(nullptr);
    countingVfs = *realVfs;
    countingVfs.zName = "bench_counting";
    countingVfs.szOsFile = static_cast<int>(sizeof(CountedFile)) + realVfs->szOsFile;
    countingVfs.xOpen = Open;
    return sqlite3_vfs_register(&countingVfs, 1) == SQLITE_OK;
}
inline const bool installed = Install();

// The median of a few writes-and-syncs of one page to a file beside the test databases.
inline double DiskSyncMs() {
    QTemporaryFile file;
    if (!file.open())
        return -1;
    const QByteArray page(4096, 'x');
    std::vector<double> ms;
    for (int i = 0; i < 15; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (pwrite(file.handle(), page.constData(), size_t(page.size()), 0) < 0 ||
            fdatasync(file.handle()) != 0)
            return -1;
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The counts when a run starts; Report adds the run's syncs and writes per box and the disk's
// own sync latency (measured now, in the same run) to its counters.
struct Run {
    long syncsBefore = syncs;
    long writesBefore = writes;
    void Report(benchmark::State& state) const {
        const double boxes = double(std::max<int64_t>(1, state.iterations()));
        state.counters["syncs/box"] = double(syncs - syncsBefore) / boxes;
        state.counters["writes/box"] = double(writes - writesBefore) / boxes;
        state.counters["disk_sync_ms"] = DiskSyncMs();
    }
};

} // namespace diskcounters
