// A stock return on the embedded plant database holding 100,000 shipped entry lots on 2,000
// outgoing invoices: the document check of a box, and a returned box read by its code through to
// the commit and its label bytes at the print sink. Each reports its 99th percentile; the second
// also the statements per box. Beside them, the returned box's floor: its statements through the
// raw SQLite library (RawFloor.h), back to back ("paced:0") and each after the road's own pause
// between boxes ("paced:1", the one to hold the road against); compare them in one run,
// interleaved and repeated:
//   bench_stock_return --benchmark_filter='RawFloor|ReturnedBox.*kept:2'
//     --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
//     --benchmark_min_time=0.5
#include "BoxBench.h"
#include "FloorReturnedBox.h"
#include "devices/LabelPorts.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "platform/ui/Dialogs.h"
#include "receiving/stock_return/RetornoEstoqueCaixa.h"
#include "support/PlantDatabase.h"

#include <QApplication>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

namespace {

using boxbench::AcceptAll;

constexpr int kNotas = 2000;
constexpr int kCaixasPorNota = 50; // 100,000 shipped boxes

QString NumeroCaixa(int caixa) {
    return QStringLiteral("%1").arg(caixa, 8, 10, QLatin1Char('0'));
}

// Invoice N (sequence N, number N + 100000) of order N carries boxes (N - 1) * 50 + 1 .. N * 50
// of product 501 (their entry lots numbered from 1,000,001, clear of the lots the database makes
// for received boxes); the station reads 37-character codes; receiving 88 is the stock return.
void Plant(testsupport::PlantDatabase& plant) {
    boxbench::SessaoOperador(plant);
    plant.exec("INSERT INTO VORKA_VEN.LINHA (SEQUENCIAL_LINHA, ORIGEM, VALIDA_PALLETIZACAO_EXPEDICAO) VALUES "
               "(1, 'I', 0)");
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL, "
               "SEQUENCIAL_LINHA) VALUES (501, 50100, 7, 1)");
    plant.exec("INSERT INTO VORKA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (10, 1)");
    plant.exec("INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, "
               "ATIVO) VALUES (4, 40, 1)");
    plant.exec("INSERT INTO VORKA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUES')");
    plant.exec("INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO) "
               "VALUES (88, 1, 'N')");
    plant.exec(
        QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                       "INSERT INTO VORKA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
                       "CODIGO_EMPRESA, NOTA_SAIDA, SITUACAO, ESPECIE) SELECT x, x, 1, x + 100000, 'C', "
                       "'NFe' FROM n")
            .arg(kNotas));
    plant.exec(
        QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                       "INSERT INTO VORKA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) SELECT x, 1 FROM n")
            .arg(kNotas));
    plant.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                              "INSERT INTO VORKA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                              "SEQUENCIAL_PRODUTO) SELECT x, x, 501 FROM n")
                   .arg(kNotas));
    const QString caixas =
        QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < "
                       "%1) ")
            .arg(kNotas * kCaixasPorNota);
    plant.exec(caixas + QStringLiteral("INSERT INTO VORKA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, "
                                       "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE, PESO, NUMERO_CAIXA) SELECT x, "
                                       "(x - 1) / %1 + 1, 3, 12.5, printf('%08d', x) FROM n")
                            .arg(kCaixasPorNota));
    plant.exec(caixas +
               QStringLiteral("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, "
                              "NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, TARA_EMBALAGEM, "
                              "TARA_CAIXA, TARA_TOTAL, DATA_PRODUCAO, EXPEDIDO) SELECT x + 1000000, x, "
                              "printf('%08d', x), 501, 12.5, 3, 0.2, 0.8, 1.0, 46000, 1 FROM n"));
    plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, CAMPO_CHAVE) "
               "VALUES (1, 37)");
    plant.exec("INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
               "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES "
               "(1, 1, 'NUMERO_CAIXA', 1, 8), (2, 1, 'EAN13', 9, 13), (3, 1, 'PESO_LIQUIDO', 22, 7), "
               "(4, 1, 'NUMERO_DECIMAIS', 29, 1), (5, 1, 'DATA_PRODUCAO', 30, 6)");
    plant.exec(
        "INSERT INTO VORKA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO, NOVO_LAYOUT, "
        "LAYOUT_ETIQUETA) VALUES (40, 'Caixa', 'SELECT NUMERO_CAIXA, PESO FROM VORKA_PCP.LOTE_ENTRADA WHERE "
        "ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA', 1, 1, '^XA^FD<<NUMERO_CAIXA>>/<<PESO>>^FS^XZ')");
}

plant::TelaRetornoEstoque Tela() {
    plant::TelaRetornoEstoque tela;
    tela.idRecepcao = 88;
    tela.codigoAlmoxarifado = 10;
    tela.codigoDestino = 40;
    tela.idDestinoRecepcao = 4;
    tela.codigoEmpresa = 1;
    tela.dataRecepcao = 46010;
    tela.idLayoutTesteira = 40;
    tela.imprimeEtiqueta = true;
    tela.portaImpressora = QStringLiteral("/dev/null");
    tela.idioma = QStringLiteral("1");
    return tela;
}

void DocumentCheckOfABox(benchmark::State& state) {
    testsupport::PlantDatabase plant;
    Plant(plant);
    AcceptAll modals;
    platform::ScopedModalHandler scope(modals);
    plant::TelaRetornoEstoque tela = Tela();
    plant::EstadoRetornoEstoque estado;
    plant::RetornoEstoqueCaixa entrada(tela, estado);
    std::mt19937 sorteio(42);
    std::uniform_int_distribution<int> caixa(1, kNotas * kCaixasPorNota);
    int n = 0;
    const auto sorteia = [&] {
        n = caixa(sorteio);
        tela.sequencialNotaSaida = (n - 1) / kCaixasPorNota + 1;
    };
    sorteia();
    boxbench::TimedLoop(
        state, "a shipped box was refused",
        [&] { return entrada.validaCaixa(plant::TelaRetornoEstoque::feLeitor, NumeroCaixa(n)); }, sorteia);
}
BENCHMARK(DocumentCheckOfABox)->UseManualTime()->Unit(benchmark::kMillisecond);

void ReturnedBoxToCommitAndLabel(benchmark::State& state) {
    boxbench::Estacao estacao(Plant);
    plant::TelaRetornoEstoque tela = Tela();
    plant::EstadoRetornoEstoque estado;
    plant::RetornoEstoqueCaixa entrada(tela, estado);
    int n = 0;
    boxbench::RegistraAteEtiqueta(state, estacao, [&] {
        ++n;
        tela.sequencialNotaSaida = (n - 1) / kCaixasPorNota + 1;
        return entrada.ProcessaCodigoBarras(NumeroCaixa(n) + QStringLiteral("7891234500018") +
                                            QStringLiteral("0012500") + QStringLiteral("3") +
                                            QStringLiteral("251201") + QStringLiteral("01"));
    });
}
BENCHMARK(ReturnedBoxToCommitAndLabel)
    ->Apply(boxbench::ConexoesGuardadas)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The floor under a returned box's road: on the same plant, the road's statements through the raw
// SQLite library, the requester's on the host's connection and the label job's on a connection of
// its own, one box after the other.
void RawFloorOfTheReturnedBox(benchmark::State& state) {
    boxbench::Estacao estacao(Plant);
    int n = 0;
    boxbench::CorreChao(state, estacao, rawfloor::kReturnedBox, [&n](rawfloor::BoxValues& box) {
        ++n; // box N of invoice N / 50, as the road reads them
        box.boxNumber = NumeroCaixa(n).toStdString();
        box.invoice = (n - 1) / kCaixasPorNota + 1;
    });
}
BENCHMARK(RawFloorOfTheReturnedBox)
    ->Apply(boxbench::Seguidas)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RawFloorOfTheReturnedBox)
    ->Apply(boxbench::Pausadas)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
