#pragma once

// What the box benchmarks share: a modal handler that accepts everything, a print sink that
// counts what reaches the printer, the 99th percentile of the iterations and the registration loop.
#include "devices/LabelPorts.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "support/BenchSupport.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace boxbench {

using Clock = std::chrono::steady_clock;

using benchsupport::AcceptAll;

// Counts the label writes that reach the printer, and wakes the UI thread that waits for them.
class CountingSink : public plant::PrintSink {
public:
    std::atomic<int> writes{0};
    plant::RawJobResult RawJob(const QString&, const QString&, const QByteArray&) override {
        Written();
        return {};
    }
    void TextChannel(const QString&) override { Written(); }
    void WriteDevice(const QString&, const QByteArray&) override { Written(); }

private:
    void Written() {
        ++writes;
        QMetaObject::invokeMethod(
            qApp, [] {}, Qt::QueuedConnection);
    }
};

// Runs the UI thread's events (the label job hands it screen updates) until Done, sleeping
// between them rather than spinning beside the job.
template <typename Done>
void WaitOnEvents(Done done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Milliseconds per iteration, and their 99th percentile as the counter "p99_ms".
struct Percentile {
    std::vector<double> ms;
    void add(Clock::duration d) { ms.push_back(std::chrono::duration<double, std::milli>(d).count()); }
    void report(benchmark::State& state) {
        if (ms.empty())
            return;
        std::sort(ms.begin(), ms.end());
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
    }
};

// Runs Registra (one box, answering whether it was registered) once per iteration and times it
// up to the first label bytes at Sink; reports the 99th percentile and the statements per box of
// Log (the requester's connection), and fails the run when a box was not registered or printed.
template <class Log, class Registra>
void RegistraAteEtiqueta(benchmark::State& state, const Log& log, const CountingSink& sink,
                         Registra&& registra) {
    Percentile p99;
    size_t statements = 0;
    bool ok = true;
    for (auto _ : state) {
        const int antes = sink.writes;
        const size_t logAntes = log.entries().size();
        const auto inicio = Clock::now();
        ok = registra() && ok;
        WaitOnEvents([&] { return sink.writes != antes || plant::TGeraEtiquetaTesteira::JobsAtivos() == 0; });
        const auto fim = Clock::now();
        ok = ok && sink.writes > antes;
        statements += log.entries().size() - logAntes;
        p99.add(fim - inicio);
        state.SetIterationTime(std::chrono::duration<double>(fim - inicio).count());
        WaitOnEvents([] { return plant::TGeraEtiquetaTesteira::JobsAtivos() == 0; });
    }
    if (!ok)
        state.SkipWithError("a box was not registered or printed");
    p99.report(state);
    state.counters["statements/box"] = double(statements) / double(std::max<int64_t>(1, state.iterations()));
}

} // namespace boxbench
