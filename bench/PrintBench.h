#pragma once

// What the certificate and guide benchmarks share: the plant whose print statements the script
// answers, the inspection form's datasets opened on scripted texts, and the print loop timed
// per printed page.
#include "platform/base/DateTime.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/Services.h"
#include "platform/data/Query.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/U_CertificadoInspecao.h"
#include "support/PlantDatabase.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <functional>

namespace printbench {

constexpr int Items = 200;
// Answers a scripted statement every time it runs.
constexpr int Forever = 1 << 30;

using Export = void (*)(void*);

// The regional settings as shipped, the clock at 5 March 2026 10:15 and the plant, with the
// statements every print runs (product check, lot stamping, billing configuration) answered by
// the script without reaching SQLite.
struct PrintPlant {
    platform::ScopedFormatSettings settings{platform::FormatSettings{}};
    platform::ScopedService<platform::Clock> clock{
        std::make_unique<platform::FixedClock>(platform::EncodeDateTime(2026, 3, 5, 10, 15, 0, 0))};
    testsupport::PlantDatabase plant;
    testsupport::StatementLog& log = plant.log();

    PrintPlant() {
        plant.database(QStringLiteral("Data_Base"));
        log.scriptRows(QStringLiteral("COMESTIVEL"), {QStringLiteral("COMESTIVEL")}, {{1}}, Forever);
        log.scriptRows(QStringLiteral("LOTE_ENTRADA"), {}, {}, Forever);
        log.scriptRows(QStringLiteral("CONFIG_VORKA"), {QStringLiteral("CALCULO_FATURAMENTO")},
                       {{QVariant()}}, Forever);
    }
};

// Opens Query on a text carrying Tag ("/*BENCH Q_EMPRESA*/"), for the script to answer.
inline void OpenOn(platform::Query& query, const QString& tag) {
    query.SQL().Clear();
    query.SQL().Add(QStringLiteral("SELECT %1 1 FROM DUAL").arg(tag));
    query.Open();
}

// Prints through Print on Form (series "1", three copies) once per iteration, the print log and
// Log cleared and Reset run after each; reports the pages and the time per page.
inline void TimePerPage(benchmark::State& state, plant::TF_CertificadoInspecao& form, Export print,
                        testsupport::StatementLog& log, const std::function<void()>& reset = {}) {
    plant::TF_CertificadoInspecao* variable = &form;
    form.edSerie->setText(QStringLiteral("1"));
    form.edVias->SetValue(3);
    int pages = 0;
    for (auto _ : state) {
        form.RDprint1->Abrir();
        print(&variable);
        pages = form.RDprint1->PaginaAtual();
        form.RDprint1->Relatorio().LimpaLog();
        log.clear();
        if (reset)
            reset();
    }
    state.counters["pages"] = pages;
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace printbench
