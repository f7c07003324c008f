// Label jobs on their threads: the label lock, screen updates on the UI thread, the UI thread's
// own writes while a job runs.
#include "LabelTestFixture.h"
#include "platform/data/SchemaNames.h"

#include <QEvent>
#include <QProgressBar>
#include <QSqlQuery>
#include <QStatusBar>
#include <QThread>

using namespace plant;
using namespace labeltest;

namespace {

// What happened, in order, from every thread: port writes of the jobs and the confirmation
// panels shown and hidden on the UI thread.
class Timeline : public QObject {
public:
    void add(const QString& event) {
        std::lock_guard lock(mutex_);
        events_ << event;
    }
    QStringList events() {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // Records "<name> shown" and "<name> hidden" for Panel.
    void watch(QWidget& panel) { panel.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            add(watched->objectName() + " shown");
        else if (event->type() == QEvent::Hide)
            add(watched->objectName() + " hidden");
        return false;
    }

private:
    std::mutex mutex_;
    QStringList events_;
};

// A port that takes its time, recording when each write starts and ends.
class SlowPorts : public FakePrintSystem {
public:
    explicit SlowPorts(Timeline& timeline) : timeline_(timeline) {}
    void WriteDevice(const QString& path, const QByteArray&) override {
        const QString name = QFileInfo(path).fileName();
        timeline_.add(name + " write");
        QThread::msleep(200);
        timeline_.add(name + " written");
    }

private:
    Timeline& timeline_;
};

class LabelJobThreads : public LabelEngine {
protected:
    void SetUp() override {
        LabelEngine::SetUp();
        zplLayout(40, "SELECT 'x' X FROM DUAL", "^XA^FD<<X>>^FS^XZ");
    }
};

} // namespace

// Jobs that write to a port directly hold the label lock for their whole run: the second starts
// printing only after the first hid its confirmation. Spooled jobs do not wait for each other.
TEST_F(LabelJobThreads, DirectJobsRunOneAfterTheOther) {
    for (const bool spooled : {false, true}) {
        Timeline timeline;
        SlowPorts ports(timeline);
        ScopedPrintSink scope(ports);
        QWidget panelA, panelB;
        panelA.setObjectName("A");
        panelB.setObjectName("B");
        timeline.watch(panelA);
        timeline.watch(panelB);
        TEtiqueta a = printOnly(40, "a.prn");
        a.pnlConfirmaPesagem = &panelA;
        a.usaSpoolImpressora = spooled;
        TEtiqueta b = printOnly(40, "b.prn");
        b.pnlConfirmaPesagem = &panelB;
        b.usaSpoolImpressora = spooled;
        a.numeroCaixa = b.numeroCaixa = "ISENTO";
        TGeraEtiquetaTesteira::CriarEtq(a, false);
        devicetest::waitUntil([&] { return timeline.events().contains("a.prn write"); });
        TGeraEtiquetaTesteira::CriarEtq(b, false);
        ASSERT_TRUE(WaitJobs());
        const QStringList events = timeline.events();
        const auto at = [&](const char* event) { return events.indexOf(QString::fromLatin1(event)); };
        ASSERT_GE(at("A hidden"), 0) << events.join(", ").toStdString();
        ASSERT_GE(at("b.prn write"), 0) << events.join(", ").toStdString();
        if (spooled)
            EXPECT_LT(at("b.prn write"), at("A hidden")) << events.join(", ").toStdString();
        else
            EXPECT_GT(at("b.prn write"), at("A hidden")) << events.join(", ").toStdString();
        // Writes to a port never interleave.
        EXPECT_LT(at("a.prn written"), at("b.prn write")) << events.join(", ").toStdString();
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
}

// Screen updates go to the UI thread: the status bar, the gauge, the caller's datasets and the
// confirmation panel. Zero labels print one.
TEST_F(LabelJobThreads, ScreenUpdates) {
    FakePrintSystem ports;
    ScopedPrintSink scope(ports);
    QStatusBar status;
    QStringList statusTexts;
    QObject::connect(&status, &QStatusBar::messageChanged, [&](const QString& text) {
        if (!text.isEmpty())
            statusTexts << text;
    });
    QProgressBar gauge;
    QWidget panel;
    panel.setObjectName("P");
    Timeline timeline;
    timeline.watch(panel);
    platform::Query resumo("Data_Base");
    resumo.SQL().Add("SELECT COUNT(*) N FROM VORKA_VEN.LAYOUT_EXP");
    resumo.Open();
    int reopened = 0;
    resumo.AfterOpen = [&](platform::Query&) { ++reopened; };
    TEtiqueta etq = printOnly(40, "a.prn");
    etq.qtdEtiquetas = 0;
    etq.numeroCaixa = "isento";
    etq.BarraStatus = &status;
    etq.BarraProgressao = &gauge;
    etq.pnlConfirmaPesagem = &panel;
    etq.Q_Resumo = &resumo;
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(statusTexts, (QStringList{"Etiquetas : 1 de 0", "Etiquetas Impressas: 1 de 1"}));
    EXPECT_EQ(gauge.maximum(), 1);
    EXPECT_EQ(gauge.value(), 1);
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(timeline.events(), (QStringList{"P shown", "P hidden"}));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(ports.received, QByteArray("^XA^FDx^FS^XZ\r\n"));
}

// The UI thread writes and commits on its own connection while a job writes its entry lot on
// the job's: both get through, neither sees a lock failure.
TEST_F(LabelJobThreads, UiThreadWritesWhileAJobRuns) {
    JobLogs jobs;
    TEtiqueta etq;
    etq.geraLoteEntrada = true;
    etq.numeroCaixa = "CX9";
    etq.qtdEtiquetas = 3;
    etq.dataValidade = platform::FromQDateTime(QDateTime::currentDateTime()) + 30;
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    for (int i = 0; i < 5; ++i) {
        platform::Query insert("Data_Base");
        insert.SQL().Add(
            "INSERT INTO VORKA_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE, NUMERO_LOTE) VALUES (:id, :id)");
        insert.ParamByName("id").SetAsInteger(i + 1);
        insert.ExecSQL();
        devicetest::pump(150); // the UI thread keeps its write open for a while
        plant.database().Commit();
        devicetest::pump(100);
    }
    ASSERT_TRUE(WaitJobs());
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.PARAMETRO_LOTE").toInt(), 5);
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA").toInt(), 3);
    // The job committed its own work, once per label at least.
    int commits = 0;
    for (auto& log : jobs.logs())
        commits += log.commits();
    EXPECT_GE(commits, 3);
}

// A lock held elsewhere longer than the station's lock wait fails the job with the database's
// text; nothing of the label is left.
TEST_F(LabelJobThreads, LockWaitIsBounded) {
    qputenv("PLANT_LABEL_LOCK_WAIT_MS", "300");
    {
        QSqlDatabase blocker = plant::OpenPlantDatabase(plant.folder(), "label_lock_blocker");
        QSqlQuery hold(blocker);
        ASSERT_TRUE(hold.exec("BEGIN IMMEDIATE"));
        ASSERT_TRUE(hold.exec(
            platform::MapPlantNames(QStringLiteral("UPDATE VORKA_PCP.LOTE_ENTRADA SET PESO = PESO"))));
        TEtiqueta etq = printOnly(40, port("x.prn"));
        etq.seta2ViaImpressa = true;
        etq.numeroCaixa = "CX1";
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(WaitJobs());
        hold.exec("ROLLBACK");
        hold.finish();
        blocker.close();
    }
    QSqlDatabase::removeDatabase("label_lock_blocker");
    qunsetenv("PLANT_LABEL_LOCK_WAIT_MS");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains("locked")) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].sound);
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.SEGUNDA_VIA").toInt(), 0);
    EXPECT_FALSE(QFile::exists(port("x.prn")));
}

// Jobs one after the other from the same requester share one connection (the company set-up runs
// once), yet each starts from the session as it was connected: a sequence's CURRVAL drawn by the
// first job is not defined for the second, which fails and prints nothing.
TEST_F(LabelJobThreads, EachJobStartsFromTheSessionAsConnected) {
    FakePrintSystem ports;
    ScopedPrintSink scope(ports);
    JobLogs jobs;
    zplLayout(41, "SELECT VORKA_PCP.SQ_LOTE_ENTRADA.NEXTVAL N FROM DUAL", "^XA^FD<<N>>^FS^XZ");
    zplLayout(42, "SELECT VORKA_PCP.SQ_LOTE_ENTRADA.CURRVAL N FROM DUAL", "^XA^FD<<N>>^FS^XZ");
    for (const int layout : {41, 42}) {
        TEtiqueta etq = printOnly(layout, "a.prn");
        etq.numeroCaixa = "ISENTO";
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(WaitJobs());
    }
    const QString drawn = QString::number(plant.sequence(QStringLiteral("VORKA_PCP.SQ_LOTE_ENTRADA")));
    EXPECT_EQ(ports.received, "^XA^FD" + drawn.toUtf8() + "^FS^XZ\r\n");
    ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join("|").toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains("ORA-08002")) << messages.shown[0].text.toStdString();
    EXPECT_EQ(jobs.matching("PKG_VORKA.SET_EMPRESA").size(), 1u);
}

// At unload every started job ends and is deleted before the library goes; a job waiting for the
// UI thread gets its call run meanwhile. A job whose thread still winds down after it reported
// its end (its deletion falls due while unload is still waiting for it) is never touched again
// once deleted.
TEST_F(LabelJobThreads, UnloadWaitsForTheJobs) {
    for (const int windDownMs : {0, 60}) {
        FakePrintSystem ports;
        ScopedPrintSink scope(ports);
        QWidget panel;
        TEtiqueta etq = printOnly(40, "a.prn");
        etq.numeroCaixa = "ISENTO";
        etq.qtdEtiquetas = 2;
        etq.pnlConfirmaPesagem = &panel;
        int deleted = 0;
        for (int i = 0; i < 2; ++i) {
            TGeraEtiquetaTesteira* job = TGeraEtiquetaTesteira::CriarEtq(etq, false);
            ASSERT_NE(job, nullptr);
            // The job cannot end before unload runs: its confirmation waits for this thread.
            QObject::connect(
                job, &QThread::finished, job, [windDownMs] { QThread::msleep(windDownMs); },
                Qt::DirectConnection);
            QObject::connect(job, &QObject::destroyed, [&deleted] { ++deleted; });
        }
        AguardaEtiquetas();
        EXPECT_EQ(deleted, 2) << windDownMs;
        EXPECT_EQ(TGeraEtiquetaTesteira::JobsAtivos(), 0) << windDownMs;
        EXPECT_EQ(ports.received, QByteArray("^XA^FDx^FS^XZ\r\n").repeated(4)) << windDownMs;
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
}
