// A 200-item transit guide printed through the observation-reserve engine (Quintar layout), the
// Moskel guide (its own report answered by the script) and the billing-date family (Bastem
// layout) into the inspection form's text-mode components, with an observation of two lines.
// The database is kept out: the report dataset and the print switches are opened once, and the
// statements of the print (products check, lot stamping, reports) are answered by the statement
// script without reaching SQLite. Reported: the time per printed page.
#include "PrintBench.h"
#include "library/PrintExports.h"

#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

using printbench::Export;
using printbench::Forever;
using printbench::OpenOn;

void BM_Guide200Items(benchmark::State& state, Export print) {
    printbench::PrintPlant plant;
    testsupport::StatementLog& log = plant.log;
    log.scriptRows(QStringLiteral("/*BENCH Q_EMPRESA*/"), {QStringLiteral("CIDADE")},
                   {{QStringLiteral("CHAPECO - SC")}});
    log.scriptRows(QStringLiteral("/*BENCH Q_VERIFICA*/"), {QStringLiteral("IMPRIME_DADOS_CERTIFICADO")},
                   {{1}});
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
    // The guides' own values: one product, their observation and their vehicle.
    const QList<QVariantList> rows = printbench::ReportRows(
        columns, {{QStringLiteral("SEQUENCIAL_PRODUTO"), 101},
                  {QStringLiteral("OBSERVACAO_CERTIFICADO"), QStringLiteral("MANTER CONGELADO")},
                  {QStringLiteral("MEIO_TRANSPORTE"), QStringLiteral("CAMINHAO BAU PLACA: ABC1D23")}});
    log.scriptRows(QStringLiteral("/*BENCH Q_RELATORIO*/"), columns, rows);
    // The Moskel guide's own report, answered with the same rows at every load.
    log.scriptRows(QStringLiteral("ORDER BY CODIGO_PRODUTO"), columns, rows, Forever);

    plant::TF_CertificadoInspecao form;
    form.Memo1->setPlainText(QString(150, u'O'));
    OpenOn(form.Q_Empresa, QStringLiteral("/*BENCH Q_EMPRESA*/"));
    OpenOn(form.Q_Verifica_Imprime_Dados, QStringLiteral("/*BENCH Q_VERIFICA*/"));
    OpenOn(form.Q_Relatorio, QStringLiteral("/*BENCH Q_RELATORIO*/"));
    // The host's page width for the layouts printed on RDprint2 (the Quintar engine sets its own).
    form.RDprint2->TamanhoQteColunas = 160;
    const QString memo = form.Memo1->toPlainText();
    printbench::TimePerPage(state, form, print, log, [&] { form.Memo1->setPlainText(memo); });
}
BENCHMARK_CAPTURE(BM_Guide200Items, Quintar, &ex_impressao_guia_transito_quintar)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Guide200Items, Moskel, &ex_impressao_guia_transito_moskel)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Guide200Items, Bastem, &ex_impressao_guia_transito_bastem)
    ->Unit(benchmark::kMillisecond);

} // namespace
