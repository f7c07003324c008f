/*
 * Turns short SQL statements into single answers or small writes, and adds text and widget helpers
 * that need no database. Values travel as bound parameters, while tables, columns, sequences and
 * procedures, which SQL cannot bind, are joined into the text; the configuration column is first
 * checked against a fixed list and the integration procedure against an identifier pattern. The
 * local queries free themselves at the end of their routine, so results are read out before
 * returning; only the configuration query is kept between calls. For a fresh IN list,
 * LimpaClausulaIn must run before the inserts under the same key.
 */
#include "core/U_VORKA.h"

#include "core/DataBaseAlias.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/KeptQuery.h"
#include "platform/data/Query.h"
#include "platform/data/VariantConvert.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <cmath>

namespace plant {

namespace {

// Indexed by the numeric value of TRecursoIntegracaoProtheus, so the order must match the enum
// exactly: riRECLASSIFICACAO is value 8 and must stay at position 8. A new enumerator needs its
// name here at the same place.
constexpr std::array kRecursos = {
    "riGRUPO",      "riFAMILIA",           "riPRODUTO",         "riRECEBIMENTOANIMAIS", "riACERTOPECUARISTA",
    "riABATE",      "riQUARTEIO",          "riDESOSSA",         "riRECLASSIFICACAO",    "riREPROCESSO",
    "riINVENTARIO", "riROMANEIOEXPEDICAO", "riDEVOLUCAOFISICA", "riRECEPCAOPRODUTO",
};
// Same rule as kRecursos: the position is the value of TLogEtiquetaProcesso, so RECEPCAO (1) is
// the second name. These texts are stored in the label log, and changing one splits old rows from
// new ones.
constexpr std::array kProcessos = {"EXPEDICAO", "RECEPCAO", "DEVOLUCAO"};
// The columns of VORKA.CONFIG_VORKA, the only names ValorConfiguracao puts into its statement.
constexpr std::array kColunasConfiguracao = {"VERSAO_CONTROLE_ESTOQUE", "CODIGO_PAIS_EMPRESA",
                                             "TIPO_DOCUMENTO_RECEPCAO", "GERAR_ESTOQUE_ABATE",
                                             "CALCULO_FATURAMENTO"};

// The first column of the first row, or null when there is no row.
QVariant firstValue(platform::Query& q) {
    q.Open();
    // A null result can also mean that the row exists and its column is null; callers cannot tell
    // the two apart.
    if (q.IsEmpty() || q.FieldCount() == 0)
        return {};
    return q.Fields(0).Value();
}

// The column of the IN-list table that holds a value of this type, or empty for a type it
// cannot hold.
// A date the calendar holds (an invalid date has no day to write).
bool isCalendarDate(const QDate& date) {
    // Qt accepts years that the platform's date type does not, so both checks are needed. QDate is
    // asked first because an invalid date has no year, month or day to pass on.
    return date.isValid() && platform::IsValidDate(date.year(), date.month(), date.day());
}

// The column line for a value; empty for a value the table cannot hold.
QString clausulaInColumn(const QVariant& value) {
    // The returned text carries the closing parenthesis of the column list, which
    // LinhasInsereClausulaIn leaves open. The type alone chooses the column: the text "12" goes to
    // CARACTER, the int 12 to NUMERO.
    switch (value.metaType().id()) {
    case QMetaType::Float:
    case QMetaType::Double:
        if (!std::isfinite(value.toDouble()))
            return {}; // NaN and infinity are not numbers of the column
        [[fallthrough]];
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar:
        return QStringLiteral("NUMERO ) ");
    case QMetaType::QDate:
        return isCalendarDate(value.toDate()) ? QStringLiteral("DATA )") : QString();
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        // The range is tested on the local date, because the change to local time can move the
        // day: 31 December 9999 at 23:00 UTC is already in year 10000 two hours further east, and
        // is refused.
        return dateTime.isValid() && isCalendarDate(dateTime.toLocalTime().date()) ? QStringLiteral("DATA )")
                                                                                   : QString();
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return QStringLiteral("CARACTER ) ");
    default:
        return {};
    }
}

// Gives the text that BuscaValor and InsereClausulaIn bind. Small integers, float and Qt dates are
// converted here one by one; the remaining types go through the field type the platform derives
// from the variant. A type added to clausulaInColumn needs a fitting conversion here too.
QString valueText(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UChar:
        return platform::IntToStr(value.toInt());
    case QMetaType::Float:
        return platform::FloatToStr(value.toDouble());
    case QMetaType::QDate:
        return platform::DateToStr(platform::FromQDate(value.toDate()));
    case QMetaType::QDateTime:
        return platform::DateTimeToStr(platform::FromQDateTime(value.toDateTime()));
    default:
        return platform::VariantAsString(value, platform::FieldTypeOfVariant(value));
    }
}

// The letter the integration procedures receive: 0 gives I, 1 gives U, 2 gives D. Any other number
// gives an empty string rather than an error.
QString operacaoLetra(quint8 operacao) {
    switch (operacao) {
    case 0:
        return QStringLiteral("I");
    case 1:
        return QStringLiteral("U");
    case 2:
        return QStringLiteral("D");
    default:
        return {};
    }
}

void informa(const QString& text) {
    platform::MessageDlg(text, platform::MsgDlgType::Information, platform::mbOK);
}

// Plain and data-aware single-line edits; the numeric edit is another kind of edit control.
bool isTextEdit(QWidget* w) {
    // The numeric edit is ruled out explicitly so that it falls into the group that is disabled,
    // not the one that becomes read-only, even where it is itself a QLineEdit.
    return qobject_cast<QLineEdit*>(w) != nullptr && qobject_cast<platform::TNumEdit*>(w) == nullptr;
}

// The controls that HabilitaControles enables or disables as a whole. A widget that matches
// neither this test nor isTextEdit counts as a container or decoration and keeps its state.
bool isEnablingControl(QWidget* w) {
    return qobject_cast<platform::TNumEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractItemView*>(w);
}

} // namespace

QString NomeEnumerador(TRecursoIntegracaoProtheus recurso) {
    // The lookup is bounds-checked: a value cast from outside the enum throws std::out_of_range
    // instead of reading past the table.
    return QString::fromLatin1(kRecursos.at(static_cast<size_t>(recurso)));
}

QString NomeEnumerador(TLogEtiquetaProcesso processo) {
    return QString::fromLatin1(kProcessos.at(static_cast<size_t>(processo)));
}

QVariant BuscaValor(const QString& Tabela, const QString& Campos, const QString& CampoChave,
                    const QString& Condicao, const QVariant& Valor) {
    platform::Query q(kDataBase);
    // The parameter is named "1", so it is bound by that name below and not by position. Campos
    // may list several columns, but only the first one of the first row is returned.
    q.SQL().Add(QStringLiteral("SELECT ") + Campos + QStringLiteral(" FROM ") + Tabela +
                QStringLiteral(" WHERE ") + CampoChave + QStringLiteral(" = :1"));
    // The parentheses keep an OR inside Condicao from undoing the key test: "A = 1 OR B = 2"
    // becomes "AND (A = 1 OR B = 2)", which still applies only to rows with the wanted key.
    if (!Condicao.isEmpty())
        q.SQL().Add(QStringLiteral("AND (") + Condicao + QStringLiteral(")"));
    // The value is bound as text whatever its type, so for a numeric key column the comparison
    // relies on the database's own conversion.
    q.ParamByName(QStringLiteral("1")).SetAsString(valueText(Valor));
    return firstValue(q);
}

QVariant ValorConfiguracao(const QString& Coluna) {
    // The name becomes part of the statement: only a column of the configuration table is
    // taken, and anything else fails as the database fails on an unknown column.
    const auto known =
        std::find_if(kColunasConfiguracao.begin(), kColunasConfiguracao.end(), [&](const char* c) {
            // Case is ignored because an unquoted column name has no case in the database either;
            // "calculo_faturamento" is accepted.
            return QString::compare(QLatin1String(c), Coluna, Qt::CaseInsensitive) == 0;
        });
    if (known == kColunasConfiguracao.end())
        throw platform::EDatabaseError(QStringLiteral("ORA-00904: \"%1\": invalid identifier").arg(Coluna));
    // Read anew at every call (printing asks once per item): the statement is kept, not the value.
    platform::Query& q = platform::KeptQuery(
        kDataBase, {QStringLiteral("SELECT ") + Coluna + QStringLiteral(" FROM VORKA.CONFIG_VORKA")});
    const QVariant value = firstValue(q);
    // This query outlives the call, unlike the local ones elsewhere, so it has to be closed by
    // hand for the next call to run the statement again. The value is taken out first.
    q.Close();
    return value;
}

// The company comes from the package in the database session, so the answer belongs to the
// connection and not to the program. LogotipoEmpresa uses the same function inside its own
// statement.
QVariant EmpresaAtual() {
    platform::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("select VORKA.PKG_VORKA.Get_Empresa EMPRESA from dual"));
    q.Open();
    return q.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
}

QString NomeEmpresa(double CodigoEmpresa) {
    // Zero and negative codes stand for all companies and are answered without touching the
    // database.
    if (CodigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT RAZAO_SOCIAL FROM VORKA_FIS.EMPRESA
WHERE Codigo_Empresa=:empresa)"));
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(CodigoEmpresa);
    q.Open();
    return platform::AnsiUpperCase(q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
}

std::unique_ptr<QImage> LogotipoEmpresa() {
    try {
        platform::Query q(kDataBase);
        q.SQL().SetText(QStringLiteral(R"(SELECT LOGOTIPO FROM VORKA_FIS.EMPRESA
WHERE CODIGO_EMPRESA = VORKA.PKG_VORKA.GET_EMPRESA)"));
        q.Open();
        // A missing company row and a null logo are treated alike: there is nothing to decode.
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("LOGOTIPO")).IsNull())
            return nullptr;
        auto image = std::make_unique<QImage>();
        // No format is given, so Qt recognises the image type from the bytes themselves. Bytes it
        // cannot decode make this return false.
        if (!image->loadFromData(q.FieldByName(QStringLiteral("LOGOTIPO")).Value().toByteArray()))
            return nullptr;
        return image;
    } catch (...) {
        // Catches everything, a lost connection included, so a caller sees only "no logo" and
        // cannot learn the cause.
        return nullptr;
    }
}

QString UsuarioBanco() {
    platform::Query q(kDataBase);
    // USER is a reserved word in Oracle, so the alias must be quoted to be usable as a column
    // name.
    q.SQL().Add(QStringLiteral("select user \"USER\" from dual"));
    q.Open();
    return q.FieldByName(QStringLiteral("USER")).AsString();
}

// Uses the database server's clock, so stations whose own clocks differ still get comparable
// times.
double DataHoraServidor() {
    platform::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

// Each successful call uses up a number: a sequence does not go back on rollback, so gaps are
// normal and the function must not be called just to look at the next value. The name is trimmed
// and joined into the statement, and must therefore come from code.
double ProximoSequencial(const QString& NomeSequence) {
    const QString nome = platform::Trim(NomeSequence);
    try {
        platform::Query q(kDataBase);
        q.SQL().Add(QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (...) {
        // The original error is replaced, so a missing privilege or a broken connection also reads
        // as a sequence that does not exist.
        throw platform::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

int EntidadeAtiva(double IdEntidade) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(select ativa from vorka_ven.entidade
where id_entidade = :id_entidade)"));
    q.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(IdEntidade);
    q.Open();
    // An unknown entity and one whose ativa is 0 give the same answer, 0.
    return q.IsEmpty() ? 0 : static_cast<int>(q.FieldByName(QStringLiteral("ativa")).AsInteger());
}

// Tells whether the current row holds changes, from the dataset state and the fields themselves.
// In edit state the values are compared, so a field changed from 10 to 12 and back to 10 counts as
// unchanged. Outside edit and insert state only a modified blob can make it true.
bool RegistroAlterado(const platform::Query* Query) {
    if (!Query || !Query->Active() || Query->IsEmpty())
        return false;
    const platform::DataSetState state = Query->State();
    for (int i = 0; i < Query->FieldCount(); ++i) {
        const platform::Field& field = Query->Fields(i);
        // Blobs are judged by their modified flag alone, in every state, and never reach the text
        // comparison below.
        if (field.IsBlob()) {
            if (field.Modified())
                return true;
            continue;
        }
        if (state == platform::DataSetState::dsEdit &&
            field.AsString() != platform::VariantAsString(field.OldValue(), field.DataType()))
            return true;
        // A new row has no earlier values to compare with, so one filled field is enough, even if
        // a default and not the user filled it.
        if (state == platform::DataSetState::dsInsert && !field.IsNull())
            return true;
    }
    return false;
}

// Removes every row of the key, whatever column it fills. A key without rows is no error.
void LimpaClausulaIn(int Chave) {
    platform::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("DELETE VORKA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.ParamByName(QStringLiteral("Chave")).SetAsInteger(Chave);
    q.ExecSQL();
}

// For the int 12 the lines read together as INSERT INTO VORKA.CLAUSULA_IN ( CHAVE , NUMERO )
// VALUES ( :CHAVE , :DADOS ). The same two parameters serve all three columns, so InsereClausulaIn
// need not know which was chosen.
QStringList LinhasInsereClausulaIn(const QVariant& Valor) {
    const QString column = clausulaInColumn(Valor);
    if (column.isEmpty())
        return {};
    return {QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN ( CHAVE , "), column,
            QStringLiteral("VALUES ( :CHAVE , :DADOS )")};
}

void InsereClausulaIn(int Chave, const QVariant& Valor) {
    // The value is judged before a query exists, so a refused one leaves the table untouched. Each
    // call adds one row; a list of five values takes five calls with the same key.
    const QStringList linhas = LinhasInsereClausulaIn(Valor);
    if (linhas.isEmpty())
        throw platform::Exception(QStringLiteral("Tipo de dado inválido!"));
    platform::Query q(kDataBase);
    q.SQL().Assign(linhas);
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(Chave);
    q.ParamByName(QStringLiteral("DADOS")).SetAsString(valueText(Valor));
    q.ExecSQL();
}

// Active means that at least one API has PROTHEUS somewhere in its name, in any case, and an
// address filled in. Oracle stores an empty string as null, so a blank URL counts as not
// configured.
bool IntegracaoProtheusAtiva() {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT ID_INTEGRACAO_API FROM VORKA_MAT.INTEGRACAO_API
WHERE UPPER(NOME) LIKE '%PROTHEUS%'
AND URL IS NOT NULL)"));
    q.Open();
    return !q.IsEmpty();
}

// The resource name must match fully, ignoring case, while the API name need only be contained:
// "proth" finds "API Protheus". An empty NomeApi turns the pattern into '%%', which matches every
// named API.
bool PossuiRecursoIntegracao(const QString& NomeApi, const QString& NomeRecurso) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT IR.ID_INTEGRACAO_API
FROM VORKA_MAT.INTEGRACAO_RECURSO IR, VORKA_MAT.INTEGRACAO_API IA
WHERE IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
AND upper(IR.nome_recurso) = upper(:NomeRecurso)
AND upper(IA.nome) like ('%'||upper(:nomeApi)||'%')
AND IA.url is not null)"));
    q.ParamByName(QStringLiteral("NomeRecurso")).SetAsString(NomeRecurso);
    q.ParamByName(QStringLiteral("nomeApi")).SetAsString(NomeApi);
    q.Open();
    return !q.IsEmpty();
}

// Accepts one to three parts joined by dots, each starting with an ASCII letter: "PROC" and
// "A.B.C" pass, while "A.B.C.D", "1A", "A B" and an empty name fail. Quoted identifiers are
// refused too. The pattern is static and so is built once.
bool IdentificadorQualificado(const QString& nome) {
    static const QRegularExpression plain(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*(\\.[A-Za-z][A-Za-z0-9_$#]*){0,2}$"));
    return plain.match(nome).hasMatch();
}

// "PKG.PROC" without a complement gives BEGIN PKG.PROC( :CHAVE,:OPERACAO); END; spread over four
// lines. The name is joined in unchecked, so the caller must test it with IdentificadorQualificado
// first, as ExecutaRecursoIntegracao does.
QStringList LinhasRecursoIntegracao(const QString& Procedimento, bool ComComplemento) {
    return {QStringLiteral(" BEGIN "), QStringLiteral("   ") + Procedimento + QStringLiteral("("),
            ComComplemento ? QStringLiteral(":CHAVE,:OPERACAO,:COMPLEMENTO);")
                           : QStringLiteral(":CHAVE,:OPERACAO);"),
            QStringLiteral("END;")};
}

bool ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus Recurso, const QString& Chave, quint8 Operacao,
                              const QString& Complemento) {
    // Drops the leading "ri": riABATE is looked up as "ABATE". Renaming an entry of kRecursos
    // therefore breaks the match with the rows of INTEGRACAO_RECURSO, which is case-sensitive
    // here, unlike in PossuiRecursoIntegracao.
    const QString recurso = NomeEnumerador(Recurso).mid(2);
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT IR.STORED_PROCEDURE
FROM VORKA_MAT.INTEGRACAO_RECURSO IR
JOIN VORKA_MAT.INTEGRACAO_API IA ON IA.ID_INTEGRACAO_API = IR.ID_INTEGRACAO_API
WHERE IR.NOME_RECURSO = :NOME_RECURSO
AND UPPER(IA.NOME) LIKE '%PROTHEUS%'
AND IA.URL IS NOT NULL)"));
    q.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(recurso);
    q.Open();
    if (q.IsEmpty()) {
        informa(QStringLiteral("Recurso (") + recurso +
                QStringLiteral(") não lozalizado no Console de Integração. Por favor verifique."));
        return false;
    }
    const QString procedimento = platform::Trim(q.FieldByName(QStringLiteral("STORED_PROCEDURE")).AsString());
    // The procedure name has been read out, so the lookup is closed before the block runs.
    q.Close();
    try {
        // The procedure name comes from the database and is joined into the block: only a
        // plain, optionally qualified, identifier is accepted. The values are bound.
        if (!IdentificadorQualificado(procedimento))
            throw platform::Exception(QStringLiteral("Procedimento de integração inválido: ") + procedimento);
        platform::Query bloco(kDataBase);
        // Only the reclassification procedure takes a third argument; for the other resources
        // Complemento is ignored. The same flag shapes the block and decides the binding below, so
        // the two cannot disagree.
        const bool comComplemento = Recurso == TRecursoIntegracaoProtheus::riRECLASSIFICACAO;
        bloco.SQL().Assign(LinhasRecursoIntegracao(procedimento, comComplemento));
        bloco.ParamByName(QStringLiteral("CHAVE")).SetAsString(Chave);
        bloco.ParamByName(QStringLiteral("OPERACAO")).SetAsString(operacaoLetra(Operacao));
        if (comComplemento)
            bloco.ParamByName(QStringLiteral("COMPLEMENTO")).SetAsString(Complemento);
        bloco.ExecSQL();
        return true;
    } catch (const platform::Exception& e) {
        // The platform's exception has its own handler because its message is already a QString;
        // the standard ones below need their bytes converted from UTF-8.
        informa(e.message());
        return false;
    } catch (const std::exception& e) {
        informa(QString::fromUtf8(e.what()));
        return false;
    }
}

// Insert and commit run in one block on the library's connection, so the commit also makes final
// whatever the session had pending. Call it only where the caller's own changes may become
// permanent. User and time are taken from the database, not from the station.
void GravaLogLeituraEtiqueta(const QString& Chave, const QString& CodBar, const QString& Terminal,
                             TLogEtiquetaProcesso Processo) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(BEGIN
  INSERT INTO vorka.log_leitura_etiqueta
    (id_log_leitura_etiqueta, usuario, data, terminal, codbar, chave, processo)
  VALUES
    (vorka.sq_log_leitura_etiqueta.nextval, trim(user), sysdate, :terminal, :codbar, :chave, :processo);
  COMMIT;
END;)"));
    q.ParamByName(QStringLiteral("terminal")).SetAsString(Terminal);
    q.ParamByName(QStringLiteral("codbar")).SetAsString(CodBar);
    q.ParamByName(QStringLiteral("chave")).SetAsString(Chave);
    q.ParamByName(QStringLiteral("processo")).SetAsString(NomeEnumerador(Processo));
    q.ExecSQL();
}

void RegistraUsoLayout(const QString& NomeBanco, double IdLayoutExp) {
    // Runs on the alias the caller names instead of the fixed one, so a caller with its own
    // connection can use it there. No commit is issued here.
    platform::Query q(NomeBanco);
    q.SQL().Add(QStringLiteral(" begin "));
    q.SQL().Add(QStringLiteral("   vorka_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); "));
    q.SQL().Add(QStringLiteral(" end; "));
    q.ParamByName(QStringLiteral("id_layout_exp")).SetAsFloat(IdLayoutExp);
    q.ExecSQL();
}

// The remote-session client name, or the computer's name when the client name does not
// name a station.
QString NomeTerminal() {
    return platform::ChooseTerminalName(qEnvironmentVariable("CLIENTNAME"),
                                        platform::station().ComputerName());
}

QString DiretorioTemp() {
    return platform::tempFolder().Path();
}

QString SubstituiTexto(const QString& Texto, const QString& Antigo, const QString& Novo) {
    // With an empty search text Qt's replace would insert Novo between the characters, so the text
    // is returned as it is.
    if (Antigo.isEmpty())
        return Texto;
    QString result = Texto;
    result.replace(Antigo, Novo, Qt::CaseSensitive);
    return result;
}

// Works line by line, so an Antigo that spans a line break is not found. The new lines are
// assigned in one go after all replacements are done.
void SubstituiTextoSQL(platform::Query& Query, const QString& Antigo, const QString& Novo) {
    QStringList lines = Query.SQL().Lines();
    for (QString& line : lines)
        line = SubstituiTexto(line, Antigo, Novo);
    Query.SQL().Assign(lines);
}

QString JuntaLinhas(const QString& Texto) {
    QString text = Texto;
    // The pair must be reduced before the lone carriage return; the other way round each CR LF
    // would become two breaks and leave an empty line between.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // a final line break ends the last line, it starts none
    QString result;
    for (const QString& line : lines)
        result += platform::Trim(line) + u' ';
    // Removes the space that the loop adds after the last line. "SELECT A\r\n  FROM B" gives
    // "SELECT A FROM B"; an empty line in the middle leaves two spaces.
    return platform::Trim(result);
}

QString HexParaTexto(const QByteArray& Hex) {
    // QByteArray::fromHex pairs digits from the right, so an odd count would shift every pair.
    // Dropping the last digit keeps the pairing from the left: "41004" is read as "4100".
    const QByteArray bytes = QByteArray::fromHex(Hex.left(Hex.size() - Hex.size() % 2));
    QString result;
    // Two bytes make one UTF-16 unit, low byte first: 41 00 gives U+0041, "A". A lone last byte is
    // ignored. The casts to quint8 stop a byte such as E9 from being sign-extended into the high
    // half.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        result.append(QChar(static_cast<char16_t>(static_cast<quint8>(bytes.at(i)) |
                                                  (static_cast<quint8>(bytes.at(i + 1)) << 8))));
    return result;
}

// An ordinary function, so both values are computed before the call whatever the condition is;
// neither may depend on the condition to be valid. A null condition counts as false.
QVariant IIf(const QVariant& Condicao, const QVariant& ValorVerdadeiro, const QVariant& ValorFalso) {
    return Condicao.toBool() ? ValorVerdadeiro : ValorFalso;
}

// Windowed children with children of their own are visited first; then single-line edits
// (data-aware ones included) become read-only and the other edit controls, buttons, check and
// radio boxes, date edits, combo boxes and grids are disabled; containers are left as they are.
void HabilitaControles(QWidget* Container, bool Habilita) {
    if (!Container)
        return;
    const auto children = Container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // Controls are not entered, because many have child widgets of their own: a spin box
        // contains a line edit, which would otherwise be set read-only separately from its owner.
        const bool control = isTextEdit(child) || isEnablingControl(child);
        if (!control && !child->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(child, Habilita);
        // Read-only instead of disabled, so the text can still be selected and copied. No earlier
        // state is remembered: calling with true also makes an edit writable that was read-only
        // before.
        if (isTextEdit(child))
            static_cast<QLineEdit*>(child)->setReadOnly(!Habilita);
        else if (isEnablingControl(child))
            child->setEnabled(Habilita);
    }
}

QString LeParametrosSessao() {
    const QString marca = QStringLiteral("*BDE*");
    platform::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("select name, n_value, c_value from vorka.vorka_session"));
    q.SQL().Add(QStringLiteral("where name like '*BDE*%'"));
    q.SQL().Add(QStringLiteral("order by n_value"));
    q.Open();
    QStringList lines;
    // The rows are copied into lines before the delete below, which removes their only source. A
    // second call therefore gives an empty string until new rows are written.
    for (q.First(); !q.Eof(); q.Next()) {
        QString name = q.FieldByName(QStringLiteral("name")).AsString();
        // Leaves the bare parameter name: "*BDE*SERVER" becomes "SERVER". The asterisks are plain
        // characters in LIKE; only the percent sign is a wildcard.
        name.remove(marca, Qt::CaseSensitive);
        lines << name + u'=' + q.FieldByName(QStringLiteral("c_value")).AsString();
    }
    q.Close();
    // The same query object is reused, so the select text must be cleared or the delete would be
    // appended to it.
    q.SQL().Clear();
    q.SQL().Add(QStringLiteral("delete vorka.vorka_session where name like '*BDE*%'"));
    q.ExecSQL();
    return lines.join(u'\n');
}

} // namespace plant
