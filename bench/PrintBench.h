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
#include <algorithm>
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

// The report both prints read, one row per item: a value of every column for item I (1 to
// Items), as a table of the columns.
struct ReportColumn {
    const char* name;
    QVariant (*value)(int item);
};
inline const ReportColumn kReportColumns[] = {
    {"DESCRICAO", [](int i) { return QVariant(QStringLiteral("PRODUTO %1 CARNE BOVINA CONGELADA").arg(i)); }},
    {"PESO", [](int i) { return QVariant(812.4 + i); }},
    {"QUANTIDADE", [](int i) { return QVariant(40.0 + i); }},
    {"NATUREZA_VOLUME", [](int) { return QVariant(QStringLiteral("CAIXA")); }},
    {"NOTAS", [](int) { return QVariant(QStringLiteral("45870 a 45871")); }},
    {"CONSIGNATARIO", [](int) { return QVariant(QStringLiteral("SUPERMERCADO BOA COMPRA LTDA")); }},
    {"DESTINO", [](int) { return QVariant(QStringLiteral("SAO PAULO - SP")); }},
    {"REMETENTE", [](int) { return QVariant(QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA")); }},
    {"EMBARCADOR", [](int) { return QVariant(QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA")); }},
    {"PONTO_EMBARQUE", [](int) { return QVariant(QStringLiteral("CHAPECO - SC")); }},
    {"ESTABELECIMENTO_ORIGEM", [](int) { return QVariant(QString()); }},
    {"MARCA", [](int) { return QVariant(QStringLiteral("FRIGODEMO")); }},
    {"SIF", [](int) { return QVariant(QStringLiteral("1234")); }},
    {"PLACA_VEICULO", [](int) { return QVariant(QStringLiteral("ABC1D23")); }},
    {"NUMERO_LACRE", [](int) { return QVariant(QStringLiteral("778899")); }},
    {"MEIO_TRANSPORTE", [](int) { return QVariant(QStringLiteral("CAMINHAO FRIGORIFICO PLACA: ABC1D23")); }},
    {"SIF_EMPRESA", [](int) { return QVariant(QStringLiteral("1234")); }},
    {"NOME_FANTASIA", [](int) { return QVariant(QStringLiteral("FRIGODEMO")); }},
    {"CODIGO_EMPRESA", [](int) { return QVariant(1); }},
    {"DATA_EMISSAO", [](int) { return QVariant(platform::EncodeDate(2026, 3, 1)); }},
    {"CIDADE", [](int) { return QVariant(QStringLiteral("CHAPECO")); }},
    {"OBSERVACAO_CERTIFICADO", [](int) { return QVariant(QString()); }},
    {"producao_validade_produto",
     [](int) { return QVariant(QStringLiteral("FAB: 02/03/2026 VAL: 02/03/2027")); }},
    {"SEQUENCIAL_PEDIDO", [](int) { return QVariant(1001); }},
    {"SEQUENCIAL_PRODUTO", [](int i) { return QVariant(100 + i); }},
    {"PLACAS", [](int) { return QVariant(QStringLiteral("ABC1D23/XYZ9K87")); }},
};

// The report's rows with Columns in that order; Same holds the columns whose value is the
// given one for every item instead.
inline QList<QVariantList> ReportRows(const QStringList& columns, const QVariantHash& same = {}) {
    QList<QVariantList> rows;
    for (int i = 1; i <= Items; ++i) {
        QVariantList row;
        for (const QString& column : columns) {
            if (same.contains(column)) {
                row.append(same.value(column));
                continue;
            }
            const auto* found =
                std::find_if(std::begin(kReportColumns), std::end(kReportColumns),
                             [&](const ReportColumn& c) { return column == QLatin1String(c.name); });
            row.append(found != std::end(kReportColumns) ? found->value(i) : QVariant());
        }
        rows.append(row);
    }
    return rows;
}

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
