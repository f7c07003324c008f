// The webhook notification of a receiving of 2,000 boxes of 40 products to the loopback server,
// which accepts it: reading the document, posting it and logging the attempt, over http and
// over https (a fresh TLS connection each time, as each notification opens its own).
#include "core/RolePassword.h"
#include "receiving/webhook/EnviaWebhookRecepcao.h"
#include "receiving/webhook/WebhookSettings.h"
#include "support/LoopbackHttpServer.h"
#include "support/PlantDatabase.h"
#include "support/TestCertificates.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kBoxes = 2000;
constexpr int kProducts = 40;

// Everything a notification needs, built outside the timed loop: the Qt application, the plant
// database with one receiving, the loopback server and the webhook settings that name the CA file.
struct Fixture {
    explicit Fixture(bool https) {
        // QCoreApplication keeps references to argc and argv, so both are static and outlive the
        // constructor.
        static int argc = 1;
        static char name[] = "bench_webhook";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app = std::make_unique<QCoreApplication>(argc, argv);
        plant = std::make_unique<testsupport::PlantDatabase>();
        const testsupport::TestCertificates& certificates = testsupport::Certificates();
        // A default identity gives the plain http server. The server has to exist before the
        // INTEGRACAO_API row below, which stores its url().
        server = std::make_unique<testsupport::LoopbackHttpServer>(https ? certificates.server
                                                                         : testsupport::TlsIdentity{});
        plant::WebhookSettings settings;
        settings.caFile = certificates.caFile;
        plant::SetWebhookSettings(settings);
        plant->database().SetParams(
            {QStringLiteral("SERVER NAME=") + QDir(plant->folder()).filePath(QStringLiteral("plant.db")),
             QStringLiteral("USER NAME=PLANTA")});
        plant->exec("INSERT INTO VORKA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
                    "VALUES (1, 'QuorvaneWebhooks', ?, 'planta', 'senha')",
                    {server->url()});
        plant->exec("INSERT INTO VORKA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                    "NOME_RECURSO, STORED_PROCEDURE) VALUES (1, 1, 'RecebimentoProdutos', 'recebimento')");
        plant->exec(
            "INSERT INTO VORKA_VEN.ENTIDADE (ID_ENTIDADE, ATIVA, CPF_CNPJ) VALUES (1, 1, '12345678000199')");
        plant->exec(
            "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, "
            "SERIE, DATA_RECEPCAO, TIPO_RECEPCAO, TIPO_DOCUMENTO, NUMERO_ROMANEIO) "
            "VALUES (1, 1, 1, '1', 46000.5, 'E', 'R', 77)");
        // One transaction around the 2,040 inserts, so that SQLite does not commit each row on its
        // own.
        plant->exec("BEGIN");
        for (int product = 1; product <= kProducts; ++product)
            plant->exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO) VALUES (?, ?)",
                        {product, 1000 + product});
        // The modulo spreads the boxes evenly, 50 to a product: box 1 goes to product 2, box 39 to
        // product 40 and box 40 back to product 1. The weights run from 10.0 to 10.75 kg in steps
        // of 0.125, so box 6 weighs 10.75 and box 7 weighs 10.0.
        for (int box = 1; box <= kBoxes; ++box)
            plant->exec(
                "INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
                "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (?, 1, ?, 1, ?)",
                {box, 1 + box % kProducts, 10.0 + box % 7 * 0.125});
        plant->exec("COMMIT");
    }
    // The settings are set through a free function and not held by the fixture, so they are
    // cleared here, before the members go.
    ~Fixture() { plant::ClearWebhookSettings(); }

    // Members are destroyed in reverse order: the server first, then the database, and the
    // application last, so that both still have it while they shut down.
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<testsupport::PlantDatabase> plant;
    std::unique_ptr<testsupport::LoopbackHttpServer> server;
};

void Notify(benchmark::State& state, bool https) {
    Fixture fixture(https);
    for (auto _ : state)
        plant::EnviaWebhookRecepcao(QStringLiteral("1"), QStringLiteral("I"));
    // A total over the run, not a rate: read it beside the iteration count to see how many
    // requests a notification made.
    state.counters["requests"] = static_cast<double>(fixture.server->requests().size());
}

void BM_NotifyReceivingOverHttp(benchmark::State& state) {
    Notify(state, false);
}
void BM_NotifyReceivingOverHttps(benchmark::State& state) {
    Notify(state, true);
}

BENCHMARK(BM_NotifyReceivingOverHttp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NotifyReceivingOverHttps)->Unit(benchmark::kMillisecond);

} // namespace
