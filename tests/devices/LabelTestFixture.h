#pragma once

// The label-engine test fixture: a plant database, the message windows recorded, the job
// connections' statement logs, a folder for file ports and a print system that fails on demand.
#include "devices/U_EtiquetaZPL.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "framework/U_MensagemPadrao.h"
#include "plant/PlantSchema.h"
#include "plant/PlantStandIns.h"
#include "platform/base/DateTime.h"
#include "platform/base/Encoding.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "support/PlantDatabase.h"
#include "support/PseudoTerminal.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>

namespace labeltest {

using namespace plant;

// Records every message window (text, font size, error sound) and closes it with OK.
class MessageRecorder : public platform::ModalHandler {
public:
    struct Shown {
        QString text;
        int size;
        bool sound;
    };
    std::vector<Shown> shown;

    std::optional<int> Message(const platform::MessageRequest&) override { return 1; }
    std::optional<bool> Input(platform::InputRequest&) override { return false; }
    std::optional<bool> FileDialog(platform::FileDialogRequest&) override { return false; }
    std::optional<int> ShowModal(platform::Form& form) override {
        if (auto* message = dynamic_cast<TF_MensagemPadrao*>(&form))
            shown.push_back(
                {message->lblMsg->text(), message->lblMsg->font().pointSize(), message->DisparaSomErro});
        return 1;
    }
    QStringList texts() const {
        QStringList list;
        for (const Shown& s : shown)
            list << s.text;
        return list;
    }
};

// The statement logs of the job connections opened during a test, one per connection.
class JobLogs {
public:
    JobLogs() {
        DefineObservadorConexaoEtiqueta([this] {
            std::lock_guard lock(mutex_);
            logs_.emplace_back();
            if (prepare)
                prepare(logs_.back());
            return &logs_.back();
        });
    }
    ~JobLogs() { DefineObservadorConexaoEtiqueta({}); }
    // Run on each new job connection's log before its first statement (scripted errors).
    std::function<void(testsupport::StatementLog&)> prepare;
    std::deque<testsupport::StatementLog>& logs() { return logs_; }
    // Every statement of every job whose text contains Fragment.
    std::vector<testsupport::LoggedStatement> matching(const QString& fragment) {
        std::lock_guard lock(mutex_);
        std::vector<testsupport::LoggedStatement> all;
        for (auto& log : logs_)
            for (auto& entry : log.matching(fragment))
                all.push_back(entry);
        return all;
    }

private:
    std::mutex mutex_;
    std::deque<testsupport::StatementLog> logs_;
};

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WaitJobs(int milliseconds = 15000) {
    return devicetest::waitUntil([] { return TGeraEtiquetaTesteira::JobsAtivos() == 0; }, milliseconds);
}

class LabelEngine : public ::testing::Test {
protected:
    testsupport::PlantDatabase plant;
    MessageRecorder messages;
    platform::ScopedModalHandler modal{messages};
    QTemporaryDir ports;
    // The station's terminal name for the label jobs, as the remote session gives it.
    std::optional<testsupport::ScopedEnvironment> terminal;

    void SetUp() override {
        if (platform::Database* left = platform::Database::Find("Data_Base"); left && left->IsAttached())
            left->Detach();
        RegisterPlantStandIns();
        plant.database();
        plant.session().setValue("USER", "OPERADOR");
        terminal.emplace("CLIENTNAME", "BALANCA01");
    }
    void TearDown() override { ASSERT_TRUE(WaitJobs()); }

    QString port(const QString& name) const { return QDir(ports.path()).filePath(name); }

    void zplLayout(int id, const QString& sql, const QString& template203) {
        plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO, NOVO_LAYOUT, "
                   "LAYOUT_ETIQUETA) "
                   "VALUES (?, 'Caixa', ?, 1, 1, ?)",
                   {id, sql, template203});
    }

    // Etq as the check tests send it: operation "RE", expiry a day ahead.
    static TEtiqueta ForChecks(TEtiqueta etq) {
        etq.operacaoProcessoTela = "RE";
        etq.dataValidade = platform::FromQDateTime(QDateTime::currentDateTime()) + 1;
        return etq;
    }

    // Runs the checks of Job's request on this thread as the job would and answers whether the
    // label passed; messages holds what they showed.
    bool Validates(TGeraEtiquetaTesteira& job) {
        job.validouEtq = true;
        messages.shown.clear();
        job.ValidaEtiqueta();
        return job.validouEtq;
    }

    // The same for a job of its own for Etq, sent as ForChecks says.
    bool Validates(TEtiqueta etq) {
        TGeraEtiquetaTesteira job(ForChecks(std::move(etq)), false, {});
        return Validates(job);
    }

    // A request for Pieces of product "P1" on order item 60 with the traceable-pieces check on.
    static TEtiqueta TraceablePieces(int pieces) {
        TEtiqueta etq;
        etq.validaPcPrdRastreabilidade = true;
        etq.codigoProduto = "P1";
        etq.idItemTabelaPcp = 60;
        etq.qtdPC = pieces;
        return etq;
    }

    // A print-only request as the receiving screens build it.
    TEtiqueta printOnly(double layout, const QString& porta) {
        TEtiqueta etq;
        etq.imprimeTesteira = true;
        etq.idLayoutImpressao = layout;
        etq.portaImpressora = porta;
        etq.codigoEmpresa = 1;
        etq.qtdEtiquetas = 1;
        etq.dataValidade = platform::FromQDateTime(QDateTime::currentDateTime()) + 30;
        return etq;
    }
};

// A print system that takes raw jobs, or fails one step of them with an error number.
class FakePrintSystem : public PrintSink {
public:
    std::optional<RawJobStep> failAt;
    QStringList queues, titles;
    QByteArray received;
    RawJobResult RawJob(const QString& queueNamePart, const QString& jobTitle,
                        const QByteArray& bytes) override {
        queues << queueNamePart;
        titles << jobTitle;
        if (failAt) {
            RawJobResult result;
            result.ok = false;
            result.failedStep = *failAt;
            result.errorCode = 1042;
            return result;
        }
        received += bytes;
        return {};
    }
    void TextChannel(const QString& text) override {
        calls << "text";
        received += text.toUtf8();
    }
    void WriteDevice(const QString& path, const QByteArray& bytes) override {
        calls << "device " + path;
        received += bytes;
    }
    QStringList calls; // "text" and "device <path>", in order
};

} // namespace labeltest
