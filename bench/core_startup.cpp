// Library start-up plus DBSync on the embedded plant database, as the test host plays the ERP:
// each round shuts the library down (LibExit), writes the host's session rows and calls DBSync,
// which starts the library again (registrations, the six library-wide objects, the short date
// format) and attaches the session. The figure must stay under 50 ms.
#include "support/TestHost.h"

#include <benchmark/benchmark.h>

namespace {

const QList<QPair<QString, QString>> kSession = {{"SERVER NAME", "plant.db"},
                                                 {"USER NAME", "DEMO"},
                                                 {"PASSWORD", "demo"},
                                                 {"LANGUAGE", "2"},
                                                 {"DEFAULT COMPANY", "1"}};

void BM_LibraryStartupAndDBSync(benchmark::State& state) {
    testsupport::TestHost host;
    for (auto _ : state) {
        state.PauseTiming();
        host.LibExit();
        host.writeSessionParameters(kSession);
        state.ResumeTiming();
        host.DBSync();
    }
}
BENCHMARK(BM_LibraryStartupAndDBSync)->Unit(benchmark::kMillisecond);

// DBSync alone on a started library.
void BM_DBSync(benchmark::State& state) {
    testsupport::TestHost host;
    host.DBSync();
    for (auto _ : state) {
        state.PauseTiming();
        host.writeSessionParameters(kSession);
        state.ResumeTiming();
        host.DBSync();
    }
}
BENCHMARK(BM_DBSync)->Unit(benchmark::kMillisecond);

} // namespace
