/*
 * Checks that a file is replaced as a whole or not at all. New content goes to a temporary file in
 * the same folder and takes the final name only on success, so after each failure the tests look
 * at both the old content and the folder listing. The full-disk and read-only cases need a special
 * folder and are skipped where none can be set up.
 */
#include "platform/base/FileReplacement.h"

#include "platform/base/Exceptions.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;
using testsupport::ReadOnlyFolder;
using testsupport::SmallDisk;

namespace {

// The marker text keeps a file that cannot be opened distinct from an empty one.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(FileReplacement, ReplacesWholeAndKeepsThePermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("REMESSA.TXT");
    WriteFileReplacing(path, "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions before = QFile::permissions(path);
    WriteFileReplacing(path, QByteArray(100000, 'n'));
    EXPECT_EQ(contentOf(path), QByteArray(100000, 'n'));
    EXPECT_EQ(QFile::permissions(path), before);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also
    // show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"REMESSA.TXT"}));
}

TEST(FileReplacement, AFullDiskLeavesTheOldFileAndRaises) {
    SmallDisk disk(16);
    if (!disk.Available())
        GTEST_SKIP() << disk.Reason().toStdString();
    const QString path = disk.FilePath("REMESSA.TXT");
    disk.Put("REMESSA.TXT", "the previous file");
    disk.FillLeaving(4096);
    // A new file one byte larger than the free space, and one much larger.
    for (const qsizetype size : {qsizetype(4097), qsizetype(20000)}) {
        SCOPED_TRACE(size);
        EXPECT_THROW(WriteFileReplacing(path, QByteArray(size, 'x')), EInOutError);
        EXPECT_EQ(contentOf(path), "the previous file");
        EXPECT_EQ(disk.Files(), QStringList({"REMESSA.TXT"})); // no temporary file left
    }
    // A new name on the full disk: nothing appears.
    EXPECT_THROW(WriteFileReplacing(disk.FilePath("NOVO.TXT"), QByteArray(20000, 'x')), EInOutError);
    EXPECT_EQ(disk.Files(), QStringList({"REMESSA.TXT"}));
}

TEST(FileReplacement, AReadOnlyFolderRaisesAndChangesNothing) {
    ReadOnlyFolder folder;
    if (!folder.Available())
        GTEST_SKIP() << "no read-only folder can stop root here";
    folder.Put("PORT.INI", "[COM]\r\n");
    // The folder is sealed only after the file is put there, as nothing can be created in it
    // afterwards.
    folder.Seal();
    EXPECT_THROW(WriteFileReplacing(folder.FilePath("PORT.INI"), "new"), EInOutError);
    EXPECT_THROW(WriteFileReplacing(folder.FilePath("OUTRO.INI"), "new"), EInOutError);
    EXPECT_EQ(contentOf(folder.FilePath("PORT.INI")), "[COM]\r\n");
    EXPECT_EQ(folder.Files(), QStringList({"PORT.INI"}));
}

// A device and a folder both exist under the given name but cannot be swapped for a new file.
TEST(FileReplacement, RefusesWhatIsNotARegularFile) {
    QTemporaryDir dir;
    EXPECT_THROW(WriteFileReplacing("/dev/null", "x"), EInOutError);
    EXPECT_THROW(WriteFileReplacing(dir.path(), "x"), EInOutError);
}

TEST(FileReplacement, WritesThroughASymbolicLink) {
    QTemporaryDir dir;
    const QString target = dir.filePath("real.ini");
    WriteFileReplacing(target, "one");
    ASSERT_TRUE(QFile::link(target, dir.filePath("link.ini")));
    // The write must land in the target: replacing the name itself would turn the link into a
    // separate file and leave "one" in the target.
    WriteFileReplacing(dir.filePath("link.ini"), "two");
    EXPECT_EQ(contentOf(target), "two");
    EXPECT_TRUE(QFileInfo(dir.filePath("link.ini")).isSymLink());
}

TEST(FileReplacement, AnUncommittedFileLeavesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("planilha.xlsx");
    {
        // The inner block ends the object's life without a commit, and its destructor must then
        // remove the temporary file that exists up to that point.
        FileReplacement file(path);
        file.Write("partial");
        EXPECT_TRUE(QFile::exists(file.TemporaryName()));
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
