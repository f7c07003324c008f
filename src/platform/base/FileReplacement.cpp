/*
 * Writes a file through a hidden temporary beside it, which is renamed over the final name at the
 * end. The constructor opens the temporary, Write appends through descriptor_, and Commit flushes,
 * closes and renames in that order. An open descriptor_ means that writing is still possible, and
 * temporaryName_ with committed_ tells the destructor whether something is left to remove. Errors
 * during writing and committing go through fail, which cleans up before it throws.
 */
#include "platform/base/FileReplacement.h"

#include "platform/base/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr int kNameAttempts = 100;

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray nativeName(const QString& name) {
    return QFile::encodeName(name);
}

// The final name with symbolic links resolved; a dangling link is written through to the
// file it names.
QString resolvedName(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString target = info.symLinkTarget();
    return target.isEmpty() ? info.absoluteFilePath() : target;
}

void syncFolder(const QString& folder) {
    const int descriptor = ::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor); // the rename is already visible; this only hurries it to the disk
    ::close(descriptor);
}

} // namespace

FileReplacement::FileReplacement(const QString& fileName) : fileName_(resolvedName(fileName)) {
    struct stat existing {};
    // A failed stat counts as "no such file"; if the cause is a real obstacle, creating the
    // temporary reports it.
    const bool exists = ::stat(nativeName(fileName_).constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        throw EInOutError(
            QStringLiteral("Não foi possível gravar o arquivo %1: não é um arquivo comum").arg(fileName));
    const QFileInfo info(fileName_);
    // Staying in the same folder keeps both names on one file system, which rename requires.
    const QString prefix = info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.';
    // O_EXCL refuses a name that is already taken, so only EEXIST is worth another random name;
    // any other error ends the loop.
    for (int attempt = 0; attempt < kNameAttempts && descriptor_ < 0; ++attempt) {
        temporaryName_ = prefix + QString::number(QRandomGenerator::global()->generate64(), 36);
        descriptor_ =
            ::open(nativeName(temporaryName_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && errno != EEXIST)
            break;
    }
    if (descriptor_ < 0) {
        // Saved first, since later calls may overwrite errno.
        const int error = errno;
        temporaryName_.clear();
        throw EInOutError(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, systemReason(error)));
    }
    // The process's umask has cut the mode given to open, so the old permissions are set
    // explicitly, without the file type bits. The destructor does not run when a constructor
    // throws; fail therefore removes the temporary itself.
    if (exists && ::fchmod(descriptor_, existing.st_mode & 07777) != 0)
        fail(systemReason(errno));
}

FileReplacement::~FileReplacement() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (!committed_ && !temporaryName_.isEmpty())
        ::unlink(nativeName(temporaryName_).constData());
}

void FileReplacement::fail(const QString& reason) {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporaryName_.isEmpty())
        ::unlink(nativeName(temporaryName_).constData());
    temporaryName_.clear();
    throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName_, reason));
}

void FileReplacement::Write(const QByteArray& bytes) {
    if (descriptor_ < 0)
        fail(QStringLiteral("o arquivo já foi fechado"));
    const char* data = bytes.constData();
    qsizetype remaining = bytes.size();
    // write may take only part of the bytes, so the loop goes on from where it stopped. An
    // interrupted call is repeated; a result of zero is reported as a full disk rather than
    // retried forever.
    while (remaining > 0) {
        const ssize_t written = ::write(descriptor_, data, static_cast<size_t>(remaining));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            fail(systemReason(errno));
        if (written == 0)
            fail(systemReason(ENOSPC));
        data += written;
        remaining -= written;
    }
}

void FileReplacement::Commit() {
    if (descriptor_ < 0 || committed_)
        fail(QStringLiteral("o arquivo já foi fechado"));
    // The descriptor refers to the same file as the temporary name, so this also flushes what
    // a writer that opened the name itself has written.
    if (::fsync(descriptor_) != 0)
        fail(systemReason(errno));
    // Given up before close, so that neither fail nor the destructor closes the same number again.
    const int descriptor = std::exchange(descriptor_, -1);
    // A close can still report a delayed write error, so it is checked before the rename.
    if (::close(descriptor) != 0)
        fail(systemReason(errno));
    if (::rename(nativeName(temporaryName_).constData(), nativeName(fileName_).constData()) != 0)
        fail(systemReason(errno));
    committed_ = true;
    syncFolder(QFileInfo(fileName_).absolutePath());
}

void WriteFileReplacing(const QString& fileName, const QByteArray& bytes) {
    FileReplacement file(fileName);
    file.Write(bytes);
    file.Commit();
}

} // namespace platform
