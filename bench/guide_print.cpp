// A 200-item transit guide printed through the observation-reserve engine (Quintar layout), the
// Moskel guide (its own report answered by the script) and the billing-date family (Bastem
// layout) into the inspection form's text-mode components, with an observation of two lines.
// The database is kept out: the report dataset and the print switches are opened once, and the
// statements of the print (products check, lot stamping, reports) are answered by the statement
// script without reaching SQLite. Reported: the time per printed page.
#include "library/PrintExports.h"
#include "platform/base/DateTime.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/Services.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/U_CertificadoInspecao.h"
#include "support/PlantDatabase.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int Items = 200;
constexpr int Forever = 1 << 30;

void OpenOn(platform::Query& query, const QString& tag) {
    query.SQL().Clear();
    query.SQL().Add(QStringLiteral("SELECT %1 1 FROM DUAL").arg(tag));
    query.Open();
}

using Export = void (*)(void*);

void BM_Guide200Items(benchmark::State& state, Export print) {
    platform::ScopedFormatSettings settings{platform::FormatSettings{}};
    platform::ScopedService<platform::Clock> clock(
        std::make_unique<platform::FixedClock>(platform::EncodeDateTime(2026, 3, 5, 10, 15, 0, 0)));
    testsupport::PlantDatabase plant;
    plant.database(QStringLiteral("Data_Base"));
    testsupport::StatementLog& log = plant.log();
    log.scriptRows(QStringLiteral("COMESTIVEL"), {QStringLiteral("COMESTIVEL")}, {{1}}, Forever);
    log.scriptRows(QStringLiteral("LOTE_ENTRADA"), {}, {}, Forever);
    log.scriptRows(QStringLiteral("CONFIG_VORKA"), {QStringLiteral("CALCULO_FATURAMENTO")}, {{QVariant()}},
                   Forever);
    log.scriptRows(QStringLiteral("/*BENCH Q_EMPRESA*/"), {QStringLiteral("CIDADE")},
                   {{QStringLiteral("CHAPECO - SC")}});
    log.scriptRows(QStringLiteral("/*BENCH Q_VERIFICA*/"), {QStringLiteral("IMPRIME_DADOS_CERTIFICADO")},
                   {{1}});
    QList<QVariantList> rows;
    for (int i = 1; i <= Items; ++i) {
        rows.append({QStringLiteral("PRODUTO %1 CARNE BOVINA CONGELADA").arg(i),
                     812.4 + i,
                     40.0 + i,
                     QStringLiteral("CAIXA"),
                     1001,
                     101,
                     QStringLiteral("45870 a 45871"),
                     QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"),
                     QStringLiteral("SAO PAULO - SP"),
                     QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA"),
                     QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA"),
                     QStringLiteral("CHAPECO - SC"),
                     QString(),
                     QStringLiteral("FRIGODEMO"),
                     QStringLiteral("1234"),
                     QStringLiteral("ABC1D23/XYZ9K87"),
                     QStringLiteral("778899"),
                     platform::EncodeDate(2026, 3, 1),
                     QStringLiteral("MANTER CONGELADO"),
                     QStringLiteral("1234"),
                     QStringLiteral("FRIGODEMO"),
                     QStringLiteral("ABC1D23"),
                     1,
                     QStringLiteral("CAMINHAO BAU PLACA: ABC1D23"),
                     QStringLiteral("CHAPECO")});
    }
    const QStringList columns{"DESCRICAO",
                              "PESO",
                              "QUANTIDADE",
                              "NATUREZA_VOLUME",
                              "SEQUENCIAL_PEDIDO",
                              "SEQUENCIAL_PRODUTO",
                              "NOTAS",
                              "CONSIGNATARIO",
                              "DESTINO",
                              "REMETENTE",
                              "EMBARCADOR",
                              "PONTO_EMBARQUE",
                              "ESTABELECIMENTO_ORIGEM",
                              "MARCA",
                              "SIF",
                              "PLACAS",
                              "NUMERO_LACRE",
                              "DATA_EMISSAO",
                              "OBSERVACAO_CERTIFICADO",
                              "SIF_EMPRESA",
                              "NOME_FANTASIA",
                              "PLACA_VEICULO",
                              "CODIGO_EMPRESA",
                              "MEIO_TRANSPORTE",
                              "CIDADE"};
    log.scriptRows(QStringLiteral("/*BENCH Q_RELATORIO*/"), columns, rows);
    // The Moskel guide's own report, answered with the same rows at every load.
    log.scriptRows(QStringLiteral("ORDER BY CODIGO_PRODUTO"), columns, rows, Forever);

    plant::TF_CertificadoInspecao form;
    plant::TF_CertificadoInspecao* variable = &form;
    form.edSerie->setText(QStringLiteral("1"));
    form.edVias->SetValue(3);
    form.Memo1->setPlainText(QString(150, u'O'));
    OpenOn(form.Q_Empresa, QStringLiteral("/*BENCH Q_EMPRESA*/"));
    OpenOn(form.Q_Verifica_Imprime_Dados, QStringLiteral("/*BENCH Q_VERIFICA*/"));
    OpenOn(form.Q_Relatorio, QStringLiteral("/*BENCH Q_RELATORIO*/"));
    // The host's page width for the layouts printed on RDprint2 (the Quintar engine sets its own).
    form.RDprint2->TamanhoQteColunas = 160;

    int pages = 0;
    const QString memo = form.Memo1->toPlainText();
    for (auto _ : state) {
        form.RDprint1->Abrir();
        print(&variable);
        pages = form.RDprint1->PaginaAtual();
        form.RDprint1->Relatorio().LimpaLog();
        log.clear();
        form.Memo1->setPlainText(memo);
    }
    state.counters["pages"] = pages;
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_Guide200Items, Quintar, &ex_impressao_guia_transito_quintar)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Guide200Items, Moskel, &ex_impressao_guia_transito_moskel)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Guide200Items, Bastem, &ex_impressao_guia_transito_bastem)
    ->Unit(benchmark::kMillisecond);

} // namespace
