#pragma once

// Test helpers for device tests: a pseudo-terminal that stands for a serial device, and a
// wait that keeps the Qt event loop running.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace devicetest {

// Runs the event loop until Condition holds or Milliseconds pass; the final state.
inline bool waitUntil(const std::function<bool()>& condition, int milliseconds = 3000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for Milliseconds.
inline void pump(int milliseconds) {
    waitUntil([] { return false; }, milliseconds);
}

// The device side is the path (a serial port for the code under test); the test speaks on
// the other side. The device is kept open in raw mode by the helper, so that it stays up
// while the code under test opens and closes it.
class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        path_ = QString::fromLocal8Bit(::ptsname(master_));
        keeper_ = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios raw{};
        ::tcgetattr(keeper_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(keeper_, TCSANOW, &raw);
    }
    ~PseudoTerminal() {
        ::close(keeper_);
        ::close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const QString& path() const { return path_; }

    // What the device sends.
    void send(const QByteArray& bytes) const {
        if (::write(master_, bytes.constData(), size_t(bytes.size())) != bytes.size())
            throw std::runtime_error("pseudo-terminal write failed");
    }
    // What the device sends, when the line takes it at once; false (nothing, or only a part, sent)
    // while the other side leaves what the device sent before unread. Never waits.
    bool offer(const QByteArray& bytes) const {
        const int flags = ::fcntl(master_, F_GETFL);
        ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
        const ssize_t sent = ::write(master_, bytes.constData(), size_t(bytes.size()));
        ::fcntl(master_, F_SETFL, flags);
        return sent == bytes.size();
    }
    // What the device received within Milliseconds (the event loop runs meanwhile).
    QByteArray received(int milliseconds = 1000) const {
        QByteArray bytes;
        waitUntil(
            [&] {
                pollfd ready{master_, POLLIN, 0};
                while (::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN)) {
                    char chunk[256];
                    const ssize_t got = ::read(master_, chunk, sizeof chunk);
                    if (got <= 0)
                        break;
                    bytes.append(chunk, got);
                }
                return !bytes.isEmpty();
            },
            milliseconds);
        return bytes;
    }

private:
    int master_ = -1;
    int keeper_ = -1;
    QString path_;
};

} // namespace devicetest
