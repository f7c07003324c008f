// Label engine: filling a box label's ZPL template from one row (no database), and drawing a
// box number and checking the label with every check on against the embedded plant database.
#include "devices/U_EtiquetaZPL.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "plant/PlantStandIns.h"
#include "platform/base/DateTime.h"
#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "support/BenchSupport.h"
#include "support/PlantDatabase.h"

#include <QDateTime>
#include <benchmark/benchmark.h>

namespace {

// Also the length of the row: boxLabel adds one value per placeholder under the same name, so
// changing this number keeps template and row matched.
constexpr int Placeholders = 40;

// A template of about 2 KB with 40 placeholders, and the row that fills it.
std::pair<QString, std::vector<std::pair<QString, QString>>> boxLabel() {
    QString model = QStringLiteral("^XA^CI28^PW800^LL1200\n");
    std::vector<std::pair<QString, QString>> columns;
    for (int i = 0; i < Placeholders; ++i) {
        const QString name = QStringLiteral("CAMPO_%1").arg(i, 2, 10, QLatin1Char('0'));
        // The chained arg calls fill %1, %2 and %3 in turn. For i = 3 the line is
        // ^FO23,90^A0N,28,28^FD<<CAMPO_03>>^FS; the last one, i = 39, starts at y = 1170, still
        // inside the ^LL1200 length.
        model += QStringLiteral("^FO%1,%2^A0N,28,28^FD<<%3>>^FS\n").arg(20 + i).arg(30 * i).arg(name);
        // The ç takes the value outside ASCII, which fits the UTF-8 set chosen by ^CI28.
        columns.emplace_back(name, QStringLiteral("Valor %1 ç").arg(i));
    }
    model += QStringLiteral("^XZ");
    return {model, columns};
}

void FillZplTemplate(benchmark::State& state) {
    // Template and row are built once, before the clock starts, so the loop times the filling
    // alone.
    const auto [model, columns] = boxLabel();
    for (auto _ : state)
        benchmark::DoNotOptimize(plant::PreencheTemplateZPL(model, columns));
    state.counters["labels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // size() counts UTF-16 units, which equals bytes here because the template is plain ASCII; the
    // ç sits in the values.
    state.counters["template bytes"] = static_cast<double>(model.size());
}
BENCHMARK(FillZplTemplate);

void NumberAndValidate(benchmark::State& state) {
    testsupport::PlantDatabase plant;
    plant::RegisterPlantStandIns();
    plant.database();
    benchsupport::AcceptAll modals;
    platform::ScopedModalHandler scope(modals);
    plant.exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1)");
    plant.exec("INSERT INTO VORKA_PCP.LINHA_PRODUCAO VALUES (4, 'Linha', '7', 1, 'D')");
    plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_NUMERO_ETIQUETA VALUES (1, '00000000', 1)");
    plant.exec("INSERT INTO VORKA_PCP.TABELA_PCP (ID_TABELA_PCP, SITUACAO) VALUES (50, 'Iniciada')");
    plant.exec("INSERT INTO VORKA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, "
               "SEQUENCIAL_PRODUTO, SITUACAO, "
               "QUANTIDADE_PRODUZIR, FATOR_RASTREABILIDADE_DESOSSA) VALUES (60, 50, 9, 'A', 1000, 1)");
    plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_LOTE VALUES (1, 77)");
    // Heads entering the order: 10 boning weighings on its boning line.
    plant.exec("INSERT INTO VORKA_PCP.ORDEM_PRODUCAO VALUES (100, 50, 4)");
    for (int i = 1; i <= 10; ++i)
        plant.exec("INSERT INTO VORKA_PEC.PESAGEM_DESOSSA VALUES (?, 100, 9)", {i});
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_ALMOXARIFADO) "
               "VALUES (9, 'P1', 3)");
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO_PCP VALUES (9, 1, 'Corte')");
    plant.exec("INSERT INTO VORKA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (3, 1)");
    plant.exec("INSERT INTO VORKA_MAT.PARAMETRO_MATERIAIS VALUES (1, 5)");
    plant::TEtiqueta etq;
    etq.idLinhaProducao = 4;
    etq.idTabelaPcp = 50;
    etq.idItemTabelaPcp = 60;
    etq.numeroLote = 77;
    etq.codigoProduto = "P1";
    etq.sequencialProduto = 9;
    etq.qtdPC = 1;
    etq.pesoLiquido = 10;
    // With the checks on, the values stay under the maxima set below: 1 piece against 10, a net
    // weight of 10 against 20.
    etq.validaTara = etq.validaPeso = etq.validaQtdMinima = etq.validaQtdMaxima = true;
    etq.qtdPcMaxima = 10;
    etq.validaPesoMinimoMaximo = true;
    etq.pesoMaximo = 20;
    etq.validaIdiomaProduto = true;
    etq.idIdioma = 1;
    etq.validarDataValidade = true;
    etq.OrdemProducaoGenerica = true;
    etq.validaPcPrdRastreabilidade = true;
    // Both dates come from one reading of the clock, so expiry lies exactly 30 after production on
    // whatever day this runs.
    const double now = platform::FromQDateTime(QDateTime::currentDateTime());
    etq.dataProducao = now;
    etq.dataValidade = now + 30;
    plant::TGeraEtiquetaTesteira job(etq, false, {});
    bool validated = true;
    for (auto _ : state) {
        job.etiqueta.numeroCaixa = job.GeraNumeroCaixa();
        // Set back to true before each check, so the flag read below belongs to this label and not
        // to the one before.
        job.validouEtq = true;
        job.ValidaEtiqueta();
        // Once false it stays false, so a single refused label or empty number anywhere in the run
        // is reported after the loop.
        validated = validated && job.validouEtq && !job.etiqueta.numeroCaixa.isEmpty();
        // Inside the timed loop on purpose of the measure: each label's time includes ending its
        // own transaction.
        plant.database().Commit();
    }
    if (!validated)
        state.SkipWithError("a label was refused");
    state.counters["labels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(NumberAndValidate)->Unit(benchmark::kMicrosecond);

} // namespace
