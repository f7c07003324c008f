#pragma once

#include "platform/base/DateTime.h"
#include "platform/data/StatementObserver.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QProgressBar;
class QStatusBar;
class QTimer;
class QWidget;

namespace platform {
class Database;
class Query;
} // namespace platform

namespace plant {

class TParametrosEtiquetaList;

// Pieces of one slaughter lot in a box.
struct TLoteAbate {
    QVariant idLoteAbate;
    QVariant quantidadePeca;
};

// The production-label request a screen hands to the label engine. Everything starts empty,
// zero or false; a caller sets what its label needs. Object references belong to the caller,
// except listaLoteAbate, which the job uses up. Variant fields may be null (QVariant()).
struct TEtiqueta {
    QPointer<QProgressBar> BarraProgressao;
    QPointer<QStatusBar> BarraStatus;
    platform::Query* Q_Rastreabilidade = nullptr;
    platform::Query* Q_Resumo = nullptr;
    platform::Query* Q_BuscaPallet = nullptr;
    platform::Query* Q_SaldoProducao = nullptr;
    std::int32_t iteracaoEtiquetas = 0;
    bool geraLoteEntrada = false;
    bool geraProducaoAutomatica = false;
    bool validaTesteira = false;
    bool seta2ViaImpressa = false;
    QVariant idMotivoSegundaVia;
    bool validaPcPrdRastreabilidade = false;
    bool atualizaPrateleira = false;
    bool usaSpoolImpressora = false;
    bool imprimeTesteira = false;
    bool utilizaRendimento = false;
    bool OrdemProducaoGenerica = false;
    bool retornoValidacaoTesteira = false;
    std::int32_t qtdEtiquetas = 0;
    bool validaQtdMinima = false;
    std::int32_t qtdPcMinima = 0;
    bool validaQtdMaxima = false;
    std::int32_t qtdPcMaxima = 0;
    bool validaPesoMinimoMaximo = false;
    long double pesoMinimo = 0;
    long double pesoMaximo = 0;
    bool ImprimePallet = false;
    double PreEtiquetaID = 0;
    double PreEtiquetaQtdePecas = 0;
    QString PreEtiquetasLeitura;
    QVariant idLoteEntradaGerado;
    QString origemProcessoLinha;
    QString operacaoProcessoTela;
    double sequencialProduto = 0;
    QString codigoProduto;
    QString unidadeMedidaProduto;
    QString tipoPrateleira;
    QString portaImpressora;
    std::int32_t qtdPC = 0;
    bool validaTara = false;
    long double tara = 0;
    long double taraEmbalagem = 0;
    long double taraCaixa = 0;
    bool validaPeso = false;
    long double pesoLiquido = 0;
    long double pesoBruto = 0;
    platform::TDateTime dataProducao = 0;
    platform::TDateTime dataImpressa = 0;
    bool validarDataValidade = false;
    platform::TDateTime dataValidade = 0;
    QVariant dataAbate;
    QVariant dataCongelamento;
    QVariant sexo;
    std::int32_t producao = 0;
    std::int32_t reimpressao = 0;
    std::int32_t reprocessamento = 0;
    std::int32_t reclassificacao = 0;
    double tipoMovimento = 0;
    QString especieMovimento;
    QString numeroCaixa;
    QString codigoSif;
    double numeroLote = 0;
    double idParametroLote = 0;
    QVariant idLocalProducao;
    QVariant tipoEmbalagem;
    QVariant idOrdemVenda;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    QVariant idLoteAnteriorRep;
    QString cracha;
    QVariant idCarcacaPesagem;
    QVariant idLoteEntrada;
    std::int32_t banda = 0;
    long double idLinhaProducao = 0;
    QVariant codigoEmpresa;
    bool validaIdiomaProduto = false;
    QVariant idIdioma;
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0;
    bool imprimeCodigoFabricaCodBar = false;
    QString codigoFabricaCodBar;
    QString sqlFixaImpressao;
    QVariant codigoCliente;
    QVariant codigoProdutoSimilar;
    QVariant sequencialProdutoSimilar;
    QVariant idPallet;
    QVariant idGancheira;
    std::int16_t atualizaLoteAbate = 0;
    QString nomeTerminal;
    std::shared_ptr<std::vector<TLoteAbate>> listaLoteAbate;
    double pesoPadraoReal = 0;
    bool utilizaProcessoProducao = false;
    double idProcesso = 0;
    QString agruparProcesso;
    QPointer<QWidget> pnlConfirmaPesagem;
    QPointer<QTimer> TimerConfirmaPesagem;
    double qtdeVara = 0;
    double idRecipienteIndustrial = 0;
    double taraTotalVara = 0;
    double pesoRecipiente = 0;
    platform::Query* Q_EtiquetaInterna = nullptr;
    QString rastreabilidade;
    platform::Query* Q_ParametrosAdicionais = nullptr;
    bool etiquetaInterna = false;
    bool atualizarQuantidadeEtiquetasInternasImpressas = false;
    QString dataBaseName;
    bool setaImpressaoClassificacaoFinalRastreabilidade = false;
    QString codigoBarrasEtiquetaInterna;
    QVariant idRecepcaoOrigem;
    QVariant idRastreioOrigem;
};

// The process-wide label lock: jobs that write to a port directly hold it for their whole run.
std::mutex& SecaoImpressao();
// Start-up step that creates the lock (it lives to the end of the process).
void CriaSecaoImpressao();
// Shut-down step: waits for every started label job to end and deletes it, letting the UI-thread
// calls the jobs wait for run meanwhile (the library's code must not run after it unloads), then
// closes the job connections kept for later jobs. Jobs still waiting for their requester's
// commit are dropped when that database closes.
void AguardaEtiquetas();

// Where a label job's connection is opened from: taken from the requester's database on the
// requester's thread.
struct ConexaoEtiqueta {
    QString driverName;
    QStringList params;
    std::function<void(platform::Database&)> afterConnect;
};

// The statement observer of each job's connection while the job runs (tests); nullptr for none.
using ObservadorConexaoEtiqueta = std::function<platform::StatementObserver*()>;
void DefineObservadorConexaoEtiqueta(ObservadorConexaoEtiqueta observador);

// How many idle job connections are kept for later jobs opened from the same parameters (2
// unless set; 0 opens and closes a connection for every job). Connections beyond it are closed
// at once; AguardaEtiquetas closes all of them.
void DefineConexoesGuardadasEtiqueta(int quantas);

// The label job: a worker thread that owns a copy of the request and, for each label, runs the
// steps the request switches on (numbering and validation, entry lot, slaughter-lot pieces,
// shelf slot, second copy, printing), hands every screen update and message to the UI thread
// and waits for it, and frees itself when it ends.
//
// Its statements run on a connection of its own opened from the requester's database
// parameters, or on one an earlier job opened from the same parameters and left with nothing
// pending (the embedded database's session back as it was connected); on its thread every
// database name resolves to that connection. It commits its own work, never the requester's
// session, and commits before it waits on the UI thread or a port. A job requested while the requester's
// session has work waiting for a commit starts when that work commits and is dropped when it is rolled back.
class TGeraEtiquetaTesteira : public QThread {
    Q_OBJECT
    Q_PROPERTY(bool processoTerminado READ processoTerminado)
public:
    // Starts (or, inside the requester's open transaction, schedules) a job for a copy of etq;
    // the job frees itself, so the result is valid only while it runs (nullptr when the
    // requester's database cannot be found). etqInterna: an internal label.
    static TGeraEtiquetaTesteira* CriarEtq(TEtiqueta etq, bool etqInterna);

    bool processoTerminado() const { return FprocessoTerminado; }

    // Jobs not yet finished (started or waiting for their requester's commit).
    static int JobsAtivos();

    // The job's fields, as the steps use them.
    bool validouEtq = false;
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    QString mensagemSincronizada;
    std::int32_t tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    std::int32_t quantidadeEtiquetasInternas = 0;
    TEtiqueta etiqueta;
    QString dataBaseNameThread;

    // Steps of the loop (public so that benchmarks and tests may drive one step on a connection
    // set up as the job's).
    QString GeraNumeroCaixa();
    void ValidaEtiqueta();
    void InsereLoteEntrada();
    void SomaPecasLoteAbate();
    bool AlocaPrateleira();
    bool ImprimeEtiqueta(bool Secundaria);
    void CancelaEtiqueta(const QString& Motivo);
    // A failed entry-lot step: the label is cancelled with Codigo and the error's text, the job
    // stops and the operator sees why.
    void InterrompePorFalha(const QString& Codigo, const std::exception& erro);

    // Builds the job without a thread behind it (steps run on the caller's thread and
    // database; benchmarks and step tests).
    TGeraEtiquetaTesteira(TEtiqueta etq, bool etqInterna, ConexaoEtiqueta conexao);
    ~TGeraEtiquetaTesteira() override;

protected:
    void run() override;

private:
    friend void AguardaEtiquetas();
    void Inicia();
    void PreparaProcesso();
    void ProcessaEtiquetas();
    void AtualizaTela();
    void ConfirmaPesagem();
    void ExibeMensagemSincronizada(const QString& mensagem, int tamanho, bool som);
    void Sincroniza(const std::function<void()>& acao);
    void LiberaEscrita();
    // The label lock for a direct port write: taken here by a spooled job (others hold it for
    // their whole run already).
    std::unique_lock<std::mutex> SecaoPortaDireta();
    // Fixed-width path.
    bool ImprimeLayoutTexto(platform::Query& layout);
    bool EnviaArquivoPorta(const QString& Arquivo, const QString& Porta);
    int EnviaArquivoSpooler(const QString& Arquivo, const QString& NomeImpressora);
    void MarcaRegistroAbateImpresso();
    void ParametrosZPL(const QStringList& declarados, TParametrosEtiquetaList& lista);
    void AplicaParametrosTexto(platform::Query& dados);
    QVariant EmpresaDaLinha();

    ConexaoEtiqueta conexao_;
    std::unique_ptr<platform::Database> database_;
    bool FprocessoTerminado = false;
    bool pararJob_ = false;
    QVariant movimentoReprocessamento_; // the stock movement this label's reprocessing wrote
    // The traceable-pieces statement, prepared once for the job's labels.
    std::unique_ptr<platform::Query> pecasRestantes_;
};

// The SQL of the pieces left on a production-order item (traceable pieces check).
extern const char* const kSqlPecasRestantes;

} // namespace plant
