// A process that dies while it registers boxes leaves the plant database whole: each box with its
// entry lot, its pallet and hook rack and its numbers, or nothing of it, and labels only for
// committed boxes. The box loop runs in a child process that ends at the Nth write or sync of the
// database files (a file-system layer between SQLite and the disk), or is killed at a random
// moment; the parent reopens the database and checks it.
#include "plant/PlantSchema.h"
#include "plant/PlantStandIns.h"
#include "platform/data/OracleFunctions.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/Sequences.h"
#include "platform/data/StandIns.h"
#include "support/PlantDatabase.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDiedOnPurpose = 77;
constexpr int kBoxesPerPallet = 5;
constexpr int kBoxesPerHookRack = 3;

// --- a file-system layer that ends the process at the Nth write or sync ---------------------

struct CrashFile {
    sqlite3_file base;
    sqlite3_file* real; // the default layer's file, allocated after this header
};

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs crashVfs;
int writesAndSyncsLeft = -1; // -1: never
int writesAndSyncsSeen = 0;

void Count() {
    ++writesAndSyncsSeen;
    if (writesAndSyncsLeft >= 0 && --writesAndSyncsLeft < 0)
        _exit(kDiedOnPurpose);
}

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<CrashFile*>(file)->real;
}

int Close(sqlite3_file* f) {
    const int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
    return rc;
}
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xRead(Real(f), b, n, o);
}
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    Count();
    return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 s) {
    return Real(f)->pMethods->xTruncate(Real(f), s);
}
int Sync(sqlite3_file* f, int flags) {
    Count();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* s) {
    return Real(f)->pMethods->xFileSize(Real(f), s);
}
int Lock(sqlite3_file* f, int l) {
    return Real(f)->pMethods->xLock(Real(f), l);
}
int Unlock(sqlite3_file* f, int l) {
    return Real(f)->pMethods->xUnlock(Real(f), l);
}
int CheckReservedLock(sqlite3_file* f, int* r) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
}
int FileControl(sqlite3_file* f, int op, void* a) {
    return Real(f)->pMethods->xFileControl(Real(f), op, a);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int p, int s, int e, void volatile** m) {
    return Real(f)->pMethods->xShmMap(Real(f), p, s, e, m);
}
int ShmLock(sqlite3_file* f, int o, int n, int fl) {
    return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int d) {
    return Real(f)->pMethods->xShmUnmap(Real(f), d);
}
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
    return Real(f)->pMethods->xFetch(Real(f), o, n, p);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), o, p);
}

const sqlite3_io_methods kCrashMethods = {3,
                                          Close,
                                          Read,
                                          Write,
                                          Truncate,
                                          Sync,
                                          FileSize,
                                          Lock,
                                          Unlock,
                                          CheckReservedLock,
                                          FileControl,
                                          SectorSize,
                                          DeviceCharacteristics,
                                          ShmMap,
                                          ShmLock,
                                          ShmBarrier,
                                          ShmUnmap,
                                          Fetch,
                                          Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* crash = reinterpret_cast<CrashFile*>(file);
    crash->real = reinterpret_cast<sqlite3_file*>(crash + 1);
    std::memset(crash->real, 0, static_cast<size_t>(realVfs->szOsFile));
    const int rc = realVfs->xOpen(realVfs, name, crash->real, flags, outFlags);
    crash->base.pMethods = crash->real->pMethods ? &kCrashMethods : nullptr;
    return rc;
}

// Makes the layer the default one of this process, ending it after Count writes and syncs.
void InstallCrashLayer(int count) {
    writesAndSyncsLeft = count;
    writesAndSyncsSeen = 0;
    if (realVfs)
        return;
    realVfs = sqlite3_vfs_find(nullptr);
    crashVfs = *realVfs;
    crashVfs.zName = "plant_crash";
    crashVfs.szOsFile = static_cast<int>(sizeof(CrashFile)) + realVfs->szOsFile;
    crashVfs.xOpen = Open;
    crashVfs.pAppData = nullptr;
    sqlite3_vfs_register(&crashVfs, 1);
}

// --- the box loop of the child ----------------------------------------------------------------

void Run(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, platform::MapPlantNames(sql).toUtf8().constData(), nullptr, nullptr, &error) !=
        SQLITE_OK) {
        fprintf(stderr, "box loop: %s\n", error ? error : "?");
        _exit(3);
    }
}

// Registers Boxes boxes, one transaction each, as the box road writes them: its numbers drawn
// (outside the transaction, as sequences are),
// a pallet opened every few boxes and closed with its last one, a hook rack every few boxes,
// the box row (whose entry lot the database writes), and after the commit its label.
void BoxLoop(const QString& folder, int boxes) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QDir(folder).filePath(QStringLiteral("plant.db")).toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        _exit(2);
    Run(db, QStringLiteral("PRAGMA synchronous = FULL"));
    plant::RegisterPlantStandIns();
    platform::sqlite::RegisterOracleFunctions(db);
    platform::InstallStandIns(db);
    const auto next = [&](const char* sequence) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT NEXTVAL(?)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, sequence, -1, SQLITE_STATIC);
        if (sqlite3_step(statement) != SQLITE_ROW)
            _exit(4);
        const qint64 value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return value;
    };
    qint64 pallet = 0;
    qint64 rack = 0;
    for (int box = 0; box < boxes; ++box) {
        Run(db, QStringLiteral("BEGIN"));
        const qint64 item = next("VORKA_VEN.SQ_ITEM_RECEPCAO_PRODUTO");
        if (box % kBoxesPerPallet == 0) {
            pallet = next("VORKA_PCP.SQ_PALLET");
            Run(db, QStringLiteral("INSERT INTO VORKA_PCP.PALLET (ID_PALLET, SITUACAO, ID_RECEPCAO_PRODUTO) "
                                   "VALUES (%1, 'A', 1)")
                        .arg(pallet));
        }
        if (box % kBoxesPerHookRack == 0) {
            rack = next("VORKA_PCP.SQ_GANCHEIRA");
            Run(db, QStringLiteral("INSERT INTO VORKA_PCP.GANCHEIRA (ID_GANCHEIRA) VALUES (%1)").arg(rack));
        }
        Run(db,
            QStringLiteral("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
                           "ID_RECEPCAO_PRODUTO, NUMERO_CAIXA, PESO, QUANTIDADE, ID_PALLET, ID_GANCHEIRA) "
                           "VALUES (%1, 1, '%2', 12.5, 1, %3, %4)")
                .arg(item)
                .arg(item, 8, 10, QLatin1Char('0'))
                .arg(pallet)
                .arg(rack));
        if (box % kBoxesPerPallet == kBoxesPerPallet - 1)
            Run(db, QStringLiteral("UPDATE VORKA_PCP.PALLET SET SITUACAO = 'F' WHERE ID_PALLET = %1")
                        .arg(pallet));
        Run(db, QStringLiteral("COMMIT"));
        QFile label(QDir(folder).filePath(QStringLiteral("label-%1.prn").arg(item)));
        if (label.open(QIODevice::WriteOnly))
            label.write(QByteArray("^XA^FD") + QByteArray::number(item) + "^FS^XZ");
    }
    sqlite3_close(db);
}

// Runs the box loop in a child process; Crash ends it at that write or sync (-1: never),
// KillAfterMs kills it that long after its first committed box (0: never). The child's exit status, or
// -signal.
int RunChild(const QString& folder, int boxes, int crash, int killAfterMs) {
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (crash >= 0)
            InstallCrashLayer(crash);
        BoxLoop(folder, boxes);
        _exit(0);
    }
    if (killAfterMs > 0) {
        // The moment counts from the first committed box (its label), however busy the machine.
        for (int waited = 0;
             waited < 10000 && QDir(folder).entryList({QStringLiteral("label-*.prn")}).isEmpty(); ++waited)
            QThread::msleep(1);
        QThread::msleep(static_cast<unsigned long>(killAfterMs));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// --- what the database must hold after any death -----------------------------------------------

struct Check {
    const char* what;
    const char* sql; // counts the rows that break it
};

const Check kChecks[] = {
    {"a box without its entry lot",
     "SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE NOT EXISTS (SELECT 1 FROM "
     "VORKA_PCP.LOTE_ENTRADA L WHERE L.ID_ITEM_RECEPCAO_PRODUTO = I.ID_ITEM_RECEPCAO_PRODUTO)"},
    {"an entry lot without its box",
     "SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L WHERE NOT EXISTS (SELECT 1 FROM "
     "VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE I.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO)"},
    {"a box number used twice",
     "SELECT COUNT(*) FROM (SELECT NUMERO_CAIXA FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO GROUP BY NUMERO_CAIXA "
     "HAVING COUNT(*) > 1)"},
    {"a box on a pallet that is not there",
     "SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE NOT EXISTS (SELECT 1 FROM "
     "VORKA_PCP.PALLET P WHERE P.ID_PALLET = I.ID_PALLET)"},
    {"a box on a hook rack that is not there",
     "SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE NOT EXISTS (SELECT 1 FROM "
     "VORKA_PCP.GANCHEIRA G WHERE G.ID_GANCHEIRA = I.ID_GANCHEIRA)"},
    {"a closed pallet whose count is not its boxes",
     "SELECT COUNT(*) FROM VORKA_PCP.PALLET P WHERE P.SITUACAO = 'F' AND (SELECT COUNT(*) FROM "
     "VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE I.ID_PALLET = P.ID_PALLET) <> 5"},
    {"an open pallet with a full count or an empty one",
     "SELECT COUNT(*) FROM VORKA_PCP.PALLET P WHERE P.SITUACAO = 'A' AND (SELECT COUNT(*) FROM "
     "VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE I.ID_PALLET = P.ID_PALLET) NOT BETWEEN 1 AND 4"},
    {"a box number above its sequence's reservation",
     "SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_ITEM_RECEPCAO_PRODUTO > (SELECT HIGH "
     "FROM "
     "SEQ.SEQUENCE_RESERVED WHERE NAME = 'VORKA_VEN.SQ_ITEM_RECEPCAO_PRODUTO')"},
    {"an entry lot above its sequence's reservation",
     "SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA > (SELECT HIGH FROM "
     "SEQ.SEQUENCE_RESERVED WHERE NAME = 'VORKA_PCP.SQ_LOTE_ENTRADA')"},
};

// Checks the database of Folder as the disk holds it (a copy of its files without the shared
// memory index, so that opening it recovers the log as after a restart); returns how many
// boxes it holds.
int ExpectWhole(const QString& dead) {
    QTemporaryDir copy;
    for (const QString& name : QDir(dead).entryList(QDir::Files))
        if (!name.endsWith(QLatin1String("-shm")))
            QFile::copy(QDir(dead).filePath(name), QDir(copy.path()).filePath(name));
    const QString folder = copy.path();
    static int opened = 0;
    const QString name = QStringLiteral("box_crash_check_%1").arg(++opened);
    int boxes = 0;
    {
        QSqlDatabase connection = plant::OpenPlantDatabase(folder, name);
        const auto value = [&](const QString& sql) {
            QSqlQuery query(connection);
            EXPECT_TRUE(query.exec(platform::MapPlantNames(sql))) << sql.toStdString();
            return query.next() ? query.value(0).toInt() : -1;
        };
        EXPECT_EQ(value(QStringLiteral("PRAGMA integrity_check")), 0) << "integrity";
        {
            QSqlQuery attach(connection);
            attach.prepare(QStringLiteral("ATTACH DATABASE ? AS SEQ"));
            attach.addBindValue(platform::SequenceFileOf(QDir(folder).filePath(QStringLiteral("plant.db"))));
            EXPECT_TRUE(attach.exec());
            // The file exists once a box drew its lot; before that there is nothing to check.
            value(QStringLiteral("CREATE TABLE IF NOT EXISTS SEQ.SEQUENCE_RESERVED (NAME TEXT PRIMARY KEY, "
                                 "HIGH INTEGER NOT NULL)"));
        }
        for (const Check& check : kChecks)
            EXPECT_EQ(value(QString::fromLatin1(check.sql)), 0) << check.what;
        boxes = value(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO"));
        for (const QString& label : QDir(folder).entryList({QStringLiteral("label-*.prn")})) {
            const QString item = label.mid(6).section(u'.', 0, 0);
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE "
                                           "ID_ITEM_RECEPCAO_PRODUTO = %1")
                                .arg(item)),
                      1)
                << "label bytes for box " << item.toStdString() << " that is not committed";
        }
    }
    QSqlDatabase::removeDatabase(name);
    return boxes;
}

TEST(BoxCommitCrash, EndingAtEachWriteAndSyncOfABoxLeavesItWholeOrAbsent) {
    // The writes and syncs of the loop when nothing ends it.
    int total = 0;
    {
        testsupport::PlantDatabase plant;
        ASSERT_EQ(RunChild(plant.folder(), 2, 1 << 30, 0), 0);
        EXPECT_EQ(ExpectWhole(plant.folder()), 2);
    }
    {
        // Counted in this process: the same loop under the layer that never ends it.
        testsupport::PlantDatabase plant;
        const pid_t child = fork();
        if (child == 0) {
            InstallCrashLayer(-1);
            BoxLoop(plant.folder(), 2);
            _exit(writesAndSyncsSeen > 250 ? 250 : writesAndSyncsSeen);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        total = WEXITSTATUS(status);
    }
    ASSERT_GT(total, 4);
    for (int crash = 0; crash < total; ++crash) {
        SCOPED_TRACE(crash);
        testsupport::PlantDatabase plant;
        const int status = RunChild(plant.folder(), 2, crash, 0);
        EXPECT_EQ(status, kDiedOnPurpose);
        const int boxes = ExpectWhole(plant.folder());
        EXPECT_GE(boxes, 0);
        EXPECT_LE(boxes, 2);
    }
}

TEST(BoxCommitCrash, KilledAtRandomMomentsLeavesEveryBoxWholeOrAbsent) {
    // A short run here; scripts/crash-boxes.sh runs a thousand kills and more.
    const int kills = qEnvironmentVariableIsSet("PLANT_CRASH_KILLS")
                          ? qEnvironmentVariableIntValue("PLANT_CRASH_KILLS")
                          : 12;
    int committed = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        testsupport::PlantDatabase plant;
        const int after = 1 + static_cast<int>(QRandomGenerator::global()->bounded(100));
        RunChild(plant.folder(), 1000, -1, after);
        committed += ExpectWhole(plant.folder());
        if (HasFailure())
            break;
    }
    EXPECT_GT(committed, 0) << "the kills came before any box";
}

} // namespace
