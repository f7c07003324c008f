/*
 * Wraps a loopback HTTP server, logs its requests and counts them from the server's own record.
 * The stream given at construction is held by reference and must outlive this object.
 */
#include "DemoWebhookServer.h"

#include "platform/data/SchemaNames.h"
#include "support/LoopbackHttpServer.h"

#include <QSqlError>
#include <QSqlQuery>
#include <mutex>

namespace host {

DemoWebhookServer::DemoWebhookServer(QTextStream& out)
    : server_(std::make_unique<testsupport::LoopbackHttpServer>()) {
    server_->setOnRequest([&out](const testsupport::RecordedRequest& request) {
        // Being static, the mutex is shared by all instances, so lines from requests handled at
        // the same time do not mix.
        static std::mutex printing;
        std::lock_guard lock(printing);
        out << "webhook: " << request.method << ' ' << request.path << ' ' << request.body << Qt::endl;
    });
}

// Defaulted here because the header only declares LoopbackHttpServer, and the unique_ptr needs its
// full definition to delete it.
DemoWebhookServer::~DemoWebhookServer() = default;

QString DemoWebhookServer::url() const {
    return server_->url();
}

bool DemoWebhookServer::configure(QSqlDatabase& connection) const {
    QSqlQuery update(connection);
    update.prepare(platform::MapPlantNames(
        QStringLiteral("UPDATE VORKA_MAT.INTEGRACAO_API SET URL = ? WHERE NOME = 'QuorvaneWebhooks'")));
    update.addBindValue(url());
    return update.exec() && update.numRowsAffected() == 1;
}

int DemoWebhookServer::received() const {
    return static_cast<int>(server_->requests().size());
}

} // namespace host
