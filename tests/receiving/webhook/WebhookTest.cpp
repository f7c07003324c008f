/*
 * Runs the receiving notification from plant rows to a JSON document posted to a loopback HTTP
 * server, then checks what comes back: the message raised, the row in the integration log and the
 * resource's last message. The fixture holds the plant database and the server; a test prepares
 * them first, calls notify, and reads the requests and the log afterwards. Settings and the role
 * password are set through free functions outside the fixture, so they are installed before a test
 * and cleared after it. Two plain tests at the end need neither database nor server: they check
 * the operation letters and the time-outs read from the environment.
 */
#include "core/RolePassword.h"
#include "plant/PlantSchema.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/data/Query.h"
#include "platform/data/SchemaNames.h"
#include "platform/io/HttpClient.h"
#include "receiving/webhook/EnviaWebhookRecepcao.h"
#include "receiving/webhook/WebhookSettings.h"
#include "receiving/webhook/Webhooks.API.Conn.h"
#include "receiving/webhook/Webhooks.API.RecebimentoProdutos.h"
#include "support/LoopbackHttpServer.h"
#include "support/PlantDatabase.h"
#include "support/QtPrinters.h"
#include "support/TestCertificates.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace plant;
using testsupport::LoopbackHttpServer;
using testsupport::ScriptedReply;

namespace {

// Distinctive texts on purpose: expectNoSecret looks for them as plain substrings, so a common
// word here would match by accident.
const QString kApiPassword = QStringLiteral("S3nh@DaApi-781");
const QString kDatabasePassword = QStringLiteral("SenhaDoBanco-552");
const QString kRolePassword = QStringLiteral("SenhaDoPapel-313");
// Stored in the resource's STORED_PROCEDURE column by configure, and expected back as the request
// path after a single slash.
const QString kServicePath = QStringLiteral("api/recebimento-produtos");

// The receiving 1234: invoice 9876 of series "1", two products, three boxes.
const QByteArray kDocument =
    R"({"documento":"RecebimentoProdutos","operacao":"insert","id_integracao":1234,"dados":{"codigo_empresa":1,)"
    R"("id_recebimento":1234,"tipo_recepcao":"E","tipo_documento":"N","documento":"9876","serie":"1",)"
    R"("cnpj":"12345678000199","data":"2026-12-17 08:30:15","itens":[{"codigo_produto":1500,"quantidade":2,)"
    R"("peso":5.25},{"codigo_produto":2001,"quantidade":2,"peso":30.3}]}})";

// Prefix of the failure messages compared below. The space and carriage return at its end belong
// to it, since the comparisons are exact.
const QString kErro = QStringLiteral("Erro ao comunicar com o WebHooks \r");

// One row of vorka_mat.integracao_log, as read back.
struct LogRow {
    // Compared with resolvidoPor of other rows to tell which attempt settled which.
    qint64 id = 0;
    QString identificador, chave, situacao, jsonEnvio, jsonRetorno, mensagemRetorno;
    // 1 while the attempt still waits to be settled, 0 once it is. The default -1 is neither, so a
    // row that was never filled in cannot pass for one of them.
    int resolve = -1;
    // Id of the log row whose attempt settled this one. A null column also reads as 0, which the
    // tests take as "settled by none".
    qint64 resolvidoPor = 0;
};

// Googletest builds a new fixture for each test, so plant rows, log and scripted replies do not
// carry over between tests. Within one test they do: a test that loops over cases has to clear or
// count what the previous pass left.
class Webhook : public ::testing::Test {
public:
    // Two receivings of entity 7 are prepared. 1234 has an invoice and three boxes and yields
    // kDocument; 1235 has neither, and serves the refusal for missing boxes and, once a box is
    // added, the document with null fields.
    void SetUp() override {
        SetRolePassword(kRolePassword);
        platform::Database& database = plant.database();
        // kDatabasePassword enters the connection's parameters here, which gives expectNoSecret a
        // password in real use to look for.
        database.SetParams(
            {QStringLiteral("SERVER NAME=") + QDir(plant.folder()).filePath(QStringLiteral("plant.db")),
             QStringLiteral("USER NAME=PLANTA"), QStringLiteral("PASSWORD=") + kDatabasePassword,
             QStringLiteral("DEFAULT COMPANY=1")});
        WebhookSettings settings;
        // Well under the defaults of 30000 and 10000 ms, so the case in which the server stays
        // silent ends after about a second and a half.
        settings.timeoutMs = 1500;
        settings.connectTimeoutMs = 1500;
        SetWebhookSettings(settings);

        // This CPF_CNPJ is the cnpj of the documents: the receivings hold the entity's id, not the
        // number itself.
        plant.exec(
            "INSERT INTO VORKA_VEN.ENTIDADE (ID_ENTIDADE, ATIVA, CPF_CNPJ) VALUES (7, 1, '12345678000199')");
        // The receiving refers to key 55 while the document must show the number 9876, so a mix-up
        // of key and number would be noticed.
        plant.exec("INSERT INTO VORKA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE) VALUES "
                   "(55, 9876, '1')");
        // Keys and codes run in opposite order: key 100 is code 2001, key 101 is code 1500.
        // kDocument lists 1500 first, which neither the keys nor the order of the boxes would
        // give.
        plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO) VALUES (100, 2001), "
                   "(101, 1500)");
        // One moment for both receivings, with seconds that are not zero, so the text in kDocument
        // proves that the time is written down to the second.
        const double recebida = platform::EncodeDateTime(2026, 12, 17, 8, 30, 15, 0);
        // Both rows carry NUMERO_ROMANEIO 31, but 1234 is of document type N with a note and must
        // be sent as 9876, while 1235 is of type R without a note and must be sent as 31.
        plant.exec(
            "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, "
            "SERIE, "
            "DATA_RECEPCAO, TIPO_RECEPCAO, TIPO_DOCUMENTO, SEQUENCIAL_NOTA_ENTRADA, NUMERO_ROMANEIO) VALUES "
            "(1234, 1, 7, '1', ?, 'E', 'N', 55, 31), (1235, 1, 7, NULL, ?, 'E', 'R', NULL, 31)",
            {recebida, recebida});
        // Boxes 1 and 2 hold the same product and must arrive as one item: 1 + 1 = 2 pieces and
        // 10.1 + 20.2 = 30.3 of weight, printed without a binary rounding tail. Box 3 alone makes
        // the other item, 2 pieces and 5.25.
        plant.exec(
            "INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
            "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (1, 1234, 100, 1, 10.1), (2, 1234, 100, 1, 20.2), "
            "(3, 1234, 101, 2, 5.25)");
        configure(QStringLiteral("QuorvaneWebhooks"), server.url());
    }

    // Both values live outside the fixture; left in place they would reach the tests that run next
    // in the same process.
    void TearDown() override {
        ClearWebhookSettings();
        SetRolePassword(QString());
    }

    // The webhook API of that name and URL with its receiving resource.
    void configure(const QString& nomeApi, const QString& url) {
        // Removing the rows first lets a test call this again with the same ids 1 and 10. It also
        // drops the resource's last message and its pointer, so a test that follows those across
        // attempts must change the URL by an UPDATE instead.
        plant.exec("DELETE FROM VORKA_MAT.INTEGRACAO_API");
        plant.exec("DELETE FROM VORKA_MAT.INTEGRACAO_RECURSO");
        // The slash added to the URL and the spaces round the user are deliberate: the request
        // must still have one slash before the service path, and the credentials must use the
        // trimmed user.
        plant.exec("INSERT INTO VORKA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
                   "VALUES (1, ?, ?, ' planta ', ?)",
                   {nomeApi, url + '/', kApiPassword});
        plant.exec("INSERT INTO VORKA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                   "NOME_RECURSO, "
                   "STORED_PROCEDURE) VALUES (10, 1, 'RecebimentoProdutos', ?)",
                   {kServicePath});
    }

    // The failure's message, or nothing when the notification went through.
    std::optional<QString> notify(const QString& id, const QString& operacao) {
        // Only platform::Exception counts as a refused notification. An exception of another type
        // goes on to googletest and fails the test.
        try {
            EnviaWebhookRecepcao(id, operacao);
            return std::nullopt;
        } catch (const platform::Exception& error) {
            return error.message();
        }
    }

    // Reads through the host's own connection in id order, which is the order of the attempts. The
    // columns are taken by position, so the SELECT list, the indexes 0 to 9 and the field order of
    // LogRow have to change together.
    std::vector<LogRow> logRows() {
        QSqlQuery query(plant.host());
        // The names are mapped by hand because this statement goes straight to QSqlQuery and not
        // through plant.exec.
        query.exec(platform::MapPlantNames(QStringLiteral(
            "SELECT ID_INTEGRACAO_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, "
            "MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO, ID_INTEGRACAO_RECURSO "
            "FROM VORKA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG")));
        std::vector<LogRow> rows;
        while (query.next()) {
            // The resource id is checked here and not kept in LogRow, so any test that reads the
            // log also proves that its rows belong to resource 10.
            EXPECT_EQ(query.value(9).toInt(), 10);
            rows.push_back({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                            query.value(3).toString(), query.value(4).toString(), query.value(5).toString(),
                            query.value(6).toString(), query.value(7).toInt(), query.value(8).toLongLong()});
        }
        return rows;
    }

    // Reads resource 10, the row configure inserts; null or a missing row would come back as an
    // empty string.
    QString ultimaMensagem() {
        return plant
            .value(
                "SELECT ULTIMA_MENSAGEM FROM VORKA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 10")
            .toString();
    }

    // No secret in the statement log, the integration log, the message or the requests' bodies.
    void expectNoSecret(const std::optional<QString>& message) {
        // The texts are joined into one string and searched once per password. An accepted
        // notification has no message and adds nothing.
        QString everything = plant.log().dump() + message.value_or(QString());
        for (const LogRow& row : logRows())
            everything += row.jsonEnvio + row.jsonRetorno + row.mensagemRetorno + row.situacao;
        // Only body and path are searched: the Authorization header has to carry the credentials
        // and is checked on its own by the tests.
        for (const auto& request : server.requests())
            everything += QString::fromUtf8(request.body + request.path);
        for (const QString& secret : {kApiPassword, kDatabasePassword, kRolePassword})
            EXPECT_FALSE(everything.contains(secret)) << secret.toStdString();
    }

    // Public because the arrange functions of the cases reach it through a Webhook reference.
    // Declared before the server, so it is destroyed after it.
    testsupport::PlantDatabase plant;
    LoopbackHttpServer server;
};

// The header expected for HTTP basic authentication: user, colon and password in UTF-8, then
// base64. The user is written here without the spaces that configure stores round it.
QByteArray BasicAuthorization() {
    return "Basic " + (QStringLiteral("planta:") + kApiPassword).toUtf8().toBase64();
}

// What one log row must hold after the attempt. The texts are UTF-8 literals and are converted as
// such when compared.
struct ExpectedLog {
    const char* identificador;
    const char* situacao;
    int resolve;
    const char* jsonRetorno;     // nullptr: not checked
    const char* mensagemRetorno; // nullptr: not checked
};

// One row of the outcome table: how the server or the configuration is prepared, the call that is
// made, and what must be raised, sent and logged.
struct Case {
    const char* name;
    // Runs after the loop has restored the usual configuration, so it states only what differs in
    // its case.
    std::function<void(Webhook&, LoopbackHttpServer&)> arrange;
    const char* id;
    const char* operacao;
    const char* failure; // nullptr: accepted; otherwise the reason after the prefix
    int requests;        // requests the server read
    // The rows in id order. Empty where the notification must end before a log row is written, as
    // with an unknown receiving or a URL that is refused.
    std::vector<ExpectedLog> log;
};

// Scripts an ordinary answer. The last member stays false; the time-out case sets it to true to
// keep the server silent.
void Reply(LoopbackHttpServer& server, int status, const QByteArray& body) {
    server.script({status, body, false});
}

// Here \r\n is a real line break. In the refused case the log's JSON holds the same text with the
// break escaped, hence the raw string there.
const char* kRefused = "Socket Error # 10061\r\nConexão é vigorosamente rejeitada";

} // namespace

// The whole message is compared, not a part of it, so a change in wording, line breaks or the
// prefix shows up here.
TEST_F(Webhook, EachOutcomeOfTheNotificationIsRaisedSentAndLoggedAsItCame) {
    // With HTTP 200 and 201 the status member decides, and "mensagem" is logged as "message". A
    // 403 or 404 is pending on the client's side; a 500 or 502 on the server's side, even when the
    // body of the 502 says OK. An error body is raised as it came, except that an empty one and
    // the bare "OK" are wrapped in a JSON error with the code: "500 : OK".
    const Case cases[] = {
        {"status OK",
         [](Webhook&, LoopbackHttpServer& s) { Reply(s, 200, R"({"status":"OK","message":"Recebido"})"); },
         "1234",
         "I",
         nullptr,
         1,
         {{"INCLUSÃO", "Integração Concluida", 0, R"({"status":"OK","message":"Recebido"})",
           R"({"status":"OK","message":"Recebido"})"}}},
        {"another status",
         [](Webhook&, LoopbackHttpServer& s) {
             // HTTP 200 alone does not mean acceptance: the status in the body is not OK, so its
             // message is raised and the row stays pending.
             Reply(s, 200, R"({"status":"Erro","message":"Produto sem cadastro"})");
         },
         "1234",
         "I",
         "Produto sem cadastro",
         1,
         {{"INCLUSÃO", "Integração Pendente (Cliente)", 1,
           R"({"status":"Erro","message":"Produto sem cadastro"})", "Produto sem cadastro"}}},
        {"mensagem accepted",
         [](Webhook&, LoopbackHttpServer& s) { Reply(s, 200, R"({"status":"OK","mensagem":"x"})"); },
         "1234",
         "I",
         nullptr,
         1,
         {{"INCLUSÃO", "Integração Concluida", 0, R"({"status":"OK","message":"x"})", nullptr}}},
        {"mensagem refused",
         [](Webhook&, LoopbackHttpServer& s) {
             // 201 is treated like 200: the body is still read and its status refuses. The log
             // shows the member renamed to "message".
             Reply(s, 201, R"({"status":"Falha","mensagem":"Sem estoque"})");
         },
         "1234",
         "I",
         "Sem estoque",
         1,
         {{"INCLUSÃO", "Integração Pendente (Cliente)", 1, R"({"status":"Falha","message":"Sem estoque"})",
           "Sem estoque"}}},
        {"missing members",
         [](Webhook&, LoopbackHttpServer& s) { Reply(s, 200, R"({"resultado":"OK"})"); },
         "1234",
         "I",
         "Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, por "
         "favor "
         "verifique!",
         1,
         {{"INCLUSÃO", "Integração Pendente (Cliente)", 1, R"({"resultado":"OK"})",
           "Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, por "
           "favor "
           "verifique!"}}},
        {"status only as part of another member",
         [](Webhook&, LoopbackHttpServer& s) { Reply(s, 200, R"({"statuses":[],"message":"x"})"); },
         "1234",
         "I",
         "Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, por "
         "favor verifique!",
         1,
         {{"INCLUSÃO", "Integração Pendente (Cliente)", 1, R"({"statuses":[],"message":"x"})",
           "Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, por "
           "favor verifique!"}}},
        {"404 with a body",
         [](Webhook&, LoopbackHttpServer& s) { Reply(s, 404, "Rota /api/recebimento-produtos inexistente"); },
         "1234",
         "I",
         "Rota /api/recebimento-produtos inexistente",
         1,
         {{"INCLUSÃO", "Integração Pendente (Cliente)", 1, "Rota /api/recebimento-produtos inexistente",
           "Rota /api/recebimento-produtos inexistente"}}},
        {"members in a reply that is no object",
         [](Webhook&, LoopbackHttpServer& s) { Reply(s, 200, "status: OK, message: fine"); },
         "1234",
         "I",
         "Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, por "
         "favor "
         "verifique!",
         1,
         {{"INCLUSÃO", "Integração Pendente (Cliente)", 1, "status: OK, message: fine", nullptr}}},
        {"403 with an empty body",
         [](Webhook&, LoopbackHttpServer& s) { Reply(s, 403, ""); },
         "1234",
         "I",
         R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
         1,
         {{"INCLUSÃO", "Integração Pendente (Cliente)", 1, "",
           R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})"}}},
        {"500 with the body OK",
         [](Webhook&, LoopbackHttpServer& s) { Reply(s, 500, "OK"); },
         "1234",
         "I",
         R"({"errorCode":"404","status":"Erro","message":"500 : OK"})",
         1,
         {{"INCLUSÃO", "Integração Pendente (Servidor)", 1, "OK",
           R"({"errorCode":"404","status":"Erro","message":"500 : OK"})"}}},
        {"502 with a body",
         [](Webhook&, LoopbackHttpServer& s) { Reply(s, 502, R"({"status":"OK","message":"x"})"); },
         "1234",
         "I",
         R"({"status":"OK","message":"x"})",
         1,
         {{"INCLUSÃO", "Integração Pendente (Servidor)", 1, R"({"status":"OK","message":"x"})",
           R"({"status":"OK","message":"x"})"}}},
        {"connection refused",
         [](Webhook& t, LoopbackHttpServer&) {
             // The API now points to a port that refuses, so the fixture's server reads no
             // request. The attempt was made all the same, and unlike the refusals before sending
             // it leaves a log row.
             t.configure("QuorvaneWebhooks",
                         QStringLiteral("http://127.0.0.1:%1").arg(testsupport::RefusingPort()));
         },
         "1234",
         "I",
         kRefused,
         0,
         {{"INCLUSÃO", "Conexão Recusada (Servidor não está online)", 1,
           R"({"errorCode":"404","status":"Erro","message":"Socket Error # 10061\r\nConexão é vigorosamente rejeitada"})",
           nullptr}}},
        {"time-out",
         [](Webhook&, LoopbackHttpServer& s) {
             // The true makes the server read the request and give no answer, so one request is
             // counted although the notification fails when the 1500 ms of SetUp run out.
             s.script({200, {}, true});
         },
         "1234",
         "I",
         "Socket Error # 10060\r\nA tentativa de conexão expirou",
         1,
         {{"INCLUSÃO", "Integração Pendente (Cliente)", 1, nullptr, nullptr}}},
        {"plain http to a host not allowed",
         [](Webhook& t, LoopbackHttpServer&) { t.configure("QuorvaneWebhooks", "http://192.0.2.10:8080"); },
         "1234",
         "I",
         R"({"errorCode":"404","status":"Erro","message":"Usuário e senha da API não enviados: o endereço http://192.0.2.10 não usa https. Use https ou libere o host em PLANT_WEBHOOK_HTTP_HOSTS."})",
         0,
         {}},
        {"API name with extra words",
         [](Webhook& t, LoopbackHttpServer& s) {
             // The name only contains the expected one. It must not match: the API counts as
             // having no URL, nothing is sent and no row is logged.
             t.configure("Integracao QuorvaneWebhooks Producao", s.url());
         },
         "1234",
         "I",
         R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})",
         0,
         {}},
        {"receiving without boxes",
         [](Webhook&, LoopbackHttpServer&) {},
         "1235",
         "I",
         "Não foi localizado item referente a recepção: 1235",
         0,
         {}},
        {"receiving not found",
         [](Webhook&, LoopbackHttpServer&) {},
         "999",
         "I",
         "Recepção não localizada, verifique.",
         0,
         {}},
        {"undo",
         [](Webhook&, LoopbackHttpServer&) {},
         "1234",
         "D",
         nullptr,
         1,
         {{"EXCLUSÃO", "Integração Concluida", 0, R"({"status":"OK","message":"Recebido"})", nullptr}}},
        {"resource not configured",
         [](Webhook& t, LoopbackHttpServer&) { t.plant.exec("DELETE FROM VORKA_MAT.INTEGRACAO_RECURSO"); },
         "1234",
         "I",
         nullptr,
         0,
         {}},
    };
    // An ASSERT that fails leaves the whole test, not just the case, so the cases after it do not
    // run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets what an earlier case may have changed (URL, API name, deleted resource, log rows,
        // requests, statement log). It has to come before arrange, which would otherwise be
        // overwritten, and it makes the counts below those of this case alone.
        configure(QStringLiteral("QuorvaneWebhooks"), server.url());
        plant.exec("DELETE FROM VORKA_MAT.INTEGRACAO_LOG");
        server.clear();
        plant.log().clear();
        c.arrange(*this, server);

        const std::optional<QString> failure =
            notify(QString::fromLatin1(c.id), QString::fromLatin1(c.operacao));
        // An unexpected success is compared as "<accepted>", so the failure output stays readable
        // and an empty optional is not dereferenced.
        if (c.failure)
            EXPECT_EQ(failure.value_or("<accepted>"), kErro + QString::fromUtf8(c.failure));
        else
            EXPECT_FALSE(failure) << failure->toStdString();

        const auto requests = server.requests();
        // Checked before the loop, which would pass without looking at anything if the request
        // were missing.
        ASSERT_EQ(static_cast<int>(requests.size()), c.requests);
        for (const auto& request : requests) {
            EXPECT_EQ(request.method, "POST") << "a close and an undo are both posted";
            EXPECT_EQ(request.path, "/" + kServicePath.toUtf8());
            EXPECT_EQ(request.version, "HTTP/1.1");
            EXPECT_EQ(request.header("Authorization"), BasicAuthorization())
                << "credentials with the first request";
            EXPECT_EQ(request.header("Content-Type"), "application/json");
            EXPECT_EQ(request.header("Content-Encoding"), "UTF-8");
            EXPECT_EQ(request.header("Accept"),
                      "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
            EXPECT_EQ(request.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
            QByteArray expected = kDocument;
            // An undo sends the same document with this one word changed. The quotation marks are
            // part of the search, so no other text can be replaced.
            if (QLatin1String(c.operacao) == QLatin1String("D"))
                expected.replace("\"insert\"", "\"delete\"");
            EXPECT_EQ(request.body, expected);
        }

        const std::vector<LogRow> rows = logRows();
        // The sizes must agree before the loop, because c.log is indexed by the position of the
        // row.
        ASSERT_EQ(rows.size(), c.log.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const ExpectedLog& expected = c.log[i];
            EXPECT_EQ(rows[i].identificador, QString::fromUtf8(expected.identificador));
            // The key of the row is the receiving's id as text, as it was passed to notify.
            EXPECT_EQ(rows[i].chave, QString::fromLatin1(c.id));
            EXPECT_EQ(rows[i].situacao, QString::fromUtf8(expected.situacao));
            EXPECT_EQ(rows[i].resolve, expected.resolve);
            // The log keeps the very document of the request. It is there even when the connection
            // was refused and the server never saw it.
            EXPECT_EQ(rows[i].jsonEnvio.toUtf8(),
                      QLatin1String(c.operacao) == QLatin1String("D")
                          ? QByteArray(kDocument).replace("\"insert\"", "\"delete\"")
                          : kDocument);
            if (expected.jsonRetorno) {
                EXPECT_EQ(rows[i].jsonRetorno, QString::fromUtf8(expected.jsonRetorno));
            }
            if (expected.mensagemRetorno) {
                EXPECT_EQ(rows[i].mensagemRetorno, QString::fromUtf8(expected.mensagemRetorno));
            }
        }
        // The last message is derived from the row: resolve 0 gives "Integração OK", a situation
        // that starts with "Conexão" gives "Não Houve Integração", and other pending rows, the
        // time-out among them, give "Integração com pendências". Cases without a row are skipped,
        // since one of them has even deleted the resource.
        if (!c.log.empty()) {
            const QString situacao = QString::fromUtf8(c.log.front().situacao);
            EXPECT_EQ(ultimaMensagem(), c.log.front().resolve == 0 ? QStringLiteral("Integração OK")
                                        : situacao.startsWith("Conexão")
                                            ? QStringLiteral("Não Houve Integração")
                                            : QStringLiteral("Integração com pendências"));
        }
        expectNoSecret(failure);
    }
}

// The same server is called twice, first with its authority unknown and then with the authority's
// file in the settings, so the setting is the sole difference between refusal and success.
TEST_F(Webhook, HttpsIsVerifiedAgainstTheSystemRootsAndTheConfiguredAuthority) {
    const testsupport::TestCertificates& certificates = testsupport::Certificates();
    // A second server that presents the test certificate; the fixture's own server takes no part
    // in this test.
    LoopbackHttpServer secure(certificates.server);
    configure(QStringLiteral("QuorvaneWebhooks"), secure.url());

    std::optional<QString> failure = notify("1234", "I");
    ASSERT_TRUE(failure);
    // Only the beginning of the text is compared; what follows the fixed words is left open.
    EXPECT_TRUE(failure->startsWith(kErro + "Certificado do servidor não é confiável"))
        << failure->toStdString();
    EXPECT_TRUE(secure.requests().empty()) << "nothing goes to a server that is not trusted";
    // A certificate that is refused counts as an attempt and is logged as pending, unlike plain
    // http to a host that is not allowed, which leaves no row.
    ASSERT_EQ(logRows().size(), 1u);
    EXPECT_EQ(logRows()[0].situacao, "Integração Pendente (Cliente)");

    // Starts from the current settings so that the short time-outs of SetUp stay in force when
    // only the authority's file is added.
    WebhookSettings settings = CurrentWebhookSettings();
    settings.caFile = certificates.caFile;
    SetWebhookSettings(settings);
    failure = notify("1234", "I");
    EXPECT_FALSE(failure) << failure->toStdString();
    // One request in total: the first attempt added none, and this one went through without a
    // repeat.
    ASSERT_EQ(secure.requests().size(), 1u);
    EXPECT_EQ(secure.requests()[0].header("Authorization"), BasicAuthorization());
    EXPECT_EQ(secure.requests()[0].body, kDocument);
    expectNoSecret(failure);
}

// Notification fails in each of these cases because nothing answers at these documentation hosts.
// The text tells the two kinds apart: credentials withheld, or a connection that was tried and
// failed.
TEST_F(Webhook, CredentialsGoOverPlainHttpOnlyToLoopbackOrAllowedHosts) {
    struct HostCase {
        const char* url;
        const char* allowed; // the setting's list
        bool refused;
    };
    // The same plain http host is refused with an empty list and accepted once listed, although
    // the list writes it in other letter case. The last row shows that https needs no entry in the
    // list.
    const HostCase cases[] = {
        {"http://198.51.100.7:9", "", true},
        {"http://webhook.plant.example", "", true},
        {"http://webhook.plant.example", "other.example, WEBHOOK.plant.example", false},
        {"https://198.51.100.7:9", "", false},
    };
    for (const HostCase& c : cases) {
        SCOPED_TRACE(c.url);
        WebhookSettings settings = CurrentWebhookSettings();
        // The list is split and trimmed here because the setting takes ready host names;
        // "other.example, WEBHOOK.plant.example" has a space after the comma.
        settings.plainHttpHosts = QString::fromLatin1(c.allowed).split(',', Qt::SkipEmptyParts);
        for (QString& host : settings.plainHttpHosts)
            host = host.trimmed();
        // The cases that are not refused really try to connect, and this keeps that wait short.
        settings.connectTimeoutMs = 300;
        SetWebhookSettings(settings);
        configure(QStringLiteral("QuorvaneWebhooks"), QString::fromLatin1(c.url));
        const std::optional<QString> failure = notify("1234", "I");
        ASSERT_TRUE(failure) << "no server answers there";
        EXPECT_EQ(failure->contains("Usuário e senha da API não enviados"), c.refused)
            << failure->toStdString();
        expectNoSecret(failure);
    }
}

// Four attempts in a row: two closes that find no server, an undo the service refuses, and a close
// it accepts. Each close settles the pending close before it; the undo, being another operation,
// neither settles them nor is settled.
TEST_F(Webhook, EarlierPendingAttemptsAreResolvedByTheNextAttemptOfTheSameOperation) {
    configure(QStringLiteral("QuorvaneWebhooks"),
              QStringLiteral("http://127.0.0.1:%1").arg(testsupport::RefusingPort()));
    ASSERT_TRUE(notify("1234", "I"));
    ASSERT_TRUE(notify("1234", "I"));
    configure(QStringLiteral("QuorvaneWebhooks"), server.url());
    server.script({200, R"({"status":"Erro","message":"recusado"})", false});
    ASSERT_EQ(notify("1234", "D").value_or(""), kErro + "recusado");
    // Nothing is scripted for this attempt. The server then answers with an acceptance of its own,
    // as the undo case of the outcome table also expects.
    EXPECT_FALSE(notify("1234", "I"));

    const std::vector<LogRow> rows = logRows();
    ASSERT_EQ(rows.size(), 4u);
    struct Expected {
        const char* identificador;
        const char* situacao;
        int resolve;
        int resolvedBy; // index of the row that resolved it, -1 for none
    };
    // Row 0 is settled by row 1 although row 1 failed itself, and row 1 by row 3. The situation
    // keeps telling how the attempt ended; only resolve drops from 1 to 0. Row 2 stays pending,
    // and row 3 needed no settling.
    const Expected expected[] = {
        {"INCLUSÃO", "Conexão Recusada (Servidor não está online)", 0, 1},
        {"INCLUSÃO", "Conexão Recusada (Servidor não está online)", 0, 3},
        {"EXCLUSÃO", "Integração Pendente (Cliente)", 1, -1},
        {"INCLUSÃO", "Integração Concluida", 0, -1},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].identificador, QString::fromUtf8(expected[i].identificador));
        EXPECT_EQ(rows[i].situacao, QString::fromUtf8(expected[i].situacao));
        EXPECT_EQ(rows[i].resolve, expected[i].resolve);
        // Turns the index into the id the database gave that row, so the test does not depend on
        // the ids; 0 stands for none.
        EXPECT_EQ(rows[i].resolvidoPor,
                  expected[i].resolvedBy < 0 ? 0 : rows[size_t(expected[i].resolvedBy)].id);
    }
    // The pointer's time records the last attempt that resolved nothing (the refused undo); the
    // success that resolved earlier attempts leaves it, but the last message is its own.
    EXPECT_EQ(ultimaMensagem(), "Integração OK");
}

// The resource's last message always tells the latest attempt; its pointer's time moves only
// with an attempt that resolved no earlier one.
TEST_F(Webhook, TheLastMessageIsTheLatestAttemptsEvenWhenItResolvesEarlierOnes) {
    auto owned = std::make_unique<platform::FixedClock>(platform::EncodeDateTime(2026, 12, 18, 9, 0, 0, 0));
    // Taken before the ownership moves to the scoped service below. It remains valid as long as
    // that service holds the clock.
    platform::FixedClock& relogio = *owned;
    platform::ScopedService<platform::Clock> clock{std::move(owned)};
    struct Step {
        const char* name;
        bool refused;      // the server refuses the connection
        const char* reply; // otherwise what it answers
        const char* ultimaMensagem;
        int pointerAt; // the step whose time the pointer holds
    };
    // Step 0 has nothing to settle and sets the pointer. Step 1 settles step 0 and leaves it at 0.
    // Step 2 finds nothing pending and moves it to 2, step 3 settles step 2 and leaves it, and
    // step 4 again has nothing to settle and moves it to 4.
    const Step steps[] = {
        {"refused", true, nullptr, "Não Houve Integração", 0},
        {"success resolving it", false, R"({"status":"OK","message":"ok"})", "Integração OK", 0},
        {"refused by the service", false, R"({"status":"Erro","message":"x"})", "Integração com pendências",
         2},
        {"success resolving that", false, R"({"status":"OK","message":"ok"})", "Integração OK", 2},
        {"another success", false, R"({"status":"OK","message":"ok"})", "Integração OK", 4},
    };
    std::vector<QString> times;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // One hour per step, so the steps have different times as text and the pointer can be
        // traced to exactly one of them.
        relogio.Advance(1.0 / 24);
        // Noted before the call: the clock stands still during it, so this is the time the attempt
        // itself sees.
        times.push_back(platform::DateTimeToStr(relogio.Now()));
        // Only the URL is changed. configure would insert the resource anew and lose the pointer
        // and the last message this test follows from step to step.
        plant.exec("UPDATE VORKA_MAT.INTEGRACAO_API SET URL = ?",
                   {step.refused ? QStringLiteral("http://127.0.0.1:%1").arg(testsupport::RefusingPort())
                                 : server.url()});
        // A step that is refused has no reply; scripting one would leave it waiting for the next
        // step.
        if (step.reply)
            server.script({200, step.reply, false});
        notify("1234", "I");
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(step.ultimaMensagem));
        // The pointer is compared as text in the format of DateTimeToStr, the same conversion that
        // filled times.
        EXPECT_EQ(plant
                      .value("SELECT PONTEIRO_INTEGRACAO FROM VORKA_MAT.INTEGRACAO_RECURSO WHERE "
                             "ID_INTEGRACAO_RECURSO = 10")
                      .toString(),
                  times[size_t(step.pointerAt)]);
    }
}

// A reply past the cap is not held: the reading stops, the close stops with a message that says
// so, and the attempt is logged as pending.
TEST_F(Webhook, AReplyPastTheCapIsALoggedFailure) {
    const QString tooLarge =
        QStringLiteral("A resposta do servidor passa de %1 bytes; a leitura foi interrompida.")
            .arg(platform::kMaxHttpReplyBytes);
    // A valid acceptance that exceeds the cap only by the JSON round the filler, 28 bytes. Read in
    // full it would succeed, so the failure can come from the size alone.
    const QByteArray pastTheCap =
        R"({"status":"OK","message":")" + QByteArray(platform::kMaxHttpReplyBytes, 'a') + R"("})";
    struct Case {
        const char* name;
        ScriptedReply reply;
    };
    // The size is met in three ways: announced by the length, found out while reading when no
    // length is given, and announced but not sent. 3 GiB is 3221225472, above the 2147483647 of a
    // signed 32-bit number, so a length kept in one would not be seen as too large; the qint64
    // keeps the shift itself from overflowing.
    const Case cases[] = {
        {"announced", {200, pastTheCap, false}},
        {"not announced", {200, pastTheCap, false, ScriptedReply::kNoLength}},
        {"3 GiB announced", {200, QByteArray(1024, 'a'), false, qint64(3) << 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves one row per case, and no earlier pending attempt that this one would settle.
        plant.exec("DELETE FROM VORKA_MAT.INTEGRACAO_LOG");
        server.script(c.reply);
        EXPECT_EQ(notify("1234", "I").value_or("<accepted>"), kErro + tooLarge);
        const std::vector<LogRow> rows = logRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].situacao, "Integração Pendente (Cliente)");
        EXPECT_EQ(rows[0].resolve, 1);
        // The log holds the reason wrapped in the JSON error, while the message raised above is
        // the plain text after the prefix.
        EXPECT_EQ(rows[0].jsonRetorno, TConexao::JsonErro(tooLarge));
        EXPECT_EQ(ultimaMensagem(), "Integração com pendências");
    }
}

// A URL without http:// or https:// is refused before anything is sent, whether or not the API
// has credentials: the transfer library would otherwise guess plain http.
TEST_F(Webhook, AUrlWithoutASchemeSendsNothing) {
    // This refusal is raised as the JSON error itself, unlike the oversized reply, whose message
    // is raised as plain text.
    const QString refusal = TConexao::JsonErro(
        QStringLiteral("A URL da API deve começar por https:// (ou http:// para um host liberado em "
                       "PLANT_WEBHOOK_HTTP_HOSTS)."));
    // The port of the running server: if plain http were guessed, the request would arrive there
    // and be counted.
    const QString port = QString::number(server.port());
    struct Case {
        QString url;
        bool credentials;
    };
    // "localhost:" followed by a port can be read as a scheme named localhost, so it is tried next
    // to the numeric host. The ftp row has a scheme, but not one of the two that are accepted.
    const Case cases[] = {
        {"127.0.0.1:" + port, true},
        {"localhost:" + port, true},
        {"127.0.0.1:" + port, false},
        {"ftp://127.0.0.1:" + port, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString() + (c.credentials ? " with credentials" : " without credentials"));
        configure(QStringLiteral("QuorvaneWebhooks"), c.url);
        // Without user and password the rule on plain http credentials has nothing to protect, so
        // the refusal must come from the missing scheme.
        if (!c.credentials)
            plant.exec("UPDATE VORKA_MAT.INTEGRACAO_API SET USUARIO = NULL, SENHA = NULL");
        server.clear();
        const std::optional<QString> failure = notify("1234", "I");
        EXPECT_EQ(failure.value_or("<accepted>"), kErro + refusal);
        // Neither a request nor a log row: the URL is turned down before the attempt begins.
        EXPECT_TRUE(server.requests().empty());
        EXPECT_TRUE(logRows().empty());
        expectNoSecret(failure);
    }
}

// The host's transaction is open and has written when the notification runs. The call must return
// its own refusal without waiting for that transaction, and its log row must not be lost with the
// rollback.
TEST_F(Webhook, TheModuleSessionNeverWaitsOnTheHostTransactionAndKeepsItsLogAfterARollback) {
    platform::Database& host = plant.database();
    // The second pass shows that a row written after a rollback gets a new id and settles the row
    // of the first pass.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        host.StartTransaction();
        // The close writes first, so the host already holds uncommitted changes when notify is
        // called.
        plant.exec("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_ENCERRAMENTO = 46000, USUARIO_ENCERRAMENTO = "
                   "'PLANTA' "
                   "WHERE ID_RECEPCAO_PRODUTO = 1234");
        plant.exec("UPDATE VORKA_VEN.ITEM_RECEPCAO_PRODUTO SET INCOMPLETA = 0");
        server.script({200, R"({"status":"Erro","message":"recusado"})", false});
        EXPECT_EQ(notify("1234", "I").value_or(""), kErro + "recusado");

        // One session writes at a time: the log row waits for the host's transaction, which
        // neither waits for it nor fails because of it.
        QSqlDatabase other =
            plant::OpenPlantDatabase(plant.folder(), QStringLiteral("webhook_other_session"));
        {
            // The query has a block of its own so that it is gone before its connection is closed
            // and removed below.
            QSqlQuery count(other);
            ASSERT_TRUE(count.exec(
                platform::MapPlantNames(QStringLiteral("SELECT COUNT(*) FROM VORKA_MAT.INTEGRACAO_LOG"))));
            ASSERT_TRUE(count.next());
            // A separate session sees committed rows only: 0 in the first pass, and 1 in the
            // second, which is the row of the first.
            EXPECT_EQ(count.value(0).toInt(), attempt);
        }
        other.close();
        // Qt wants no handle left on a connection when it is removed, so the variable is emptied
        // before removeDatabase.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("webhook_other_session"));

        // Ended through the library, which writes the waiting row as part of it; no turn of the
        // event loop is needed before the count below.
        host.Rollback();
        EXPECT_TRUE(plant
                        .value("SELECT DATA_ENCERRAMENTO FROM VORKA_VEN.RECEPCAO_PRODUTO WHERE "
                               "ID_RECEPCAO_PRODUTO = 1234")
                        .isNull());
        EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_MAT.INTEGRACAO_LOG").toInt(), attempt + 1)
            << "the row is written when the host's transaction ends";
    }
    const std::vector<LogRow> rows = logRows();
    ASSERT_EQ(rows.size(), 2u) << "the log survives the host's rollback and each attempt has its own id";
    EXPECT_LT(rows[0].id, rows[1].id);
    // The first attempt was refused and pending, so the second one, of the same operation, settles
    // it although it was refused too.
    EXPECT_EQ(rows[0].resolvidoPor, rows[1].id);
}

// The host ends the close's transaction itself, with QSqlDatabase::commit() or rollback() on its
// connection instead of through the library: the log row the close owes is written all the same
// once the event loop turns, and it outlives a rollback.
TEST_F(Webhook, TheLogRowOwedByACloseIsWrittenWhenTheHostEndsItsTransactionItself) {
    platform::Database& host = plant.database();
    struct Case {
        bool commit;
        int encerramento;
        QVariant expected;
    };
    // The rollback comes first, while the date is still null, so null is what it must give back.
    // After the commit the column would hold 46001 and the expected value would be another.
    const Case cases[] = {{false, 46000, QVariant()}, {true, 46001, 46001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commit ? "host commits" : "host rolls back");
        // The log is not cleared between the two cases, so the rows are counted relative to this
        // number.
        const size_t before = logRows().size();
        // Opened on the Qt connection itself. The library did not start this transaction, and the
        // check of TransactionPending below proves that it sees it nonetheless.
        ASSERT_TRUE(plant.host().transaction());
        plant.exec(
            "UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_ENCERRAMENTO = ? WHERE ID_RECEPCAO_PRODUTO = 1234",
            {c.encerramento});
        ASSERT_TRUE(host.TransactionPending());
        server.script({200, R"({"status":"Erro","message":"recusado"})", false});
        EXPECT_EQ(notify("1234", "I").value_or(""), kErro + "recusado");
        EXPECT_EQ(logRows().size(), before) << "the row waits for the host's transaction";
        ASSERT_TRUE(c.commit ? plant.host().commit() : plant.host().rollback());
        // No event loop runs in a test, so it is turned once by hand; the owed row is written in
        // this turn.
        QCoreApplication::processEvents();
        EXPECT_EQ(logRows().size(), before + 1);
        // Read back to prove that writing the row neither undid the host's commit nor kept what it
        // rolled back.
        const QVariant encerramento = plant.value(
            "SELECT DATA_ENCERRAMENTO FROM VORKA_VEN.RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = 1234");
        if (c.expected.isNull())
            EXPECT_TRUE(encerramento.isNull()) << "the close was rolled back";
        else
            EXPECT_EQ(encerramento.toInt(), c.expected.toInt()) << "the close was committed";
    }
}

// A close whose transaction has already drawn a number and written before it tells the service:
// the service hears once, the log gets one row, and the close commits.
TEST_F(Webhook, AnAcceptedNotificationInsideAnOpenCloseIsLoggedOnceAndTheCloseCommits) {
    platform::Database& host = plant.database();
    host.StartTransaction();
    // The number is drawn and the query closed before the update, in the order a real close takes:
    // sequence, write, notification, commit.
    platform::Query sequencia(QStringLiteral("Data_Base"));
    sequencia.SQL().Add(QStringLiteral("SELECT VORKA_VEN.SQ_RECEPCAO_PRODUTO.NEXTVAL N FROM DUAL"));
    sequencia.Open();
    ASSERT_GT(sequencia.FieldByName(QStringLiteral("N")).AsInteger(), 0);
    sequencia.Close();
    platform::Query encerra(QStringLiteral("Data_Base"));
    encerra.SQL().Add(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_ENCERRAMENTO = 46000 "
                                     "WHERE ID_RECEPCAO_PRODUTO = 1234"));
    encerra.ExecSQL();
    Reply(server, 200, R"({"status":"OK","message":"Recebido"})");
    EXPECT_EQ(notify("1234", "I"), std::nullopt);
    // Counted before the commit, so the service has been told while the transaction was still
    // open, and just once.
    EXPECT_EQ(server.requests().size(), 1u);
    host.Commit();
    EXPECT_EQ(
        plant
            .value("SELECT DATA_ENCERRAMENTO FROM VORKA_VEN.RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = "
                   "1234")
            .toInt(),
        46000);
    // Read after the commit, since the row waits for the end of the host's transaction.
    const std::vector<LogRow> rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, "Integração Concluida");
}

// Judged by the statement log: the role statement must appear there masked, and the session
// statements named below must not appear at all.
TEST_F(Webhook, TheModuleConnectionRunsOnlyTheSecretRoleStatement) {
    // Drops what the preparation logged, so the texts below come from this one notification.
    plant.log().clear();
    EXPECT_FALSE(notify("1234", "I"));
    const QStringList texts = plant.log().texts();
    // The statement that carries the role password is logged as "***". Exactly one means that it
    // ran once and that its text was hidden.
    EXPECT_EQ(texts.count("***"), 1) << plant.log().dump().toStdString();
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains("SET_NLS_PARAMETERS"));
        EXPECT_FALSE(text.contains("SET_EMPRESA"));
    }
    expectNoSecret(std::nullopt);
}

TEST_F(Webhook, TheDocumentWritesNullTextAsEmptyNullNumbersAsZeroAndNullDatesAsNull) {
    // Gives 1235 the box it lacks, without which the notification would be refused. Quantity and
    // weight are null and must be sent as 0.
    plant.exec("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
               "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (4, 1235, 100, NULL, NULL)");
    // Adds the remaining nulls: the company becomes 0 and the date a JSON null. SERIE is null
    // since SetUp and becomes an empty text.
    plant.exec("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_RECEPCAO = NULL, CODIGO_EMPRESA = NULL, "
               "NUMERO_ROMANEIO = 31 WHERE ID_RECEPCAO_PRODUTO = 1235");
    // The space before the id must not matter: the document carries the number 1235. The letter X
    // stands for none of the known operations, so the document says "update" and the log row is
    // marked PATCH.
    EXPECT_FALSE(notify(" 1235", "X"));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(
        server.requests()[0].body,
        R"({"documento":"RecebimentoProdutos","operacao":"update","id_integracao":1235,"dados":{)"
        R"("codigo_empresa":0,"id_recebimento":1235,"tipo_recepcao":"E","tipo_documento":"R","documento":"31",)"
        R"("serie":"","cnpj":"12345678000199","data":null,"itens":[{"codigo_produto":2001,"quantidade":0,)"
        R"("peso":0}]}})");
    ASSERT_EQ(logRows().size(), 1u);
    EXPECT_EQ(logRows()[0].identificador, "PATCH");
}

// A return lot has no row among the receivings. Its document is put together from three tables:
// company, number and series from the lot, type and date from the bulletin, and products from the
// bulletin's items.
TEST_F(Webhook, AReturnBulletinIsSentFromItsLotAndItems) {
    plant.exec("INSERT INTO VORKA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, ID_ENTIDADE, "
               "TIPO_REFATURAMENTO, DATA) VALUES (77, 7, 'T', ?)",
               {platform::EncodeDateTime(2026, 12, 1, 0, 0, 0, 0)});
    plant.exec(
        "INSERT INTO VORKA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
        "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (1, 77, 100, 3, 12.5)");
    // Company 2 and lot 500 differ from the ids of the prepared receivings, so values taken from
    // the wrong table would show in the body.
    plant.exec(
        "INSERT INTO VORKA_VEN.LOTE_DEVOLUCAO (ID_LOTE_DEVOLUCAO, CODIGO_EMPRESA, ID_BOLETIM_OCORRENCIA_DEV, "
        "NOTA_ENTRADA, SERIE) VALUES (500, 2, 77, 4321, '3')");
    TRecebimentoProdutos recebimento;
    // Called on the class itself and not through notify: success is the returned text "OK" here,
    // where notify reports it by raising nothing.
    EXPECT_EQ(recebimento.Post_RecebimentoProdutos("500", "S", "I", "N"), "OK");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(
        server.requests()[0].body,
        R"({"documento":"RecebimentoProdutos","operacao":"insert","id_integracao":500,"dados":{)"
        R"("codigo_empresa":2,"id_recebimento":500,"tipo_recepcao":"T","tipo_documento":"N","documento":"4321",)"
        R"("serie":"3","cnpj":"12345678000199","data":"2026-12-01 00:00:00","itens":[{"codigo_produto":2001,)"
        R"("quantidade":3,"peso":12.5}]}})");
}

TEST(WebhookOperations, LettersChooseTheOperationWordAndTheRequestKind) {
    struct Case {
        const char* operacao;
        const char* word;
        TTipoRequisicao kind;
    };
    const Case cases[] = {
        {"I", "insert", TTipoRequisicao::trPOST},     {"D", "delete", TTipoRequisicao::trDELETE},
        {"U", "update", TTipoRequisicao::trPUT},      {"G", "update", TTipoRequisicao::trGET},
        {"Del", "delete", TTipoRequisicao::trDELETE}, {"", "update", TTipoRequisicao::trOUTRO},
        {"d", "update", TTipoRequisicao::trOUTRO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operacao);
        EXPECT_EQ(TConexao::RetornaOperacao(c.operacao), c.word);
        EXPECT_EQ(TConexao::TipoRequisicao(c.operacao), c.kind);
    }
    // Quotation marks inside the message are escaped; otherwise the result would not be valid
    // JSON.
    EXPECT_EQ(TConexao::JsonErro("a \"b\""), R"({"errorCode":"404","status":"Erro","message":"a \"b\""})");
}

// The time-outs of the environment are read in seconds and kept within what a request can
// use: a huge or infinite value becomes the longest wait, a positive one never rounds down to
// "no limit", anything else keeps the default.
TEST(WebhookSettingsEnvironment, TimeoutsAreBounded) {
    // Settings left by SetWebhookSettings would be returned in place of those of the environment.
    ClearWebhookSettings();
    // Kept and put back at the end, because the environment belongs to the whole process. A
    // variable that was not set comes back as an empty one, which the last case shows to mean the
    // defaults.
    const QByteArray previousTimeout = qgetenv("PLANT_WEBHOOK_TIMEOUT");
    const QByteArray previousConnect = qgetenv("PLANT_WEBHOOK_CONNECT_TIMEOUT");
    constexpr int kLongest = kMaxWebhookTimeoutSeconds * 1000;
    struct Case {
        const char* value;
        int timeoutMs;
        int connectTimeoutMs;
    };
    // 2.5 seconds become 2500 ms. 3000000000 seconds would be 3000000000000 ms, far beyond a
    // 32-bit int, and are cut to the longest wait. 0.0001 seconds are 0.1 ms and are raised to 1,
    // since 0 would stand for no limit. Zero, negative, "nan", words and empty text give the
    // defaults.
    const Case cases[] = {
        {"2.5", 2500, 2500},
        {"1e12", kLongest, kLongest},
        {"3000000000", kLongest, kLongest},
        {"inf", kLongest, kLongest},
        {"0.0001", 1, 1},
        {"0", 30000, 10000},
        {"-5", 30000, 10000},
        {"nan", 30000, 10000},
        {"trinta", 30000, 10000},
        {"", 30000, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Both variables get the same value; the different defaults, 30000 and 10000, show that
        // each falls back to its own.
        qputenv("PLANT_WEBHOOK_TIMEOUT", c.value);
        qputenv("PLANT_WEBHOOK_CONNECT_TIMEOUT", c.value);
        // Asked for again in each pass, so the value just put into the environment must be the one
        // that is read.
        const WebhookSettings settings = CurrentWebhookSettings();
        EXPECT_EQ(settings.timeoutMs, c.timeoutMs);
        EXPECT_EQ(settings.connectTimeoutMs, c.connectTimeoutMs);
    }
    qputenv("PLANT_WEBHOOK_TIMEOUT", previousTimeout);
    qputenv("PLANT_WEBHOOK_CONNECT_TIMEOUT", previousConnect);
}
