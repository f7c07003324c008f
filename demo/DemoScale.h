#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

namespace host {

// The network scale of the demo station BALANCA02, played by the host on the loopback: a TCP
// server that sends every station connected to it the frames of the scale's weight. A frame is
// the start character STX and 16 characters: the status ("E" stable, "M" in motion), a blank,
// the weight in grams on seven digits, and blanks to the frame's length; the station's scale
// parameters of the demo data read that layout.
class DemoScale : public QObject {
public:
    // The demo station with the network scale and its scale item.
    static constexpr const char* Station = "BALANCA02";
    static constexpr int StationItem = 2;

    // Listens on a free port of the loopback.
    DemoScale();
    ~DemoScale() override;
    DemoScale(const DemoScale&) = delete;
    DemoScale& operator=(const DemoScale&) = delete;

    quint16 port() const { return server_.serverPort(); }
    // Points the demo station's network scale at this server on Connection (autocommitted, or
    // committed with the host's session). False when the update fails.
    bool configure(QSqlDatabase& connection) const;
    // How many stations are connected now.
    int connected() const;
    // The frame of Kilograms, stable or in motion.
    static QByteArray Frame(double kilograms, bool stable);
    // Sends the frame of Kilograms to every connected station.
    void send(double kilograms, bool stable);
    // Plays loads on the scale until destroyed: empty, a box put on (moving, then stable for a
    // while), taken off, the next box; a frame every 250 ms.
    void play();

private:
    QTcpServer server_;
    QList<QTcpSocket*> peers_;
    QTimer timer_;
    int step_ = 0;
};

} // namespace host
