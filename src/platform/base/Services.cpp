/*
 * Supplies the real machine services and the accessors that hand them out. Each accessor looks in
 * one slot per service type, puts the real implementation there when the slot is empty, and
 * returns a reference to the content. ScopedService swaps the content of the same slots, so a
 * double installed before the call is what the accessor returns. Both temporary-folder services
 * pass their path through EnsurePrivateFolder at every request, not just the first.
 */
#include "platform/base/Services.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

class SystemClock : public Clock {
public:
    TDateTime Now() const override { return FromQDateTime(QDateTime::currentDateTime()); }
};

class SystemStation : public StationIdentity {
public:
    QString TerminalName() const override {
        return ChooseTerminalName(qEnvironmentVariable("CLIENTNAME"), ComputerName());
    }
    QString ComputerName() const override { return QSysInfo::machineHostName(); }
};

// The user's private folder for station and label files: $PLANT_TEMP_DIR when set, else a
// folder named after the user id in the system's temporary folder.
class SystemTempFolder : public TempFolder {
public:
    QString Path() const override {
        QString path = qEnvironmentVariable("PLANT_TEMP_DIR");
        if (path.isEmpty())
            path = QDir::tempPath() + QStringLiteral("/plant-%1").arg(::getuid());
        EnsurePrivateFolder(path);
        // cleanPath drops a trailing slash, so PLANT_TEMP_DIR set to /x or to /x/ gives /x/ either
        // way.
        return QDir::cleanPath(path) + u'/';
    }
};

// Plays wave files with the ALSA player, started without a shell.
class SystemSoundPlayer : public SoundPlayer {
public:
    void Play(const QString& fileName) override {
        if (fileName.isEmpty() || !QFileInfo::exists(fileName))
            return;
        // Returns without waiting for the player, and a failed start goes unreported. The "--"
        // ends the options, so a file name starting with "-" is still taken as a file.
        QProcess::startDetached(QStringLiteral("aplay"),
                                {QStringLiteral("-q"), QStringLiteral("--"), fileName});
    }
};

class SystemWaiter : public Waiter {
public:
    void Sleep(int milliseconds) override {
        // A negative value must not reach the cast: as an unsigned number it would become an
        // enormous wait.
        if (milliseconds > 0)
            QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
};

class SystemClipboard : public Clipboard {
public:
    void SetText(const QString& text) override {
        // There is no clipboard without a QGuiApplication; the text is then dropped, and Text()
        // gives an empty string.
        if (auto* cb = QGuiApplication::clipboard())
            cb->setText(text);
    }
    QString Text() const override {
        auto* cb = QGuiApplication::clipboard();
        return cb ? cb->text() : QString();
    }
};

// A reference obtained while a ScopedService is active must not be kept beyond it, because the
// replacement is destroyed when the previous service returns to the slot.
template <class Service, class Real>
Service& current() {
    auto& slot = detail::installed<Service>();
    if (!slot)
        slot = std::make_unique<Real>();
    return *slot;
}

} // namespace

namespace detail {
// Defined in this source file only, so a new service type needs its own instantiation line below
// before ScopedService can link elsewhere.
template <class Service>
std::unique_ptr<Service>& installed() {
    static std::unique_ptr<Service> slot;
    return slot;
}
template std::unique_ptr<Clock>& installed<Clock>();
template std::unique_ptr<StationIdentity>& installed<StationIdentity>();
template std::unique_ptr<TempFolder>& installed<TempFolder>();
template std::unique_ptr<SoundPlayer>& installed<SoundPlayer>();
template std::unique_ptr<Clipboard>& installed<Clipboard>();
template std::unique_ptr<Waiter>& installed<Waiter>();
} // namespace detail

Clock& clock() {
    return current<Clock, SystemClock>();
}

Waiter& waiter() {
    return current<Waiter, SystemWaiter>();
}

StationIdentity& station() {
    return current<StationIdentity, SystemStation>();
}

TempFolder& tempFolder() {
    return current<TempFolder, SystemTempFolder>();
}

SoundPlayer& soundPlayer() {
    return current<SoundPlayer, SystemSoundPlayer>();
}

Clipboard& clipboard() {
    return current<Clipboard, SystemClipboard>();
}

// The length and the reserved names are tested on the trimmed text, with case: "pc1" has 3
// characters and gives the computer name, " pc01" has 4 once trimmed and gives " PC01" with its
// blank, and "console" is accepted as a name.
QString ChooseTerminalName(const QString& clientName, const QString& computerName) {
    const QString trimmed = Trim(clientName);
    const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console") ||
                             trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4 ||
                             clientName.contains(u'?') || clientName.contains(QChar(0x00FF));
    return (useComputer ? computerName : clientName).toUpper();
}

void EnsurePrivateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // mkdir makes one level only, so a missing parent folder raises. An existing entry passes here
    // and is examined below.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw EInOutError(QStringLiteral("Não foi possível criar a pasta %1").arg(path));
    struct stat st {};
    // lstat does not follow a symbolic link that ends the path, so such a link is refused even
    // when it points to a folder.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw EInOutError(QStringLiteral("A pasta %1 não é uma pasta").arg(path));
    if (st.st_uid != ::getuid())
        throw EInOutError(QStringLiteral("A pasta %1 pertence a outro usuário").arg(path));
    // Only the permission bits are compared; a folder already at 0700 is left untouched.
    if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        throw EInOutError(QStringLiteral("Não foi possível proteger a pasta %1").arg(path));
}

QString FixedTempFolder::Path() const {
    EnsurePrivateFolder(path_);
    return QDir::cleanPath(path_) + u'/';
}

} // namespace platform
