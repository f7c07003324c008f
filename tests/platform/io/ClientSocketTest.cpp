/*
 * Drives ClientSocket against a QTcpServer on the loopback address and checks which events it
 * raises and in what order, then checks the Winsock numbers and texts that socket and system
 * errors map to. Each socket test binds a recorder to the callbacks, sets the address and port,
 * opens the socket and waits until the recorder or the server's end shows the expected state. Both
 * ends live in one thread, so nothing moves unless the test waits and lets events be handled. An
 * orderly close is recorded as a disconnect, a reset or refusal as its error number alone.
 */
#include "platform/io/ClientSocket.h"

#include "platform/io/WinsockErrors.h"
#include "platform/ui/Dialogs.h"
#include "support/PseudoTerminal.h"
#include "support/ScriptedModals.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/socket.h>

using devicetest::waitUntil;
using platform::ClientSocket;

namespace {

// What the socket reported, in order.
struct Events {
    // Event names and error numbers share one list, so a test can check order and count together.
    // Reads are left out of it, because TCP may split or join what was sent and the number of
    // reads is not fixed.
    QStringList seen;
    QString received;
    // The handlers capture this recorder's address, so a copy of it would stay empty while they go
    // on filling the first one.
    void bind(ClientSocket& socket) {
        socket.OnConnect = [this](ClientSocket&) { seen << "connect"; };
        socket.OnWrite = [this](ClientSocket&) { seen << "write"; };
        socket.OnRead = [this](ClientSocket& s) { received += s.ReceiveText(); };
        socket.OnDisconnect = [this](ClientSocket&) { seen << "disconnect"; };
        socket.OnError = [this](ClientSocket&, int code) { seen << QString::number(code); };
    }
};

// The far end of the connection. The peer stays null until the server's newConnection signal has
// been handled, so a test must wait for it before using it; the server owns the socket it hands
// out.
struct Loopback {
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    Loopback() {
        // No port is given, so the system picks a free one and the tests read it back with
        // serverPort().
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection,
                         [this] { peer = server.nextPendingConnection(); });
    }
    void reset() {
        // Lingering switched on with a time of zero makes the close send a reset instead of the
        // orderly end of stream. It must be set before the close, which is when it takes effect.
        const linger hard{1, 0};
        ::setsockopt(int(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        peer->close();
    }
};

} // namespace

TEST(ClientSocket, ConnectsReadsWritesAndSeesTheOrderlyClose) {
    Loopback antenna;
    ClientSocket socket;
    Events events;
    events.bind(socket);
    socket.Address = "127.0.0.1";
    socket.Port = antenna.server.serverPort();
    socket.SetActive(true);
    // The client can report its connection before the server has handed over the peer, so both are
    // awaited.
    ASSERT_TRUE(waitUntil([&] { return events.seen.size() == 2 && antenna.peer; }));
    EXPECT_EQ(events.seen, QStringList({"connect", "write"}));
    EXPECT_EQ(socket.LocalAddress(), "127.0.0.1");

    // Each character goes out as one byte: four characters give four bytes, with ç as E7 and ã as
    // E3, where UTF-8 would need six.
    EXPECT_EQ(socket.SendText(QStringLiteral("ação")), 4);
    ASSERT_TRUE(waitUntil([&] { return antenna.peer->bytesAvailable() >= 4; }));
    EXPECT_EQ(antenna.peer->readAll(), QByteArray("a\xE7\xE3o"));

    antenna.peer->write("#TAG1#");
    ASSERT_TRUE(waitUntil([&] { return events.received == "#TAG1#"; }));
    antenna.peer->close();
    // The third entry after "connect" and "write" is the end of the connection.
    ASSERT_TRUE(waitUntil([&] { return events.seen.size() == 3; }));
    EXPECT_EQ(events.seen.last(), "disconnect");
    EXPECT_FALSE(socket.Active());
}

TEST(ClientSocket, ResetByThePeerIs10054) {
    Loopback antenna;
    ClientSocket socket;
    Events events;
    events.bind(socket);
    socket.Host = "localhost";
    socket.Port = antenna.server.serverPort();
    socket.Open();
    // The peer is awaited too, since reset() uses it at once.
    ASSERT_TRUE(waitUntil([&] { return socket.Connected() && antenna.peer; }));
    antenna.reset();
    ASSERT_TRUE(waitUntil([&] { return events.seen.size() == 3; }));
    // The third entry is the error number itself, so no "disconnect" came before it.
    EXPECT_EQ(events.seen.last(), "10054");
    EXPECT_FALSE(socket.Active());
}

TEST(ClientSocket, RefusedConnectionIs10061) {
    quint16 closedPort = 0;
    {
        // The probe obtains a free port and gives it up at the end of the block, which leaves a
        // port where nobody listens.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        closedPort = probe.serverPort();
    }
    ClientSocket socket;
    Events events;
    events.bind(socket);
    socket.Address = "127.0.0.1";
    socket.Port = closedPort;
    socket.Open();
    ASSERT_TRUE(waitUntil([&] { return !events.seen.isEmpty(); }));
    // The error is the only event: a connection that was never made reports neither "connect" nor
    // "disconnect".
    EXPECT_EQ(events.seen, QStringList({"10061"}));
    EXPECT_FALSE(socket.Active());
}

TEST(ClientSocket, CloseIsSilentAndReopens) {
    Loopback antenna;
    ClientSocket socket;
    Events events;
    events.bind(socket);
    socket.Address = "127.0.0.1";
    socket.Port = antenna.server.serverPort();
    socket.Open();
    ASSERT_TRUE(waitUntil([&] { return socket.Connected(); }));
    socket.SetActive(false);
    // An event that must not come cannot be waited for, so a late "disconnect" is given some time
    // to show up.
    devicetest::pump(50);
    EXPECT_EQ(events.seen, QStringList({"connect", "write"}));
    socket.SetActive(true);
    // Reopening the same object repeats "connect" and "write", which makes four entries.
    ASSERT_TRUE(waitUntil([&] { return events.seen.size() == 4; }));
}

// A device that keeps sending "#1#", "#2#"... every few milliseconds while its handler shows a
// box the operator takes a while to close (a nested event loop). What the device sends during
// the box and after it is read, once the handler returned and never inside it; a device that
// closes while the box is open is seen to close after its last frame.
TEST(ClientSocket, ReadsOnAfterAHandlerShowedABox) {
    // Showing the box before reading leaves the received bytes in the socket for as long as the
    // nested loop runs.
    enum class Box { AfterReading, BeforeReading };
    struct Case {
        const char* name;
        Box box;
        bool closesDuringBox; // the device sends one more frame and closes while the box is up
    };
    const Case cases[] = {
        {"box after reading, device keeps sending", Box::AfterReading, false},
        {"box before reading, device keeps sending", Box::BeforeReading, false},
        {"box after reading, device closes meanwhile", Box::AfterReading, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScriptedModals modals;
        // The box has to stay up longer than the 50 ms timer below, or the device would not close
        // during it.
        modals.acceptUnscriptedMessages().holdMessages(250);
        Loopback device;
        ClientSocket socket;
        Events events;
        events.bind(socket);
        int frames = 0;
        QTimer sender;
        sender.setInterval(10);
        QObject::connect(&sender, &QTimer::timeout, [&] {
            // The counter grows only when a frame is really written, so the numbers on the wire
            // have no gaps.
            if (device.peer && device.peer->state() == QAbstractSocket::ConnectedState)
                device.peer->write(QStringLiteral("#%1#").arg(++frames).toLatin1());
        });
        // The depth counts handler calls in progress and deepest keeps its peak; framesAtClose is
        // -1 until the first handler call has ended.
        int depth = 0, deepest = 0, framesAtClose = -1;
        bool boxShown = false;
        socket.OnRead = [&](ClientSocket& s) {
            deepest = std::max(deepest, ++depth);
            const bool showBox = !boxShown;
            // Set before the box opens, so that a call arriving meanwhile would not show a second
            // one.
            boxShown = true;
            if (showBox && c.box == Box::BeforeReading)
                platform::MessageDlg("Recusado", platform::MsgDlgType::Error, platform::mbOK);
            events.received += s.ReceiveText();
            if (showBox && c.box == Box::AfterReading) {
                if (c.closesDuringBox)
                    QTimer::singleShot(50, [&] {
                        // This runs inside the box's nested loop. The sender stops first so that
                        // "#last#" is the final frame.
                        sender.stop();
                        device.peer->write("#last#");
                        device.peer->flush();
                        device.peer->disconnectFromHost();
                    });
                platform::MessageDlg("Recusado", platform::MsgDlgType::Error, platform::mbOK);
            }
            // The first call gets here once its box has closed, and the check for a negative value
            // keeps later calls from moving the mark.
            if (framesAtClose < 0 && boxShown)
                framesAtClose = frames;
            --depth;
        };
        socket.Address = "127.0.0.1";
        socket.Port = device.server.serverPort();
        socket.Open();
        ASSERT_TRUE(waitUntil([&] { return device.peer && socket.Connected(); }));
        sender.start();
        if (c.closesDuringBox) {
            ASSERT_TRUE(waitUntil([&] { return events.seen.contains("disconnect"); }))
                << events.seen.join(u',').toStdString() << " / " << events.received.toStdString();
            EXPECT_TRUE(events.received.endsWith("#last#")) << events.received.toStdString();
        } else {
            // Frames sent well after the box closed arrive.
            ASSERT_TRUE(waitUntil([&] { return framesAtClose >= 0; }));
            // With 25 frames sent when the box closed, the test waits for "#35#", which can only
            // have been sent afterwards.
            const int later = framesAtClose + 10;
            ASSERT_TRUE(waitUntil([&] {
                return events.received.contains(QStringLiteral("#%1#").arg(later));
            })) << events.received.toStdString();
        }
        sender.stop();
        EXPECT_EQ(modals.messages.size(), 1u);
        EXPECT_EQ(deepest, 1) << "the handler was raised inside itself";
        // Nothing lost or repeated: the frames read are 1, 2, 3... in order.
        QString read = events.received;
        if (c.closesDuringBox)
            read.chop(QStringLiteral("#last#").size());
        // The numbering is rebuilt until it is at least as long as the text read. Comparing by
        // prefix allows a read that stopped inside a frame: "#1##2" matches "#1##2#".
        QString expected;
        for (int n = 1; expected.size() < read.size(); ++n)
            expected += QStringLiteral("#%1#").arg(n);
        EXPECT_TRUE(expected.startsWith(read)) << read.toStdString();
    }
}

TEST(WinsockErrors, MappedNumbersAndTexts) {
    EXPECT_EQ(platform::WinsockErrorFromSocketError(QAbstractSocket::ConnectionRefusedError), 10061);
    EXPECT_EQ(platform::WinsockErrorFromSocketError(QAbstractSocket::HostNotFoundError), 11001);
    EXPECT_EQ(platform::WinsockErrorFromSocketError(QAbstractSocket::SocketTimeoutError), 10060);
    EXPECT_EQ(platform::WinsockErrorFromErrno(ECONNRESET), 10054);
    EXPECT_EQ(platform::WinsockErrorFromErrno(EADDRINUSE), 10048);
    EXPECT_EQ(platform::WinsockErrorText(10061), QStringLiteral("Conexão é vigorosamente rejeitada"));
    EXPECT_EQ(platform::WinsockErrorText(10056), QStringLiteral("O soqcket já está conectado"));
    // A number without a text gives an empty string, not a general message.
    EXPECT_EQ(platform::WinsockErrorText(12345), QString());
}
