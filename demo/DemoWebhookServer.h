#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTextStream>
#include <memory>

namespace testsupport {
class LoopbackHttpServer;
}

namespace host {

// The plant's webhook service played beside the demo host: a loopback HTTP server on a thread
// of its own (the library's request blocks the screen's thread while it waits), which accepts
// every notification with {"status":"OK","message":"Recebido"} and prints each one: method,
// path and document. The password of the request is never printed.
class DemoWebhookServer {
public:
    explicit DemoWebhookServer(QTextStream& out);
    ~DemoWebhookServer();
    DemoWebhookServer(const DemoWebhookServer&) = delete;
    DemoWebhookServer& operator=(const DemoWebhookServer&) = delete;

    // "http://127.0.0.1:<port>".
    QString url() const;
    // Points the demo database's integration API "QuorvaneWebhooks" at this server, on the
    // host's connection (committed by the host with its session). False when the update fails.
    bool configure(QSqlDatabase& connection) const;
    // How many notifications arrived.
    int received() const;

private:
    std::unique_ptr<testsupport::LoopbackHttpServer> server_;
};

} // namespace host
