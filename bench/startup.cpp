#include "library/LibraryStartup.h"

#include <benchmark/benchmark.h>

// The library's own start-up block, undone as LibExit does and run again as the next export call does.
static void BM_LibraryStartup(benchmark::State& state) {
    for (auto _ : state) {
        plant::runLibraryShutdown();
        plant::runLibraryStartup();
    }
}
BENCHMARK(BM_LibraryStartup);
