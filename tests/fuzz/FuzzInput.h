#pragma once
// Shared pieces of the fuzz targets: a reader that takes settings and texts off the front of the
// fuzzer's bytes, and the guard that treats every refusal (an exception) as a normal outcome.
// A crash, a sanitizer report, a hang or a failed invariant (std::abort) is a finding.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The next byte, 0 once the input is used up.
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // A small number in 0..limit-1 taken from the next byte.
    int Below(int limit) { return limit > 0 ? Byte() % limit : 0; }
    // The next 8 bytes as a double (every pattern: NaN, infinities, subnormals included).
    double Double() {
        std::uint8_t bytes[sizeof(double)] = {};
        for (auto& b : bytes)
            b = Byte();
        double value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    // Bytes up to the next separator byte (or the end), the separator consumed.
    QByteArray Field(char separator = '\x01') {
        const std::size_t start = pos_;
        while (pos_ < size_ && data_[pos_] != static_cast<std::uint8_t>(separator))
            ++pos_;
        QByteArray field(reinterpret_cast<const char*>(data_ + start), static_cast<qsizetype>(pos_ - start));
        if (pos_ < size_)
            ++pos_;
        return field;
    }
    // A field read as Latin-1 text: every byte one character, as a serial port delivers it.
    QString Text(char separator = '\x01') { return QString::fromLatin1(Field(separator)); }
    // Everything not yet taken.
    QByteArray Rest() {
        QByteArray rest(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(size_ - pos_));
        pos_ = size_;
        return rest;
    }
    bool AtEnd() const { return pos_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Runs Step; an exception is the unit refusing the input, which is allowed.
template <class Step>
void Refusable(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

// An invariant of the unit under test: a failure aborts so that the fuzzer keeps the input.
inline void Check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace fuzz

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

// A file of this process's own private folder that each run overwrites with its input.
inline QString ScratchFile(const QByteArray& contents, const QString& name = QStringLiteral("input")) {
    static QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        std::abort();
    return path;
}

} // namespace fuzz
