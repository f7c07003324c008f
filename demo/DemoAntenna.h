#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace host {

// The RFID antenna of the demo station BALANCA02, played by the host on the loopback: a TCP
// server that takes each station's identification ("address:port") when it connects and sends
// the tags given to it between the antenna's delimiters, "#" as in the demo data.
class DemoAntenna : public QObject {
public:
    // The demo station's antenna.
    static constexpr int Antenna = 1;

    // Listens on a free port of the loopback.
    DemoAntenna();
    ~DemoAntenna() override;
    DemoAntenna(const DemoAntenna&) = delete;
    DemoAntenna& operator=(const DemoAntenna&) = delete;

    quint16 port() const { return server_.serverPort(); }
    // Points the demo station's antenna at this server on Connection (autocommitted, or
    // committed with the host's session). False when the update fails.
    bool configure(QSqlDatabase& connection) const;
    // How many stations are connected now; how many connections it took in all.
    int connected() const;
    int connections() const { return connections_; }
    // What the stations sent, in order: their identifications.
    QByteArray received() const { return received_; }
    // Sends Tag, delimited, to every connected station.
    void send(const QString& tag);

private:
    QTcpServer server_;
    QList<QTcpSocket*> peers_;
    QByteArray received_;
    int connections_ = 0;
};

} // namespace host
