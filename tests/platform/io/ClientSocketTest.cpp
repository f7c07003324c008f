#include "platform/io/ClientSocket.h"

#include "platform/io/WinsockErrors.h"
#include "support/PseudoTerminal.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <sys/socket.h>

using devicetest::waitUntil;
using platform::ClientSocket;

namespace {

// What the socket reported, in order.
struct Events {
    QStringList seen;
    QString received;
    void bind(ClientSocket& socket) {
        socket.OnConnect = [this](ClientSocket&) { seen << "connect"; };
        socket.OnWrite = [this](ClientSocket&) { seen << "write"; };
        socket.OnRead = [this](ClientSocket& s) { received += s.ReceiveText(); };
        socket.OnDisconnect = [this](ClientSocket&) { seen << "disconnect"; };
        socket.OnError = [this](ClientSocket&, int code) { seen << QString::number(code); };
    }
};

struct Loopback {
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    Loopback() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection,
                         [this] { peer = server.nextPendingConnection(); });
    }
    void reset() {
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
    ASSERT_TRUE(waitUntil([&] { return events.seen.size() == 2 && antenna.peer; }));
    EXPECT_EQ(events.seen, QStringList({"connect", "write"}));
    EXPECT_EQ(socket.LocalAddress(), "127.0.0.1");

    EXPECT_EQ(socket.SendText(QStringLiteral("ação")), 4);
    ASSERT_TRUE(waitUntil([&] { return antenna.peer->bytesAvailable() >= 4; }));
    EXPECT_EQ(antenna.peer->readAll(), QByteArray("a\xE7\xE3o"));

    antenna.peer->write("#TAG1#");
    ASSERT_TRUE(waitUntil([&] { return events.received == "#TAG1#"; }));
    antenna.peer->close();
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
    ASSERT_TRUE(waitUntil([&] { return socket.Connected() && antenna.peer; }));
    antenna.reset();
    ASSERT_TRUE(waitUntil([&] { return events.seen.size() == 3; }));
    EXPECT_EQ(events.seen.last(), "10054");
    EXPECT_FALSE(socket.Active());
}

TEST(ClientSocket, RefusedConnectionIs10061) {
    quint16 closedPort = 0;
    {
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
    devicetest::pump(50);
    EXPECT_EQ(events.seen, QStringList({"connect", "write"}));
    socket.SetActive(true);
    ASSERT_TRUE(waitUntil([&] { return events.seen.size() == 4; }));
}

TEST(WinsockErrors, MappedNumbersAndTexts) {
    EXPECT_EQ(platform::WinsockErrorFromSocketError(QAbstractSocket::ConnectionRefusedError), 10061);
    EXPECT_EQ(platform::WinsockErrorFromSocketError(QAbstractSocket::HostNotFoundError), 11001);
    EXPECT_EQ(platform::WinsockErrorFromSocketError(QAbstractSocket::SocketTimeoutError), 10060);
    EXPECT_EQ(platform::WinsockErrorFromErrno(ECONNRESET), 10054);
    EXPECT_EQ(platform::WinsockErrorFromErrno(EADDRINUSE), 10048);
    EXPECT_EQ(platform::WinsockErrorText(10061), QStringLiteral("Conexão é vigorosamente rejeitada"));
    EXPECT_EQ(platform::WinsockErrorText(10056), QStringLiteral("O soqcket já está conectado"));
    EXPECT_EQ(platform::WinsockErrorText(12345), QString());
}
