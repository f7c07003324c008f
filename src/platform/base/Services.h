#pragma once

#include "platform/base/DateTime.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

namespace platform {

// The machine services the system uses, each with a real implementation and a test double.
// Install a double with the matching ScopedService for the length of a test.

class Clock {
public:
    virtual ~Clock() = default;
    virtual TDateTime Now() const = 0; // the local wall-clock date and time
};

class StationIdentity {
public:
    virtual ~StationIdentity() = default;
    // The remote-session client name (environment variable CLIENTNAME) unless it is empty,
    // "Console", "MS Sans Serif", shorter than 4 characters or holds "?" or "ÿ"; then the
    // computer name. Always upper case.
    virtual QString TerminalName() const = 0;
    virtual QString ComputerName() const = 0;
};

class TempFolder {
public:
    virtual ~TempFolder() = default;
    // A folder private to the user (mode 0700), created when missing, with a trailing "/".
    // Raises EInOutError when it cannot be made private.
    virtual QString Path() const = 0;
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a wave file without waiting for it to end; a missing file plays nothing.
    virtual void Play(const QString& fileName) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const QString& text) = 0;
    virtual QString Text() const = 0;
};

// The UI thread's blocking waits (before a scale reading, while a network scale reconnects,
// after a confirmed weighing): the thread does nothing else meanwhile, as the system expects.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual void Sleep(int milliseconds) = 0;
};

Clock& clock();
Waiter& waiter();
StationIdentity& station();
TempFolder& tempFolder();
SoundPlayer& soundPlayer();
Clipboard& clipboard();

// The station-name rule, applied to a client name and a computer name: the client name unless,
// trimmed, it is empty, "Console", "MS Sans Serif" or shorter than 4 characters, or it holds
// "?" or "ÿ"; then the computer name. The client name is used untrimmed, in upper case.
QString ChooseTerminalName(const QString& clientName, const QString& computerName);
// Makes Path a folder private to the user (created with mode 0700; an existing one must be
// ours and is set to 0700). Raises EInOutError otherwise.
void EnsurePrivateFolder(const QString& path);

namespace detail {
template <class Service>
std::unique_ptr<Service>& installed();
} // namespace detail

// Puts a service in place for the lifetime of the object, then restores the previous one.
template <class Service>
class ScopedService {
public:
    explicit ScopedService(std::unique_ptr<Service> replacement)
        : previous_(std::exchange(detail::installed<Service>(), std::move(replacement))) {}
    ~ScopedService() { detail::installed<Service>() = std::move(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    std::unique_ptr<Service> previous_;
};

// Test doubles.
class FixedClock : public Clock {
public:
    explicit FixedClock(TDateTime now) : now_(now) {}
    TDateTime Now() const override { return now_; }
    void Set(TDateTime now) { now_ = now; }
    void Advance(double days) { now_ += days; }

private:
    TDateTime now_;
};

class FixedStation : public StationIdentity {
public:
    FixedStation(QString clientName, QString computerName)
        : client_(std::move(clientName)), computer_(std::move(computerName)) {}
    QString TerminalName() const override { return ChooseTerminalName(client_, computer_); }
    QString ComputerName() const override { return computer_; }

private:
    QString client_, computer_;
};

class FixedTempFolder : public TempFolder {
public:
    explicit FixedTempFolder(QString path) : path_(std::move(path)) {}
    QString Path() const override;

private:
    QString path_;
};

class RecordingSoundPlayer : public SoundPlayer {
public:
    void Play(const QString& fileName) override { played.append(fileName); }
    QStringList played;
};

// Records the waits asked for and returns at once.
class RecordingWaiter : public Waiter {
public:
    void Sleep(int milliseconds) override { waits.append(milliseconds); }
    QList<int> waits;
};

class MemoryClipboard : public Clipboard {
public:
    void SetText(const QString& text) override { text_ = text; }
    QString Text() const override { return text_; }

private:
    QString text_;
};

} // namespace platform
