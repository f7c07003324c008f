#pragma once

// Folders where writing fails the way a plant station's disk does: a file system of a few
// kilobytes that fills up, and a folder that cannot be written. Mounting needs root; without
// it the full disk is not available (Reason says why, for GTEST_SKIP) and the read-only folder
// falls back to a folder without write permission.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

class SmallDisk {
public:
    // A fresh file system of Kilobytes KB under a temporary folder.
    explicit SmallDisk(int kilobytes = 16);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Available() const { return mounted_; }
    const QString& Reason() const { return reason_; }
    QString Path() const { return mountPoint_; }
    QString FilePath(const QString& name) const { return mountPoint_ + u'/' + name; }

    // Writes a file holding Bytes (raises std::runtime_error when it does not fit).
    void Put(const QString& name, const QByteArray& bytes) const;
    // Fills the disk with a filler file until at most Free bytes are left.
    void FillLeaving(qint64 free) const;
    // Makes the whole file system read-only (its files stay readable).
    void MakeReadOnly();
    // The files in the folder, the file system's own entries left out.
    QStringList Files() const;

private:
    QTemporaryDir dir_;
    QString mountPoint_;
    QString reason_;
    bool mounted_ = false;
};

// A folder that refuses new files: a read-only file system as root, else a folder without
// write permission. Holds the files given to Put before Seal.
class ReadOnlyFolder {
public:
    ReadOnlyFolder();
    ~ReadOnlyFolder();
    // False as root when no file system could be mounted (permissions do not stop root).
    bool Available() const { return disk_ || !root_; }
    void Put(const QString& name, const QByteArray& bytes);
    void Seal();
    QString FilePath(const QString& name) const;
    QStringList Files() const;

private:
    bool root_ = false;
    std::unique_ptr<SmallDisk> disk_;
    QTemporaryDir plain_;
};

} // namespace testsupport
