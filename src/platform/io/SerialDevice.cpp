/*
 * Turns the plant's port names into device paths and guards a device with an advisory flock.
 * ComPort opens the path from SerialDevicePath and then calls ClaimSerialDevice on its descriptor;
 * SerialDeviceAvailable makes the same claim briefly, as a probe.
 */
#include "platform/io/SerialDevice.h"

#include <QRegularExpression>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int FirstComPort = 1;
constexpr int LastComPort = 256;

// The number n of a name "COMn" within the mapped range, else 0.
int comNumber(const QString& portName) {
    static const QRegularExpression pattern(QStringLiteral("^COM([0-9]{1,3})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(portName.trimmed());
    if (!match.hasMatch())
        return 0;
    // "COM003" gives 3, while "COM0" and "COM300" fall outside the range and are then taken as
    // device paths.
    const int number = match.captured(1).toInt();
    return number >= FirstComPort && number <= LastComPort ? number : 0;
}

} // namespace

QString SerialDevicePath(const QString& portName) {
    const int number = comNumber(portName);
    if (number == 0)
        return portName;
    const QString configured = qEnvironmentVariable(qPrintable(QStringLiteral("PLANT_COM%1").arg(number)));
    if (!configured.trimmed().isEmpty())
        return configured.trimmed();
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
}

bool ClaimSerialDevice(int descriptor) {
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

bool SerialDeviceAvailable(const QString& portName) {
    const QString path = SerialDevicePath(portName);
    if (path.isEmpty())
        return false;
    // O_NONBLOCK avoids waiting for a carrier, and O_NOCTTY keeps the device from becoming the
    // controlling terminal.
    const int descriptor = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat info {};
    // The claim comes last and ends with the close, so a true result reserves nothing.
    const bool available =
        ::fstat(descriptor, &info) == 0 && S_ISCHR(info.st_mode) && ClaimSerialDevice(descriptor);
    ::close(descriptor);
    return available;
}

} // namespace platform
