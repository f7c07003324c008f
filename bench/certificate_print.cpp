// A 200-item certificate printed into the inspection form's text-mode components, through one
// layout of each family (Trisell, Moskel, Bastem, Zentor) and through Pernoz and Galdrix. The database is
// kept out: the report dataset is opened once, and the statements of the print (product check, lot stamping,
// configuration reads) are answered by the statement script without reaching SQLite. Reported: the time per
// printed page. Each layout runs twice: with the data layer remembering the statement lines it has read
// (remembered:1, as shipped) and reading every line afresh (remembered:0); compare them in one run with
// --benchmark_enable_random_interleaving=true.
#include "PrintBench.h"
#include "library/PrintExports.h"
#include "platform/data/SqlParameters.h"

#include <benchmark/benchmark.h>

namespace {

using printbench::Forever;
using printbench::OpenOn;

// Print: the layout's export; Columns: the page width of RDprint1 the layout needs; argument 0:
// whether the data layer remembers the statement lines it has read.
void BM_Certificate200Items(benchmark::State& state, void (*Print)(void*), int Columns) {
    platform::sql::SetPieceCacheCapacity(state.range(0) != 0 ? 1024 : 0);
    printbench::PrintPlant print;
    testsupport::StatementLog& log = print.log;
    log.scriptRows(QStringLiteral("/*BENCH Q_EMPRESA*/"),
                   {QStringLiteral("CIDADE"), QStringLiteral("NOME_EMPRESA")},
                   {{QStringLiteral("CHAPECO - SC"), QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA")}});
    log.scriptRows(QStringLiteral("/*BENCH Q_SIF*/"), {QStringLiteral("SIF")}, {{QStringLiteral("1234")}},
                   Forever);
    log.scriptRows(QStringLiteral("/*BENCH PARAMETROS*/"), {QStringLiteral("IMPRIME_DADOS_CERTIFICADO")},
                   {{0}});
    const QStringList columns{"DESCRICAO",
                              "PESO",
                              "QUANTIDADE",
                              "NATUREZA_VOLUME",
                              "NOTAS",
                              "CONSIGNATARIO",
                              "DESTINO",
                              "REMETENTE",
                              "EMBARCADOR",
                              "PONTO_EMBARQUE",
                              "ESTABELECIMENTO_ORIGEM",
                              "MARCA",
                              "SIF",
                              "PLACA_VEICULO",
                              "NUMERO_LACRE",
                              "MEIO_TRANSPORTE",
                              "SIF_EMPRESA",
                              "NOME_FANTASIA",
                              "CODIGO_EMPRESA",
                              "DATA_EMISSAO",
                              "CIDADE",
                              "OBSERVACAO_CERTIFICADO",
                              "producao_validade_produto",
                              "SEQUENCIAL_PEDIDO",
                              "SEQUENCIAL_PRODUTO",
                              "PLACAS"};
    log.scriptRows(QStringLiteral("/*BENCH Q_RELATORIO*/"), columns, printbench::ReportRows(columns));
    log.scriptRows(QStringLiteral("/*BENCH Q_PEDIDOS*/"), {QStringLiteral("OBSERVACAO_CERTIFICADO")},
                   {{QStringLiteral("MANTER CONGELADO A -18 GRAUS")}});

    plant::TF_CertificadoInspecao form;
    OpenOn(form.Q_Empresa, QStringLiteral("/*BENCH Q_EMPRESA*/"));
    OpenOn(form.Q_Relatorio, QStringLiteral("/*BENCH Q_RELATORIO*/"));
    OpenOn(form.Q_Pedidos, QStringLiteral("/*BENCH Q_PEDIDOS*/"));
    OpenOn(form.Q_SIF, QStringLiteral("/*BENCH Q_SIF*/"));
    OpenOn(form.Q_Verifica_Imprime_Dados, QStringLiteral("/*BENCH PARAMETROS*/"));
    form.RDprint1->TamanhoQteColunas = Columns;
    form.RDprint2->TamanhoQteColunas = 136;
    printbench::TimePerPage(state, form, Print, log);
    platform::sql::SetPieceCacheCapacity(1024);
}
BENCHMARK_CAPTURE(BM_Certificate200Items, Trisell, ex_impressao_certificado_sanitario_trisell, 136)
    ->ArgName("remembered")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Certificate200Items, Moskel, ex_impressao_certificado_sanitario_moskel, 136)
    ->ArgName("remembered")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Certificate200Items, Bastem, ex_impressao_certificado_sanitario_bastem, 136)
    ->ArgName("remembered")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
// The block of every page is the inspection form's method, which reopens the registrations.
BENCHMARK_CAPTURE(BM_Certificate200Items, Pernoz, ex_impressao_certificado_sanitario_pernoz, 153)
    ->ArgName("remembered")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
// A validity line under every item: two lines an item.
BENCHMARK_CAPTURE(BM_Certificate200Items, Galdrix, ex_impressao_certificado_sanitario_galdrix, 156)
    ->ArgName("remembered")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
// The template of its family: the widest layout, its year at column 150; a stamping statement per row.
BENCHMARK_CAPTURE(BM_Certificate200Items, Zentor, ex_impressao_certificado_sanitario_zentor, 157)
    ->ArgName("remembered")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

} // namespace
