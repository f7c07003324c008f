/*
 * Serves scripted HTTP answers to a client under test from a separate thread. The listener gathers
 * a connection's bytes until a request is complete, has take() record it and choose the reply,
 * then writes the answer and closes. The script, default reply, recorded requests and callback are
 * shared between the test's thread and the server's, and mutex_ guards them. The listener is
 * created and deleted on the server's thread through blocking calls on context_, so construction
 * ends only when the port is known or the start has failed.
 */
#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <stdexcept>

namespace testsupport {

namespace {

QByteArray ReasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    // A status not listed still gets a phrase: 201 goes out as "201 Status".
    default:
        return "Status";
    }
}

// Reads one request from the bytes received so far; false while it is not complete.
bool ParseRequest(const QByteArray& data, RecordedRequest& request) {
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = data.left(end).split('\n');
    // trimmed() drops the carriage return that splitting at the line feed leaves. value() gives an
    // empty array for a part that is not there, so a short request line leaves fields empty
    // instead of reading out of range.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    request.version = requestLine.value(2);
    request.headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Lines without a colon, or with nothing before it, are skipped. Only the first colon
        // divides, so "Host: localhost:8080" keeps its port in the value.
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    // A missing or non-numeric length converts to 0, and the request is then complete at the blank
    // line. With the blank line found at 50 and a length of 10, the data must reach 50 + 4 + 10 =
    // 64 bytes.
    const qsizetype length = request.header("Content-Length").toLongLong();
    if (data.size() - (end + 4) < length)
        return false;
    request.body = data.mid(end + 4, length);
    return true;
}

} // namespace

// The first header of that name wins when it occurs more than once.
QByteArray RecordedRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// Tells an absent header from one sent with an empty value, for both of which header() returns an
// empty array.
bool RecordedRequest::hasHeader(const QByteArray& name) const {
    for (const auto& entry : headers)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

class LoopbackHttpServer::Listener : public QTcpServer {
public:
    Listener(LoopbackHttpServer& owner, const TlsIdentity& tls) : owner_(owner) {
        // Without a certificate file certificate_ stays null, which is what makes
        // incomingConnection() choose a plain socket.
        if (tls.certificateFile.isEmpty())
            return;
        QFile certificate(tls.certificateFile);
        QFile key(tls.keyFile);
        // Thrown on the server's thread; the constructor's lambda catches it and carries the text
        // over to the calling thread.
        if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
            throw std::runtime_error("TLS identity not readable");
        certificate_ = QSslCertificate(&certificate, QSsl::Pem);
        key_ = QSslKey(&key, QSsl::Ec, QSsl::Pem);
        if (key_.isNull()) {
            // QSslKey has to be told the algorithm, so EC is tried before RSA. The first try has
            // read the file, hence the step back to its start.
            key.seek(0);
            key_ = QSslKey(&key, QSsl::Rsa, QSsl::Pem);
        }
    }

protected:
    // Handles the descriptor itself and queues nothing as a pending connection, so newConnection
    // plays no part here. The sockets are children of the listener and go with it if they are
    // still open.
    void incomingConnection(qintptr descriptor) override {
        QTcpSocket* socket = nullptr;
        if (certificate_.isNull()) {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
        } else {
            auto* secure = new QSslSocket(this);
            secure->setSocketDescriptor(descriptor);
            secure->setLocalCertificate(certificate_);
            secure->setPrivateKey(key_);
            secure->setPeerVerifyMode(QSslSocket::VerifyNone);
            // A client that does not trust the certificate drops the handshake.
            QObject::connect(secure, &QSslSocket::sslErrors, secure, [secure] { secure->close(); });
            // Starts the handshake, so the certificate and key have to be set by now.
            secure->startServerEncryption();
            socket = secure;
        }
        // Shared with the handler below and freed with its connection. A request may arrive in
        // several pieces, and each call parses everything received so far from the beginning.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            RecordedRequest request;
            if (!ParseRequest(*buffer, request))
                return;
            buffer->clear();
            const ScriptedReply reply = owner_.take(request);
            // The request is already recorded; the socket stays open without an answer until the
            // client leaves or the listener is deleted.
            if (reply.hold)
                return;
            QByteArray length;
            // For a body of 5 bytes, kBodyLength announces 5, a given 100 announces 100 though 5
            // are sent, and kNoLength leaves the header out.
            if (reply.contentLength != ScriptedReply::kNoLength)
                length = "Content-Length: " +
                         QByteArray::number(reply.contentLength == ScriptedReply::kBodyLength
                                                ? qint64(reply.body.size())
                                                : reply.contentLength) +
                         "\r\n";
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                                ReasonOf(reply.status) + "\r\nContent-Type: application/json\r\n" + length +
                                "Connection: close\r\n\r\n" + reply.body;
            socket->write(answer);
            // Closes only after the pending bytes are written, so the answer is not cut off.
            socket->disconnectFromHost();
        });
        // Deleted later and not at once, because the signal comes from the socket itself.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    LoopbackHttpServer& owner_;
    QSslCertificate certificate_;
    QSslKey key_;
};

LoopbackHttpServer::LoopbackHttpServer(const TlsIdentity& tls) : tls_(!tls.certificateFile.isEmpty()) {
    defaultReply_.body = R"({"status":"OK","message":"Recebido"})";
    thread_.setObjectName(QStringLiteral("LoopbackHttpServer"));
    context_.moveToThread(&thread_);
    thread_.start();
    QString failure;
    // The wait for the lambda makes the reference to failure valid and ensures port_ is set before
    // the constructor returns.
    QMetaObject::invokeMethod(
        &context_,
        [this, tls, &failure] {
            try {
                listener_ = new Listener(*this, tls);
                if (!listener_->listen(QHostAddress::LocalHost))
                    failure = listener_->errorString();
                port_ = listener_->serverPort();
            } catch (const std::exception& error) {
                failure = QString::fromUtf8(error.what());
            }
            // The listener is deleted on the thread it lives on. If its constructor threw,
            // listener_ is still null and the delete does nothing.
            if (!failure.isEmpty()) {
                delete listener_;
                listener_ = nullptr;
            }
        },
        Qt::BlockingQueuedConnection);
    // The destructor does not run for an object whose constructor throws, so the thread is ended
    // here; destroying a running QThread aborts the program.
    if (!failure.isEmpty()) {
        thread_.quit();
        thread_.wait();
        throw std::runtime_error(failure.toStdString());
    }
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Needs the event loop still running, so it comes before quit(). Once it returns, no
    // connection handler can reach the members any more.
    QMetaObject::invokeMethod(
        &context_, [this] { delete listener_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

QString LoopbackHttpServer::url() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port_);
}

void LoopbackHttpServer::script(const ScriptedReply& reply) {
    std::lock_guard lock(mutex_);
    script_.push_back(reply);
}

void LoopbackHttpServer::setDefaultReply(const ScriptedReply& reply) {
    std::lock_guard lock(mutex_);
    defaultReply_ = reply;
}

std::vector<RecordedRequest> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// The default reply and the callback stay as they were.
void LoopbackHttpServer::clear() {
    std::lock_guard lock(mutex_);
    requests_.clear();
    script_.clear();
}

void LoopbackHttpServer::setOnRequest(std::function<void(const RecordedRequest&)> onRequest) {
    std::lock_guard lock(mutex_);
    onRequest_ = std::move(onRequest);
}

ScriptedReply LoopbackHttpServer::take(const RecordedRequest& request) {
    std::function<void(const RecordedRequest&)> onRequest;
    ScriptedReply reply;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        // Copied so that it can be called after the lock is released: the mutex is not recursive,
        // and a callback that uses script() or requests() would otherwise block forever. The reply
        // is chosen by then, so one scripted in the callback serves a later request.
        onRequest = onRequest_;
        if (script_.empty()) {
            reply = defaultReply_;
        } else {
            reply = script_.front();
            script_.pop_front();
        }
    }
    if (onRequest)
        onRequest(request);
    return reply;
}

// Lets the system choose a free port and gives it up again. Nothing reserves it afterwards, so the
// number is meant for use soon after the call.
quint16 RefusingPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace testsupport
