#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace testsupport {

// One request as the server read it: request line, headers in their order, body.
struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QByteArray version; // "HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The value of a header by name (without regard to case); empty when absent.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
};

// What the server answers to one request.
struct ScriptedReply {
    int status = 200;
    QByteArray body;
    bool hold = false; // read the request and never answer (a time-out)
    // The Content-Length announced: kBodyLength the body's own, kNoLength none (the body ends
    // when the connection closes), any other value as given (the body is sent as it is).
    qint64 contentLength = kBodyLength;
    static constexpr qint64 kBodyLength = -1;
    static constexpr qint64 kNoLength = -2;
};

// The certificate and key a TLS server presents (PEM files).
struct TlsIdentity {
    QString certificateFile;
    QString keyFile;
};

// A loopback HTTP/1.1 server (https with an identity) on a thread of its own, so that a client
// may block the thread that made it. Records every request and answers each with the next
// scripted reply, or with the default reply when none is left. Closes the connection after
// each answer.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(const TlsIdentity& tls = {});
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    quint16 port() const { return port_; }
    // "http://127.0.0.1:<port>" or "https://..." for a TLS server.
    QString url() const;

    void script(const ScriptedReply& reply);
    void setDefaultReply(const ScriptedReply& reply);
    std::vector<RecordedRequest> requests() const;
    void clear();

    // Called on the server's thread for every request read, before it is answered.
    void setOnRequest(std::function<void(const RecordedRequest&)> onRequest);

    // Answers a request (called on the server's thread).
    ScriptedReply take(const RecordedRequest& request);

private:
    mutable std::mutex mutex_;
    std::deque<ScriptedReply> script_;
    ScriptedReply defaultReply_;
    std::vector<RecordedRequest> requests_;
    std::function<void(const RecordedRequest&)> onRequest_;
    bool tls_ = false;
    quint16 port_ = 0;
    QThread thread_;
    QObject context_; // lives on thread_: what runs there is invoked on it
    class Listener;
    Listener* listener_ = nullptr; // lives on thread_
};

// A port on 127.0.0.1 on which nothing listens (a connection is refused).
quint16 RefusingPort();

} // namespace testsupport
