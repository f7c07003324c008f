#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A file written whole or not at all. The content goes to a new temporary file in the folder
// of the final name; every write is checked, and Commit flushes the file to the disk and
// renames it over the final name. Until Commit succeeds nothing under the final name changes:
// on any failure (a full disk, a read-only folder, a short write) the temporary file is
// removed and EInOutError names the file and the system's reason. A final name that is a
// symbolic link replaces the file it points to; a final name that exists as anything but a
// regular file (a device, a folder) is refused. A replaced file keeps its permissions; a new
// one gets the process's default permissions.
class FileReplacement {
public:
    // Creates the temporary file; raises EInOutError when it cannot.
    explicit FileReplacement(const QString& fileName);
    // Removes the temporary file unless Commit succeeded.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The name under which the file is written until Commit, for writers that open the file
    // by name themselves (they must have closed it before Commit).
    const QString& TemporaryName() const { return temporaryName_; }
    // Appends bytes; raises EInOutError unless every byte was written.
    void Write(const QByteArray& bytes);
    // Flushes to the disk and puts the file under its final name; raises EInOutError.
    void Commit();

private:
    [[noreturn]] void fail(const QString& reason);

    QString fileName_;      // the final name, symbolic links resolved
    QString temporaryName_; // removed unless committed
    int descriptor_ = -1;
    bool committed_ = false;
};

// Writes Bytes as the whole content of FileName through a FileReplacement.
void WriteFileReplacing(const QString& fileName, const QByteArray& bytes);

} // namespace platform
