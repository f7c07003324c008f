#pragma once

// Network devices on the loopback for device tests: an RFID antenna and a network scale.

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <sys/socket.h>

namespace devicetest {

// An antenna on the loopback: it expects the station's identification first, then sends
// its readings; it can also close the connection hard.
class LoopbackAntenna {
public:
    LoopbackAntenna() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            peer_ = server_.nextPendingConnection();
            QObject::connect(peer_, &QTcpSocket::readyRead, [this] { identification += peer_->readAll(); });
        });
    }
    quint16 port() const { return server_.serverPort(); }
    bool connected() const { return peer_ != nullptr; }
    void send(const QByteArray& reading) {
        peer_->write(reading);
        peer_->flush();
    }
    void reset() {
        const linger hard{1, 0};
        ::setsockopt(int(peer_->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        peer_->close();
    }
    QByteArray identification;

private:
    QTcpServer server_;
    QTcpSocket* peer_ = nullptr;
};

// A network scale on the loopback: it sends what the test gives it in the pieces given, drops
// the connection, or stops listening so that the next connection is refused.
class LoopbackScale {
public:
    LoopbackScale() {
        server_.listen(QHostAddress::LocalHost);
        port_ = server_.serverPort();
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            peer_ = server_.nextPendingConnection();
            ++connections;
        });
    }
    quint16 port() const { return port_; }
    bool connected() const { return peer_ != nullptr && peer_->state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray& piece) {
        peer_->write(piece);
        peer_->flush();
    }
    // Closes the current connection in order.
    void drop() {
        if (peer_)
            peer_->close();
        peer_ = nullptr;
    }
    // Stops listening: the next connection is refused.
    void refuse() {
        drop();
        server_.close();
    }
    int connections = 0;

private:
    QTcpServer server_;
    QTcpSocket* peer_ = nullptr;
    quint16 port_ = 0;
};

} // namespace devicetest
