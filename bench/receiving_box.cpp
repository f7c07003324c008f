// The road of one received box on the embedded plant database: a stable generic scale frame to
// the box code handed over; the registration of a box with its label and palletising, from the
// call to the label bytes at the print sink; and the two joined on the receiving detail, from a
// stable frame arriving on the scale through the weighing's confirmation, the barcode reading of
// the code it builds and the committed box row to the label bytes at the print sink. Each
// reports its 99th percentile; the registrations also the statements per box. Beside them, the
// joined road's floor: its statements through the raw SQLite library (RawFloor.h), its boxes back
// to back ("paced:0") and each after the road's own pause between boxes ("paced:1", the one to
// hold the road against). Compare them in one run, interleaved and repeated:
//   bench_receiving_box --benchmark_filter='JoinedRoad|StableFrame.*kept:2'
//     --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
//     --benchmark_min_time=0.5
#include "BoxBench.h"
#include "FloorJoinedRoad.h"
#include "devices/LabelPorts.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "platform/base/Services.h"
#include "platform/data/Database.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"
#include "receiving/box/PesagemProduto.h"
#include "receiving/box/RegistraCaixa.h"
#include "receiving/detail/BalancaRecepcao.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/list/U_Recepcao_Produto.h"
#include "support/PlantDatabase.h"
#include "support/ScaleFrames.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using boxbench::AcceptAll;

// A plant with product 301 (its EAN, its store active, 1000 boxes a pallet), a receiving, the
// box label layout and the pallet layout.
void Plant(testsupport::PlantDatabase& plant) {
    boxbench::SessaoOperador(plant);
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL, "
               "QUANTIDADE_CAIXA_PALLET) VALUES (301, 30100, 3010, 1000)");
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EAN, CODIGO_EMPRESA) VALUES "
               "(301, '7890000003010', 1)");
    plant.exec(
        "INSERT INTO VORKA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (3010, 10, 1)");
    plant.exec(
        "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO) VALUES "
        "(77, 1, 'C')");
    plant.exec("INSERT INTO VORKA_PCP.PARAMETROS (CODIGO_EMPRESA, LAYOUT_PALLET_HOMOGENEO) VALUES (1, 50)");
    plant.exec(
        "INSERT INTO VORKA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO, NOVO_LAYOUT, "
        "LAYOUT_ETIQUETA) "
        "VALUES (40, 'Caixa', 'SELECT NUMERO_CAIXA, PESO FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = "
        ":ID_LOTE_ENTRADA', 1, 1, '^XA^FD<<NUMERO_CAIXA>>/<<PESO>>^FS^XZ')");
}

void GenericFrameToBoxCode(benchmark::State& state) {
    testsupport::PlantDatabase plant;
    Plant(plant);
    platform::ScopedService<platform::Waiter> waits{std::make_unique<platform::RecordingWaiter>()};
    QWidget janela;
    auto* edProduto = new platform::TNumEdit(&janela, "edProduto");
    auto* edtTara = new platform::TNumEdit(&janela, "edtTara");
    auto* edPeso = new platform::TNumEdit(&janela, "edPeso");
    auto* B_Pesagem = new QPushButton(&janela);
    auto* lblPeso = new QLabel(&janela);
    plant::BalancaRecepcao balanca;
    balanca.edProduto = edProduto;
    balanca.edtTara = edtTara;
    balanca.edPeso = edPeso;
    balanca.B_Pesagem = B_Pesagem;
    balanca.lblPeso = lblPeso;
    balanca.pnlProduto = &janela;
    balanca.FormaEntradaAtual = [] { return int(plant::BalancaRecepcao::feBalanca); };
    balanca.vconfirmou_peso_transferencia = false;
    plant::TParametrizacaoPeriferico& p = balanca.parametroPeriferico;
    p.TipoRotinaBalanca = "G";
    devicetest::FrameGenerico(p);
    balanca.ConfiguraBalanca();
    edProduto->SetValue(30100);
    edtTara->SetValue(0.5);
    janela.show();
    edPeso->setFocus();
    QApplication::processEvents();

    plant::PesagemInformada pesagem;
    pesagem.sequencialProduto = 301;
    pesagem.textoProduto = "30100";
    pesagem.tipoRecepcao = "C";
    pesagem.dataRecepcao = 46008;
    pesagem.codigoAlmoxarifado = 10;
    pesagem.codigoEmpresa = 1;
    QString entregue;
    const diskcounters::Run disco;
    boxbench::TimedLoop(state, "no box code handed over", [&] {
        balanca.armacao.NovaPesagem = true;
        balanca.ComDataPacketBalancaPacket(nullptr, QStringLiteral("E 012500"));
        pesagem.peso = edPeso->Value();
        plant::MontaPesagemProduto(pesagem, [&entregue](const plant::CaixaPesada& caixa) {
            entregue = caixa.codigo;
            return true;
        });
        return entregue.size() == 38;
    });
    disco.Report(state);
}
BENCHMARK(GenericFrameToBoxCode)->UseManualTime()->Unit(benchmark::kMillisecond);

void RegisterBoxWithLabelAndPallet(benchmark::State& state) {
    boxbench::Estacao estacao(Plant);
    plant::TF_FramePaletizar frame;
    frame.PrepararFrame(1, 301, 1, 0, 77, "R");
    plant::TelaRegistroCaixa tela;
    tela.idRecepcao = 77;
    tela.tipoRecepcao = "C";
    tela.codigoAlmoxarifado = 10;
    tela.codigoEmpresa = 1;
    tela.formaEntrada = "B";
    tela.imprimeEtiqueta = true;
    tela.paletizar = tela.painelPaletizar = true;
    tela.portaImpressora = "/dev/null";
    tela.nomeTerminal = "BALANCA01";
    tela.frame = &frame;
    plant::EstadoRegistroCaixa estado;
    estado.vIdLayoutEtiqueta = 40;
    plant::CaixaRegistrar caixa;
    caixa.tmh_NumeroCaixa = 8;
    caixa.peso = 12.5;
    caixa.sequencial_produto = 301;
    caixa.quantidade = 1;
    caixa.data_producao = 46008;
    caixa.ImprimirEtiqueta = true;
    int numero = 0;
    boxbench::RegistraAteEtiqueta(state, estacao, [&] {
        caixa.numero_caixa = QString::number(++numero);
        plant::RegistroCaixa registro(tela, estado);
        return registro.Registra(caixa);
    });
}
BENCHMARK(RegisterBoxWithLabelAndPallet)
    ->Apply(boxbench::ConexoesGuardadas)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The receiving detail's plant: the operator, the purchase receiving 11 weighed on the scale
// into store 10, the plant's own 37-character box label (the weighing's codes are read with
// it) and the box label layout as the receiving's own.
void PlantOfTheDetail(testsupport::PlantDatabase& plant) {
    Plant(plant);
    const char* const linhas[] = {
        "INSERT INTO VORKA.CONFIG_VORKA (VERSAO_CONTROLE_ESTOQUE, CODIGO_PAIS_EMPRESA, "
        "TIPO_DOCUMENTO_RECEPCAO) VALUES (1, 1058, 'X')",
        "INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Matriz', '111')",
        "INSERT INTO VORKA_VEN.PARAMETROS (CODIGO_EMPRESA, ID_LAYOUT_TESTEIRA_RECEPCAO) VALUES (1, 40)",
        "INSERT INTO VORKA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, IMPRIME_RECEPCAO_PRODUTO) "
        "VALUES (1, 'Operador', 'OPERADOR', 1)",
        "INSERT INTO VORKA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (10, 100, 'F', 1)",
        "INSERT INTO VORKA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA) VALUES (10, "
        "'C10', 1)",
        "INSERT INTO VORKA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (3010, 'Acém')",
        "INSERT INTO VORKA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUES')",
        "INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, ATIVO) "
        "VALUES (4, 40, 1)",
        "INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, CAMPO_CHAVE) VALUES "
        "(37, 37)",
        "INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
        "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES "
        "(1, 37, 'NUMERO_CAIXA', 1, 8), (2, 37, 'EAN13', 9, 13), (3, 37, 'PESO_LIQUIDO', 22, 7), "
        "(4, 37, 'NUMERO_DECIMAIS', 29, 1), (5, 37, 'DATA_PRODUCAO', 30, 6), (6, 37, 'QUANTIDADE', 36, 2)",
        "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, SERIE, "
        "DATA_RECEPCAO, TIPO_RECEPCAO, FORMA_ENTRADA, TIPO_DOCUMENTO, CODIGO_ALMOXARIFADO, "
        "ID_DESTINO_RECEPCAO_PRODUTO) VALUES (11, 1, 10, '1', 46008, 'C', 'B', 'X', 10, 4)",
    };
    for (const char* linha : linhas)
        plant.exec(QString::fromUtf8(linha));
}

void StableFrameToCommittedBoxAndLabel(benchmark::State& state) {
    boxbench::Estacao estacao(PlantOfTheDetail);
    platform::ScopedService<platform::Waiter> waits{std::make_unique<platform::RecordingWaiter>()};
    constexpr int kCompra = 3; // the purchase on the list's type buttons
    plant::TF_Recepcao_Produto lista;
    plant::F_Recepcao_Produto = &lista;
    lista.rgTipoRecepcaoItems->button(kCompra)->setChecked(true);
    lista.Show();
    lista.MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {11});
    plant::TF_Recepcao_Produto_Detalhe& d = *lista.DetalheRecepcao();
    plant::PrefixoEmpresaEtiqueta.clear();
    d.show();
    QApplication::processEvents();
    // The station's generic scale, confirming a stable load by itself; the box label printed.
    d.parametroPeriferico.TipoRotinaBalanca = QStringLiteral("G");
    devicetest::FrameGenerico(d.parametroPeriferico);
    d.balanca.ConfiguraBalanca();
    d.cbPesoAutomatico->setChecked(true);
    d.cbImprimeEtq->setChecked(true);
    d.cbPortaImpressora->clear();
    d.cbPortaImpressora->addItem(QStringLiteral("/dev/null"));
    d.edtIdioma->setText(QStringLiteral("1"));
    d.edProduto->SetValue(30100);
    d.edProdutoExit();
    d.edtTara->SetValue(0.5);
    d.edPecas->SetValue(1);
    const auto pronta = [&d] {
        // The load taken off: a stable zero arms the next weighing.
        if (!d.edPeso->hasFocus())
            d.edPeso->setFocus();
        d.ComDataPacketBalanca->OnPacket(QStringLiteral("E 000000"));
    };
    pronta();
    boxbench::RegistraAteEtiqueta(
        state, estacao,
        [&] {
            const std::vector<testsupport::LoggedStatement>& log = estacao.plant.log().entries();
            const size_t antes = log.size();
            d.ComDataPacketBalanca->OnPacket(QStringLiteral("E 012500"));
            // The frame registered a box: its row was inserted.
            return std::any_of(log.begin() + antes, log.end(), [](const testsupport::LoggedStatement& e) {
                return e.text.startsWith(u"INSERT /*PRG #315*/ INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (");
            });
        },
        pronta);
    d.hide();
    plant::F_Recepcao_Produto = nullptr;
}
BENCHMARK(StableFrameToCommittedBoxAndLabel)
    ->Apply(boxbench::ConexoesGuardadas)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The floor under the joined road: on the same plant, the road's statements through the raw
// SQLite library, the requester's on the host's connection and the label job's on a connection
// of its own, one box after the other (the road's job overlaps the requester's last reads).
void RawFloorOfTheJoinedRoad(benchmark::State& state) {
    boxbench::Estacao estacao(PlantOfTheDetail);
    boxbench::CorreChao(state, estacao, rawfloor::kJoinedRoad, [](rawfloor::BoxValues&) {});
}
BENCHMARK(RawFloorOfTheJoinedRoad)->Apply(boxbench::Seguidas)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RawFloorOfTheJoinedRoad)->Apply(boxbench::Pausadas)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The joined road on a receiving that already holds as many boxes as argument 1 says (box 1
// against box 10,001 of a receiving): the boxes before are written straight into the plant before
// the detail opens; each iteration is one more box from a stable frame to its label bytes.
void BoxAfterTheBoxesOfTheReceiving(benchmark::State& state) {
    boxbench::Estacao estacao(PlantOfTheDetail);
    const int antes = int(state.range(1));
    if (antes > 0)
        estacao.plant.exec(
            QStringLiteral(
                "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                "INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
                "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, CODIGO_ALMOXARIFADO, QUANTIDADE, PESO, FORMA_ENTRADA, "
                "USUARIO, DATA_PRODUCAO, ID_DESTINO_RECEPCAO_PRODUTO) SELECT 5000000 + x, 11, 301, "
                "printf('9%07d', x), 10, 1, 12.5, 'B', 'OPERADOR', 46008, 4 FROM n")
                .arg(antes));
    platform::ScopedService<platform::Waiter> waits{std::make_unique<platform::RecordingWaiter>()};
    constexpr int kCompra = 3;
    plant::TF_Recepcao_Produto lista;
    plant::F_Recepcao_Produto = &lista;
    lista.rgTipoRecepcaoItems->button(kCompra)->setChecked(true);
    lista.Show();
    lista.MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {11});
    plant::TF_Recepcao_Produto_Detalhe& d = *lista.DetalheRecepcao();
    plant::PrefixoEmpresaEtiqueta.clear();
    d.show();
    QApplication::processEvents();
    d.parametroPeriferico.TipoRotinaBalanca = QStringLiteral("G");
    devicetest::FrameGenerico(d.parametroPeriferico);
    d.balanca.ConfiguraBalanca();
    d.cbPesoAutomatico->setChecked(true);
    d.cbImprimeEtq->setChecked(true);
    d.cbPortaImpressora->clear();
    d.cbPortaImpressora->addItem(QStringLiteral("/dev/null"));
    d.edtIdioma->setText(QStringLiteral("1"));
    d.edProduto->SetValue(30100);
    d.edProdutoExit();
    d.edtTara->SetValue(0.5);
    d.edPecas->SetValue(1);
    const auto pronta = [&d] {
        if (!d.edPeso->hasFocus())
            d.edPeso->setFocus();
        d.ComDataPacketBalanca->OnPacket(QStringLiteral("E 000000"));
    };
    pronta();
    boxbench::RegistraAteEtiqueta(
        state, estacao,
        [&] {
            const std::vector<testsupport::LoggedStatement>& log = estacao.plant.log().entries();
            const size_t antes = log.size();
            d.ComDataPacketBalanca->OnPacket(QStringLiteral("E 012500"));
            // The frame registered a box: its row was inserted.
            return std::any_of(log.begin() + antes, log.end(), [](const testsupport::LoggedStatement& e) {
                return e.text.startsWith(u"INSERT /*PRG #315*/ INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (");
            });
        },
        pronta);
    d.hide();
    plant::F_Recepcao_Produto = nullptr;
}
BENCHMARK(BoxAfterTheBoxesOfTheReceiving)
    ->ArgNames({"kept", "boxes_before"})
    ->Args({2, 0})
    ->Args({2, 10000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
