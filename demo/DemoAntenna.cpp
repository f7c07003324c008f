/*
 * Plays an antenna as a small TCP server: stations connect, whatever they send is gathered in one
 * buffer, and a tag is written to all those connected at that moment. The database row is pointed
 * at the port the server got, so configuring comes after construction and before a station looks
 * its antenna up.
 */
#include "DemoAntenna.h"

#include "platform/data/SchemaNames.h"

#include <QSqlQuery>
#include <QTcpSocket>

namespace host {

namespace {

constexpr char kDelimiter = '#';

} // namespace

DemoAntenna::DemoAntenna() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* peer = server_.nextPendingConnection()) {
            peers_.append(peer);
            ++connections_;
            connect(peer, &QTcpSocket::readyRead, this, [this, peer] { received_ += peer->readAll(); });
            connect(peer, &QTcpSocket::disconnected, this, [this, peer] {
                // Taken off the list before its deletion is scheduled, so that a later send never
                // reaches a dead socket.
                peers_.removeAll(peer);
                peer->deleteLater();
            });
        }
    });
}

DemoAntenna::~DemoAntenna() {
    for (QTcpSocket* peer : peers_)
        peer->abort();
}

bool DemoAntenna::configure(QSqlDatabase& connection) const {
    QSqlQuery update(connection);
    update.prepare(platform::MapPlantNames(QStringLiteral(
        "UPDATE VORKA_PCP.ANTENA_RFID SET IP = '127.0.0.1', PORTA = ? WHERE ID_ANTENA_RFID = ?")));
    update.addBindValue(port());
    update.addBindValue(Antenna);
    return update.exec() && update.numRowsAffected() == 1;
}

int DemoAntenna::connected() const {
    return static_cast<int>(peers_.size());
}

void DemoAntenna::send(const QString& tag) {
    // The tag "ABC" goes out as "#ABC#".
    const QByteArray reading = kDelimiter + tag.toLatin1() + kDelimiter;
    for (QTcpSocket* peer : peers_) {
        peer->write(reading);
        peer->flush();
    }
}

} // namespace host
