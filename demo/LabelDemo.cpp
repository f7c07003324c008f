#include "LabelDemo.h"

#include "core/U_VORKA.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "framework/U_MensagemPadrao.h"
#include "plant/PlantSchema.h"
#include "plant/PlantStandIns.h"
#include "platform/data/Database.h"
#include "platform/data/SchemaNames.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSqlQuery>
#include <QThread>

namespace host {

namespace {

constexpr int JobWaitMs = 30000;
constexpr double DemoBox = 9001;

// The demo's operator: every message window of a label job is written out and closed.
class MessageLog : public platform::ModalHandler {
public:
    explicit MessageLog(QTextStream& out) : out_(out) {}
    int count = 0;
    std::optional<int> Message(const platform::MessageRequest&) override { return 1; }
    std::optional<bool> Input(platform::InputRequest&) override { return false; }
    std::optional<bool> FileDialog(platform::FileDialogRequest&) override { return false; }
    std::optional<int> ShowModal(platform::Form& form) override {
        if (auto* message = dynamic_cast<plant::TF_MensagemPadrao*>(&form))
            out_ << "host: label message: " << message->lblMsg->text() << Qt::endl;
        ++count;
        return 1;
    }

private:
    QTextStream& out_;
};

// One demo label: a layout at a station resolution ("" for the fixed-width layout).
struct DemoLabel {
    double layout;
    const char* resolution;
    const char* port;
    const char* caption;
};

constexpr DemoLabel kLabels[] = {
    {1, "1", "caixa_203dpi.zpl", "ZPL box label, 203 dpi"},
    {1, "2", "caixa_300dpi.zpl", "ZPL box label, 300 dpi"},
    {1, "3", "caixa_600dpi.zpl", "ZPL box label, 600 dpi"},
    {2, "", "caixa_texto.txt", "Fixed-width box label"},
};

bool WaitForJobs() {
    QElapsedTimer timer;
    timer.start();
    while (plant::TGeraEtiquetaTesteira::JobsAtivos() > 0) {
        if (timer.elapsed() > JobWaitMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

void SetStationResolution(QSqlDatabase& connection, const QString& resolution) {
    QSqlQuery q(connection);
    q.exec(platform::MapPlantNames(
        QStringLiteral("DELETE FROM VORKA_PCP.PARAMETRO_BALANCA WHERE ID_PARAMETRO_BALANCA = 9001")));
    q.prepare(platform::MapPlantNames(QStringLiteral(
        "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, "
        "RESOLUCAO_IMPRESSORA_ZEBRA) VALUES (9001, ?, 1, ?)")));
    q.addBindValue(plant::NomeTerminal());
    q.addBindValue(resolution);
    q.exec();
    connection.commit();
}

int PrintLabels(QSqlDatabase& connection, const QString& folder, QTextStream& out);

} // namespace

int RunLabelDemo(QSqlDatabase& connection, const QString& folder, QTextStream& out) {
    // The label engine runs in the host's own copy of the library code (no export prints a
    // label), on a connection of its own to the same plant database, with its plant packages
    // registered here as the loaded library did for itself.
    plant::RegisterPlantStandIns();
    const QString plantFolder = QFileInfo(connection.databaseName()).path();
    QSqlDatabase labels = plant::OpenPlantDatabase(plantFolder, QStringLiteral("plant_demo_labels"));
    int status = 0;
    {
        platform::Database database(QStringLiteral("Label_Demo"));
        database.Attach(labels);
        status = PrintLabels(labels, folder, out);
    }
    labels.close();
    labels = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("plant_demo_labels"));
    return status;
}

namespace {

int PrintLabels(QSqlDatabase& connection, const QString& folder, QTextStream& out) {
    MessageLog messages(out);
    platform::ScopedModalHandler scope(messages);
    int status = 0;
    for (const DemoLabel& label : kLabels) {
        if (*label.resolution)
            SetStationResolution(connection, QString::fromLatin1(label.resolution));
        const QString port = QDir(folder).filePath(QString::fromLatin1(label.port));
        plant::TEtiqueta etq;
        etq.imprimeTesteira = true;
        etq.idLayoutImpressao = label.layout;
        etq.portaImpressora = port;
        etq.codigoEmpresa = 1;
        etq.qtdEtiquetas = 1;
        etq.idLoteEntrada = DemoBox;
        etq.numeroCaixa = QStringLiteral("00012345");
        etq.dataBaseName = QStringLiteral("Label_Demo");
        plant::TGeraEtiquetaTesteira::CriarEtq(etq, false);
        if (!WaitForJobs()) {
            out << "host: " << label.caption << ": the label job did not end" << Qt::endl;
            return 1;
        }
        QFile printed(port);
        // The port file can appear just after the job count drops (its last steps run on this
        // thread): give it a moment before calling the label lost.
        QElapsedTimer settle;
        settle.start();
        while (!printed.exists() && settle.elapsed() < 3000) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        if (!printed.open(QIODevice::ReadOnly)) {
            out << "host: " << label.caption << " not printed" << Qt::endl;
            status = 1;
            continue;
        }
        const QByteArray bytes = printed.readAll();
        out << "host: " << label.caption << " to port " << port << " (" << bytes.size()
            << " bytes):" << Qt::endl;
        out << (*label.resolution ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes)) << Qt::endl;
    }
    return messages.count == 0 ? status : 1;
}

} // namespace

} // namespace host
