#pragma once

// What the box benchmarks share: a modal handler that accepts everything, a print sink that
// counts what reaches the printer, the timed loop with its 99th percentile and the registration
// loop that times a box up to its label bytes.
#include "DiskCounters.h"
#include "FloorLabelJob.h"
#include "RawFloor.h"
#include "devices/LabelPorts.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "plant/PlantSchema.h"
#include "plant/PlantStandIns.h"
#include "platform/data/StandIns.h"
#include "platform/data/StatementObserver.h"
#include "platform/ui/Dialogs.h"
#include "support/BenchSupport.h"
#include "support/PlantDatabase.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <span>
#include <thread>
#include <valgrind/callgrind.h>
#include <vector>

namespace boxbench {

using Clock = std::chrono::steady_clock;

using benchsupport::AcceptAll;

// The plant's stand-ins, and the host's session as user "OPERADOR" of company 1 on "Data_Base".
inline void SessaoOperador(testsupport::PlantDatabase& plant) {
    plant::RegisterPlantStandIns();
    plant.database();
    plant.session().setValue("USER", "OPERADOR");
    plant.session().setValue("EMPRESA", 1);
}

// Counts the label writes that reach the printer, and wakes the UI thread that waits for them.
class CountingSink : public plant::PrintSink {
public:
    std::atomic<int> writes{0};
    // When the first write after Arm reached the sink (zero before one did).
    std::atomic<Clock::rep> firstWriteAt{0};
    void Arm() { firstWriteAt = 0; }
    plant::RawJobResult RawJob(const QString&, const QString&, const QByteArray&) override {
        Written();
        return {};
    }
    void TextChannel(const QString&) override { Written(); }
    void WriteDevice(const QString&, const QByteArray&) override { Written(); }

private:
    void Written() {
        Clock::rep unset = 0;
        firstWriteAt.compare_exchange_strong(unset, Clock::now().time_since_epoch().count());
        ++writes;
        QMetaObject::invokeMethod(
            qApp, [] {}, Qt::QueuedConnection);
    }
};

// Counts the statements of every label job's connection while it lives.
class JobStatements : public platform::StatementObserver {
public:
    JobStatements() {
        plant::DefineObservadorConexaoEtiqueta([this] { return this; });
    }
    ~JobStatements() override { plant::DefineObservadorConexaoEtiqueta({}); }
    JobStatements(const JobStatements&) = delete;
    JobStatements& operator=(const JobStatements&) = delete;

    std::atomic<size_t> count{0};
    void executed(const QString&, const QList<QPair<QString, QString>>&) override { ++count; }
    void committed() override {}
    void rolledBack() override {}
};

// Where a box road runs: a fresh plant, every modal answered at once and the counting sink as
// the print sink; Prepare fills the plant.
struct Estacao {
    testsupport::PlantDatabase plant;
    AcceptAll modals;
    platform::ScopedModalHandler modalScope{modals};
    CountingSink sink;
    ::plant::ScopedPrintSink sinkScope{sink};

    explicit Estacao(void (*prepare)(testsupport::PlantDatabase&)) { prepare(plant); }
};

// Runs the UI thread's events (the label job hands it screen updates) until Done, sleeping
// between them rather than spinning beside the job.
template <typename Done>
void WaitOnEvents(Done done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Milliseconds per iteration, and their median and 99th percentile as the counters
// "median_ms" and "p99_ms".
struct Percentile {
    std::vector<double> ms;
    void add(Clock::duration d) { ms.push_back(std::chrono::duration<double, std::milli>(d).count()); }
    void report(benchmark::State& state) {
        if (ms.empty())
            return;
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
    }
};

// Runs Timed once per iteration as the iteration's manual time, then Untimed; reports the 99th
// percentile and fails the run with Failure when Timed answered false for any iteration. With
// ReachedAt, an iteration ends when ReachedAt says (a clock count set during Timed), not when
// Timed returns.
// Under callgrind started with --collect-atstart=no (and --separate-threads=yes), only Timed is
// collected, on the thread that runs it, from each run's second iteration on (the first one
// prepares the statements), and each run writes the number of iterations collected to stderr:
// the instructions per box are the thread's collected total over the runs' collected iterations.
template <class Timed, class Untimed>
void TimedLoop(benchmark::State& state, const char* failure, Timed&& timed, Untimed&& untimed,
               const std::atomic<Clock::rep>* reachedAt = nullptr) {
    Percentile p99;
    bool ok = true;
    long long coletadas = 0;
    for (auto _ : state) {
        const bool coleta = p99.ms.size() > 0;
        const auto inicio = Clock::now();
        if (coleta)
            CALLGRIND_TOGGLE_COLLECT;
        ok = timed() && ok;
        if (coleta) {
            CALLGRIND_TOGGLE_COLLECT;
            ++coletadas;
        }
        auto fim = Clock::now();
        if (reachedAt && *reachedAt != 0)
            fim = std::min(fim, Clock::time_point(Clock::duration(reachedAt->load())));
        p99.add(fim - inicio);
        state.SetIterationTime(std::chrono::duration<double>(fim - inicio).count());
        untimed();
    }
    if (!ok)
        state.SkipWithError(failure);
    p99.report(state);
    if (RUNNING_ON_VALGRIND)
        std::fprintf(stderr, "collected iterations: %lld\n", coletadas);
}

template <class Timed>
void TimedLoop(benchmark::State& state, const char* failure, Timed&& timed) {
    TimedLoop(state, failure, std::forward<Timed>(timed), [] {});
}

// A floor's boxes back to back (argument 0, "paced", 0: Seguidas), or each after the pause the
// road's label job makes between boxes, confirming the weighing for 800 ms (1: Pausadas, as many
// boxes as a road's run): the road's box always starts on a machine that has been idle that
// long, its caches and clocks as they then are.
inline void Seguidas(benchmark::internal::Benchmark* b) {
    b->ArgName("paced")->Arg(0);
}
inline void Pausadas(benchmark::internal::Benchmark* b) {
    b->ArgName("paced")->Arg(1)->Iterations(100);
}
inline void Pausa(const benchmark::State& state) {
    constexpr int kConfirmacaoMs = 800;
    if (state.range(0) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(kConfirmacaoMs));
}

// Runs a road's floor on Estacao's plant: Road's statements on the host's connection, then the
// label job's (FloorLabelJob.h) on a connection of its own, once per box; Next sets the next
// box's values, before the first box and after each one (then the pause of Pausa). Reports the
// statements per box and the disk's counters.
template <class Next>
void CorreChao(benchmark::State& state, Estacao& estacao, std::span<const rawfloor::Statement> road,
               Next&& next) {
    const QString name = QStringLiteral("raw_floor_job");
    QSqlDatabase jobConnection = plant::OpenPlantDatabase(estacao.plant.folder(), name);
    {
        sqlite3* job = platform::SqliteHandleOf(jobConnection);
        platform::InstallStandIns(job);
        rawfloor::Floor requester(platform::SqliteHandleOf(estacao.plant.host()), road);
        rawfloor::Floor label(job, rawfloor::kLabelJob);
        if (!requester.Ok() || !label.Ok()) {
            state.SkipWithError("a statement of the road did not prepare");
        } else {
            rawfloor::BoxValues box;
            next(box);
            const diskcounters::Run disco;
            TimedLoop(
                state, "a statement of the road failed", [&] { return requester.Run(box) && label.Run(box); },
                [&] {
                    next(box);
                    Pausa(state);
                });
            state.counters["statements/box"] = double(requester.Statements() + label.Statements());
            disco.Report(state);
        }
    }
    jobConnection.close();
    jobConnection = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

// The label-job connections kept between jobs, as benchmark argument 0 ("kept").
inline void ConexoesGuardadas(benchmark::internal::Benchmark* b) {
    b->ArgName("kept")->Arg(0)->Arg(2);
}

// Runs Registra (one box, answering whether it was registered) once per iteration and times it
// up to the moment the first label bytes reach the station's sink (not when the UI thread hears
// of them), with as many label-job connections kept between jobs as argument 0 says; reports the 99th
// percentile, the statements per box of the plant's log (the requester's connection) and of the label jobs'
// connections, and fails the run when a box was not registered or printed. Untimed runs after each box's
// label job has ended.
template <class Registra, class Untimed>
void RegistraAteEtiqueta(benchmark::State& state, Estacao& estacao, Registra&& registra, Untimed&& untimed) {
    const testsupport::StatementLog& log = estacao.plant.log();
    CountingSink& sink = estacao.sink;
    plant::DefineConexoesGuardadasEtiqueta(int(state.range(0)));
    JobStatements job;
    const size_t logAntes = log.entries().size();
    const int commitsAntes = log.commits();
    const diskcounters::Run disco;
    TimedLoop(
        state, "a box was not registered or printed",
        [&] {
            const int antes = sink.writes;
            sink.Arm();
            const bool registrada = registra();
            WaitOnEvents(
                [&] { return sink.writes != antes || plant::TGeraEtiquetaTesteira::JobsAtivos() == 0; });
            return registrada && sink.writes > antes;
        },
        [&] {
            WaitOnEvents([] { return plant::TGeraEtiquetaTesteira::JobsAtivos() == 0; });
            untimed();
        },
        &sink.firstWriteAt);
    const double boxes = double(std::max<int64_t>(1, state.iterations()));
    state.counters["statements/box"] = double(log.entries().size() - logAntes) / boxes;
    state.counters["job_statements/box"] = double(job.count) / boxes;
    state.counters["commits/box"] = double(log.commits() - commitsAntes) / boxes;
    disco.Report(state);
    plant::DefineConexoesGuardadasEtiqueta(0); // the next run starts from no kept connection
}

template <class Registra>
void RegistraAteEtiqueta(benchmark::State& state, Estacao& estacao, Registra&& registra) {
    RegistraAteEtiqueta(state, estacao, std::forward<Registra>(registra), [] {});
}

} // namespace boxbench
