#include "platform/soap/ModelTypes.h"
#include "services/transport_management/CargasBinding.h"
#include "services/transport_management/FiscalBindings.h"
#include "services/transport_management/TransportManagementModel.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

// The load-time work of the transport-management bindings: building the type descriptions of the
// model and registering the load port type with every type it reaches. Goal: under 5 ms and under
// 8 MB together. The last benchmark registers all four port types (loads, invoices, transport
// documents, manifests) one after another, as the library does at load.

namespace {

double heapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

void BM_BuildModelTypes(benchmark::State& state) {
    double bytes = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        auto types = std::make_unique<platform::ModelTypes>(plant::services::transportManagementModel());
        bytes = heapInUse() - before;
        benchmark::DoNotOptimize(types.get());
        state.PauseTiming();
        types.reset();
        state.ResumeTiming();
    }
    state.counters["heap_bytes"] = bytes;
}
BENCHMARK(BM_BuildModelTypes)->Unit(benchmark::kMillisecond);

void BM_RegisterTransportManagementLoads(benchmark::State& state) {
    plant::services::registerTransportManagementLoads();
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plant::services::unregisterTransportManagementLoads();
        const double before = heapInUse();
        state.ResumeTiming();
        plant::services::registerTransportManagementLoads();
        state.PauseTiming();
        bytes = heapInUse() - before;
        state.ResumeTiming();
    }
    state.counters["heap_bytes"] = bytes;
}
BENCHMARK(BM_RegisterTransportManagementLoads)->Unit(benchmark::kMillisecond);

struct Binding {
    void (*registerOnce)();
    void (*unregister)();
};

constexpr Binding kBindings[] = {
    {&plant::services::registerTransportManagementLoads,
     &plant::services::unregisterTransportManagementLoads},
    {&plant::services::registerTransportManagementInvoices,
     &plant::services::unregisterTransportManagementInvoices},
    {&plant::services::registerTransportManagementTransportDocuments,
     &plant::services::unregisterTransportManagementTransportDocuments},
    {&plant::services::registerTransportManagementManifests,
     &plant::services::unregisterTransportManagementManifests},
};

void BM_RegisterTransportManagementBindings(benchmark::State& state) {
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& b : kBindings)
            b.unregister();
        const double before = heapInUse();
        state.ResumeTiming();
        for (const auto& b : kBindings)
            b.registerOnce();
        state.PauseTiming();
        bytes = heapInUse() - before;
        state.ResumeTiming();
    }
    state.counters["heap_bytes"] = bytes;
}
BENCHMARK(BM_RegisterTransportManagementBindings)->Unit(benchmark::kMillisecond);

} // namespace
