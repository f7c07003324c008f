// The receiving list on the embedded plant database.
//
// Opening the list over 100,000 receivings (five company and type pairs of 20,000, one in twenty
// open, half of the closed ones finished): the open receivings of one company and type (about
// 1,000 rows) should open in under 100 ms, one type of one company in all states (20,000 rows) in
// under 1 s. Closing a receiving of 2,000 boxes of 40 products on two open pallets, confirmations
// scripted, its webhook sent to the loopback server that accepts it: under 150 ms over http; the
// same over https is reported. The goals are the counters "goal ms".
#include "core/RolePassword.h"
#include "plant/PlantStandIns.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "receiving/list/U_Recepcao_Produto.h"
#include "receiving/webhook/WebhookSettings.h"
#include "support/BenchSupport.h"
#include "support/LoopbackHttpServer.h"
#include "support/PlantDatabase.h"
#include "support/TestCertificates.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Must stay a multiple of 100 for even shares: the pair repeats every 5 rows and the open state
// every 20 rows of a pair.
constexpr int kReceivings = 100000;
constexpr int kBoxes = 2000;
constexpr int kProducts = 40;
// Used for the receiving and for the boxes that refer to it, so the two always agree.
constexpr int kClosedReceiving = 1;

// A plant with companies 1 to 3, their entity, the operator, and the configuration the list reads.
std::unique_ptr<testsupport::PlantDatabase> Plant() {
    plant::RegisterPlantStandIns();
    auto plant = std::make_unique<testsupport::PlantDatabase>();
    plant->database();
    // Matches the USERNAME of the FUNCIONARIO row below.
    plant->session().setValue(QStringLiteral("USER"), QStringLiteral("OPERADOR"));
    for (const char* sql : {
             "INSERT INTO VORKA.CONFIG_VORKA (VERSAO_CONTROLE_ESTOQUE, CODIGO_PAIS_EMPRESA, "
             "TIPO_DOCUMENTO_RECEPCAO) "
             "VALUES (1, 1058, 'X')",
             "INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'A Matriz', "
             "'111'), "
             "(2, 'B Filial', '222'), (3, 'C Filial', '333')",
             "INSERT INTO VORKA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1), (2), (3)",
             "INSERT INTO VORKA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ) "
             "VALUES (10, 100, 'Fornecedor', 1, '12345678000199')",
             "INSERT INTO VORKA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO) VALUES (3, 'Câmara 3')",
             "INSERT INTO VORKA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, "
             "IMPRIME_RECEPCAO_PRODUTO) "
             "VALUES (1, 'Operador', 'OPERADOR', 1)",
         })
        plant->exec(QString::fromUtf8(sql));
    return plant;
}

// The list shown offscreen on company 1, type "E", with the state boxes given.
std::unique_ptr<plant::TF_Recepcao_Produto> List(bool open, bool closed, bool finished) {
    auto list = std::make_unique<plant::TF_Recepcao_Produto>();
    // A plain pointer to a list the caller owns. Whoever calls List has to set the global back to
    // null before the list is destroyed, as both callers here do at their end.
    plant::F_Recepcao_Produto = list.get();
    list->Show();
    // Picks the company by its code and not by its position in the box. findData gives -1 when the
    // code is absent, which would leave nothing selected, so the plant must hold company 1.
    list->DBLookupComboBox1->setCurrentIndex(list->DBLookupComboBox1->findData(1));
    list->rgTipoRecepcaoItems->button(0)->setChecked(true);
    list->cbAbertos->setChecked(open);
    list->cbEncerrados->setChecked(closed);
    list->cbFinalizados->setChecked(finished);
    return list;
}

struct ListFixture {
    // Initialised before the constructor body runs, so the body can insert into it.
    std::unique_ptr<testsupport::PlantDatabase> plant = Plant();
    // Row 5 gives I % 5 = 0, company 1 type 'E', and I / 5 = 1, which is closed and, being odd,
    // finished. Row 100 gives I / 5 = 20, so it stays open. Multiples of 20 are even, so an open
    // receiving is never finished. Company 1 type 'E' gets 20,000 rows, 1,000 of them open.
    ListFixture() {
        // Pair i % 5: (1, E), (1, N), (2, E), (2, X), (3, C); every twentieth of a pair open, half of
        // the closed ones finished.
        plant->exec(
            QStringLiteral(
                "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, "
                "SERIE, "
                "DATA_RECEPCAO, TIPO_RECEPCAO, FORMA_ENTRADA, ORIGEM, TIPO_DOCUMENTO, NUMERO_ROMANEIO, "
                "DATA_ENCERRAMENTO, USUARIO_ENCERRAMENTO, DATA_FIM_PROCESSO, IMPRESSO, CODIGO_ALMOXARIFADO) "
                "SELECT I, CASE I % 5 WHEN 0 THEN 1 WHEN 1 THEN 1 WHEN 2 THEN 2 WHEN 3 THEN 2 ELSE 3 END, "
                "10, '1', "
                "45900 + I % 100, CASE I % 5 WHEN 0 THEN 'E' WHEN 1 THEN 'N' WHEN 2 THEN 'E' WHEN 3 THEN 'X' "
                "ELSE 'C' "
                "END, 'L', 'M', 'X', I, CASE WHEN (I / 5) % 20 = 0 THEN NULL ELSE 46000 END, "
                "CASE WHEN (I / 5) % 20 = 0 THEN NULL ELSE 'OPERADOR' END, "
                "CASE WHEN (I / 5) % 20 <> 0 AND (I / 5) % 2 = 1 THEN 46001 END, (I / 5) % 2, 3 FROM N")
                .arg(kReceivings));
    }
};

// Built on the first call and kept until the program ends, so both opening benchmarks, and
// repeated runs of each, share one set of 100,000 rows. Code that uses it must leave the rows as
// they are.
ListFixture& Receivings() {
    static ListFixture fixture;
    return fixture;
}

void OpenList(benchmark::State& state, bool closedToo) {
    // Fetched only so that the rows exist before the list opens; the list itself reaches them
    // through the database.
    ListFixture& fixture = Receivings();
    (void)fixture;
    // closedToo ticks the closed and the finished box together. The list is opened outside the
    // loop, so the time is that of AtualizaGrid alone.
    auto list = List(true, closedToo, closedToo);
    for (auto _ : state)
        list->AtualizaGrid();
    // Lets the reader check the load: 1,000 rows with the open ones only, 20,000 with all states.
    state.counters["rows"] = list->MainTable->RecordCount();
    // Reported beside the time for comparison; a slower run does not fail.
    state.counters["goal ms"] = closedToo ? 1000 : 100;
    list->Close();
    plant::F_Recepcao_Produto = nullptr;
}

void BM_OpenListOpenReceivingsOfOneCompanyAndType(benchmark::State& state) {
    OpenList(state, false);
}
void BM_OpenListOneTypeOfOneCompanyInAllStates(benchmark::State& state) {
    OpenList(state, true);
}
BENCHMARK(BM_OpenListOpenReceivingsOfOneCompanyAndType)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenListOneTypeOfOneCompanyInAllStates)->Unit(benchmark::kMillisecond);

// One open receiving of 2,000 boxes on two open pallets, and the webhook service.
struct CloseFixture {
    std::unique_ptr<testsupport::PlantDatabase> plant = Plant();
    std::unique_ptr<testsupport::LoopbackHttpServer> server;

    // An empty identity makes the server speak plain http; with the test certificate it speaks
    // https.
    explicit CloseFixture(bool https) {
        const testsupport::TestCertificates& certificates = testsupport::Certificates();
        // Started before the inserts because its address goes into the INTEGRACAO_API row.
        server = std::make_unique<testsupport::LoopbackHttpServer>(https ? certificates.server
                                                                         : testsupport::TlsIdentity{});
        plant::WebhookSettings settings;
        settings.caFile = certificates.caFile;
        // These settings are global, so they outlive this object unless its destructor clears
        // them.
        plant::SetWebhookSettings(settings);
        // Names the plant's own database file, so a connection opened from these parameters
        // reaches the same data.
        plant->database().SetParams(
            {QStringLiteral("SERVER NAME=") + QDir(plant->folder()).filePath(QStringLiteral("plant.db")),
             QStringLiteral("USER NAME=OPERADOR")});
        plant->exec("INSERT INTO VORKA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
                    "VALUES (1, 'QuorvaneWebhooks', ?, 'planta', 'senha')",
                    {server->url()});
        plant->exec("INSERT INTO VORKA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                    "NOME_RECURSO, STORED_PROCEDURE) VALUES (1, 1, 'RecebimentoProdutos', 'recebimento')");
        // DATA_ENCERRAMENTO is left out and therefore null, which is what makes the receiving
        // open.
        plant->exec(
            "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, "
            "SERIE, DATA_RECEPCAO, TIPO_RECEPCAO, FORMA_ENTRADA, ORIGEM, TIPO_DOCUMENTO, NUMERO_ROMANEIO, "
            "IMPRESSO, CODIGO_ALMOXARIFADO) VALUES (?, 1, 10, '1', 46000, 'E', 'L', 'M', 'X', 77, 0, 3)",
            {kClosedReceiving});
        plant->exec("INSERT INTO VORKA_PCP.PALLET (ID_PALLET, SITUACAO) VALUES (1, 'I'), (2, 'I')");
        // One transaction around the 2,040 inserts; otherwise SQLite would commit each one
        // separately and the set-up would be much slower.
        plant->exec("BEGIN");
        for (int product = 1; product <= kProducts; ++product)
            plant->exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
                        "VALUES (?, ?, 'Produto')",
                        {product, 1000 + product});
        // Box 1 goes to product 2 on pallet 2 with weight 10.125; box 40 to product 1 on pallet 1
        // with 10.625. That gives 50 boxes a product and 1,000 a pallet. As 40 is even, a
        // product's boxes all land on the same pallet. Steps of 0.125 are exact in binary, so
        // summed weights carry no rounding error.
        for (int box = 1; box <= kBoxes; ++box)
            plant->exec(
                "INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
                "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, ID_PALLET, NUMERO_CAIXA, QUANTIDADE, PESO) "
                "VALUES (?, ?, ?, ?, ?, 1, ?)",
                {box, kClosedReceiving, 1 + box % kProducts, 1 + box % 2, box, 10.0 + box % 7 * 0.125});
        plant->exec("COMMIT");
    }
    ~CloseFixture() { plant::ClearWebhookSettings(); }
};

// Each iteration reopens the receiving with the clock stopped, times one click on the close
// button, then stops the clock again to count the result.
void CloseReceiving(benchmark::State& state, bool https) {
    CloseFixture fixture(https);
    benchsupport::AcceptAll confirms(true); // Yes to every question
    platform::ScopedModalHandler scope(confirms);
    auto list = List(true, false, false);
    int closed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // No WHERE is needed, since this plant holds a single receiving. Without the reset, the
        // next pass would find nothing open to close, and the count below would take the old close
        // for a new one.
        fixture.plant->exec("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_ENCERRAMENTO = NULL, "
                            "USUARIO_ENCERRAMENTO = NULL");
        fixture.plant->exec("UPDATE VORKA_PCP.PALLET SET SITUACAO = 'I'");
        // The list shows open receivings only, so it must be read again for the reopened one to be
        // there when the button is clicked.
        list->AtualizaGrid();
        state.ResumeTiming();
        // click() runs the connected handlers before it returns, and the questions they ask are
        // answered by confirms, so the time covers the close as the operator's click would run it.
        list->B_Encerra->click();
        state.PauseTiming();
        // Adds 1 for a close that reached the database and 0 for one that did not, so after 5 good
        // iterations the sum is 5, equal to the iteration count checked below.
        closed += fixture.plant
                      ->value(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.RECEPCAO_PRODUTO WHERE "
                                             "DATA_ENCERRAMENTO IS NOT NULL"))
                      .toInt();
        // The library stops the clock itself when the loop ends, so the body has to finish with it
        // running.
        state.ResumeTiming();
    }
    if (closed != state.iterations())
        state.SkipWithError("a close did not reach the database");
    // The number of webhook calls the server received, shown but not checked, to be compared with
    // the iterations.
    state.counters["requests"] = static_cast<double>(fixture.server->requests().size());
    // 0 stands for no goal: the https time is only reported.
    state.counters["goal ms"] = https ? 0 : 150;
    list->Close();
    plant::F_Recepcao_Produto = nullptr;
}

void BM_CloseReceivingOf2000BoxesOverHttp(benchmark::State& state) {
    CloseReceiving(state, false);
}
void BM_CloseReceivingOf2000BoxesOverHttps(benchmark::State& state) {
    CloseReceiving(state, true);
}
BENCHMARK(BM_CloseReceivingOf2000BoxesOverHttp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseReceivingOf2000BoxesOverHttps)->Unit(benchmark::kMillisecond);

} // namespace
