/*
 * Provides folders in which writing fails on demand. SmallDisk mounts a tmpfs of limited size in a
 * temporary folder, which tests can fill or turn read-only. ReadOnlyFolder uses such a disk when
 * running as root and a plain folder otherwise, and disk_ decides between the two in its methods.
 * Files have to be put in before the disk is filled or the folder sealed.
 */
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testsupport {

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

} // namespace

SmallDisk::SmallDisk(int kilobytes) {
    mountPoint_ = dir_.filePath(QStringLiteral("disk"));
    QDir().mkpath(mountPoint_);
    if (::geteuid() != 0) {
        reason_ = QStringLiteral("mounting a small file system needs root");
        return;
    }
    // For 16 this gives "size=16k,mode=0755".
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (::mount("tmpfs", native(mountPoint_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        reason_ = QStringLiteral("mounting a small file system failed: ") +
                  QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    if (mounted_)
        ::umount2(native(mountPoint_).constData(), MNT_DETACH);
}

void SmallDisk::Put(const QString& name, const QByteArray& bytes) const {
    QFile file(FilePath(name));
    // QFile buffers its writes, so a full disk may show up only at the flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("the test file does not fit");
}

void SmallDisk::FillLeaving(qint64 free) const {
    const int descriptor = ::open(native(FilePath(QStringLiteral("filler"))).constData(),
                                  O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw std::runtime_error("cannot create the filler");
    const QByteArray block(512, 'x');
    // Space is measured again before each write because it is used up in whole blocks. With 8192
    // bytes left in blocks of 4096 and a Free of 5000, the first 512 bytes take a block, 4096 are
    // left and the loop ends.
    for (;;) {
        struct statvfs info {};
        ::statvfs(native(mountPoint_).constData(), &info);
        const qint64 left = qint64(info.f_bavail) * qint64(info.f_frsize);
        if (left <= free)
            break;
        const qint64 chunk = std::min<qint64>(block.size(), left - free);
        if (::write(descriptor, block.constData(), size_t(chunk)) <= 0)
            break;
    }
    ::close(descriptor);
}

// The system refuses this remount while a file on the disk is open for writing, so such files must
// be closed first.
void SmallDisk::MakeReadOnly() {
    if (mounted_)
        ::mount("tmpfs", native(mountPoint_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr);
}

QStringList SmallDisk::Files() const {
    QStringList files = QDir(mountPoint_).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.removeAll(QStringLiteral("filler"));
    return files;
}

ReadOnlyFolder::ReadOnlyFolder() : root_(::geteuid() == 0) {
    if (root_) {
        disk_ = std::make_unique<SmallDisk>(256);
        // Dropping the unusable disk makes a null disk_ mean the plain folder everywhere.
        if (!disk_->Available())
            disk_.reset();
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // Gives back the write permission, without which QTemporaryDir could not remove the files
    // inside.
    if (!disk_)
        QFile::setPermissions(plain_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString ReadOnlyFolder::FilePath(const QString& name) const {
    return disk_ ? disk_->FilePath(name) : plain_.filePath(name);
}

void ReadOnlyFolder::Put(const QString& name, const QByteArray& bytes) {
    QFile file(FilePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test file");
}

// In the plain folder this stops files from being created, renamed or removed; the permissions of
// the files already there do not change.
void ReadOnlyFolder::Seal() {
    if (disk_)
        disk_->MakeReadOnly();
    else
        QFile::setPermissions(plain_.path(), QFile::ReadOwner | QFile::ExeOwner);
}

QStringList ReadOnlyFolder::Files() const {
    return disk_ ? disk_->Files() : QDir(plain_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace testsupport
