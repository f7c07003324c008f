// The embedded database's layout candidates side by side, through the raw SQLite library: a box's
// writes (its row in one schema, its entry lot and its pallet's count in another) committed as one
// transaction, per box, synchronous FULL:
//   one file holding every schema, WAL (the plant database's layout);
//   a file per schema attached to the session's connection, WAL (a commit per file: not atomic);
//   a file per schema attached, rollback journal (atomic through the super-journal).
// Each reports its median and 99th percentile, the syncs per box and the disk's own sync latency
// measured in the same run; "atomic" says whether a box's commit is one. Run interleaved:
//   bench_embedded_layout --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
#include "BoxBench.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>

namespace {

struct Layout {
    const char* name;
    bool attached;       // a file per schema, attached
    const char* journal; // the files' journal mode
    bool atomic;         // a commit that writes two schemas is one atomic commit
};

constexpr Layout kLayouts[] = {
    {"one file, WAL", false, "WAL", true},
    {"a file per schema, WAL", true, "WAL", false},
    {"a file per schema, rollback journal", true, "DELETE", true},
};

bool Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "layout: %s\n  in: %s\n", error, sql.c_str());
    sqlite3_free(error);
    return false;
}

void BoxCommit(benchmark::State& state) {
    const Layout& layout = kLayouts[state.range(0)];
    state.SetLabel(layout.name);
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    sqlite3* db = nullptr;
    sqlite3_open((dir + "/plant.db").c_str(), &db);
    // Where a schema's table lives: "VEN.ITEM" in an attached file, "VEN__ITEM" in the one file.
    const std::string ven = layout.attached ? "VEN." : "VEN__";
    const std::string pcp = layout.attached ? "PCP." : "PCP__";
    bool ok = Exec(db, std::string("PRAGMA journal_mode = ") + layout.journal);
    if (layout.attached)
        for (const char* schema : {"VEN", "PCP"})
            ok = ok && Exec(db, "ATTACH '" + dir + "/" + schema + ".db' AS " + schema) &&
                 Exec(db, std::string("PRAGMA ") + schema + ".journal_mode = " + layout.journal);
    ok = ok && Exec(db, "PRAGMA synchronous = FULL") &&
         Exec(db, "CREATE TABLE " + ven +
                      "ITEM (ID INTEGER PRIMARY KEY, NUMERO_CAIXA TEXT, PESO REAL, ID_PALLET INTEGER)") &&
         Exec(db, "CREATE TABLE " + pcp + "LOTE (ID INTEGER PRIMARY KEY, ID_ITEM INTEGER, PESO REAL)") &&
         Exec(db, "CREATE TABLE " + pcp + "PALLET (ID INTEGER PRIMARY KEY, CAIXAS INTEGER)") &&
         Exec(db, "INSERT INTO " + pcp + "PALLET VALUES (1, 0)");
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* lote = nullptr;
    sqlite3_stmt* pallet = nullptr;
    sqlite3_prepare_v2(db, ("INSERT INTO " + ven + "ITEM VALUES (?1, printf('%08d', ?1), 12.5, 1)").c_str(),
                       -1, &item, nullptr);
    sqlite3_prepare_v2(db, ("INSERT INTO " + pcp + "LOTE VALUES (?1, ?1, 12.5)").c_str(), -1, &lote, nullptr);
    sqlite3_prepare_v2(db, ("UPDATE " + pcp + "PALLET SET CAIXAS = CAIXAS + 1 WHERE ID = 1").c_str(), -1,
                       &pallet, nullptr);
    if (!ok || !item || !lote || !pallet) {
        state.SkipWithError("the layout could not be set up");
        return;
    }
    sqlite3_int64 box = 0;
    const diskcounters::Run disco;
    boxbench::TimedLoop(state, "a box was not committed", [&] {
        ++box;
        bool written = Exec(db, "BEGIN IMMEDIATE");
        for (sqlite3_stmt* s : {item, lote, pallet}) {
            sqlite3_bind_int64(s, 1, box);
            written = written && sqlite3_step(s) == SQLITE_DONE;
            sqlite3_reset(s);
        }
        return Exec(db, written ? "COMMIT" : "ROLLBACK") && written;
    });
    disco.Report(state);
    state.counters["atomic"] = layout.atomic ? 1 : 0;
    for (sqlite3_stmt* s : {item, lote, pallet})
        sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BoxCommit)
    ->ArgName("layout")
    ->DenseRange(0, int(std::size(kLayouts)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
