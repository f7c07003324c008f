#include "platform/io/ClientSocket.h"

#include "platform/base/Encoding.h"
#include "platform/io/WinsockErrors.h"
#include "platform/ui/Application.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <cerrno>
#include <sys/socket.h>

namespace platform {

ClientSocket::ClientSocket(QObject* parent) : QObject(parent) {}

ClientSocket::~ClientSocket() {
    Close();
}

bool ClientSocket::Active() const {
    return socket_ != nullptr;
}

void ClientSocket::SetActive(bool active) {
    if (active == Active())
        return;
    if (active)
        Open();
    else
        Close();
}

void ClientSocket::Open() {
    if (Active())
        return;
    socket_ = std::make_unique<QTcpSocket>();
    QTcpSocket* socket = socket_.get();
    connect(socket, &QTcpSocket::connected, this, &ClientSocket::onConnected);
    connect(socket, &QTcpSocket::readyRead, this, &ClientSocket::onReadyRead);
    connect(socket, &QTcpSocket::errorOccurred, this, &ClientSocket::onError);
    const QString target = Host.trimmed().isEmpty() ? Address.trimmed() : Host.trimmed();
    // Unbuffered: the bytes stay in the connection until read, so that a reset by the peer
    // can be told from an orderly close.
    socket->connectToHost(target, quint16(Port), QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void ClientSocket::Close() {
    if (!socket_)
        return;
    socket_->disconnect(this);
    socket_->abort();
    socket_.release()->deleteLater();
}

bool ClientSocket::Connected() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

QString ClientSocket::ReceiveText() {
    if (!Connected())
        return {};
    return FromAnsi(socket_->readAll());
}

int ClientSocket::SendText(const QString& text) {
    if (!Connected())
        return 0;
    const qint64 written = socket_->write(ToAnsi(text));
    return written < 0 ? 0 : int(written);
}

QString ClientSocket::LocalAddress() const {
    return Connected() ? socket_->localAddress().toString() : QString();
}

QString ClientSocket::RemoteAddress() const {
    return Connected() ? socket_->peerAddress().toString() : QString();
}

void ClientSocket::onConnected() {
    raise(OnConnect);
    if (Connected())
        raise(OnWrite);
}

void ClientSocket::onReadyRead() {
    char probe = 0;
    errno = 0;
    const ssize_t peeked = ::recv(int(socket_->socketDescriptor()), &probe, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked > 0) {
        raise(OnRead);
        return;
    }
    if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (peeked == 0) {
        Close();
        raise(OnDisconnect);
        return;
    }
    fail(WinsockErrorFromErrno(errno));
}

void ClientSocket::onError() {
    fail(WinsockErrorFromSocketError(socket_->error()));
}

void ClientSocket::fail(int code) {
    Close();
    if (OnError)
        Guarded([&] { OnError(*this, code); });
}

void ClientSocket::raise(const std::function<void(ClientSocket&)>& event) {
    if (event)
        Guarded([&] { event(*this); });
}

} // namespace platform
