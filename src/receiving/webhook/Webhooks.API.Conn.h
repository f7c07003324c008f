#pragma once

#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include <QObject>
#include <QString>
#include <nlohmann/json.hpp>

namespace plant {

// A JSON document whose members keep the order in which they were added.
using TJSONObject = nlohmann::ordered_json;

// The kind of request an operation letter stands for: "I" POST, "U" PUT, "D" DELETE, "G" GET
// (which sends nothing); any other letter sends nothing either.
enum class TTipoRequisicao { trPOST, trPUT, trDELETE, trGET, trOUTRO };

// The integration connection of the webhook services: a database session of its own, the HTTP
// request and the integration log. Lives for one notification.
//
// Creating it opens Conexao, a second session of the library's user on the server of
// Database1 ("SERVER NAME", "USER NAME", "PASSWORD" and "DEFAULT COMPANY" of its parameter
// list), which only enables the application role (a secret statement). Its writes commit on
// their own and never wait on the host session's transaction. A failure to connect raises.
class TConexao : public QObject {
    Q_OBJECT
public:
    explicit TConexao(QObject* owner = nullptr);
    ~TConexao() override;

    platform::Database Conexao;
    platform::Query TDadosAPI;          // the API of an exact (upper-cased) name
    platform::Query TIntegracaoRecurso; // the resource a log row belongs to
    platform::Query TIntegracaoLog;     // earlier attempts still to be resolved

    // True when an API whose upper-cased name contains the upper-cased ANomeApi, with a URL,
    // has a resource named ANomeRecurso (any case). Runs on the library's database.
    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    // The path of that resource's service under the API's URL (its stored_procedure), or
    // ANomeRecurso itself when there is none.
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    // "delete" for a text beginning with "D", "insert" for "I", "update" otherwise.
    static QString RetornaOperacao(const QString& AOperacao);

    // Sends AJson (compact UTF-8) to the URL of the API named exactly ANomeApi (any case) + "/"
    // + AServico, with the request kind of AOperacao, and logs the attempt under the operation
    // word of AMetodoLog with Aid_integracao as key. AStatusCode receives the HTTP status.
    //
    // Answers, without raising:
    // - the error object for "URL API não informado." when the API has no URL, and for the
    //   reason when the URL does not begin with https:// or http://, or when the API's
    //   credentials would go over plain http to a host that is neither a loopback address nor
    //   allowed by the settings (nothing sent, nothing logged);
    // - for a status outside 200 to 299, the body as it came (the error object for
    //   "403 : Permissão negada" for a 403 with an empty body, and for "<status> : OK" when
    //   the body reads "OK"), logged with the status, the body as the reply and the answer as
    //   the message;
    // - with AJsonRetorno "N", "OK" for a reply object whose "status" is "OK" (logged as
    //   concluded); with any other AJsonRetorno, the reply text.
    // Raises, after logging the attempt as pending with code 404 (10061 for a refused
    // connection): a reply whose "status" is not "OK" (with its "message"; "mensagem" is read
    // as "message"), a reply without "status" or "message", with AJsonRetorno "N" a reply that
    // is not a JSON object with a member "status", a reply past kMaxHttpReplyBytes, a
    // connection or TLS failure. The API's password is never logged nor part of a message.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const TJSONObject& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);

    // The error object {"errorCode":"404","status":"Erro","message":AMensagem} as compact text.
    static QString JsonErro(const QString& AMensagem);
    static TTipoRequisicao TipoRequisicao(const QString& AOperacao);

    // Run after Conexao connects: enables the application role.
    static void ConexaoAfterConnect(platform::Database& Sender);

private:
    QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico);
    // AColuna ("stored_procedure" or "nome_recurso", fixed names) of the resource whose
    // AColunaChave equals AValor (any case), of an API whose name contains ANomeApi (any case)
    // and whose URL is set; AValor itself when there is none.
    QString RecursoDaApi(const QString& AColuna, const QString& AColunaChave, const QString& AValor,
                         const QString& ANomeApi);
    // Logs an attempt in this module's own session, so that its rows outlive the host's
    // rollback. On the embedded database one session writes at a time: while the host's
    // session holds a transaction open, the row is written on a new module session the moment
    // that transaction ends (committed or rolled back), never waiting on it nor failing it.
    void GravaLogIntegracao(TTipoRequisicao ATipo, const QString& AServico, const QString& ANomeApi,
                            const QString& AMensagemRetorno, const QString& AJsonRetorno,
                            const QString& AJsonEnvio, const QString& AChave, int AStatusCode);
    void GravaLogNaSessao(TTipoRequisicao ATipo, const QString& AServico, const QString& ANomeApi,
                          const QString& AMensagemRetorno, const QString& AJsonRetorno,
                          const QString& AJsonEnvio, const QString& AChave, int AStatusCode);
    double ProximoSequencial(const QString& ANomeSequence);
    void DataModuleCreate();
};

} // namespace plant
