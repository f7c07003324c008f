/*
 * Runs a CUPS scheduler from a temporary folder and catches what its queues print. The PrivateCups
 * constructor writes the configuration and the backend, starts the daemon, waits until its port
 * accepts connections and only then points this process at it. A printed job goes from the
 * scheduler through the rawtcp backend to the port of a RawTcpListener, which collects the bytes
 * while the event loop runs. The destructor stops the daemon and gives CUPS_SERVER its earlier
 * value.
 */
#include "support/PrivateCups.h"

#include "support/PseudoTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cups/cups.h>

namespace testsupport {

namespace {

constexpr const char* kDaemon = "/usr/sbin/cupsd";
constexpr const char* kServerBin = "/usr/lib/cups";
// One limit for the daemon's start and stop and for each run of a client program.
constexpr int StartMs = 10000;

// The device backend: "rawtcp://host:port" receives the job's bytes as they are.
constexpr const char* kRawTcpBackend = R"(#!/bin/bash
if [ $# -eq 0 ]; then echo 'network rawtcp "Unknown" "Loopback raw TCP printer"'; exit 0; fi
target=${DEVICE_URI#rawtcp://}
exec 3<>"/dev/tcp/${target%:*}/${target##*:}" || exit 1
if [ -n "$6" ]; then cat "$6" >&3; else cat >&3; fi
)";

// A short write counts as a failure. The permissions are set explicitly after writing, so the
// final mode does not depend on the process's umask.
bool WriteFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return file.setPermissions(permissions);
}

// Port 0 lets the system pick an unused port. The probe closes on return, which leaves the number
// for the daemon; it has to be known before the start because it goes into cupsd.conf.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

constexpr QFileDevice::Permissions kShared =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
// Mode 0755 with write added for group and others, 0777, so that scheduler processes running as
// another user can write in these folders.
constexpr QFileDevice::Permissions kOpen = kShared | QFileDevice::WriteGroup | QFileDevice::WriteOther;

} // namespace

RawTcpListener::RawTcpListener() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // Bytes of all connections go into the one buffer in the order they are read, with no mark
        // between jobs.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { received_ += socket->readAll(); });
            // The server owns its sockets until it is destroyed itself; this frees each one at its
            // disconnect, deferred because the socket is still emitting the signal.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

// The count is the total since construction, as received_ is not cleared: after a job of 100
// bytes, waiting for a second one of 50 means asking for 150. After a timeout the result is
// shorter.
QByteArray RawTcpListener::waitFor(qsizetype bytes, int milliseconds) {
    devicetest::waitUntil([&] { return received_.size() >= bytes; }, milliseconds);
    return received_;
}

PrivateCups::PrivateCups() {
    // Saved before the first early return, because the destructor restores the variable even when
    // no daemon was started.
    previousServer_ = qgetenv("CUPS_SERVER");
    if (!QFileInfo::exists(QString::fromLatin1(kDaemon))) {
        failure_ = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(kDaemon));
        return;
    }
    const QDir root(root_.path());
    QFile::setPermissions(root_.path(), kShared); // the scheduler's user runs the backend from here
    for (const char* folder : {"spool", "cache", "state", "log", "tmp"}) {
        root.mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(root.filePath(QString::fromLatin1(folder)), kOpen);
    }
    root.mkpath(QStringLiteral("bin/backend"));
    root.mkpath(QStringLiteral("bin/filter"));
    // ServerBin is a single folder for all helper programs, so the system's own helpers are linked
    // in beside the private backend. The filter folder stays empty, as raw queues convert nothing.
    for (const char* shared : {"daemon", "notifier"})
        QFile::link(QDir(QString::fromLatin1(kServerBin)).filePath(QString::fromLatin1(shared)),
                    root.filePath(QStringLiteral("bin/") + QString::fromLatin1(shared)));
    port_ = FreePort();
    const QString base = root_.path();
    // Listens on loopback only and asks for no authentication, so lpadmin can add queues without a
    // password.
    const QByteArray conf =
        QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nDefaultAuthType None\nWebInterface No\n"
                       "Browsing No\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                       "  </Limit>\n</Policy>\n")
            .arg(port_)
            .toUtf8();
    // Every path lies below the temporary root, so spool, state and logs disappear with it.
    const QByteArray files =
        QStringLiteral("ServerRoot %1\nServerBin %1/bin\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                       "StateDir %1/state\nTempDir %1/tmp\nAccessLog %1/log/access_log\n"
                       "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nSandboxing relaxed\n")
            .arg(base)
            .toUtf8();
    if (!WriteFile(root.filePath(QStringLiteral("cupsd.conf")), conf, kShared & ~QFileDevice::ExeOwner) ||
        !WriteFile(root.filePath(QStringLiteral("cups-files.conf")), files,
                   kShared & ~QFileDevice::ExeOwner) ||
        !WriteFile(root.filePath(QStringLiteral("bin/backend/rawtcp")), kRawTcpBackend, kShared)) {
        failure_ = QStringLiteral("the server root could not be written");
        return;
    }
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f the daemon stays in the foreground and remains the process that daemon_ watches and
    // stops.
    daemon_.start(QString::fromLatin1(kDaemon),
                  {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("cupsd.conf")),
                   QStringLiteral("-s"), root.filePath(QStringLiteral("cups-files.conf"))});
    if (!daemon_.waitForStarted(StartMs)) {
        failure_ = QStringLiteral("cupsd did not start: ") + daemon_.errorString();
        return;
    }
    running_ = devicetest::waitUntil(
        [this] {
            // A daemon that has exited will not listen any more, so true ends the wait early; the
            // state check after the wait tells this case from a successful connection.
            if (daemon_.state() != QProcess::Running)
                return true;
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            return probe.waitForConnected(100);
        },
        StartMs);
    // Reached after a timeout or an early exit. The merged output gives the daemon's own message
    // as the reason; a daemon still running here is stopped by the destructor.
    if (!running_ || daemon_.state() != QProcess::Running) {
        running_ = false;
        failure_ = QStringLiteral("cupsd is not listening: ") + QString::fromLocal8Bit(daemon_.readAll());
        return;
    }
    // The CUPS library keeps the server name per thread: the variable serves threads and child
    // processes started later, the call serves the current thread.
    qputenv("CUPS_SERVER", server().toLatin1());
    cupsSetServer(server().toLatin1().constData());
}

PrivateCups::~PrivateCups() {
    // Asks the daemon to end, and kills it after 10 seconds. The last wait collects a killed
    // process and returns at once for one that has already finished.
    if (daemon_.state() == QProcess::Running) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(StartMs))
            daemon_.kill();
        daemon_.waitForFinished(StartMs);
    }
    // A null array means the variable was not set, so it is removed rather than set to an empty
    // text.
    if (previousServer_.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", previousServer_);
    // Null returns the library to its default server, which it looks up in the environment, so the
    // variable has to be restored first.
    cupsSetServer(nullptr);
}

// Only the text comes back, not the exit code; error messages are in it because the channels are
// merged. A program that cannot start gives an empty text.
QString PrivateCups::client(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, QStringList{QStringLiteral("-h"), server()} + arguments);
    process.waitForFinished(StartMs);
    return QString::fromLocal8Bit(process.readAll());
}

bool PrivateCups::addQueue(const QString& name, const RawTcpListener& printer, bool isDefault) {
    QProcess process;
    process.start(QStringLiteral("lpadmin"),
                  {QStringLiteral("-h"), server(), QStringLiteral("-p"), name, QStringLiteral("-E"),
                   QStringLiteral("-v"), QStringLiteral("rawtcp://127.0.0.1:%1").arg(printer.port()),
                   QStringLiteral("-m"), QStringLiteral("raw")});
    if (!process.waitForFinished(StartMs) || process.exitCode() != 0)
        return false;
    if (!isDefault)
        return true;
    // A second run, since the queue has to exist before it becomes the default. If this one fails
    // the result is false, although the queue has been added.
    process.start(QStringLiteral("lpadmin"), {QStringLiteral("-h"), server(), QStringLiteral("-d"), name});
    return process.waitForFinished(StartMs) && process.exitCode() == 0;
}

} // namespace testsupport
