/*
 * Takes one demo pallet through closing, addressing and lookup, then sends the GRF packages. Each
 * step opens its own window or form, drives it by direct calls, writes out what it finds and
 * answers 0 on success. The order matters, because lookup expects the address that addressing
 * stored; the first step that fails ends the run. Labels are printed by background jobs, so the
 * code waits for these before reading a label file and again before it leaves.
 */
#include "PalletDemo.h"

#include "DemoOperator.h"
#include "DemoScreens.h"
#include "ScreensDatabase.h"
#include "core/U_VORKA.h"
#include "devices/U_ConsultaPallet.h"
#include "devices/U_EnderecamentoPallet.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "devices/U_ImpressaoEtiquetaInternaGRF.h"
#include "devices/U_PortaImpressao.h"
#include "platform/data/Query.h"
#include "platform/data/SchemaNames.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>
#include <QVBoxLayout>
#include <exception>
#include <memory>

namespace host {

namespace {

// A double, as the number field takes it; formatted into a label it still reads "7001", without
// decimals.
constexpr double DemoPallet = 7001;
constexpr int DemoAddress = 11;

// Answers false when jobs are still running after 30 seconds. Events are processed between looks
// because a job may need this thread for its last steps; a plain sleep would hold those up.
bool WaitForJobs() {
    QElapsedTimer timer;
    timer.start();
    while (plant::TGeraEtiquetaTesteira::JobsAtivos() > 0) {
        if (timer.elapsed() > 30000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Walks the query from its first row and leaves it at the end, so a caller that needs a current
// row must move back to one. An empty query gives an empty text.
QString Rows(platform::Query& query, const QStringList& fields) {
    QStringList lines;
    for (query.First(); !query.Eof(); query.Next()) {
        QStringList values;
        for (const QString& field : fields)
            values << query.FieldByName(field).AsString();
        lines << QStringLiteral("host:   ") + values.join(QStringLiteral(" | "));
    }
    return lines.join(u'\n');
}

int ClosePallet(const QString& folder, QTextStream& out) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Recepção - Paletização"));
    window.resize(620, 320);
    auto* frame = new plant::TF_FramePaletizar(&window);
    (new QVBoxLayout(&window))->addWidget(frame);
    // The printer port is a plain file path here, set on the frame before the closing key so that
    // the label lands where it is read back below.
    const QString port = QDir(folder).filePath(QStringLiteral("pallet_7001.zpl"));
    frame->porta_impressora = port;
    frame->sequencial_produto = 301;
    frame->PrepararFrame(1, 301, 1, 0, 501, QStringLiteral("R"));
    frame->AtualizaGridPallet(301, 1, 0, 501);
    window.show();
    out << "host: pallets of receiving 501 (pallet | boxes | left | address | situation):" << Qt::endl;
    out << Rows(frame->Q_Pallet, {"ID_PALLET", "ETIQUETAS_PALLET", "RESTANTE", "ENDERECO", "SITUACAO"})
        << Qt::endl;
    Snapshot(window, QStringLiteral("paletizacao"));
    // Rows left the query at its end; it is put back on the first row before the frame handles F3.
    frame->Q_Pallet.First();
    frame->TeclaPaletizar(Qt::Key_F3);
    if (!WaitForJobs())
        return 1;
    // Opened only after the jobs have ended, as an earlier look could find the file missing or
    // half written.
    QFile label(port);
    if (!label.open(QIODevice::ReadOnly)) {
        out << "host: pallet label not printed" << Qt::endl;
        return 1;
    }
    out << "host: pallet 7001 closed; its label to port " << port << ":" << Qt::endl
        << QString::fromUtf8(label.readAll()) << Qt::endl;
    Snapshot(window, QStringLiteral("paletizacao_encerrado"));
    return 0;
}

int AddressPallet(QTextStream& out) {
    plant::TF_EnderecamentoPallet form;
    form.Show();
    // The two reads stand for the label reader: first the address as "E11", then the pallet as
    // "P7001".
    form.ProcessaLeitura(QStringLiteral("E%1").arg(DemoAddress));
    form.ProcessaLeitura(QStringLiteral("P%1").arg(DemoPallet));
    out << "host: addressing (pallet | product | address | chamber | boxes | situation):" << Qt::endl;
    out << Rows(form.Q_Pallet, {"ID_PALLET", "PRODUTO", "ENDERECO", "CAMARA", "QTDE_ETIQUETAS", "SITUACAO"})
        << Qt::endl;
    Snapshot(form, QStringLiteral("enderecamento"));
    // Judged before the form closes: exactly one pallet row must be listed and its address must be
    // filled.
    const bool stored = form.Q_Pallet.RecordCount() == 1 && !form.Q_Pallet.FieldByName("ENDERECO").IsNull();
    form.Close();
    return stored ? 0 : 1;
}

int LookUpPallet(QTextStream& out) {
    plant::TF_ConsultaPallet form;
    form.Show();
    form.NumEdit1->SetValue(DemoPallet);
    // The exit handler is called directly, since no operator leaves the field here to set off the
    // search.
    form.NumEdit1Exit();
    out << "host: pallet 7001 is stored at:" << Qt::endl << Rows(form.Q_Pallet, {"ENDERECO"}) << Qt::endl;
    Snapshot(form, QStringLiteral("consulta_pallet"));
    const int found = form.Q_Pallet.RecordCount();
    form.Close();
    return found == 1 ? 0 : 1;
}

int SendGrf(const QString& folder, QTextStream& out) {
    // The current folder belongs to the whole process. It is switched so that files written by
    // relative path land in Folder, and put back after the handler below, so a caught failure
    // restores it too.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    int status = 1;
    try {
        const QString port = QDir(folder).filePath(QStringLiteral("grf.out"));
        plant::GravaPortaImpressao(port);
        {
            // Shown just for its snapshot; the block destroys this form before the GRF form is
            // built.
            plant::TF_PortaImpressao choice;
            choice.Show();
            Snapshot(choice, QStringLiteral("porta_impressao"));
        }
        // Key 99 is cleared before 1 and 3 go in, so that entries left from earlier use do not
        // join them.
        plant::LimpaClausulaIn(99);
        plant::InsereClausulaIn(99, 1.0);
        plant::InsereClausulaIn(99, 3.0);
        plant::TF_ImpressaoEtiquetaInternaGRF form;
        form.Show();
        Snapshot(form, QStringLiteral("grf"));
        form.btnConfirmarClick();
        // Success means that the port file can be opened after the confirm; otherwise status keeps
        // its starting 1.
        QFile sent(port);
        if (sent.open(QIODevice::ReadOnly)) {
            out << "host: GRF package sent to port " << port << " (the last file stays):" << Qt::endl
                << QString::fromLatin1(sent.readAll()) << Qt::endl;
            status = 0;
        }
        form.B_SairClick();
    } catch (const std::exception& error) {
        out << "host: GRF send failed: " << error.what() << Qt::endl;
    }
    QDir::setCurrent(previous);
    return status;
}

// The demo station reads labels with a keyboard-wedge reader.
void KeyboardReader(QSqlDatabase& connection) {
    QSqlQuery q(connection);
    q.prepare(platform::MapPlantNames(
        QStringLiteral("UPDATE VORKA_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'L' WHERE ESTACAO = ?")));
    q.addBindValue(plant::NomeTerminal());
    q.exec();
    // No row changed means the station has no parameters yet, so one is inserted with the reader
    // type already set. Qt answers -1 when the count is unknown or the update failed, which takes
    // this path as well.
    if (q.numRowsAffected() <= 0) {
        q.prepare(platform::MapPlantNames(QStringLiteral(
            "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, "
            "CODIGO_EMPRESA, TIPO_LEITOR, RESOLUCAO_IMPRESSORA_ZEBRA) VALUES (9002, ?, 1, 'L', '1')")));
        q.addBindValue(plant::NomeTerminal());
        q.exec();
    }
    connection.commit();
}

} // namespace

int RunPalletDemo(QSqlDatabase& connection, const QString& folder, QTextStream& out) {
    // The pallet screens run in the host's own copy of the library code, on a connection of their own.
    ScreensDatabase screens(connection, QStringLiteral("plant_demo_pallets"));
    QSqlDatabase& pallets = screens.connection();
    int status = 1;
    {
        // Done before the first screen is built, so a screen that reads the station's parameters
        // finds reader type L.
        KeyboardReader(pallets);
        DemoOperator op(out);
        platform::ScopedModalHandler scope(op);
        try {
            status = ClosePallet(folder, out);
            // Each later step runs only while status is 0: if addressing answers 1, lookup and the
            // GRF send are skipped and 1 is returned.
            if (status == 0)
                status = AddressPallet(out);
            if (status == 0)
                status = LookUpPallet(out);
            if (status == 0)
                status = SendGrf(folder, out);
        } catch (const std::exception& error) {
            out << "host: pallet demo failed: " << error.what() << Qt::endl;
            status = 1;
        }
        // Runs after a failure too, giving jobs still under way time to end while the operator and
        // the connection exist. Its answer does not change the status.
        WaitForJobs();
    }
    return status;
}

} // namespace host
