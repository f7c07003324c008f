#include "platform/io/ClientSocket.h"

#include "platform/base/Encoding.h"
#include "platform/io/WinsockErrors.h"
#include "platform/ui/Application.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <cerrno>
#include <sys/socket.h>
#include <utility>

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
    early_.clear();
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
    // Only what is there: reading on to the end of the stream would take the peer's close
    // with it, and the connection would end without OnDisconnect.
    const QByteArray bytes = std::exchange(early_, {}) + socket_->read(socket_->bytesAvailable());
    received_ += quint64(bytes.size());
    return FromAnsi(bytes);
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

ClientSocket::Pending ClientSocket::peek(int& errorNumber) const {
    char probe = 0;
    errno = 0;
    const ssize_t peeked = ::recv(int(socket_->socketDescriptor()), &probe, 1, MSG_PEEK | MSG_DONTWAIT);
    errorNumber = errno;
    if (peeked > 0)
        return Pending::Data;
    if (peeked == 0)
        return Pending::Closed;
    if (errorNumber == EAGAIN || errorNumber == EWOULDBLOCK || errorNumber == EINTR)
        return Pending::Nothing;
    return Pending::Failed;
}

bool ClientSocket::acknowledgeNotice() {
    char byte = 0;
    const qint64 got = socket_->read(&byte, 1);
    if (got == 1) {
        early_.append(byte);
        return true;
    }
    if (got < 0 || !Connected())
        fail(WinsockErrorFromSocketError(socket_->error()));
    return false;
}

void ClientSocket::onReadyRead() {
    // Inside a nested event loop of the running handler: looked at again once it returns.
    if (reading_ || !Connected())
        return;
    int errorNumber = 0;
    switch (peek(errorNumber)) {
    case Pending::Nothing:
        // A notice for bytes that were read already. The socket announces nothing more until
        // a read answers its notice, so answer it; a byte that came meanwhile is kept.
        if (!acknowledgeNotice())
            return;
        break;
    case Pending::Closed:
        Close();
        raise(OnDisconnect);
        return;
    case Pending::Failed:
        fail(WinsockErrorFromErrno(errorNumber));
        return;
    case Pending::Data:
        break;
    }
    const QTcpSocket* const socket = socket_.get();
    const quint64 receivedBefore = received_;
    const QPointer<ClientSocket> alive(this);
    reading_ = true;
    raise(OnRead);
    if (!alive)
        return;
    reading_ = false;
    // The connection announces new bytes only after the last announcement was read. Bytes
    // that came while the handler ran a nested event loop were announced into that loop,
    // where the handler could not be raised again, and so would wait unread for good: look
    // again from the event loop. A handler that read nothing is not raised again for the
    // same bytes.
    if (received_ == receivedBefore || socket_.get() != socket || !Connected())
        return;
    if (peek(errorNumber) != Pending::Nothing)
        QMetaObject::invokeMethod(this, &ClientSocket::onReadyRead, Qt::QueuedConnection);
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
