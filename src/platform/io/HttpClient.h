#pragma once

#include "platform/base/Exceptions.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// The largest answer a request holds (4 MiB, far above any answer of the services called).
inline constexpr qsizetype kMaxHttpReplyBytes = qsizetype(4) * 1024 * 1024;

// One blocking HTTP/1.1 request.
struct HttpRequest {
    QByteArray method; // "POST", "PUT" or "DELETE"; the body goes with each
    QString url;       // "http://" or "https://" (any case); no other URL is sent
    HttpHeaders headers;
    QByteArray userAgent;
    QByteArray body;
    // Basic authentication, sent with the first request, when either is not empty.
    QString userName;
    QString password;
    // A PEM file of certificate authorities trusted on top of the system's roots; empty for
    // the system's roots alone. Server certificates and host names are always verified.
    QString caFile;
    int connectTimeoutMs = 10000; // to establish the connection (TLS included)
    int timeoutMs = 30000;        // for the whole request, answer included
};

struct HttpResponse {
    int statusCode = 0;
    QByteArray body;
};

// The server answered with a status outside 200 to 299. Carries the status and the body.
class EHttpProtocolError : public Exception {
public:
    EHttpProtocolError(int errorCode, QByteArray body);
    int ErrorCode() const { return errorCode_; }
    const QByteArray& ErrorMessage() const { return body_; }

private:
    int errorCode_;
    QByteArray body_;
};

// The connection failed or broke. The message reads "Socket Error # " + the Winsock number,
// a line break and the number's text ("Socket Error # 10061" for a refused connection).
class ESocketError : public Exception {
public:
    ESocketError(int code);
    int Code() const { return code_; }

private:
    int code_;
};

// Any other failure: a certificate not trusted, a URL that does not begin with http:// or
// https://, a TLS failure, an answer past kMaxHttpReplyBytes (announced or read; the reading
// stops there). The message says what and never carries the credentials.
class EHttpError : public Exception {
public:
    using Exception::Exception;
};

// Sends the request and waits for the answer on the calling thread. Raises EHttpProtocolError
// for a status outside 200 to 299 (redirects are not followed), ESocketError when the
// connection is refused, breaks or times out, EHttpError for the rest. No proxy is used.
HttpResponse SendHttpRequest(const HttpRequest& request);

} // namespace platform
