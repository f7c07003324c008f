// "GENERIC" end to end: a raw job through a CUPS scheduler of the test's own to a loopback raw
// TCP printer.
#include "devices/LabelPorts.h"
#include "devices/U_EtiquetaZPL.h"
#include "platform/base/Exceptions.h"
#include "support/PrivateCups.h"

#include <gtest/gtest.h>

using namespace plant;

namespace {

class GenericQueue : public ::testing::Test {
protected:
    testsupport::RawTcpListener office;
    testsupport::RawTcpListener zebra;
    std::unique_ptr<testsupport::PrivateCups> cups;

    void SetUp() override {
        cups = std::make_unique<testsupport::PrivateCups>();
        if (!cups->running())
            GTEST_SKIP() << "no private CUPS scheduler here: " << cups->failure().toStdString();
    }
};

} // namespace

// The first queue whose upper-cased name holds "GENERIC" gets the bytes, as UTF-8, exactly.
TEST_F(GenericQueue, RawJobReachesTheGenericQueue) {
    ASSERT_TRUE(cups->addQueue("Office", office, true));
    ASSERT_TRUE(cups->addQueue("Zebra_Generic_Text", zebra));
    const QString label = QStringLiteral("^XA^FO20,20^FDPeito de frango ç^FS^XZ");
    EnviaTextoImpressora(label, "generic");
    EXPECT_EQ(zebra.waitFor(label.toUtf8().size()), label.toUtf8());
    EXPECT_TRUE(office.received().isEmpty());
    EXPECT_TRUE(cups->client("lpstat", {"-W", "completed", "-o"}).contains("Zebra_Generic_Text"));
}

// "PRN" on the ZPL path is a raw job to the default queue.
TEST_F(GenericQueue, PrnGoesToTheDefaultQueue) {
    ASSERT_TRUE(cups->addQueue("Office", office, true));
    ASSERT_TRUE(cups->addQueue("GenericZebra", zebra));
    EnviaTextoImpressora("^XA^XZ", "PRN");
    EXPECT_EQ(office.waitFor(6), QByteArray("^XA^XZ"));
    EXPECT_TRUE(zebra.received().isEmpty());
}

// Without a queue whose name holds "GENERIC" the job goes to the current printer (the default
// queue); only a station with no printer at all gets the port message.
TEST_F(GenericQueue, NoGenericQueueGoesToTheCurrentPrinter) {
    ASSERT_TRUE(cups->addQueue("Zebra", zebra));
    ASSERT_TRUE(cups->addQueue("Office", office, true));
    EnviaTextoImpressora("^XA^FDCaixa 1^FS^XZ", "GENERIC");
    EXPECT_EQ(office.waitFor(18), QByteArray("^XA^FDCaixa 1^FS^XZ"));
    EXPECT_TRUE(zebra.received().isEmpty());
}

TEST_F(GenericQueue, NoPrinterAtAllIsThePortMessage) {
    try {
        EnviaTextoImpressora("^XA^XZ", "GENERIC");
        FAIL() << "no failure";
    } catch (const platform::Exception& error) {
        EXPECT_EQ(error.message(), "Problemas ao abrir conexão com a porta GENERIC da impressora !");
    }
}

// The steps of a raw job as the print system reports them: a stopped queue still takes jobs;
// a queue that rejects jobs fails when the job is added, with CUPS's error number.
TEST_F(GenericQueue, RejectingQueueFailsAtAddJob) {
    ASSERT_TRUE(cups->addQueue("GenericZebra", zebra));
    cups->client("cupsreject", {"GenericZebra"});
    const RawJobResult result = printSink().RawJob("GENERIC", kSpoolerDocumentName, "^XA^XZ");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedStep, RawJobStep::AddJob);
    EXPECT_NE(result.errorCode, 0);
}

// "TSPRN" prints the text as one document through the current (default) printer.
TEST_F(GenericQueue, TextChannelPrintsThroughTheCurrentPrinter) {
    ASSERT_TRUE(cups->addQueue("Office", office, true));
    EnviaTextoImpressora("CAIXA 00012345", "TSPRN");
    const QByteArray document = office.waitFor(1000, 20000);
    EXPECT_TRUE(document.startsWith("%PDF-") || document.startsWith("%!PS")) << document.left(40).constData();
    EXPECT_TRUE(zebra.received().isEmpty());
}
