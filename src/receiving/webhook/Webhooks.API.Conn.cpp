/*
 * Sends one JSON request to an API configured in the database and records the attempt through a
 * database connection of its own. RequestJson reads the address and credentials, checks that they
 * may be sent, judges the reply and passes the result to GravaLogIntegracao. That method writes
 * the log row at once or waits for the host's transaction to end, and GravaLogNaSessao does the
 * writing. The member queries are shared between calls, so each use closes and clears them before
 * giving them new SQL.
 */
#include "receiving/webhook/Webhooks.API.Conn.h"

#include "core/DataBaseAlias.h"
#include "core/RolePassword.h"
#include "core/U_VORKA.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/io/HttpClient.h"
#include "platform/ui/Dialogs.h"
#include "receiving/webhook/WebhookSettings.h"

#include <QHostAddress>
#include <QUrl>
#include <atomic>
#include <optional>

namespace plant {

namespace {

// Queries reach their connection by its name, so two TConexao objects alive together need
// different ones. GravaLogIntegracao can create a second object, and the atomic counter keeps the
// names distinct across threads too.
QString UniqueConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("Conexao_Webhooks_%1").arg(++counter);
}

// What each request kind sends and the word its log rows carry.
struct RequestKind {
    char letter;
    TTipoRequisicao kind;
    const char* method; // nullptr: nothing is sent
    const char* identificador;
};

// The last entry must stay last, because KindOf falls back on it. The identificador words are also
// stored in the log and compared when earlier rows are looked up, so a changed word would no
// longer match the pending rows already written.
constexpr RequestKind kRequestKinds[] = {
    {'I', TTipoRequisicao::trPOST, "POST", "INCLUSÃO"},
    {'U', TTipoRequisicao::trPUT, "PUT", "ALTERAÇÃO"},
    {'D', TTipoRequisicao::trDELETE, "DELETE", "EXCLUSÃO"},
    {'G', TTipoRequisicao::trGET, nullptr, "CONSULTA"},
    {'\0', TTipoRequisicao::trOUTRO, nullptr, "PATCH"},
};

const RequestKind& KindOf(TTipoRequisicao kind) {
    for (const RequestKind& entry : kRequestKinds)
        if (entry.kind == kind)
            return entry;
    return kRequestKinds[std::size(kRequestKinds) - 1];
}

// The outcome a log row records for a status code.
struct Outcome {
    int from;
    int to;
    const char* situacao;
    const char* ultimaMensagem;
    int resolveIntegracao;
};

// Both ends of a range are included, and the final number becomes the row's resolve_integracao,
// where 1 means still pending. A 404 falls in 300 to 414 and is logged as pending on the client
// side; a 429 is in no range and takes kUnknownOutcome, also pending.
constexpr Outcome kOutcomes[] = {
    {200, 299, "Integração Concluida", "Integração OK", 0},
    {300, 414, "Integração Pendente (Cliente)", "Integração com pendências", 1},
    {500, 511, "Integração Pendente (Servidor)", "Integração com pendências", 1},
    {10061, 10061, "Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1},
};
constexpr Outcome kUnknownOutcome = {0, 0, "ERRO DESCONHECIDO", "Integração com pendências", 1};

const Outcome& OutcomeOf(int statusCode) {
    for (const Outcome& outcome : kOutcomes)
        if (statusCode >= outcome.from && statusCode <= outcome.to)
            return outcome;
    return kUnknownOutcome;
}

// The code a failed attempt is logged with: Winsock's refused connection as its text carries
// it ("Socket Error # 10061"), 404 for everything else.
constexpr int kRefusedCode = 10061;
constexpr int kFailureCode = 404;
constexpr qsizetype kSocketCodeAt = 15;
constexpr qsizetype kSocketCodeLength = 5;

// In "Socket Error # 10061" the digits start at index 15, counted from 0, and take 5 characters. A
// shorter message makes mid return an empty text, which gives 404. The position is fixed, so the
// same number elsewhere in a message is not recognised.
int FailureCode(const QString& message) {
    return message.trimmed().mid(kSocketCodeAt, kSocketCodeLength) == QString::number(kRefusedCode)
               ? kRefusedCode
               : kFailureCode;
}

const QString& ForaDoPadrao() {
    static const QString text =
        QStringLiteral("Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e "
                       "message, por favor verifique!");
    return text;
}

// The last argument turns off the parser's exceptions: malformed text comes back as a discarded
// value. Valid JSON that is not an object, such as an array or a number, is also returned as
// nothing, so callers can look up members without checking the type.
std::optional<TJSONObject> ParseObject(const QString& text) {
    TJSONObject parsed = TJSONObject::parse(text.toStdString(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    return parsed;
}

// A string is returned without its quotes, while another value is returned as its JSON text: "OK"
// gives OK and the number 5 gives 5.
QString TextOf(const TJSONObject& value) {
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

// Why nothing may be sent to Url, or nothing when it may. The URL must begin with https:// or
// http:// (without one the transfer library would guess plain http); the API's credentials
// (WithCredentials) go over https, or over plain http to a loopback address or to a host the
// settings allow.
QString UrlRefusal(const QString& text, bool withCredentials, const WebhookSettings& settings) {
    const bool https = text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    if (!https && !text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        return QStringLiteral("A URL da API deve começar por https:// (ou http:// para um host liberado em "
                              "PLANT_WEBHOOK_HTTP_HOSTS).");
    if (https || !withCredentials)
        return {};
    const QString host = QUrl(text).host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return {};
    // A host name that is not a literal address makes a null QHostAddress, as no name is resolved
    // here. A name that merely points to a loopback address must therefore be listed in the
    // settings.
    const QHostAddress address(host);
    if (!address.isNull() && address.isLoopback())
        return {};
    // The whole host must match: an entry "erp" does not allow "api.erp".
    for (const QString& allowed : settings.plainHttpHosts)
        if (allowed.compare(host, Qt::CaseInsensitive) == 0)
            return {};
    return QStringLiteral(
               "Usuário e senha da API não enviados: o endereço http://%1 não usa https. Use https ou "
               "libere o host em PLANT_WEBHOOK_HTTP_HOSTS.")
        .arg(host);
}

// An attempt that failed after it was prepared: the message raised, and the reply it came
// with when there was one.
class EWebhookReply : public platform::Exception {
public:
    EWebhookReply(const QString& message, QString reply) : Exception(message), reply_(std::move(reply)) {}
    const QString& reply() const { return reply_; }

private:
    QString reply_;
};

} // namespace

// Members are initialised in the order of their declaration, so Conexao must be declared before
// the three queries that ask it for its name.
TConexao::TConexao(QObject* owner)
    : QObject(owner), Conexao(UniqueConnectionName()), TDadosAPI(Conexao.DatabaseName()),
      TIntegracaoRecurso(Conexao.DatabaseName()), TIntegracaoLog(Conexao.DatabaseName()) {
    setObjectName(QStringLiteral("Conexao"));
    TDadosAPI.SetName(QStringLiteral("TDadosAPI"));
    TIntegracaoRecurso.SetName(QStringLiteral("TIntegracaoRecurso"));
    TIntegracaoLog.SetName(QStringLiteral("TIntegracaoLog"));
    DataModuleCreate();
}

// The queries are closed before the connection they run on.
TConexao::~TConexao() {
    TDadosAPI.Close();
    TIntegracaoRecurso.Close();
    TIntegracaoLog.Close();
    Conexao.Close();
}

// Opens a second session with the driver, server, user and company of the host's connection.
// Commits made on Conexao therefore end only its own transaction and leave the one the host may
// have pending alone.
void TConexao::DataModuleCreate() {
    const platform::Database& database1 = platform::Database::ByName(kDataBase);
    const auto param = [&database1](const char* name) {
        return QString::fromLatin1(name) + u'=' + database1.ParamValue(QString::fromLatin1(name));
    };
    Conexao.SetDriverName(database1.DriverName());
    Conexao.SetParams(
        {param("SERVER NAME"), param("USER NAME"), param("PASSWORD"), param("DEFAULT COMPANY")});
    Conexao.setObserver(database1.observer());
    // Must be set before Open, since the role is granted to the session by this callback and the
    // later statements run in that session.
    Conexao.AfterConnect = &TConexao::ConexaoAfterConnect;
    Conexao.Open();
}

void TConexao::ConexaoAfterConnect(platform::Database& Sender) {
    platform::Query q(Sender.DatabaseName());
    // The statement's text holds the role's password, so it is marked secret before the text is
    // added.
    q.SetSecret(true);
    q.SQL().Add(QStringLiteral("SET ROLE VORKA_USER IDENTIFIED BY ") + RolePassword());
    q.ExecSQL();
}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
    return PossuiRecursoIntegracao(ANomeApi, ANomeRecurso);
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
    return RecursoDaApi(QStringLiteral("stored_procedure"), QStringLiteral("nome_recurso"), ANomeRecurso,
                        ANomeApi);
}

QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico) {
    return RecursoDaApi(QStringLiteral("nome_recurso"), QStringLiteral("stored_procedure"), AServico,
                        ANomeApi);
}

// Serves both lookups above, which swap the wanted column and the key column. Column names cannot
// be bound, so they are joined into the SQL and must come from constants in the code; the value
// and the API name are bound. The API name matches as a part, so "webhooks" finds
// "QuorvaneWebhooks", and the first row read is used.
QString TConexao::RecursoDaApi(const QString& AColuna, const QString& AColunaChave, const QString& AValor,
                               const QString& ANomeApi) {
    platform::Query q(Conexao.DatabaseName());
    q.SQL().Add(QStringLiteral("SELECT r.") + AColuna);
    q.SQL().Add(QStringLiteral("  FROM vorka_mat.integracao_recurso r, vorka_mat.integracao_api a"));
    q.SQL().Add(QStringLiteral(" WHERE r.id_integracao_api = a.id_integracao_api"));
    q.SQL().Add(QStringLiteral("   AND upper(r.") + AColunaChave + QStringLiteral(") = upper(:valor)"));
    q.SQL().Add(QStringLiteral("   AND upper(a.nome) like ('%'||upper(:nome_api)||'%')"));
    q.SQL().Add(QStringLiteral("   AND a.url is not null"));
    q.ParamByName(QStringLiteral("valor")).SetAsString(AValor);
    q.ParamByName(QStringLiteral("nome_api")).SetAsString(ANomeApi);
    q.Open();
    // Without a row, or with a null column, the name asked for is returned as its own translation,
    // so a caller cannot tell a found name from one that was not found.
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return AValor;
    return q.Fields(0).AsString();
}

// Only the first letter counts, in upper case. Every other text, the empty one included, gives
// "update".
QString TConexao::RetornaOperacao(const QString& AOperacao) {
    if (AOperacao.startsWith(u'D'))
        return QStringLiteral("delete");
    if (AOperacao.startsWith(u'I'))
        return QStringLiteral("insert");
    return QStringLiteral("update");
}

// Looks at the first letter alone, so "I" and "INCLUIR" both give trPOST, while a lower-case "i"
// gives trOUTRO. The entry without a letter is skipped, and an empty text ends in trOUTRO as well.
TTipoRequisicao TConexao::TipoRequisicao(const QString& AOperacao) {
    const QChar letter = AOperacao.isEmpty() ? QChar() : AOperacao.front();
    for (const RequestKind& entry : kRequestKinds)
        if (entry.letter != '\0' && letter == QLatin1Char(entry.letter))
            return entry.kind;
    return TTipoRequisicao::trOUTRO;
}

// Has the same "status" and "message" members that RequestJson expects of a server, so a caller
// can read a local refusal like a reply. The errorCode is the fixed text "404", whatever code the
// caller holds.
QString TConexao::JsonErro(const QString& AMensagem) {
    TJSONObject erro;
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = AMensagem.toStdString();
    return QString::fromStdString(erro.dump());
}

// The sequence name is joined into the SQL because an identifier cannot be bound, so it must come
// from code and not from input. Whatever is thrown inside leaves as one platform::Exception with
// the same message.
double TConexao::ProximoSequencial(const QString& ANomeSequence) {
    const QString nome = ANomeSequence.trimmed();
    try {
        platform::Query q(Conexao.DatabaseName());
        q.SQL().Add(QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (...) {
        throw platform::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

// AOperacao picks the HTTP method and AMetodoLog the word in the log, so the two may differ. The
// outcome reaches the caller in three ways: a refusal before sending is returned as JSON, with no
// log row and AStatusCode untouched; an HTTP error status is logged and its text returned; a
// failed connection or an unacceptable reply is logged and raised. With AJsonRetorno "N" a success
// returns only the status, otherwise the whole reply.
QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const TJSONObject& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno) {
    // The log stores this same serialisation, so json_envio shows what the request carried.
    const QByteArray body = QByteArray::fromStdString(AJson.dump());
    const QString corpo = QString::fromUtf8(body);
    const RequestKind& kind = KindOf(TipoRequisicao(AOperacao));
    const TTipoRequisicao tipoLog = TipoRequisicao(AMetodoLog);

    TDadosAPI.Close();
    TDadosAPI.SQL().Clear();
    TDadosAPI.SQL().Add(
        QStringLiteral("SELECT id_integracao_api, nome, url, trim(usuario) usuario, trim(senha) senha"));
    TDadosAPI.SQL().Add(QStringLiteral("  FROM vorka_mat.integracao_api"));
    TDadosAPI.SQL().Add(QStringLiteral(" WHERE UPPER(nome) = :nome_api"));
    TDadosAPI.ParamByName(QStringLiteral("nome_api")).SetAsString(ANomeApi.toUpper());
    TDadosAPI.Open();
    if (TDadosAPI.IsEmpty() || TDadosAPI.FieldByName(QStringLiteral("url")).IsNull())
        return JsonErro(QStringLiteral("URL API não informado."));

    QString url = TDadosAPI.FieldByName(QStringLiteral("url")).AsString();
    if (url.endsWith(u'/'))
        url.chop(1);
    url += u'/' + AServico;

    // Read for every request, so a change through SetWebhookSettings applies from the next one.
    const WebhookSettings settings = CurrentWebhookSettings();
    platform::HttpRequest request;
    request.url = url;
    request.userName = TDadosAPI.FieldByName(QStringLiteral("usuario")).AsString();
    request.password = TDadosAPI.FieldByName(QStringLiteral("senha")).AsString();
    TDadosAPI.Close(); // the password stays no longer than the request needs it
    // A user name or a password alone already counts as credentials. The check has to come before
    // the request is sent, as it decides whether they may leave over plain http.
    const QString refusal =
        UrlRefusal(url, !request.userName.isEmpty() || !request.password.isEmpty(), settings);
    if (!refusal.isEmpty())
        return JsonErro(refusal);
    request.headers = {{"Content-Type", "application/json"},
                       {"Content-Encoding", "UTF-8"},
                       {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}};
    request.userAgent = "Mozilla/3.0 (compatible; Indy Library)";
    request.body = body;
    request.caFile = settings.caFile;
    request.connectTimeoutMs = settings.connectTimeoutMs;
    request.timeoutMs = settings.timeoutMs;

    try {
        QString reply;
        AStatusCode = 0;
        if (kind.method) {
            request.method = kind.method;
            const platform::HttpResponse response = platform::SendHttpRequest(request);
            reply = QString::fromUtf8(response.body);
            AStatusCode = response.statusCode;
        }
        // Servers may name the member "mensagem". The search includes the quotes and changes the
        // first occurrence only, so {"status":"OK","mensagem":"x"} becomes
        // {"status":"OK","message":"x"}. The log and the caller receive the changed text.
        const QLatin1StringView mensagem("\"mensagem\"");
        if (const qsizetype at = reply.indexOf(mensagem); at >= 0)
            reply.replace(at, mensagem.size(), QStringLiteral("\"message\""));
        // A search of the plain text, made for every reply whatever AJsonRetorno is. An array such
        // as [{"status":"OK","message":""}] passes here; it is refused below with "N" and returned
        // as it stands otherwise.
        if (!reply.contains(QLatin1String("status")) || !reply.contains(QLatin1String("message")))
            throw EWebhookReply(ForaDoPadrao(), reply);

        // A reply refused by its status, and with "N" one that is not an object, is a failed
        // attempt: it is logged once, as pending, below.
        const std::optional<TJSONObject> parsed = ParseObject(reply);
        // The status must be exactly the string "OK"; "ok" or the number 200 is a refusal. An HTTP
        // 200 with {"status":"Erro","message":"x"} thus raises "x". The contains tests come first
        // because reading an absent key of a const object is undefined.
        if (parsed && parsed->contains("status") && (*parsed)["status"] != "OK")
            throw EWebhookReply(parsed->contains("message") ? TextOf((*parsed)["message"]) : QString(),
                                reply);
        // With "N" the reply must be an object with a member "status": the words found above
        // may belong to other members (a member "statuses", say).
        if (AJsonRetorno == QLatin1String("N") && (!parsed || !parsed->contains("status")))
            throw EWebhookReply(ForaDoPadrao(), reply);

        GravaLogIntegracao(tipoLog, AServico, ANomeApi, QString(), reply, corpo, Aid_integracao, AStatusCode);
        // The checks above have thrown for every other status, so the text returned here is "OK".
        if (AJsonRetorno == QLatin1String("N"))
            return TextOf((*parsed)["status"]);
        // The raw reply may be something other than a JSON object, since only "N" demands one.
        return reply;
    } catch (const platform::EHttpProtocolError& error) {
        AStatusCode = error.ErrorCode();
        QString result = QString::fromUtf8(error.ErrorMessage());
        // A 403 often has no body, and an empty text would tell the caller nothing, so a message
        // is made up for it.
        if (AStatusCode == 403 && result.trimmed().isEmpty())
            result = JsonErro(QStringLiteral("403 : Permissão negada"));
        else if (result.trimmed() == QLatin1String("OK"))
            result = JsonErro(QStringLiteral("%1 : %2").arg(AStatusCode).arg(result.trimmed()));
        // The log keeps what the server answered and what the close is told.
        GravaLogIntegracao(tipoLog, AServico, ANomeApi, result, QString::fromUtf8(error.ErrorMessage()),
                           corpo, Aid_integracao, AStatusCode);
        return result;
    } catch (const EWebhookReply& error) {
        // The HTTP status is replaced here: a reply that came with 200 but was refused is logged
        // as 404, which OutcomeOf maps to a pending row. Keeping 200 would log it as concluded.
        AStatusCode = FailureCode(error.message());
        GravaLogIntegracao(tipoLog, AServico, ANomeApi, error.message(), error.reply(), corpo, Aid_integracao,
                           AStatusCode);
        // Raised again as a plain platform::Exception, because EWebhookReply is known only inside
        // this unit.
        throw platform::Exception(error.message());
    } catch (const platform::Exception& error) {
        // No reply exists on this path, so the log gets one made from the message, in the same
        // JSON form.
        AStatusCode = FailureCode(error.message());
        GravaLogIntegracao(tipoLog, AServico, ANomeApi, QString(), JsonErro(error.message()), corpo,
                           Aid_integracao, AStatusCode);
        throw platform::Exception(error.message());
    }
}

void TConexao::GravaLogIntegracao(TTipoRequisicao ATipo, const QString& AServico, const QString& ANomeApi,
                                  const QString& AMensagemRetorno, const QString& AJsonRetorno,
                                  const QString& AJsonEnvio, const QString& AChave, int AStatusCode) {
    platform::Database* host = platform::Database::Find(kDataBase);
    // SQLite lets one connection write at a time, so a write from Conexao during the host's open
    // transaction would meet its lock. Only that combination is put off. With another driver the
    // row is written and committed at once and remains even if the host rolls back.
    const bool umaSessaoGrava = Conexao.DriverName() == QLatin1String("QSQLITE");
    if (!umaSessaoGrava || !host || host == &Conexao || !host->Connected() || !host->TransactionPending()) {
        GravaLogNaSessao(ATipo, AServico, ANomeApi, AMensagemRetorno, AJsonRetorno, AJsonEnvio, AChave,
                         AStatusCode);
        return;
    }
    // The arguments are captured by value because the strings they refer to may be gone when the
    // callback runs, and a new TConexao is opened because this object may be gone too. The
    // callback ignores its bool, so the row is written whichever way the transaction ended.
    host->AtTransactionEnd([=](bool) {
        try {
            TConexao conexao;
            conexao.GravaLogNaSessao(ATipo, AServico, ANomeApi, AMensagemRetorno, AJsonRetorno, AJsonEnvio,
                                     AChave, AStatusCode);
        } catch (const platform::Exception& error) {
            // The host's transaction has already ended: the operator learns that the attempt,
            // sent or not, has no log row.
            platform::ShowMessage(QStringLiteral("O log da integração (%1) não foi gravado: %2")
                                      .arg(AServico, error.message()));
        }
    });
}

// Writes in a fixed order: find the resource, take the new id, settle earlier pending rows with
// it, insert the new row, then update the resource. Each stage commits by itself, so a failure in
// a later one leaves the earlier ones in place.
void TConexao::GravaLogNaSessao(TTipoRequisicao ATipo, const QString& AServico, const QString& ANomeApi,
                                const QString& AMensagemRetorno, const QString& AJsonRetorno,
                                const QString& AJsonEnvio, const QString& AChave, int AStatusCode) {
    const QString identificador = QString::fromUtf8(KindOf(ATipo).identificador);
    const Outcome& outcome = OutcomeOf(AStatusCode);

    TIntegracaoRecurso.Close();
    TIntegracaoRecurso.SQL().Clear();
    TIntegracaoRecurso.SQL().Add(
        QStringLiteral("SELECT r.id_integracao_recurso, r.ponteiro_integracao, r.ultima_mensagem"));
    TIntegracaoRecurso.SQL().Add(QStringLiteral("  FROM vorka_mat.integracao_recurso r"));
    TIntegracaoRecurso.SQL().Add(QStringLiteral(" WHERE upper(r.nome_recurso) = upper( :nome_recurso )"));
    TIntegracaoRecurso.SQL().Add(
        QStringLiteral("   AND upper(r.stored_procedure) like ('%'||upper(:stored_procedure)||'%')"));
    // RetornaNomeRecurso gives back the service name when it finds no resource, and this query
    // then matches only a resource that bears that name.
    TIntegracaoRecurso.ParamByName(QStringLiteral("nome_recurso"))
        .SetAsString(RetornaNomeRecurso(ANomeApi, AServico));
    TIntegracaoRecurso.ParamByName(QStringLiteral("stored_procedure")).SetAsString(AServico.toUpper());
    TIntegracaoRecurso.Open();
    // An attempt for an unknown resource leaves no log row, and the caller is not told.
    if (TIntegracaoRecurso.IsEmpty())
        return;
    TIntegracaoRecurso.First(); // the first resource
    const double idRecurso =
        TIntegracaoRecurso.FieldByName(QStringLiteral("id_integracao_recurso")).AsFloat();
    // Taken before the search because it is both the upper limit for earlier rows and the value
    // written into them as the attempt that settles them.
    const double idLog = ProximoSequencial(QStringLiteral("vorka_mat.sq_integracao_log"));

    TIntegracaoLog.Close();
    TIntegracaoLog.SQL().Clear();
    // Selects the pending rows of the same resource, operation word and key. If row 41 is pending
    // for key "77" and this attempt gets id 45, row 41 receives id_resolve_integracao 45 and
    // resolve_integracao 0. This happens even when attempt 45 failed; row 45 then carries the
    // pending mark in its place.
    TIntegracaoLog.SQL().Add(QStringLiteral("SELECT l.id_integracao_log"));
    TIntegracaoLog.SQL().Add(QStringLiteral("  FROM vorka_mat.integracao_log l"));
    TIntegracaoLog.SQL().Add(QStringLiteral(" WHERE l.id_integracao_recurso = :id_integracao_recurso"));
    TIntegracaoLog.SQL().Add(QStringLiteral("   AND l.id_integracao_log < :id_integracao_log"));
    TIntegracaoLog.SQL().Add(QStringLiteral("   AND l.identificador = :identificador"));
    TIntegracaoLog.SQL().Add(QStringLiteral("   AND l.chave = :chave"));
    TIntegracaoLog.SQL().Add(QStringLiteral("   AND l.resolve_integracao = 1"));
    TIntegracaoLog.SQL().Add(QStringLiteral(" ORDER BY l.id_integracao_log"));
    TIntegracaoLog.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsFloat(idRecurso);
    TIntegracaoLog.ParamByName(QStringLiteral("id_integracao_log")).SetAsFloat(idLog);
    TIntegracaoLog.ParamByName(QStringLiteral("identificador")).SetAsString(identificador);
    TIntegracaoLog.ParamByName(QStringLiteral("chave")).SetAsString(AChave);
    TIntegracaoLog.Open();
    // Kept in a variable because the query is closed before the resource update needs the answer.
    const bool resolvesEarlier = !TIntegracaoLog.IsEmpty();
    platform::Query resolve(Conexao.DatabaseName());
    resolve.SQL().Add(QStringLiteral("UPDATE vorka_mat.integracao_log"));
    resolve.SQL().Add(
        QStringLiteral("   SET id_resolve_integracao = :id_resolve_integracao, resolve_integracao = 0"));
    resolve.SQL().Add(QStringLiteral(" WHERE id_integracao_log = :id_integracao_log"));
    for (TIntegracaoLog.First(); !TIntegracaoLog.Eof(); TIntegracaoLog.Next()) {
        resolve.ParamByName(QStringLiteral("id_resolve_integracao")).SetAsFloat(idLog);
        resolve.ParamByName(QStringLiteral("id_integracao_log"))
            .SetAsFloat(TIntegracaoLog.FieldByName(QStringLiteral("id_integracao_log")).AsFloat());
        resolve.ExecSQL();
        Conexao.Commit();
    }
    TIntegracaoLog.Close();

    // Read once, so the row's timestamp_log and the resource's ponteiro_integracao hold the same
    // time.
    const QString agora = platform::DateTimeToStr(platform::clock().Now());
    platform::Query insert(Conexao.DatabaseName());
    insert.SQL().Add(QStringLiteral("INSERT INTO vorka_mat.integracao_log"));
    insert.SQL().Add(
        QStringLiteral("  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,"));
    insert.SQL().Add(
        QStringLiteral("   situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)"));
    insert.SQL().Add(QStringLiteral(
        "VALUES (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador,"));
    insert.SQL().Add(QStringLiteral(
        "   :chave, :situacao, :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao)"));
    insert.ParamByName(QStringLiteral("id_integracao_log")).SetAsFloat(idLog);
    insert.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsFloat(idRecurso);
    insert.ParamByName(QStringLiteral("timestamp_log")).SetAsString(agora);
    insert.ParamByName(QStringLiteral("identificador")).SetAsString(identificador);
    insert.ParamByName(QStringLiteral("chave")).SetAsString(AChave);
    insert.ParamByName(QStringLiteral("situacao")).SetAsString(QString::fromUtf8(outcome.situacao));
    insert.ParamByName(QStringLiteral("json_envio")).SetAsString(AJsonEnvio);
    insert.ParamByName(QStringLiteral("json_retorno")).SetAsString(AJsonRetorno);
    // With an empty message, as after a success, the reply itself fills this column.
    insert.ParamByName(QStringLiteral("mensagem_retorno"))
        .SetAsString(AMensagemRetorno.isEmpty() ? AJsonRetorno : AMensagemRetorno);
    insert.ParamByName(QStringLiteral("resolve_integracao")).SetAsInteger(outcome.resolveIntegracao);
    insert.ExecSQL();
    Conexao.Commit();

    // The last message is always this attempt's; the pointer's time moves only with an attempt
    // that resolved no earlier one.
    platform::Query pointer(Conexao.DatabaseName());
    pointer.SQL().Add(QStringLiteral("UPDATE vorka_mat.integracao_recurso"));
    if (resolvesEarlier)
        pointer.SQL().Add(QStringLiteral("   SET ultima_mensagem = :ultima_mensagem"));
    else
        pointer.SQL().Add(QStringLiteral(
            "   SET ponteiro_integracao = :ponteiro_integracao, ultima_mensagem = :ultima_mensagem"));
    pointer.SQL().Add(QStringLiteral(" WHERE id_integracao_recurso = :id_integracao_recurso"));
    // Follows the same condition as the SQL above, since the parameter exists only in the text
    // that sets the pointer.
    if (!resolvesEarlier)
        pointer.ParamByName(QStringLiteral("ponteiro_integracao")).SetAsString(agora);
    pointer.ParamByName(QStringLiteral("ultima_mensagem"))
        .SetAsString(QString::fromUtf8(outcome.ultimaMensagem));
    pointer.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsFloat(idRecurso);
    pointer.ExecSQL();
    Conexao.Commit();
}

} // namespace plant
