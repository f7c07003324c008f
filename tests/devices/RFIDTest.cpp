/*
 * Tests the RFID routines at two levels: plain strings go straight through ExtraiTagRFID and
 * TrataLeituraRFID, and the socket tests join a ReaderScreen to a LoopbackAntenna over a local
 * connection. On the socket path the screen identifies itself on write, then each read runs
 * through TrataLeituraRFID with the screen's delimiter and length, and a tag that differs from the
 * last one is kept. The handlers are set in the screen's constructor, so they are in place before
 * ConectaLeitorRFID is called. The network results arrive later through events, which is why the
 * tests wait on a condition before they send, reset or compare.
 */
#include "devices/U_RFID.h"
#include "platform/base/Exceptions.h"
#include "platform/io/ClientSocket.h"
#include "platform/ui/Dialogs.h"
#include "support/LoopbackDevices.h"
#include "support/PseudoTerminal.h"
#include "support/ScriptedModals.h"

#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

using devicetest::LoopbackAntenna;
using devicetest::waitUntil;
using namespace plant;

namespace {

QString extracted(const QString& text, const QString& delimiter) {
    QVariant tag;
    ExtraiTagRFID(text, delimiter, tag);
    return tag.toString();
}

// The receiving screen's use of the routines: identify on write, keep the last tag read,
// show socket errors.
struct ReaderScreen {
    platform::ClientSocket socket;
    TReaderRFID leitor;
    QVariant ultimaTag;
    QStringList tags;
    ReaderScreen() {
        leitor.delimitador = "#";
        leitor.tamanho_tag = 12;
        socket.OnWrite = [](platform::ClientSocket& s) { EnviaIdentificacaoLeitorRFID(s); };
        socket.OnRead = [this](platform::ClientSocket& s) {
            QVariant tag;
            TrataLeituraRFID(s.ReceiveText(), ultimaTag, leitor, tag);
            const QString text = tag.toString();
            // A reading counts only with 2 to 128 characters, so a lone "#" (the result for "##")
            // is dropped. The comparison is with the last tag alone: A, B, A would be recorded as
            // three tags, A, A as one.
            if (text.size() >= 2 && text.size() <= 128 && text != ultimaTag.toString()) {
                ultimaTag = tag;
                tags << text;
            }
        };
        socket.OnError = [](platform::ClientSocket&, int code) { MostraErroSocket(code); };
    }
};

} // namespace

TEST(RFIDTag, ExtractionTable) {
    struct Case {
        QString text, delimiter, tag;
    };
    // Line breaks go first, then the tag runs from the first delimiter, which it keeps, to just
    // before the second: "xx#AB\r\nC#yy#" gives "#ABC". Without a second delimiter the whole text
    // is the tag. The count taken is the second delimiter's position, from 1, in the text after
    // the first: 5 for "#K7Q9#", but 3 for "<>12<>", hence "<>1".
    const Case cases[] = {
        {"#K7Q9#", "#", "#K7Q9"},
        {"xx#AB\r\nC#yy#", "#", "#ABC"},
        {"E200341201\r\n", "#", "E200341201"},
        {"#only one", "#", "#only one"},
        {"##", "#", "#"},
        {"<>12<>", "<>", "<>1"}, // the length of the rest up to the second one
        {"AB\rCD", "", "ABCD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extracted(c.text, c.delimiter), c.tag) << c.text.toStdString();
}

TEST(RFIDTag, ReadingIsCutToTheTagLength) {
    struct Case {
        int length;
        QString reading, tag;
    };
    // The length limits the tag after it was extracted, and the leading delimiter counts: 3 leaves
    // "#AB". A limit above the tag's size changes nothing, so 5 on "#ABC#DEF#" still gives the
    // four characters "#ABC". Zero and negative lengths give an empty tag.
    const Case cases[] = {
        {5, "#ABC#DEF#", "#ABC"}, {3, "#ABC#", "#AB"},       {0, "#ABC#", ""},
        {-1, "#ABC#", ""},        {40, "#ABC#\r\n", "#ABC"},
    };
    for (const Case& c : cases) {
        TReaderRFID leitor;
        leitor.delimitador = "#";
        leitor.tamanho_tag = c.length;
        QVariant tag;
        TrataLeituraRFID(c.reading, QVariant(), leitor, tag);
        EXPECT_EQ(tag.toString(), c.tag) << c.length;
    }
}

TEST(RFIDSocketErrors, TextsAndSilentAbort) {
    const std::pair<int, QString> cases[] = {
        {10061, "Atenção!\nConexão é vigorosamente rejeitada"},
        {10054, "Atenção!\nA conexão foi reset pelo ponto remoto"},
        {11001, "Atenção!\nAutorização de resposta : Host não encontrado"},
        {10059, "Atenção!\nErro não catalogado."},
    };
    for (const auto& [code, text] : cases) {
        // A new recorder per code, so that the count of one message below belongs to this code
        // alone. The codes are Windows socket errors; one without its own text, such as 10059,
        // gets the general one, and the abort is thrown for it too.
        testsupport::ScriptedModals modals;
        modals.answerMessage(platform::mrOk);
        EXPECT_THROW(MostraErroSocket(code), platform::EAbort);
        ASSERT_EQ(modals.messages.size(), 1u);
        EXPECT_EQ(modals.messages[0].text, text);
        EXPECT_EQ(modals.messages[0].type, platform::MsgDlgType::Error);
    }
}

TEST(RFIDAntenna, IdentifiesItselfAndReadsDelimitedTags) {
    LoopbackAntenna antenna;
    ReaderScreen screen;
    ConectaLeitorRFID(screen.socket, "127.0.0.1", "127.0.0.1", antenna.port());
    ASSERT_TRUE(screen.socket.Active());
    const QByteArray expected = "127.0.0.1:" + QByteArray::number(antenna.port());
    ASSERT_TRUE(waitUntil([&] { return antenna.identification == expected; }));

    antenna.send("#E2003412#\r\n");
    ASSERT_TRUE(waitUntil([&] { return screen.tags.size() == 1; }));
    antenna.send("#E2003412#\r\n"); // the same tag again is not a new one
    // The pause keeps the repeated tag and the next one in separate reads. If both arrived in one
    // text, the extraction would return only the first tag and "#A1" would never be recorded.
    devicetest::pump(100);
    antenna.send("#A1#");
    ASSERT_TRUE(waitUntil([&] { return screen.tags.size() == 2; }));
    EXPECT_EQ(screen.tags, QStringList({"#E2003412", "#A1"}));

    AtivaLeitorRFID(screen.socket, false);
    EXPECT_FALSE(screen.socket.Active());
}

// The antenna repeats the tag in its field every few milliseconds. The first tag's handling
// shows a box the operator takes a while to close; meanwhile the next box's tag comes into the
// field. Once the box is closed that tag is read.
TEST(RFIDAntenna, TagsAreReadOnAfterABoxWasShown) {
    LoopbackAntenna antenna;
    ReaderScreen screen;
    testsupport::ScriptedModals modals;
    modals.acceptUnscriptedMessages().holdMessages(300);
    // Copied before OnRead is replaced below, so that the wrapper can still run the screen's own
    // handler.
    const auto leitura = screen.socket.OnRead;
    // The depth rises on entry and falls on exit. A read handled while the box is open would enter
    // the handler a second time and bring the deepest value to 2.
    int depth = 0, deepest = 0;
    screen.socket.OnRead = [&](platform::ClientSocket& s) {
        deepest = std::max(deepest, ++depth);
        leitura(s);
        // The box comes up once: repeats of "#A1#" leave one tag in the list, but by then a
        // message is already recorded.
        if (screen.tags.size() == 1 && modals.messages.empty())
            platform::MessageDlg("Tag já vinculada", platform::MsgDlgType::Error, platform::mbOK);
        --depth;
    };
    ConectaLeitorRFID(screen.socket, "127.0.0.1", "127.0.0.1", antenna.port());
    ASSERT_TRUE(waitUntil([&] { return antenna.connected() && !antenna.identification.isEmpty(); }));
    QByteArray noCampo = "#A1#";
    QTimer repete;
    repete.setInterval(10);
    // The lambda takes the text by reference, so assigning "#B2#" further down changes what the
    // next tick sends without touching the timer.
    QObject::connect(&repete, &QTimer::timeout, [&] { antenna.send(noCampo); });
    repete.start();
    ASSERT_TRUE(waitUntil([&] { return !modals.messages.empty(); }));
    noCampo = "#B2#";
    ASSERT_TRUE(waitUntil([&] { return screen.tags.size() == 2; })) << screen.tags.join(u',').toStdString();
    repete.stop();
    EXPECT_EQ(screen.tags, QStringList({"#A1", "#B2"}));
    EXPECT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(deepest, 1) << "a tag was read inside the box";
}

TEST(RFIDAntenna, ResetConnectionIsShownWithItsText) {
    LoopbackAntenna antenna;
    ReaderScreen screen;
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrOk);
    // The host is given by name and the port as text here, unlike the numeric port of the other
    // tests; both forms must connect.
    ConectaLeitorRFID(screen.socket, "127.0.0.1", "localhost", QVariant(QString::number(antenna.port())));
    ASSERT_TRUE(waitUntil([&] { return antenna.connected() && !antenna.identification.isEmpty(); }));
    antenna.reset();
    ASSERT_TRUE(waitUntil([&] { return !modals.messages.empty(); }));
    EXPECT_EQ(modals.messages[0].text, QStringLiteral("Atenção!\nA conexão foi reset pelo ponto remoto"));
    EXPECT_FALSE(screen.socket.Active());
}

TEST(RFIDAntenna, RefusedConnectionIsShownWithItsText) {
    quint16 closedPort = 0;
    {
        // Listening without a port number lets the system choose a free one. The server closes at
        // the end of the block, so the port is known but nobody listens on it, and the connection
        // is refused.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        closedPort = probe.serverPort();
    }
    ReaderScreen screen;
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrOk);
    ConectaLeitorRFID(screen.socket, "127.0.0.1", "127.0.0.1", closedPort);
    ASSERT_TRUE(waitUntil([&] { return !modals.messages.empty(); }));
    EXPECT_EQ(modals.messages[0].text, QStringLiteral("Atenção!\nConexão é vigorosamente rejeitada"));
    EXPECT_FALSE(screen.socket.Active());
}

TEST(RFIDAntenna, NothingHappensWithoutHostOrPort) {
    ReaderScreen screen;
    // An empty host, port zero and a null port each leave the socket closed. No modal script is
    // set up, since none of the three calls should get as far as a socket error.
    ConectaLeitorRFID(screen.socket, "127.0.0.1", "", 5000);
    ConectaLeitorRFID(screen.socket, "127.0.0.1", "127.0.0.1", 0);
    ConectaLeitorRFID(screen.socket, "127.0.0.1", "127.0.0.1", QVariant());
    EXPECT_FALSE(screen.socket.Active());
}
