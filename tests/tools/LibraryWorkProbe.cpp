// A program linked to the library that does one piece of work the library's unload walks (a
// label job, a device left open, a webhook notification, a form left open) and then ends, with
// or without LibExit. The library tests run it as a child process and read how it ended.
//
//   library_work_probe --gtest_filter=Work.<Name>      (PLANT_PROBE_LIBEXIT=1: LibExit at the end)
//
// Each piece of work is a test of its own; the process ends when main returns, which runs the
// library's exit handlers and static destructors after the work. A fault there shows as a
// signal or a sanitizer report.
#include "devices/LabelTestFixture.h"
#include "platform/io/ComPort.h"
#include "receiving/webhook/EnviaWebhookRecepcao.h"
#include "receiving/webhook/WebhookSettings.h"
#include "support/PseudoTerminal.h"

#include <QWidget>
#include <Z41907_QX55210.h>

using namespace plant;
using namespace labeltest;

namespace {

class Work : public LabelEngine {
protected:
    void SetUp() override {
        LabelEngine::SetUp();
        zplLayout(40, "SELECT 'x' X FROM DUAL", "^XA^FD<<X>>^FS^XZ");
    }
    // The work is left as it is: the unload finds it.
    void TearDown() override {
        if (qEnvironmentVariableIntValue("PLANT_PROBE_LIBEXIT") == 1)
            LibExit();
    }
};

// The job has printed and its thread has ended, but the host ends before its event loop deletes
// the job.
TEST_F(Work, LabelJob) {
    TEtiqueta etq = printOnly(40, port("a.prn"));
    etq.numeroCaixa = "ISENTO";
    TGeraEtiquetaTesteira* job = TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_NE(job, nullptr);
    ASSERT_TRUE(job->wait(15000));
    EXPECT_EQ(ReadFile(port("a.prn")), "^XA^FDx^FS^XZ\r\n");
}

TEST_F(Work, DeviceLeftOpen) {
    static auto* terminal = new devicetest::PseudoTerminal;
    static auto* device = new platform::ComPort; // left open to the end of the process
    device->SetPort(terminal->path());
    device->Open();
    EXPECT_TRUE(device->Connected());
}

TEST_F(Work, WebhookNotification) {
    WebhookSettings settings;
    settings.timeoutMs = 500;
    settings.connectTimeoutMs = 500;
    SetWebhookSettings(settings);
    plant.exec("INSERT INTO VORKA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
               "VALUES (1, 'QuorvaneWebhooks', 'http://127.0.0.1:9/', 'planta', 'x')");
    plant.exec("INSERT INTO VORKA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
               "NOME_RECURSO, STORED_PROCEDURE) VALUES (10, 1, 'RecebimentoProdutos', 'api/x')");
    // Nothing listens on the discard port: the notification fails, after the module has run.
    EXPECT_THROW(EnviaWebhookRecepcao(QStringLiteral("1234"), QStringLiteral("insert")), platform::Exception);
}

TEST_F(Work, ReceivingListLeftOpen) {
    Ex_F_Recepcao_Produto(nullptr, false);
    QCoreApplication::processEvents();
}

} // namespace
