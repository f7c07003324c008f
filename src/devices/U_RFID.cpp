/*
 * Connects to an RFID reader over a socket, turns what it sends into a tag text, and keeps the
 * register of tags and what each is linked to. CarregaParametrosLeitorRFID reads the station's
 * reader settings and opens the connection; the settings it fills in then steer TrataLeituraRFID
 * for each reading. VinculaTagRFID registers an unknown tag and then links or releases it, while
 * ValidaTagRFID can be called beforehand to refuse a tag already in use. The database functions
 * each open their own query and share no state; 0 stands for "no id" throughout.
 */
#include "devices/U_RFID.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/Query.h"
#include "platform/io/ClientSocket.h"
#include "platform/io/WinsockErrors.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace plant {

namespace {

QString withoutLineBreaks(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

} // namespace

// Does nothing when the host is empty, the port is 0 or not a number, or the socket is already
// active, so repeated calls do not disturb an open connection. Errors are shown to the user and
// not passed on; a caller that needs to know the outcome must look at the socket's Active.
void ConectaLeitorRFID(platform::ClientSocket& socket, const QString& endereco, const QString& host,
                       const QVariant& porta) {
    try {
        const int port = porta.toInt();
        if (host.isEmpty() || port == 0 || socket.Active())
            return;
        // The target is set before activation, because activating is what starts the connection.
        socket.Host = host;
        socket.Port = port;
        socket.Address = endereco;
        socket.SetActive(true);
    } catch (const platform::Exception& error) {
        platform::MessageDlg(QStringLiteral("Atenção!\r\nErro : ") + error.message(),
                             platform::MsgDlgType::Error, platform::mbOK);
    } catch (const std::exception& error) {
        platform::MessageDlg(QStringLiteral("Atenção!\r\nErro : ") + QString::fromLocal8Bit(error.what()),
                             platform::MsgDlgType::Error, platform::mbOK);
    }
}

void AtivaLeitorRFID(platform::ClientSocket& socket, bool ativo) {
    // The state is set only when it differs, so an open connection is not opened again.
    if (socket.Active() != ativo)
        socket.SetActive(ativo);
}

void EnviaIdentificacaoLeitorRFID(platform::ClientSocket& socket) {
    // The address is this station's own, but the port is the socket's Port, the one
    // ConectaLeitorRFID set for the reader.
    socket.SendText(socket.LocalAddress() + u':' + QString::number(socket.Port));
}

void TrataLeituraRFID(const QVariant& dados, const QVariant& ultimaTag, const TReaderRFID& leitor,
                      QVariant& tag) {
    Q_UNUSED(ultimaTag); // an equal tag is the same text
    // The reading is cut to the tag length before any delimiter is looked for, so both delimiters
    // must fall within that length to count. A length of 0 or less gives an empty text and
    // therefore an empty tag.
    const QString cut =
        leitor.tamanho_tag > 0 ? platform::Copy(dados.toString(), 1, leitor.tamanho_tag) : QString();
    ExtraiTagRFID(cut, leitor.delimitador, tag);
}

// Takes the text from the first delimiter up to the second. With # as delimiter, #ABC#DEF gives
// #ABC: the opening delimiter stays in the tag and the closing one does not. Without two
// delimiters, the whole text is the tag. Line breaks are removed in either case.
void ExtraiTagRFID(const QVariant& dados, const QString& delimitador, QVariant& tag) {
    const QString text = dados.toString();
    const qsizetype first = platform::Pos(delimitador, text);
    if (first > 0) {
        // The search for the second delimiter starts after the first, so that the first is not
        // found again; the position in next therefore counts from there.
        const QString rest = platform::Copy(text, first + delimitador.size(), text.size());
        const qsizetype next = platform::Pos(delimitador, rest);
        if (next > 0) {
            const QString delimited = withoutLineBreaks(platform::Copy(text, first, next));
            // This can be empty when the delimiter is itself a line break: two of them in a row
            // enclose nothing, and the whole text is used instead.
            if (!delimited.isEmpty()) {
                tag = delimited;
                return;
            }
        }
    }
    tag = withoutLineBreaks(text);
}

// Shows the text for a socket error code, or a general one for an unknown code, and then aborts,
// so statements after the call are not reached.
void MostraErroSocket(int codigo) {
    const QString text = platform::WinsockErrorText(codigo);
    platform::MessageDlg(QStringLiteral("Atenção!\n") +
                             (text.isEmpty() ? QStringLiteral("Erro não catalogado.") : text),
                         platform::MsgDlgType::Error, platform::mbOK);
    platform::Abort();
}

namespace {

// The columns a link may be written into.
const QStringList linkColumns = {QStringLiteral("id_registro_abate"), QStringLiteral("id_lote_entrada"),
                                 QStringLiteral("id_carcaca_pesagem")};

// The register row of a tag for a company: its id, or 0.
double idDaTag(const QString& tag, double codigo_empresa) {
    platform::Query query(kDataBase);
    query.SQL().Add(QStringLiteral("SELECT ID_TAG_RFID"));
    query.SQL().Add(QStringLiteral("  FROM VORKA_PCP.TAG_RFID"));
    query.SQL().Add(QStringLiteral(" WHERE RFID = :RFID"));
    query.SQL().Add(QStringLiteral("   AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    query.ParamByName(QStringLiteral("RFID")).SetAsString(tag);
    query.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
    query.Open();
    // No row gives 0, which callers read as "not registered".
    return query.IsEmpty() ? 0 : query.FieldByName(QStringLiteral("ID_TAG_RFID")).AsFloat();
}

// The value is set even when it is to be null: this gives the parameter its numeric type before
// Clear removes the value.
void bindOptional(platform::Param& param, double value, bool present) {
    param.SetAsFloat(value);
    if (!present)
        param.Clear();
}

// Releases a tag by emptying its links and BANDA together. VinculaLocalTagRFID writes only into an
// empty column, so a linked tag has to pass through here before that same column can take a new
// value.
void limpaVinculos(double id_tag_rfid) {
    platform::Query query(kDataBase);
    query.SQL().Add(QStringLiteral("UPDATE VORKA_PCP.TAG_RFID"));
    query.SQL().Add(QStringLiteral("   SET ID_REGISTRO_ABATE = NULL,"));
    query.SQL().Add(QStringLiteral("       BANDA = NULL,"));
    query.SQL().Add(QStringLiteral("       ID_CARCACA_PESAGEM = NULL,"));
    query.SQL().Add(QStringLiteral("       ID_LOTE_ENTRADA = NULL"));
    query.SQL().Add(QStringLiteral(" WHERE ID_TAG_RFID = :ID_TAG_RFID"));
    query.ParamByName(QStringLiteral("ID_TAG_RFID")).SetAsFloat(id_tag_rfid);
    query.ExecSQL();
}

} // namespace

// Builds the query for the reader settings of a station. The abate form adds the configuration
// table, which has no join to the others: it acts as a switch, and no reader is found unless a
// configuration row holds 'A'.
QStringList TextoParametrosLeitorRFID(bool abate) {
    QStringList sql{
        QStringLiteral("SELECT A.MODELO_LEITOR, A.CODIGO_ANTENA, A.TEMPO_LEITURA, A.DELIMITADOR_RFID,"),
        QStringLiteral("       A.TAMANHO_TAG, A.IP, A.PORTA"),
        QStringLiteral("  FROM VORKA_PCP.PARAMETRO_BALANCA P,"),
        abate ? QStringLiteral("       VORKA_PCP.ANTENA_RFID A,")
              : QStringLiteral("       VORKA_PCP.ANTENA_RFID A")};
    if (abate)
        sql << QStringLiteral("       VORKA.CONFIG_VORKA C");
    sql << QStringLiteral(" WHERE P.ID_ANTENA_RFID = A.ID_ANTENA_RFID")
        << QStringLiteral("   AND P.UTILIZA_RFID = 1") << QStringLiteral("   AND A.TIPO_COMUNICACAO = 'T'")
        << QStringLiteral("   AND P.ESTACAO = :ESTACAO")
        << QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    if (abate)
        sql << QStringLiteral("   AND C.GERAR_ESTOQUE_ABATE = 'A'");
    return sql;
}

// Returns true when settings were found, even if the connection then failed, since
// ConectaLeitorRFID reports that itself. On false, leitor keeps its old contents; modelo becomes 0
// when no row was found, but is untouched when the station or company is missing.
bool CarregaParametrosLeitorRFID(const QString& estacao, platform::ClientSocket& socket,
                                 const QString& exigeAbate, double codigo_empresa, TReaderRFID& leitor,
                                 quint8& modelo) {
    if (estacao.isEmpty() || codigo_empresa == 0)
        return false;
    platform::Query query(kDataBase);
    query.SQL().Assign(TextoParametrosLeitorRFID(exigeAbate == QLatin1String("1")));
    query.ParamByName(QStringLiteral("ESTACAO")).SetAsString(estacao);
    query.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
    query.Open();
    if (query.IsEmpty()) {
        modelo = 0;
        return false;
    }
    // Every model number other than 1, including an empty field, is handled as model 2.
    modelo = query.FieldByName(QStringLiteral("MODELO_LEITOR")).AsInteger() == 1 ? 1 : 2;
    leitor.antena = std::int16_t(query.FieldByName(QStringLiteral("CODIGO_ANTENA")).AsInteger());
    leitor.tempoLeitura = std::int32_t(query.FieldByName(QStringLiteral("TEMPO_LEITURA")).AsInteger());
    leitor.delimitador = query.FieldByName(QStringLiteral("DELIMITADOR_RFID")).AsString();
    leitor.tamanho_tag = std::int32_t(query.FieldByName(QStringLiteral("TAMANHO_TAG")).AsInteger());
    leitor.codigo_empresa = codigo_empresa;
    const QString ip = query.FieldByName(QStringLiteral("IP")).AsString();
    // The stored IP serves as both address and host, so an empty one means no connection is
    // attempted.
    ConectaLeitorRFID(socket, ip, ip, query.FieldByName(QStringLiteral("PORTA")).Value());
    return true;
}

// Raises an exception when the tag is linked to a slaughter record or an entry lot; returning
// normally means it raised no objection. Empty and unknown tags pass. The search has no company
// condition, so a link made under another company counts too.
void ValidaTagRFID(const QVariant& tag) {
    const QString text = tag.toString();
    if (text.isEmpty())
        return;
    platform::Query query(kDataBase);
    query.SQL().Add(QStringLiteral("SELECT T.ID_REGISTRO_ABATE, T.ID_LOTE_ENTRADA, C.DESCRICAO CAMARA"));
    query.SQL().Add(QStringLiteral("  FROM VORKA_PCP.TAG_RFID T,"));
    query.SQL().Add(QStringLiteral("       VORKA_PEC.HISTORICO_ABERTURA_CAMARA_ITEM HI,"));
    query.SQL().Add(QStringLiteral("       VORKA_PEC.HISTORICO_ABERTURA_CAMARA H,"));
    query.SQL().Add(QStringLiteral("       VORKA_MAT.CAMARA C"));
    query.SQL().Add(QStringLiteral(" WHERE T.RFID = :RFID"));
    // The outer joins (+) keep the tag's row when it has no chamber history. With plain joins such
    // a tag would give no row and would pass as free although it is linked.
    query.SQL().Add(QStringLiteral("   AND HI.ID_REGISTRO_ABATE(+) = T.ID_REGISTRO_ABATE"));
    query.SQL().Add(
        QStringLiteral("   AND H.ID_HISTORICO_ABERTURA_CAMARA(+) = HI.ID_HISTORICO_ABERTURA_CAMARA"));
    query.SQL().Add(QStringLiteral("   AND C.ID_CAMARA(+) = H.ID_CAMARA"));
    query.ParamByName(QStringLiteral("RFID")).SetAsString(text);
    query.Open();
    if (query.IsEmpty())
        return;
    // This test relies on an empty column reading as 0. It comes first because its message can
    // name the chamber.
    if (query.FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).AsFloat() != 0)
        throw platform::Exception(
            QStringLiteral(
                "Atenção!\r\nEste Tag já está cadastrado no sistema e encontra-se alocado na Camara: ") +
            query.FieldByName(QStringLiteral("CAMARA")).AsString());
    if (query.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat() != 0)
        throw platform::Exception(
            QStringLiteral("Atenção!\r\nEste Tag já está cadastrado no sistema e encontra-se alocado."));
}

// Writes one link at most: the first id that is not 0 wins, in the order of the tests below. With
// id_registro_abate 0, id_lote_entrada 50 and id_carcaca_pesagem 7, only the lot 50 is written.
// When the three are 0, the tag's links are cleared instead.
void VinculaTagRFID(const QString& tag, double codigo_empresa, double id_registro_abate,
                    double id_lote_entrada, double banda, double id_carcaca_pesagem) {
    double id = idDaTag(tag, codigo_empresa);
    if (id == 0) {
        InsereTagRFID(tag, codigo_empresa);
        // InsereTagRFID does not return the new id, so it is read back from the register.
        id = idDaTag(tag, codigo_empresa);
        if (id == 0)
            return;
    }
    if (id_registro_abate != 0)
        VinculaLocalTagRFID(QStringLiteral("id_registro_abate"), id, id_registro_abate, banda);
    else if (id_lote_entrada != 0)
        VinculaLocalTagRFID(QStringLiteral("id_lote_entrada"), id, id_lote_entrada, banda);
    else if (id_carcaca_pesagem != 0)
        VinculaLocalTagRFID(QStringLiteral("id_carcaca_pesagem"), id, id_carcaca_pesagem, banda);
    else
        limpaVinculos(id);
}

// The IS NULL conditions keep an existing link from being overwritten: for a tag whose column is
// already filled, the update changes no row and reports no error. With comBanda, a tag that
// already has a BANDA is left alone as well.
QStringList TextoVinculoLocalTagRFID(const QString& coluna, bool comBanda) {
    QStringList sql{
        QStringLiteral("UPDATE VORKA_PCP.TAG_RFID"),    QStringLiteral("   SET DATA_OPERACAO = SYSDATE,"),
        QStringLiteral("       BANDA = :BANDA,"),       QStringLiteral("       %1 = :ID_LOCAL,").arg(coluna),
        QStringLiteral("       USUARIO = USER"),        QStringLiteral(" WHERE ID_TAG_RFID = :ID_TAG_RFID"),
        QStringLiteral("   AND %1 IS NULL").arg(coluna)};
    if (comBanda)
        sql << QStringLiteral("   AND BANDA IS NULL");
    return sql;
}

void VinculaLocalTagRFID(const QString& campo, double id_tag_rfid, double id_local, double banda) {
    // The column name goes into the statement text: only the three link columns pass.
    if (!linkColumns.contains(campo, Qt::CaseInsensitive))
        throw platform::Exception(QStringLiteral("Coluna de vínculo inválida: ") + campo);
    // The check above ignores case, so the name is brought to the upper case used in the
    // statement.
    const QString column = campo.toUpper();
    // A banda of 0 or less counts as not given; the update then sets BANDA to null and does not
    // test its old value.
    const bool bandGiven = banda > 0;
    platform::Query query(kDataBase);
    query.SQL().Assign(TextoVinculoLocalTagRFID(column, bandGiven));
    // The statement names :BANDA in both of its forms, so the parameter has to be bound even when
    // there is no value.
    bindOptional(query.ParamByName(QStringLiteral("BANDA")), banda, bandGiven);
    bindOptional(query.ParamByName(QStringLiteral("ID_LOCAL")), id_local, id_local != 0);
    query.ParamByName(QStringLiteral("ID_TAG_RFID")).SetAsFloat(id_tag_rfid);
    query.ExecSQL();
}

void InsereTagRFID(const QString& rfid, double codigo_empresa) {
    // The id is drawn before the insert because two columns need it: 57 becomes the key and also
    // the identification TAG57.
    const double id = ProximoSequencial(QStringLiteral("vorka_pcp.sq_tag_rfid"));
    platform::Query query(kDataBase);
    query.SQL().Add(QStringLiteral("INSERT INTO VORKA_PCP.TAG_RFID"));
    query.SQL().Add(
        QStringLiteral("  (ID_TAG_RFID, CODIGO_EMPRESA, RFID, IDENTIFICACAO, USUARIO, DATA_OPERACAO)"));
    query.SQL().Add(QStringLiteral("VALUES"));
    // TRUNC stores the day without the time; a later link replaces it with the full date and time.
    query.SQL().Add(
        QStringLiteral("  (:ID_TAG_RFID, :CODIGO_EMPRESA, :RFID, :IDENTIFICACAO, USER, TRUNC(SYSDATE))"));
    query.ParamByName(QStringLiteral("ID_TAG_RFID")).SetAsFloat(id);
    query.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
    query.ParamByName(QStringLiteral("RFID")).SetAsString(rfid);
    query.ParamByName(QStringLiteral("IDENTIFICACAO"))
        .SetAsString(QStringLiteral("TAG") + platform::FloatToStr(id));
    query.ExecSQL();
}

// An empty tag leaves numeroCaixa as it was, while a tag that is unknown or has no entry lot sets
// it to empty. Callers that reuse the variable must allow for this difference.
void RetornaNumeroCaixaTag(const QString& tag, QString& numeroCaixa) {
    if (tag.isEmpty())
        return;
    platform::Query query(kDataBase);
    query.SQL().Add(QStringLiteral("SELECT L.NUMERO_CAIXA"));
    query.SQL().Add(QStringLiteral("  FROM VORKA_PCP.TAG_RFID T,"));
    query.SQL().Add(QStringLiteral("       VORKA_PCP.LOTE_ENTRADA L"));
    query.SQL().Add(QStringLiteral(" WHERE T.RFID = :RFID"));
    query.SQL().Add(QStringLiteral("   AND L.ID_LOTE_ENTRADA = T.ID_LOTE_ENTRADA"));
    query.ParamByName(QStringLiteral("RFID")).SetAsString(tag);
    query.Open();
    numeroCaixa = query.IsEmpty() ? QString() : query.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
}

} // namespace plant
