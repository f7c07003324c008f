#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QWidget;

namespace platform {
class Query;
}

namespace plant {

// The library's plain routines: small queries every screen needs, the IN-list table, the
// outside-ERP integration, the label-read log, the station's name and temporary folder, text
// routines and the enabling of a container's controls. Each query routine builds its own query
// on the alias "Data_Base", runs it and frees it; none commits, except the label-read log.

// The integration resources; a resource's name in the database is the enumerator's name
// without its first two characters ("RECEPCAOPRODUTO").
enum class TRecursoIntegracaoProtheus {
    riGRUPO,
    riFAMILIA,
    riPRODUTO,
    riRECEBIMENTOANIMAIS,
    riACERTOPECUARISTA,
    riABATE,
    riQUARTEIO,
    riDESOSSA,
    riRECLASSIFICACAO,
    riREPROCESSO,
    riINVENTARIO,
    riROMANEIOEXPEDICAO,
    riDEVOLUCAOFISICA,
    riRECEPCAOPRODUTO,
};
QString NomeEnumerador(TRecursoIntegracaoProtheus recurso); // "riRECEPCAOPRODUTO"

// The process that read a label, stored by name.
enum class TLogEtiquetaProcesso { EXPEDICAO, RECEPCAO, DEVOLUCAO };
QString NomeEnumerador(TLogEtiquetaProcesso processo); // "RECEPCAO"

// Query routines. Database errors propagate unless said otherwise. Tabela, Campos, CampoChave
// and Condicao are SQL fragments written by the calling code, never operator text.
QVariant BuscaValor(const QString& Tabela, const QString& Campos, const QString& CampoChave,
                    const QString& Condicao, const QVariant& Valor);
QVariant ValorConfiguracao(const QString& Coluna); // callers pass fixed column names
QVariant EmpresaAtual();
QString NomeEmpresa(double CodigoEmpresa);
// The company's logo, or nullptr when there is none or it cannot be read (never raises).
std::unique_ptr<QImage> LogotipoEmpresa();
QString UsuarioBanco();
double DataHoraServidor();
// Raises "Sequence <name> não existe!" on any failure.
double ProximoSequencial(const QString& NomeSequence);
int EntidadeAtiva(double IdEntidade);
bool RegistroAlterado(const platform::Query* Query);

// The IN-list table VORKA.CLAUSULA_IN. Values by type: short, int, float, double and unsigned
// 8-bit numbers go to NUMERO; QDate and QDateTime to DATA; QString and QByteArray to CARACTER;
// anything else, and a NaN or infinite number or a date that is invalid or outside the years
// 1 to 9999, raises "Tipo de dado inválido!" and writes nothing. The value is bound as text
// in the process format settings.
void LimpaClausulaIn(int Chave);
void InsereClausulaIn(int Chave, const QVariant& Valor);
// The lines of InsereClausulaIn's insert for Valor's column (parameters CHAVE and DADOS);
// empty for a value no column takes.
QStringList LinhasInsereClausulaIn(const QVariant& Valor);

// Integration with the outside ERP.
bool IntegracaoProtheusAtiva();
bool PossuiRecursoIntegracao(const QString& NomeApi, const QString& NomeRecurso);
// The lines of the block that calls the resource's stored procedure Procedimento (a plain,
// optionally qualified, name) with the key and the operation letter (parameters CHAVE and
// OPERACAO), and the complement (COMPLEMENTO) when ComComplemento.
QStringList LinhasRecursoIntegracao(const QString& Procedimento, bool ComComplemento);
// Runs the resource's stored procedure; shows the failure and answers false, never raises.
bool ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus Recurso, const QString& Chave, quint8 Operacao,
                              const QString& Complemento);
// True for a plain identifier, optionally qualified by schema and package ("A.B.C").
bool IdentificadorQualificado(const QString& nome);

// Logs.
void GravaLogLeituraEtiqueta(const QString& Chave, const QString& CodBar, const QString& Terminal,
                             TLogEtiquetaProcesso Processo);
void RegistraUsoLayout(const QString& NomeBanco, double IdLayoutExp);

// Station, text and form routines.
QString NomeTerminal();
QString DiretorioTemp();
QString SubstituiTexto(const QString& Texto, const QString& Antigo, const QString& Novo);
void SubstituiTextoSQL(platform::Query& Query, const QString& Antigo, const QString& Novo);
QString JuntaLinhas(const QString& Texto);
QString HexParaTexto(const QByteArray& Hex);
QVariant IIf(const QVariant& Condicao, const QVariant& ValorVerdadeiro, const QVariant& ValorFalso);
void HabilitaControles(QWidget* Container, bool Habilita);

// Reads the host's connection parameters from vorka.vorka_session (the rows named "*BDE*...",
// in n_value order) as "NAME=value" lines joined by line breaks, and deletes those rows.
QString LeParametrosSessao();

} // namespace plant
