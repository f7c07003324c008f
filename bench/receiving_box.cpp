// The road of one received box on the embedded plant database: a stable generic scale frame to
// the box code handed over, and the registration of a box with its label and palletising, from
// the call to the label bytes at the print sink. Each reports its 99th percentile.
#include "BoxBench.h"
#include "devices/LabelPorts.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "plant/PlantStandIns.h"
#include "platform/base/Services.h"
#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"
#include "receiving/BalancaRecepcao.h"
#include "receiving/PesagemProduto.h"
#include "receiving/RegistraCaixa.h"
#include "support/PlantDatabase.h"
#include "support/ScaleFrames.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using boxbench::AcceptAll;
using boxbench::Clock;
using boxbench::CountingSink;
using boxbench::Percentile;

// A plant with product 301 (its EAN, its store active, 1000 boxes a pallet), a receiving, the
// box label layout and the pallet layout.
void Plant(testsupport::PlantDatabase& plant) {
    plant::RegisterPlantStandIns();
    plant.database();
    plant.session().setValue("USER", "OPERADOR");
    plant.session().setValue("EMPRESA", 1);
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
    Percentile p99;
    QString entregue;
    for (auto _ : state) {
        const auto inicio = Clock::now();
        balanca.armacao.NovaPesagem = true;
        balanca.ComDataPacketBalancaPacket(nullptr, QStringLiteral("E 012500"));
        pesagem.peso = edPeso->Value();
        plant::MontaPesagemProduto(pesagem, [&entregue](const plant::CaixaPesada& caixa) {
            entregue = caixa.codigo;
            return true;
        });
        const auto fim = Clock::now();
        p99.add(fim - inicio);
        state.SetIterationTime(std::chrono::duration<double>(fim - inicio).count());
    }
    if (entregue.size() != 38)
        state.SkipWithError("no box code handed over");
    p99.report(state);
}
BENCHMARK(GenericFrameToBoxCode)->UseManualTime()->Unit(benchmark::kMillisecond);

void RegisterBoxWithLabelAndPallet(benchmark::State& state) {
    testsupport::PlantDatabase plant;
    Plant(plant);
    AcceptAll modals;
    platform::ScopedModalHandler scope(modals);
    CountingSink sink;
    plant::ScopedPrintSink sinkScope(sink);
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
    boxbench::RegistraAteEtiqueta(state, plant.log(), sink, [&] {
        caixa.numero_caixa = QString::number(++numero);
        plant::RegistroCaixa registro(tela, estado);
        return registro.Registra(caixa);
    });
}
BENCHMARK(RegisterBoxWithLabelAndPallet)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
