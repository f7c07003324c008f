/*
 * Keeps a list of connected sockets and writes each frame to all of them. Frames come from a
 * caller or from a timer that steps through a table of loads, and both take the same path. The
 * port is known only once the constructor has run, so the database is pointed at it afterwards.
 * Accepting stations and playing loads both need a running event loop.
 */
#include "DemoScale.h"

#include "platform/data/SchemaNames.h"

#include <QSqlQuery>
#include <QTcpSocket>
#include <cmath>
#include <iterator>

namespace host {

namespace {

constexpr int kFrameLength = 16;
constexpr char kStart = '\x02';
constexpr int kPlayIntervalMs = 250;

// What the scale plays, frame after frame: kilograms and whether the load rests.
struct Load {
    double kilograms;
    bool stable;
};
constexpr Load kPlayed[] = {
    {0.000, true},  {0.000, true},  {6.120, false}, {11.870, false}, {12.480, false}, {12.500, true},
    {12.500, true}, {12.500, true}, {12.500, true}, {12.500, true},  {12.500, true},  {3.400, false},
    {0.000, true},  {0.000, true},  {9.050, false}, {17.310, false}, {17.340, true},  {17.340, true},
    {17.340, true}, {17.340, true}, {17.340, true}, {17.340, true},  {2.100, false},  {0.000, true},
};

} // namespace

DemoScale::DemoScale() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* peer = server_.nextPendingConnection()) {
            peers_.append(peer);
            connect(peer, &QTcpSocket::disconnected, this, [this, peer] {
                // Leaves the list before it is deleted, so send() never meets a dead pointer;
                // deletion is deferred because the socket is still emitting this signal.
                peers_.removeAll(peer);
                peer->deleteLater();
            });
        }
    });
    connect(&timer_, &QTimer::timeout, this, [this] {
        const Load& load = kPlayed[step_];
        // Wraps from the last of the 24 loads to the first, so a round takes 6 seconds at 250 ms a
        // frame.
        step_ = (step_ + 1) % static_cast<int>(std::size(kPlayed));
        send(load.kilograms, load.stable);
    });
}

DemoScale::~DemoScale() {
    timer_.stop();
    for (QTcpSocket* peer : peers_)
        peer->abort();
}

bool DemoScale::configure(QSqlDatabase& connection) const {
    QSqlQuery update(connection);
    update.prepare(platform::MapPlantNames(
        QStringLiteral("UPDATE VORKA_PCP.PARAMETRO_BALANCA_ITEM SET IP = '127.0.0.1', IP_PORTA = ? "
                       "WHERE ID_PARAMETRO_BALANCA_ITEM = ?")));
    update.addBindValue(port());
    update.addBindValue(StationItem);
    // An update that runs but finds no such scale item also counts as failure.
    return update.exec() && update.numRowsAffected() == 1;
}

int DemoScale::connected() const {
    return static_cast<int>(peers_.size());
}

QByteArray DemoScale::Frame(double kilograms, bool stable) {
    // Rounds to whole grams rather than cutting off: 12.5 stable gives 12500, then "0012500", then
    // "E 0012500" padded to 16 characters, 17 bytes with the start character.
    const QByteArray grams =
        QByteArray::number(static_cast<qlonglong>(std::llround(kilograms * 1000))).rightJustified(7, '0');
    return kStart + (QByteArray(stable ? "E" : "M") + ' ' + grams).leftJustified(kFrameLength, ' ');
}

void DemoScale::send(double kilograms, bool stable) {
    const QByteArray frame = Frame(kilograms, stable);
    for (QTcpSocket* peer : peers_) {
        peer->write(frame);
        peer->flush();
    }
}

void DemoScale::play() {
    timer_.start(kPlayIntervalMs);
}

} // namespace host
