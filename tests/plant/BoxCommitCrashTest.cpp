// A process that dies while it registers boxes leaves the plant database whole: each box with its
// entry lot, its pallet and hook rack and its numbers, or nothing of it, and labels only for
// committed boxes. The box loop runs in a child process that ends at the Nth write or sync of the
// database files (a file-system layer between SQLite and the disk), or is killed at a random
// moment; the parent reopens the database and checks it. Two loops die this way: one that writes
// the box road's rows statement by statement, and the library's own box registration on a
// receiving station (palletising, hook racks and its label jobs printing to files).
#include "devices/LabelPorts.h"
#include "devices/LabelTestFixture.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "plant/PlantSchema.h"
#include "plant/PlantStandIns.h"
#include "platform/data/OracleFunctions.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/Sequences.h"
#include "platform/data/StandIns.h"
#include "platform/ui/Dialogs.h"
#include "receiving/box/RegistraCaixa.h"
#include "support/PlantDatabase.h"
#include "support/PseudoTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDiedOnPurpose = 77;
constexpr int kChildThrew = 8;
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
            label.write(QStringLiteral("^XA^FD%1/12.5^FS^XZ").arg(item, 8, 10, QLatin1Char('0')).toLatin1());
    }
    sqlite3_close(db);
}

// --- the library's own box registration in the child ------------------------------------------

constexpr int kRoadCallsPerRack = 3; // every third call weighs a hook rack of two boxes
constexpr int kRoadBoxesPerRack = 2;
constexpr int kRoadReceiving = 77;
constexpr int kSetUpFailed = 5;
constexpr int kBoxNotRegistered = 6;
constexpr int kLabelJobHung = 7;
constexpr const char* kPlantFolderNote = "plant-folder"; // where the child's plant lives

// Writes each label the jobs print as its own file beside the port ("label-<n>.prn"), through the
// real sink, so that every label of a run stays on disk and none overwrites the one before.
class LabelFiles : public plant::PrintSink {
public:
    LabelFiles() : real_(plant::printSink()) {}
    plant::RawJobResult RawJob(const QString& queue, const QString& title, const QByteArray& bytes) override {
        return real_.RawJob(queue, title, bytes);
    }
    void TextChannel(const QString& text) override { real_.TextChannel(text); }
    void WriteDevice(const QString& path, const QByteArray& bytes) override {
        real_.WriteDevice(QFileInfo(path).dir().filePath(QStringLiteral("label-%1.prn").arg(++written_)),
                          bytes);
    }

private:
    plant::PrintSink& real_;
    std::atomic<int> written_{0};
};

// Answers every window of the road and keeps what its message boxes said.
class RoadModals : public labeltest::MessageRecorder {
public:
    QStringList boxes;
    std::optional<int> Message(const platform::MessageRequest& request) override {
        boxes << request.text;
        return 1;
    }
};

// The receiving station the road runs on: the operator of company 1, product 301 (three boxes a
// pallet), purchase receiving 77 into store 10 with destination 4 (a storage address for hook
// racks), a hook-rack production line, and the box, hook-rack and pallet label layouts.
void RoadPlant(testsupport::PlantDatabase& plant) {
    plant::RegisterPlantStandIns();
    plant.database();
    plant.session().setValue("USER", "OPERADOR");
    plant.session().setValue("EMPRESA", 1);
    const char* const rows[] = {
        "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_PRODUTO, CODIGO_MATERIAL, "
        "QUANTIDADE_CAIXA_PALLET) VALUES (301, 'CONTRA FILE', 30100, 3010, 3)",
        "INSERT INTO VORKA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (3010, 10, 1)",
        "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO) VALUES "
        "(77, 1, 'C')",
        "INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, "
        "ID_ENDERECO_ALMOXARIFADO) VALUES (4, 40, 900)",
        "INSERT INTO VORKA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, TIPO_PROCESSO) VALUES "
        "(7, 1, 'T')",
        "INSERT INTO VORKA_PCP.PARAMETROS (CODIGO_EMPRESA, LAYOUT_PALLET_HOMOGENEO) VALUES (1, 50)",
        "INSERT INTO VORKA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO, NOVO_LAYOUT, "
        "LAYOUT_ETIQUETA) "
        "VALUES (40, 'Caixa', 'SELECT NUMERO_CAIXA, PESO FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = "
        ":ID_LOTE_ENTRADA', 1, 1, '^XA^FD<<NUMERO_CAIXA>>/<<PESO>>^FS^XZ'), "
        "(41, 'Gancheira', 'SELECT ID_GANCHEIRA FROM VORKA_PCP.GANCHEIRA WHERE ID_GANCHEIRA = "
        ":ID_GANCHEIRA', "
        "1, 1, '^XA^FDG<<ID_GANCHEIRA>>^FS^XZ'), "
        "(50, 'Pallet', 'SELECT ID_PALLET FROM VORKA_PCP.PALLET WHERE ID_PALLET = :ID_PALLET', 1, 1, "
        "'^XA^FDP<<ID_PALLET>>^FS^XZ')",
    };
    for (const char* row : rows)
        plant.exec(QString::fromUtf8(row));
}

// What one road child does: Calls registrations, the one at index Armed (-1: none) under the
// crash layer's count Crash (-1: never ending); with CountArmed it exits with the writes and
// syncs of the armed call (its commit and its label jobs, up to 250) instead of going on.
struct RoadRun {
    int calls = 1;
    int armed = -1;
    int crash = -1;
    bool countArmed = false;
};

// Registers boxes as a receiving station does, each call through the library's registration on
// the plant database "Data_Base": palletising on (the frame opens a pallet and the call that
// fills one closes it), every third call a hook rack of two boxes, every label to a file in
// Labels. Waits for each call's label jobs before the next (a label job that writes while a
// registration has read and not yet written makes that registration fail: the station's own
// pace, one box after its labels). Writes its plant's folder to
// Labels/plant-folder before the first call; the parent removes that folder.
void RoadLoop(const QString& labels, const RoadRun& run) {
    InstallCrashLayer(-1);
    qputenv("CLIENTNAME", "BALANCA01");
    testsupport::PlantDatabase plant;
    {
        QFile note(QDir(labels).filePath(QString::fromLatin1(kPlantFolderNote)));
        if (!note.open(QIODevice::WriteOnly) || note.write(plant.folder().toUtf8()) < 0)
            _exit(kSetUpFailed);
    }
    try {
        RoadPlant(plant);
    } catch (...) {
        _exit(kSetUpFailed);
    }
    RoadModals modals;
    platform::ScopedModalHandler modalScope{modals};
    LabelFiles sink;
    plant::ScopedPrintSink sinkScope{sink};
    plant::TF_FramePaletizar frame;
    frame.PrepararFrame(1, 301, 1, 0, kRoadReceiving, "R");
    plant::TelaRegistroCaixa tela;
    tela.idRecepcao = kRoadReceiving;
    tela.tipoRecepcao = "C";
    tela.codigoAlmoxarifado = 10;
    tela.idDestinoRecepcao = 4;
    tela.codigoEmpresa = 1;
    tela.formaEntrada = "B";
    tela.imprimeEtiqueta = true;
    tela.paletizar = tela.painelPaletizar = true;
    tela.portaImpressora = QDir(labels).filePath(QStringLiteral("zebra.prn"));
    tela.nomeTerminal = "BALANCA01";
    tela.layoutGancheira = 41;
    tela.pecasGancheira = 1;
    tela.frame = &frame;
    frame.porta_impressora = tela.portaImpressora;
    plant::EstadoRegistroCaixa estado;
    estado.vIdLayoutEtiqueta = 40;
    estado.vUtilizaGancheira = true;
    estado.vArredondaPesoGancheira = 1; // every box of a rack keeps its own weight
    for (int call = 0; call < run.calls; ++call) {
        const bool rack = call % kRoadCallsPerRack == kRoadCallsPerRack - 1;
        tela.gancheira = rack;
        plant::CaixaRegistrar caixa;
        caixa.qtdEtiquetas = rack ? kRoadBoxesPerRack : 1;
        caixa.tmh_NumeroCaixa = 8;
        caixa.numero_caixa = QString::number(1000 + call);
        caixa.peso = 12.5;
        caixa.sequencial_produto = 301;
        caixa.quantidade = 1;
        caixa.data_producao = 46008;
        caixa.DestinoRecepcao = 4;
        // The calls before the armed one only bring the plant to its state (no box label job
        // runs beside the armed call); a run without an armed call prints every box.
        caixa.ImprimirEtiqueta = run.armed < 0 || call >= run.armed;
        if (call == run.armed) {
            writesAndSyncsSeen = 0;
            writesAndSyncsLeft = run.crash;
        }
        bool registered = false;
        try {
            plant::RegistroCaixa registro(tela, estado);
            registered = registro.Registra(caixa);
        } catch (...) {
        }
        if (!registered) {
            fprintf(stderr, "road call %d not registered: %s\n", call,
                    qPrintable((modals.boxes + modals.texts()).join(QLatin1Char('|'))));
            _exit(kBoxNotRegistered);
        }
        if (!devicetest::waitUntil([] { return plant::TGeraEtiquetaTesteira::JobsAtivos() == 0; }, 30000))
            _exit(kLabelJobHung);
        if (call == run.armed) {
            writesAndSyncsLeft = -1;
            if (run.countArmed)
                _exit(writesAndSyncsSeen > 250 ? 250 : writesAndSyncsSeen);
        }
    }
    // Ends here, as a process that dies does: the plant stays on disk for the parent.
    _exit(0);
}

// --- the child ---------------------------------------------------------------------------------

// Runs Loop in a child process that exits with 0 when it returns; KillAfterMs kills it that long
// after the first label file appeared in Watched (0: never). The child's exit status, or -signal.
int RunChild(const QString& watched, const std::function<void()>& loop, int killAfterMs) {
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Nothing of the child may reach the test program's own loop.
        try {
            loop();
        } catch (const std::exception& error) {
            fprintf(stderr, "child: %s\n", error.what());
            _exit(kChildThrew);
        } catch (...) {
            _exit(kChildThrew);
        }
        _exit(0);
    }
    if (killAfterMs > 0) {
        // The moment counts from the first committed box (its label), however busy the machine.
        for (int waited = 0;
             waited < 10000 && QDir(watched).entryList({QStringLiteral("label-*.prn")}).isEmpty(); ++waited)
            QThread::msleep(1);
        QThread::msleep(static_cast<unsigned long>(killAfterMs));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Runs the statement loop in a child on the plant of Folder; Crash ends it at that write or sync
// (-1: never).
int RunStatementChild(const QString& folder, int boxes, int crash, int killAfterMs) {
    return RunChild(
        folder,
        [&] {
            if (crash >= 0)
                InstallCrashLayer(crash);
            BoxLoop(folder, boxes);
        },
        killAfterMs);
}

// A road child's labels and its plant: the folder the labels go to, and the folder of the plant
// database the child made (removed with this).
struct RoadDeath {
    QTemporaryDir labels;
    int status = 0;
    QString plantFolder() const {
        QFile note(QDir(labels.path()).filePath(QString::fromLatin1(kPlantFolderNote)));
        return note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.readAll()) : QString();
    }
    ~RoadDeath() {
        if (const QString folder = plantFolder(); !folder.isEmpty())
            QDir(folder).removeRecursively();
    }
};

// Runs the road loop in a child with its labels in Death's folder; Death holds its status.
void RunRoadChild(RoadDeath& death, const RoadRun& run, int killAfterMs) {
    // The plant schema is built once here, so that each child only copies it.
    static const bool built = (testsupport::PlantDatabase(), true);
    (void)built;
    const QString labels = death.labels.path();
    death.status = RunChild(
        labels, [&] { RoadLoop(labels, run); }, killAfterMs);
}

// --- what the database must hold after any death -----------------------------------------------

struct Check {
    const char* what;
    const char* sql; // counts the rows that break it
};

// What both loops leave whole.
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
    {"a box number above its sequence's reservation",
     "SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_ITEM_RECEPCAO_PRODUTO > (SELECT HIGH "
     "FROM "
     "SEQ.SEQUENCE_RESERVED WHERE NAME = 'VORKA_VEN.SQ_ITEM_RECEPCAO_PRODUTO')"},
    {"an entry lot above its sequence's reservation",
     "SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA > (SELECT HIGH FROM "
     "SEQ.SEQUENCE_RESERVED WHERE NAME = 'VORKA_PCP.SQ_LOTE_ENTRADA')"},
    {"a pallet above its sequence's reservation",
     "SELECT COUNT(*) FROM VORKA_PCP.PALLET WHERE ID_PALLET > (SELECT HIGH FROM SEQ.SEQUENCE_RESERVED "
     "WHERE NAME = 'VORKA_PCP.SQ_PALLET')"},
    {"a hook rack above its sequence's reservation",
     "SELECT COUNT(*) FROM VORKA_PCP.GANCHEIRA WHERE ID_GANCHEIRA > (SELECT HIGH FROM "
     "SEQ.SEQUENCE_RESERVED WHERE NAME = 'VORKA_PCP.SQ_GANCHEIRA')"},
};

// What the statement loop leaves: every box on a hook rack, pallets of five closed as 'F'.
const Check kStatementChecks[] = {
    {"a box on a hook rack that is not there",
     "SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE NOT EXISTS (SELECT 1 FROM "
     "VORKA_PCP.GANCHEIRA G WHERE G.ID_GANCHEIRA = I.ID_GANCHEIRA)"},
    {"a closed pallet whose count is not its boxes",
     "SELECT COUNT(*) FROM VORKA_PCP.PALLET P WHERE P.SITUACAO = 'F' AND (SELECT COUNT(*) FROM "
     "VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE I.ID_PALLET = P.ID_PALLET) <> 5"},
    {"an open pallet with a full count or an empty one",
     "SELECT COUNT(*) FROM VORKA_PCP.PALLET P WHERE P.SITUACAO = 'A' AND (SELECT COUNT(*) FROM "
     "VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE I.ID_PALLET = P.ID_PALLET) NOT BETWEEN 1 AND 4"},
};

// What the registration road leaves: pallets of receiving 77 opened ('I') by the frame and closed
// ('C') by the call that fills them to their product's boxes per pallet, one open at a time, each
// entry lot on its box's pallet, and hook racks only with the two boxes of their call.
const Check kRoadChecks[] = {
    {"a box of a hook rack that is not there",
     "SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE I.ID_GANCHEIRA IS NOT NULL AND NOT "
     "EXISTS (SELECT 1 FROM VORKA_PCP.GANCHEIRA G WHERE G.ID_GANCHEIRA = I.ID_GANCHEIRA)"},
    {"a hook rack without its two boxes",
     "SELECT COUNT(*) FROM VORKA_PCP.GANCHEIRA G WHERE (SELECT COUNT(*) FROM "
     "VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE I.ID_GANCHEIRA = G.ID_GANCHEIRA) <> 2"},
    {"an entry lot on another pallet than its box",
     "SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L JOIN VORKA_VEN.ITEM_RECEPCAO_PRODUTO I ON "
     "I.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO WHERE L.ID_PALLET IS NOT I.ID_PALLET"},
    {"a closed pallet whose count is not its product's boxes per pallet",
     "SELECT COUNT(*) FROM VORKA_PCP.PALLET P JOIN VORKA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = "
     "P.SEQUENCIAL_PRODUTO WHERE P.SITUACAO = 'C' AND (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L WHERE "
     "L.ID_PALLET = P.ID_PALLET) <> PR.QUANTIDADE_CAIXA_PALLET"},
    {"an open pallet with a full count or an empty one",
     "SELECT COUNT(*) FROM VORKA_PCP.PALLET P JOIN VORKA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = "
     "P.SEQUENCIAL_PRODUTO WHERE P.SITUACAO = 'I' AND (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L WHERE "
     "L.ID_PALLET = P.ID_PALLET) NOT BETWEEN 1 AND PR.QUANTIDADE_CAIXA_PALLET - 1"},
    {"a pallet of no product or of another receiving",
     "SELECT COUNT(*) FROM VORKA_PCP.PALLET P WHERE NOT EXISTS (SELECT 1 FROM VORKA_VEN.PRODUTO PR WHERE "
     "PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) OR P.ID_RECEPCAO_PRODUTO IS NOT 77"},
    {"a pallet neither open nor closed",
     "SELECT COUNT(*) FROM VORKA_PCP.PALLET WHERE SITUACAO IS NULL OR SITUACAO NOT IN ('I', 'C')"},
    {"more than one open pallet",
     "SELECT COUNT(*) - 1 FROM VORKA_PCP.PALLET WHERE SITUACAO = 'I' HAVING COUNT(*) > 1"},
};

// What a label names and what must be committed for it (counted; 1 when whole): a box label
// "^XA^FD<box number>/<weight>^FS^XZ", a hook rack's "^XA^FDG<rack>^FS^XZ" and a full pallet's
// "^XA^FDP<pallet>^FS^XZ".
struct LabelRule {
    const char* kind; // the letter after ^FD
    const char* what;
    const char* sql; // one bound value: what the label names
};

const LabelRule kLabelRules[] = {
    {"", "a box label for a box that is not committed",
     "SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE NUMERO_CAIXA = ?"},
    {"G", "a hook-rack label for a rack that is not committed with its boxes",
     "SELECT COUNT(*) FROM VORKA_PCP.GANCHEIRA G WHERE G.ID_GANCHEIRA = ? AND EXISTS (SELECT 1 FROM "
     "VORKA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE I.ID_GANCHEIRA = G.ID_GANCHEIRA)"},
    {"P", "a pallet label for a pallet that is not committed closed",
     "SELECT COUNT(*) FROM VORKA_PCP.PALLET WHERE ID_PALLET = ? AND SITUACAO = 'C'"},
};

// Checks the database of Plant as the disk holds it (a copy of its files without the shared
// memory index, so that opening it recovers the log as after a restart) against the shared checks
// and Extra, and each label file in Labels (a partly written one names nothing) against what it
// names; returns how many boxes it holds.
template <size_t N>
int ExpectWhole(const QString& dead, const Check (&extra)[N], const QString& labels) {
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
        const auto value = [&](const QString& sql, const QVariant& bound = {}) {
            QSqlQuery query(connection);
            EXPECT_TRUE(query.prepare(platform::MapPlantNames(sql))) << sql.toStdString();
            if (bound.isValid())
                query.addBindValue(bound);
            EXPECT_TRUE(query.exec()) << sql.toStdString();
            return query.next() ? query.value(0).toInt() : 0;
        };
        QSqlQuery integrity(connection);
        EXPECT_TRUE(integrity.exec(QStringLiteral("PRAGMA integrity_check")) && integrity.next() &&
                    integrity.value(0).toString() == QLatin1String("ok"))
            << "integrity";
        {
            QSqlQuery attach(connection);
            attach.prepare(QStringLiteral("ATTACH DATABASE ? AS SEQ"));
            attach.addBindValue(platform::SequenceFileOf(QDir(folder).filePath(QStringLiteral("plant.db"))));
            EXPECT_TRUE(attach.exec());
            // The file exists once a box drew its lot; before that there is nothing to check.
            QSqlQuery create(connection);
            EXPECT_TRUE(create.exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS SEQ.SEQUENCE_RESERVED (NAME TEXT PRIMARY KEY, HIGH INTEGER NOT "
                "NULL)")));
        }
        for (const Check& check : kChecks)
            EXPECT_EQ(value(QString::fromLatin1(check.sql)), 0) << check.what;
        for (const Check& check : extra)
            EXPECT_EQ(value(QString::fromLatin1(check.sql)), 0) << check.what;
        boxes = value(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO"));
        static const QRegularExpression kLabel(
            QStringLiteral("^\\^XA\\^FD([GP]?)([0-9]+)(/[^^]*)?\\^FS\\^XZ\\s*$"));
        for (const QString& file : QDir(labels).entryList({QStringLiteral("label-*.prn")})) {
            QFile label(QDir(labels).filePath(file));
            const QRegularExpressionMatch match = kLabel.match(
                label.open(QIODevice::ReadOnly) ? QString::fromLatin1(label.readAll()) : QString());
            if (!match.hasMatch())
                continue;
            for (const LabelRule& rule : kLabelRules) {
                if (match.captured(1) == QLatin1String(rule.kind)) {
                    EXPECT_EQ(value(QString::fromLatin1(rule.sql), match.captured(2)), 1)
                        << rule.what << ": " << match.captured(0).toStdString();
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return boxes;
}

// The statement loop's plant, its labels beside its database.
int ExpectWhole(const QString& dead) {
    return ExpectWhole(dead, kStatementChecks, dead);
}

// A road child's plant and its labels; fails when the child left no plant behind.
int ExpectWhole(const RoadDeath& death) {
    const QString plant = death.plantFolder();
    const bool made = !plant.isEmpty() && QFile::exists(QDir(plant).filePath(QStringLiteral("plant.db")));
    EXPECT_TRUE(made) << "the road child made no plant (status " << death.status << ")";
    return made ? ExpectWhole(plant, kRoadChecks, death.labels.path()) : 0;
}

TEST(BoxCommitCrash, EndingAtEachWriteAndSyncOfABoxLeavesItWholeOrAbsent) {
    // The writes and syncs of the loop when nothing ends it.
    int total = 0;
    {
        testsupport::PlantDatabase plant;
        ASSERT_EQ(RunStatementChild(plant.folder(), 2, 1 << 30, 0), 0);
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
        const int status = RunStatementChild(plant.folder(), 2, crash, 0);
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
        RunStatementChild(plant.folder(), 1000, -1, after);
        committed += ExpectWhole(plant.folder());
        if (HasFailure())
            break;
    }
    EXPECT_GT(committed, 0) << "the kills came before any box";
}

// The registration calls a road death is armed at, and the boxes committed before and after it.
struct ArmedCall {
    const char* what;
    int call;
    int boxesBefore;
    int boxesAfter;
};

const ArmedCall kArmedCalls[] = {
    {"the first box, opening a pallet", 0, 0, 1},
    {"a hook rack of two boxes, filling a pallet and opening the next", 2, 2, 4},
};

TEST(BoxCommitCrash, TheRoadEndingAtEachWriteAndSyncOfACallLeavesItWholeOrAbsent) {
    {
        // Nothing ends it: every call committed and printed, a box label for each single box, the
        // hook rack's label and the full pallet's.
        RoadDeath run;
        RunRoadChild(run, {3, -1, -1, false}, 0);
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(ExpectWhole(run), 4);
        QStringList printed;
        for (const QString& file : QDir(run.labels.path()).entryList({QStringLiteral("label-*.prn")})) {
            QFile label(QDir(run.labels.path()).filePath(file));
            printed << (label.open(QIODevice::ReadOnly) ? QString::fromLatin1(label.readAll()).mid(6, 1)
                                                        : QString());
        }
        printed.sort();
        EXPECT_EQ(printed, (QStringList{"1", "1", "G", "P"}));
    }
    for (const ArmedCall& armed : kArmedCalls) {
        SCOPED_TRACE(armed.what);
        int total = 0;
        {
            // The writes and syncs of the armed call, counted under the layer that never ends it.
            RoadDeath count;
            RunRoadChild(count, {armed.call + 1, armed.call, -1, true}, 0);
            total = count.status;
        }
        ASSERT_GT(total, 4);
        ASSERT_LT(total, 250);
        for (int crash = 0; crash < total; ++crash) {
            SCOPED_TRACE(crash);
            RoadDeath death;
            RunRoadChild(death, {armed.call + 1, armed.call, crash, false}, 0);
            EXPECT_EQ(death.status, kDiedOnPurpose);
            const int boxes = ExpectWhole(death);
            EXPECT_TRUE(boxes == armed.boxesBefore || boxes == armed.boxesAfter) << boxes << " boxes";
            if (HasFailure())
                break;
        }
    }
}

TEST(BoxCommitCrash, TheRoadKilledAtRandomMomentsLeavesEveryBoxWholeOrAbsent) {
    // A short run here; scripts/crash-boxes.sh runs a thousand kills and more.
    const int kills = qEnvironmentVariableIsSet("PLANT_ROAD_CRASH_KILLS")
                          ? qEnvironmentVariableIntValue("PLANT_ROAD_CRASH_KILLS")
                          : 6;
    int committed = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        RoadDeath death;
        const int after = 1 + static_cast<int>(QRandomGenerator::global()->bounded(2500));
        RunRoadChild(death, {1000, -1, -1, false}, after);
        EXPECT_EQ(death.status, -SIGKILL);
        committed += ExpectWhole(death);
        if (HasFailure())
            break;
    }
    EXPECT_GT(committed, 0) << "the kills came before any box";
}

} // namespace
