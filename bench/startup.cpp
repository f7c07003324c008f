#include <benchmark/benchmark.h>

#include "library/LibraryStartup.h"

// The library's start-up table, run and undone.
static void BM_LibraryStartup(benchmark::State& state) {
    for (auto _ : state) {
        plant::runLibraryShutdown();
        plant::runLibraryStartup();
    }
}
BENCHMARK(BM_LibraryStartup);

BENCHMARK_MAIN();
