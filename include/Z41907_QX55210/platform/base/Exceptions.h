#pragma once

#include "Z41907_QX55210/platform/base/Export.h"

#include <QByteArray>
#include <QString>
#include <exception>

namespace platform {

// Base of every error the library raises. The message is the text shown to the operator.
class Z41907_QX55210_EXPORT Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The silent abort: ends the current action without a message. The application-wide
// exception handler never shows it.
class Z41907_QX55210_EXPORT EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

// Raised by the text-to-value conversions on text that does not hold a value.
class Z41907_QX55210_EXPORT EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Raised by the ini-file, folder and file helpers when the file system refuses.
class Z41907_QX55210_EXPORT EInOutError : public Exception {
public:
    using Exception::Exception;
};

// Raises EAbort.
[[noreturn]] Z41907_QX55210_EXPORT void Abort();

} // namespace platform
