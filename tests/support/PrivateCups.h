#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace testsupport {

// A raw TCP printer on the loopback interface: keeps every byte its clients send.
class RawTcpListener : public QObject {
public:
    RawTcpListener();
    quint16 port() const { return server_.serverPort(); }
    const QByteArray& received() const { return received_; }
    // Runs the event loop until Bytes bytes arrived or Milliseconds passed; what arrived.
    QByteArray waitFor(qsizetype bytes, int milliseconds = 10000);

private:
    QTcpServer server_;
    QByteArray received_;
};

// A CUPS scheduler of the test's own: a temporary server root, a loopback port, and raw queues
// whose device is a loopback raw TCP printer (a "rawtcp://host:port" backend in its own server
// bin folder). Print jobs of the process (this thread and threads started later) go to it.
class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // False (with the reason) when the scheduler could not be started here.
    bool running() const { return running_; }
    const QString& failure() const { return failure_; }
    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

    // Adds a raw queue printing to Printer; Default makes it the default queue.
    bool addQueue(const QString& name, const RawTcpListener& printer, bool isDefault = false);
    // Runs lpstat or lpadmin-like client programs against the scheduler; their output.
    QString client(const QString& program, const QStringList& arguments);

private:
    QTemporaryDir root_;
    QProcess daemon_;
    quint16 port_ = 0;
    bool running_ = false;
    QString failure_;
    QByteArray previousServer_;
};

} // namespace testsupport
