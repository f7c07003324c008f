#include "devices/U_GeraEtiquetaProducao.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "platform/data/StandIns.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>
#include <atomic>
#include <optional>

namespace plant {

namespace {

constexpr int ConfirmacaoMs = 800;
// Longest wait of a job's statement for a lock held by another connection: the station setting
// PLANT_LABEL_LOCK_WAIT_MS (milliseconds), 5000 when unset.
constexpr int EsperaBloqueioPadraoMs = 5000;

int EsperaBloqueioMs() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("PLANT_LABEL_LOCK_WAIT_MS", &ok);
    return ok && ms > 0 ? ms : EsperaBloqueioPadraoMs;
}
constexpr int FonteErroEtiqueta = 20;

// The job bookkeeping below is made once and never destroyed: the library's unload walks it
// (AguardaEtiquetas) from an exit handler that may run after the static destructors of a
// process that ends without LibExit.
std::atomic<int>& jobsAtivos() {
    static auto* count = new std::atomic<int>(0);
    return *count;
}

// The jobs whose thread was started and whose object is not yet deleted.
struct JobsIniciados {
    std::mutex mutex;
    std::vector<TGeraEtiquetaTesteira*> jobs;
};

JobsIniciados& iniciados() {
    static auto* instance = new JobsIniciados;
    return *instance;
}

std::mutex& observadorMutex() {
    static auto* m = new std::mutex;
    return *m;
}

ObservadorConexaoEtiqueta& observador() {
    static auto* instance = new ObservadorConexaoEtiqueta;
    return *instance;
}

// A job's connection kept for the next job opened from the same parameters: opening one
// attaches every schema and reads the plant's schema again, which costs more than a label.
struct ConexaoGuardada {
    QString chave; // driver and parameters it was opened with
    std::unique_ptr<platform::Database> database;
    // The embedded database's session as its connection left it: each job starts from it.
    std::optional<platform::StandInSession> sessaoInicial;
};

constexpr int ConexoesGuardadasPadrao = 2;

struct ConexoesGuardadas {
    std::mutex mutex;
    std::vector<ConexaoGuardada> livres; // the most recently kept last
    size_t capacidade = ConexoesGuardadasPadrao;
    bool fechaAoSair = false; // FechaConexoesGuardadas is among the application's post routines
};

ConexoesGuardadas& guardadas() {
    // Lives to the end of the process: the kept connections are closed by AguardaEtiquetas, not
    // by a static destructor that may run after the database driver is gone.
    static ConexoesGuardadas* instance = new ConexoesGuardadas;
    return *instance;
}

QString ChaveConexao(const ConexaoEtiqueta& conexao) {
    return conexao.driverName + u'\n' + conexao.params.join(u'\n');
}

// A kept connection opened from Chave, handed to this thread, or none.
ConexaoGuardada TomaConexaoGuardada(const QString& chave) {
    ConexaoGuardada tomada;
    {
        std::lock_guard lock(guardadas().mutex);
        auto& livres = guardadas().livres;
        for (auto it = livres.rbegin(); it != livres.rend(); ++it) {
            if (it->chave != chave)
                continue;
            tomada = std::move(*it);
            livres.erase(std::next(it).base());
            break;
        }
    }
    if (tomada.database)
        tomada.database->EnterThread();
    return tomada;
}

// Closes kept connections on this thread.
void FechaConexoes(std::vector<ConexaoGuardada> conexoes) {
    for (ConexaoGuardada& conexao : conexoes) {
        conexao.database->EnterThread();
        try {
            conexao.database->Close();
        } catch (const std::exception&) {
        }
        conexao.database.reset();
    }
}

// Closes every kept connection on this thread.
void FechaConexoesGuardadas() {
    std::vector<ConexaoGuardada> todas;
    {
        std::lock_guard lock(guardadas().mutex);
        todas = std::move(guardadas().livres);
        guardadas().livres.clear();
    }
    FechaConexoes(std::move(todas));
}

// Keeps an open connection with nothing pending for the next job; the oldest kept beyond the
// capacity are closed. The kept ones are closed with the application at the latest, while the
// database drivers are still there.
void GuardaConexao(ConexaoGuardada conexao) {
    std::vector<ConexaoGuardada> excedentes;
    conexao.database->setObserver(nullptr);
    conexao.database->LeaveThread();
    {
        std::lock_guard lock(guardadas().mutex);
        if (!guardadas().fechaAoSair) {
            qAddPostRoutine(&FechaConexoesGuardadas);
            guardadas().fechaAoSair = true;
        }
        auto& livres = guardadas().livres;
        livres.push_back(std::move(conexao));
        while (livres.size() > guardadas().capacidade) {
            excedentes.push_back(std::move(livres.front()));
            livres.erase(livres.begin());
        }
    }
    FechaConexoes(std::move(excedentes));
}

QString NovoNomeConexao() {
    static std::atomic<int> counter{0};
    return QStringLiteral("label_job_%1").arg(++counter);
}

QStringList ComParametro(QStringList params, const QString& nome, const QString& valor) {
    params.erase(std::remove_if(params.begin(), params.end(),
                                [&](const QString& line) {
                                    return line.section(u'=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0;
                                }),
                 params.end());
    params << nome + u'=' + valor;
    return params;
}

// The company of a job connection that has no set-up of its own.
void DefineEmpresa(platform::Database& database) {
    platform::Query q(database.DatabaseName());
    q.SQL().Add(QStringLiteral("BEGIN VORKA.PKG_VORKA.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa"))
        .SetAsFloat(database.ParamValue(QStringLiteral("DEFAULT COMPANY")).toDouble());
    q.ExecSQL();
}

// Where a job's connection comes from: the requester's database as it stands now.
ConexaoEtiqueta ConexaoDoSolicitante(platform::Database& solicitante) {
    ConexaoEtiqueta conexao;
    conexao.driverName = solicitante.connection().driverName();
    platform::Query empresa(solicitante.DatabaseName());
    empresa.SQL().Add(QStringLiteral("select VORKA.PKG_VORKA.Get_Empresa EMPRESA from dual"));
    empresa.Open();
    platform::Query usuario(solicitante.DatabaseName());
    usuario.SQL().Add(QStringLiteral("SELECT USER FROM DUAL"));
    usuario.Open();
    QStringList params = solicitante.ConnectionParams();
    params = ComParametro(params, QStringLiteral("DEFAULT COMPANY"), empresa.Fields(0).AsString());
    if (solicitante.ParamValue(QStringLiteral("USER NAME")).isEmpty() &&
        !usuario.Fields(0).AsString().isEmpty())
        params = ComParametro(params, QStringLiteral("USER NAME"), usuario.Fields(0).AsString());
    if (conexao.driverName == QLatin1String("QSQLITE"))
        params = ComParametro(params, QStringLiteral("CONNECT OPTIONS"),
                              QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(EsperaBloqueioMs()));
    conexao.params = params;
    conexao.afterConnect = solicitante.AfterConnect ? solicitante.AfterConnect : &DefineEmpresa;
    return conexao;
}

} // namespace

std::mutex& SecaoImpressao() {
    static std::mutex* secao = new std::mutex; // lives to the end of the process
    return *secao;
}

void CriaSecaoImpressao() {
    SecaoImpressao();
}

void DefineConexoesGuardadasEtiqueta(int quantas) {
    std::vector<ConexaoGuardada> excedentes;
    {
        std::lock_guard lock(guardadas().mutex);
        guardadas().capacidade = size_t(std::max(0, quantas));
        auto& livres = guardadas().livres;
        while (livres.size() > guardadas().capacidade) {
            excedentes.push_back(std::move(livres.front()));
            livres.erase(livres.begin());
        }
    }
    FechaConexoes(std::move(excedentes));
}

void DefineObservadorConexaoEtiqueta(ObservadorConexaoEtiqueta novo) {
    std::lock_guard lock(observadorMutex());
    observador() = std::move(novo);
}

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(TEtiqueta etq, bool etqInterna, ConexaoEtiqueta conexao)
    : etiqueta(std::move(etq)), conexao_(std::move(conexao)) {
    ++jobsAtivos();
    if (etqInterna) {
        etiqueta.etiquetaInterna = true;
        quantidadeEtiquetasInternas = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
    } else {
        etiqueta.Q_ParametrosAdicionais = nullptr;
        etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
        etiqueta.etiquetaInterna = false;
    }
    dataBaseNameThread = platform::Trim(etiqueta.dataBaseName);
    if (dataBaseNameThread.isEmpty())
        dataBaseNameThread = kDataBase;
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira() {
    {
        std::lock_guard lock(iniciados().mutex);
        std::erase(iniciados().jobs, this);
    }
    --jobsAtivos();
}

void TGeraEtiquetaTesteira::Inicia() {
    {
        std::lock_guard lock(iniciados().mutex);
        iniciados().jobs.push_back(this);
    }
    start();
    // The scheduler tends to queue a new thread behind the one that started it: without a yield
    // the label would wait until this thread had repainted the screen and gone idle. The label is
    // what the operator waits for; the screen follows a moment later.
    QThread::yieldCurrentThread();
}

void AguardaEtiquetas() {
    for (;;) {
        QPointer<TGeraEtiquetaTesteira> job;
        {
            std::lock_guard lock(iniciados().mutex);
            if (iniciados().jobs.empty())
                break;
            job = iniciados().jobs.front();
        }
        // The job may be waiting for the UI thread: its calls run meanwhile. They include the
        // job's own deletion, due as soon as its thread reports its end, which can come before
        // the thread has wound down and wait() answers: the job is only looked at while it exists.
        while (job && !job->wait(10))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete job.data(); // not deleted by an event loop yet: its destructor leaves the list
    }
    // Without an application the process is ending: the post routine has closed them already.
    if (QCoreApplication::instance())
        FechaConexoesGuardadas();
    qRemovePostRoutine(&FechaConexoesGuardadas);
    std::lock_guard lock(guardadas().mutex);
    guardadas().fechaAoSair = false;
}

int TGeraEtiquetaTesteira::JobsAtivos() {
    return jobsAtivos().load();
}

TGeraEtiquetaTesteira* TGeraEtiquetaTesteira::CriarEtq(TEtiqueta etq, bool etqInterna) {
    QString nome = platform::Trim(etq.dataBaseName);
    if (nome.isEmpty())
        nome = kDataBase;
    platform::Database& solicitante = platform::Database::ByName(nome);
    auto* job = new TGeraEtiquetaTesteira(std::move(etq), etqInterna, ConexaoDoSolicitante(solicitante));
    connect(job, &QThread::finished, job, &QObject::deleteLater);
    if (solicitante.TransactionPending()) {
        // The job reads what its requester is writing: it starts once that work is committed.
        QPointer<TGeraEtiquetaTesteira> guarded(job);
        solicitante.AtTransactionEnd([guarded](bool committed) {
            if (!guarded)
                return;
            if (committed)
                guarded->Inicia();
            else
                delete guarded.data();
        });
        return job;
    }
    job->Inicia();
    return job;
}

void TGeraEtiquetaTesteira::run() {
    std::unique_lock<std::mutex> secao(SecaoImpressao(), std::defer_lock);
    if (!etiqueta.usaSpoolImpressora)
        secao.lock();
    const QString chave = ChaveConexao(conexao_);
    ConexaoGuardada guardada = TomaConexaoGuardada(chave);
    database_ = guardada.database ? std::move(guardada.database)
                                  : std::make_unique<platform::Database>(NovoNomeConexao());
    bool reutilizavel = false;
    {
        platform::ThreadDatabaseScope escopo(*database_);
        try {
            {
                std::lock_guard lock(observadorMutex());
                database_->setObserver(observador() ? observador()() : nullptr);
            }
            if (guardada.sessaoInicial) {
                platform::SessionOf(platform::SqliteHandleOf(database_->connection())) =
                    *guardada.sessaoInicial;
            } else if (!database_->Connected()) {
                database_->SetDriverName(conexao_.driverName);
                database_->SetParams(conexao_.params);
                database_->AfterConnect = conexao_.afterConnect;
                database_->Open();
                if (conexao_.driverName == QLatin1String("QSQLITE"))
                    guardada.sessaoInicial =
                        platform::SessionOf(platform::SqliteHandleOf(database_->connection()));
            }
            PreparaProcesso();
            ProcessaEtiquetas();
            LiberaEscrita();
            reutilizavel = true;
        } catch (const std::exception& e) {
            // A database error or a lock wait that timed out ends the job; its work not yet
            // committed is undone and the operator sees why.
            try {
                if (database_->Connected())
                    database_->Rollback();
            } catch (const std::exception&) {
            }
            const platform::Exception* erro = dynamic_cast<const platform::Exception*>(&e);
            ExibeMensagemSincronizada(erro ? erro->message() : QString::fromLocal8Bit(e.what()),
                                      FonteErroEtiqueta, true);
        }
        FprocessoTerminado = true;
        pecasRestantes_.reset(); // its statement belongs to this thread's connection
        // A connection that ended cleanly is kept for the next job; any other is closed.
        if (reutilizavel && database_->Connected() && !database_->TransactionPending()) {
            guardada.chave = chave;
            guardada.database = std::move(database_);
            GuardaConexao(std::move(guardada));
        } else {
            try {
                database_->Close();
            } catch (const std::exception&) {
            }
        }
    }
    database_.reset();
}

void TGeraEtiquetaTesteira::LiberaEscrita() {
    if (database_ && database_->Connected() && database_->TransactionPending())
        database_->Commit();
}

std::unique_lock<std::mutex> TGeraEtiquetaTesteira::SecaoPortaDireta() {
    if (etiqueta.usaSpoolImpressora)
        return std::unique_lock<std::mutex>(SecaoImpressao());
    return {};
}

void TGeraEtiquetaTesteira::Sincroniza(const std::function<void()>& acao) {
    LiberaEscrita();
    const auto protegida = [&acao] {
        try {
            acao();
        } catch (const std::exception&) {
            // screen updates never end the job
        }
    };
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        protegida();
    else
        QMetaObject::invokeMethod(app, protegida, Qt::BlockingQueuedConnection);
}

void TGeraEtiquetaTesteira::ExibeMensagemSincronizada(const QString& mensagem, int tamanho, bool som) {
    mensagemSincronizada = mensagem;
    tamanhoFonteMsg = tamanho;
    disparaSomErro = som;
    Sincroniza([this] { ExibeMensagemPadraoOk(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro); });
}

void TGeraEtiquetaTesteira::PreparaProcesso() {
    FprocessoTerminado = false;
    etiqueta.iteracaoEtiquetas = 0;
    const QString inicio = QStringLiteral("Etiquetas : 1 de ") + QString::number(etiqueta.qtdEtiquetas);
    if (etiqueta.BarraStatus)
        Sincroniza([this, inicio] {
            if (etiqueta.BarraStatus)
                etiqueta.BarraStatus->showMessage(inicio);
        });
    if (etiqueta.qtdEtiquetas <= 0)
        etiqueta.qtdEtiquetas = 1;
    if (etiqueta.BarraProgressao)
        Sincroniza([this] {
            if (etiqueta.BarraProgressao) {
                etiqueta.BarraProgressao->setMaximum(etiqueta.qtdEtiquetas);
                etiqueta.BarraProgressao->setValue(0);
            }
        });
}

void TGeraEtiquetaTesteira::ProcessaEtiquetas() {
    for (int n = 0; n < etiqueta.qtdEtiquetas; ++n) {
        if (isInterruptionRequested())
            return;
        ++etiqueta.iteracaoEtiquetas;
        etiqueta.idLoteEntradaGerado = QVariant();
        validouEtq = true;
        etiqueta.retornoValidacaoTesteira = true;
        if (etiqueta.numeroCaixa.toUpper() != QLatin1String("ISENTO") &&
            (etiqueta.numeroCaixa.isEmpty() || n > 0)) {
            etiqueta.numeroCaixa = GeraNumeroCaixa();
            if (etiqueta.numeroCaixa.isEmpty()) {
                validouEtq = false;
                ExibeMensagemSincronizada(
                    QStringLiteral("Problemas ao gerar o número da caixa!") + u'\n' +
                        QStringLiteral("Verifique a numeração de etiquetas da empresa."),
                    FonteErroEtiqueta, true);
            }
        }
        if (validouEtq && etiqueta.validaTesteira)
            ValidaEtiqueta();
        if (validouEtq && etiqueta.geraLoteEntrada) {
            etiqueta.producao = 1;
            InsereLoteEntrada();
            if (pararJob_)
                return;
        }
        if (etiqueta.atualizaLoteAbate == 1) {
            SomaPecasLoteAbate();
            if (pararJob_)
                return;
        }
        if (validouEtq && etiqueta.atualizaPrateleira && !AlocaPrateleira())
            validouEtq = false;
        if (validouEtq && etiqueta.imprimeTesteira) {
            if (etiqueta.seta2ViaImpressa) {
                platform::Query q(dataBaseNameThread);
                q.SQL().Add(QStringLiteral("/*PRG #8214*/"));
                q.SQL().Add(QStringLiteral("update vorka_pcp.lote_entrada set segunda_via = 1"));
                q.SQL().Add(QStringLiteral("where numero_caixa = :numero_caixa"));
                q.ParamByName(QStringLiteral("numero_caixa")).SetAsString(etiqueta.numeroCaixa);
                q.ExecSQL();
                platform::Query i(dataBaseNameThread);
                i.SQL().SetText(QStringLiteral(
                    R"(INSERT INTO VORKA_PCP.SEGUNDA_VIA (ID_LOTE_ENTRADA, ID_MOTIVO_SEGUNDA_VIA, ESTACAO)
VALUES (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO))"));
                i.ParamByName(QStringLiteral("ID_LOTE_ENTRADA"))
                    .SetTypedValue(platform::FieldType::ftFloat, etiqueta.idLoteEntrada);
                i.ParamByName(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"))
                    .SetTypedValue(platform::FieldType::ftFloat, etiqueta.idMotivoSegundaVia);
                i.ParamByName(QStringLiteral("ESTACAO")).SetAsString(etiqueta.nomeTerminal);
                i.ExecSQL();
            }
            LiberaEscrita();
            bool impressa = ImprimeEtiqueta(false);
            if (pararJob_)
                return;
            if (impressa)
                impressa = ImprimeEtiqueta(true);
            if (pararJob_)
                return;
            if (!impressa && etiqueta.seta2ViaImpressa) {
                platform::Query q(dataBaseNameThread);
                q.SQL().SetText(QStringLiteral(R"(/*PRG #8214*/
update vorka_pcp.lote_entrada set segunda_via = 0
where numero_caixa = :numero_caixa)"));
                q.ParamByName(QStringLiteral("numero_caixa")).SetAsString(etiqueta.numeroCaixa);
                q.ExecSQL();
            }
        }
        etiqueta.retornoValidacaoTesteira = validouEtq;
        LiberaEscrita();
        AtualizaTela();
        if (validouEtq && (etiquetaImpressa || !etiqueta.imprimeTesteira))
            ConfirmaPesagem();
        else
            etiqueta.retornoValidacaoTesteira = etiquetaImpressa;
    }
}

void TGeraEtiquetaTesteira::AtualizaTela() {
    if (etiqueta.BarraProgressao)
        Sincroniza([this] {
            if (etiqueta.BarraProgressao)
                etiqueta.BarraProgressao->setValue(etiqueta.BarraProgressao->value() + 1);
        });
    if (etiqueta.BarraStatus) {
        const QString status = QStringLiteral("Etiquetas Impressas: ") +
                               QString::number(etiqueta.iteracaoEtiquetas) + QStringLiteral(" de ") +
                               QString::number(etiqueta.qtdEtiquetas);
        Sincroniza([this, status] {
            if (etiqueta.BarraStatus)
                etiqueta.BarraStatus->showMessage(status);
        });
    }
    for (platform::Query* dataset : {etiqueta.Q_Rastreabilidade, etiqueta.Q_Resumo})
        if (dataset)
            Sincroniza([dataset] {
                dataset->Close();
                dataset->Open();
            });
    if (platform::Query* pallet = etiqueta.Q_BuscaPallet) {
        bool falhou = false;
        Sincroniza([pallet, &falhou] {
            try {
                pallet->Close();
                pallet->Open();
            } catch (const std::exception&) {
                falhou = true;
            }
        });
        if (falhou)
            ExibeMensagemSincronizada(QStringLiteral("Problemas com a impressão da Etiqueta Pallet!"),
                                      FonteErroEtiqueta, true);
    }
    if (platform::Query* saldo = etiqueta.Q_SaldoProducao)
        Sincroniza([saldo] {
            const QString codigo = saldo->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
            saldo->Close();
            saldo->Open();
            if (!codigo.isEmpty())
                saldo->Locate(QStringLiteral("CODIGO_PRODUTO"), {codigo});
            if (saldo->IsEmpty())
                saldo->Close();
        });
}

void TGeraEtiquetaTesteira::ConfirmaPesagem() {
    if (etiqueta.pnlConfirmaPesagem)
        Sincroniza([this] {
            if (etiqueta.pnlConfirmaPesagem) {
                etiqueta.pnlConfirmaPesagem->setVisible(true);
                etiqueta.pnlConfirmaPesagem->repaint();
            }
        });
    QThread::msleep(ConfirmacaoMs);
    if (etiqueta.pnlConfirmaPesagem)
        Sincroniza([this] {
            if (etiqueta.pnlConfirmaPesagem)
                etiqueta.pnlConfirmaPesagem->setVisible(false);
        });
}

void TGeraEtiquetaTesteira::CancelaEtiqueta(const QString& Motivo) {
    bool executou = false;
    const QVariant lote = etiqueta.idLoteEntradaGerado;
    if (etiqueta.atualizaPrateleira && !lote.isNull()) {
        platform::Query q(dataBaseNameThread);
        q.SQL().Add(QStringLiteral("/*PRG #8214*/"));
        q.SQL().Add(QStringLiteral("update vorka_pcp.item_prateleira set id_lote_entrada = null"));
        q.SQL().Add(QStringLiteral("where id_lote_entrada = :id_lote_entrada"));
        q.ParamByName(QStringLiteral("id_lote_entrada")).SetTypedValue(platform::FieldType::ftFloat, lote);
        q.ExecSQL();
        executou = true;
    }
    if (etiqueta.geraLoteEntrada && !lote.isNull()) {
        platform::Query q(dataBaseNameThread);
        q.SQL().Add(QStringLiteral("begin"));
        q.SQL().Add(QStringLiteral("  vorka_pcp.pkg_lote_entrada.v_cancelando_impressao := 1;"));
        q.SQL().Add(QStringLiteral("  vorka_pcp.pkg_lote_entrada.v_motivo_nao_impressao := :motivo;"));
        q.SQL().Add(
            QStringLiteral("  delete vorka_pcp.lote_entrada where id_lote_entrada = :id_lote_entrada;"));
        q.SQL().Add(QStringLiteral("  vorka_pcp.pkg_lote_entrada.v_cancelando_impressao := 0;"));
        q.SQL().Add(QStringLiteral("end;"));
        q.ParamByName(QStringLiteral("motivo")).SetAsString(Motivo);
        q.ParamByName(QStringLiteral("id_lote_entrada")).SetTypedValue(platform::FieldType::ftFloat, lote);
        try {
            q.ExecSQL();
        } catch (const std::exception&) {
            platform::Query volta(dataBaseNameThread);
            volta.SQL().Add(
                QStringLiteral("begin vorka_pcp.pkg_lote_entrada.v_cancelando_impressao := 0; end;"));
            volta.ExecSQL();
            throw;
        }
        executou = true;
    }
    if (etiqueta.reprocessamento == 1 && !movimentoReprocessamento_.isNull()) {
        platform::Query q(dataBaseNameThread);
        q.SQL().SetText(QStringLiteral(R"(begin
  UPDATE VORKA_PCP.LOTE_ENTRADA SET REPROCESSAMENTO = 0, CANCELADO = 0
   WHERE ID_LOTE_ENTRADA = :id_lote_anterior;
  delete vorka_pcp.conta_corrente_lote where id_conta_corrente_lote = :id_conta_corrente_lote;
end;)"));
        q.ParamByName(QStringLiteral("id_lote_anterior"))
            .SetTypedValue(platform::FieldType::ftFloat, etiqueta.idLoteAnteriorRep);
        q.ParamByName(QStringLiteral("id_conta_corrente_lote"))
            .SetTypedValue(platform::FieldType::ftFloat, movimentoReprocessamento_);
        q.ExecSQL();
        movimentoReprocessamento_ = QVariant();
        executou = true;
    }
    if (executou)
        database_ ? database_->Commit() : platform::Database::ByName(dataBaseNameThread).Commit();
}

} // namespace plant
