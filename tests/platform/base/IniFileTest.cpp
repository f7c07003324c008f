/*
 * Checks an INI file class that reads its file on opening and saves on every change. Most tests
 * write through one object and then compare the raw bytes on disk, since lines, line ends and
 * encoding that a change does not touch must survive. The failure tests also ask the same object
 * again: after a refused or failed save its answers must still match the file.
 */
#include "platform/base/IniFile.h"

#include "platform/base/Exceptions.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;
using testsupport::ReadOnlyFolder;
using testsupport::SmallDisk;

TEST(IniFile, ReadsWithoutRegardToCaseAndWritesAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("PORT.INI");
    {
        IniFile ini(path);
        // The file does not exist yet, which is no error: the default comes back and the first
        // write creates it.
        EXPECT_EQ(ini.ReadString("Porta", "Nome", "COM1"), "COM1");
        ini.WriteString("Porta", "Nome", "COM3");
        ini.WriteInteger("Porta", "Velocidade", 9600);
        ini.WriteBool("Outra", "Ativa", true);
    }
    IniFile again(path);
    EXPECT_EQ(again.ReadString("PORTA", "nome", ""), "COM3");
    EXPECT_EQ(again.ReadInteger("porta", "VELOCIDADE", 0), 9600);
    EXPECT_TRUE(again.ReadBool("outra", "ativa", false));
    // Sections and keys are listed in file order with the spelling they were written in, even when
    // looked up in another case.
    EXPECT_EQ(again.ReadSections(), QStringList({"Porta", "Outra"}));
    EXPECT_EQ(again.ReadSection("porta"), QStringList({"Nome", "Velocidade"}));
    again.EraseSection("PORTA");
    again.DeleteKey("Outra", "ATIVA");
    // The object that made the deletions is still alive here, so they must have reached the disk
    // without waiting for its destructor.
    IniFile third(path);
    EXPECT_FALSE(third.SectionExists("Porta"));
    EXPECT_FALSE(third.ValueExists("Outra", "Ativa"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"PORT.INI"})); // no temporary left
}

TEST(IniFile, KeepsAnAnsiFileAnsi) {
    QTemporaryDir dir;
    const QString path = dir.filePath("station.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The sample has spaces around a key and its value, a line without "=" and a section that
    // appears twice. Reading trims the spaces, passes over the bad line and finds the keys of both
    // parts under the one name.
    f.write("; comment\r\n[Impressora]\r\n  Nome = Balc\xE3o  \r\nbad line\r\n[Impressora]\r\nOutra=1\r\n");
    f.close();
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("impressora", "nome", ""), QString::fromUtf8("Balcão"));
    EXPECT_EQ(ini.ReadString("impressora", "outra", ""), "1");
    // A value that is not a number gives the default and does not raise.
    EXPECT_EQ(ini.ReadInteger("impressora", "nome", -1), -1);
    ini.WriteString("Impressora", "Porta", QString::fromUtf8("São"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("Porta=S\xE3o\r\n"));
    EXPECT_TRUE(bytes.contains("  Nome = Balc\xE3o  \r\n")); // a line the write did not change
}

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The file closes when the function returns, so the bytes are on disk before an IniFile opens it.
// A failed assertion leaves only this function, not the test that called it.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(IniFile, AWriteKeepsEveryLineItDoesNotChange) {
    QTemporaryDir dir;
    const QString path = dir.filePath("PORT.INI");
    put(path, "Gerado pela estacao\n; comentario\n[ComPort1]\nPort=COM3\n; velocidade abaixo\n  BaudRate = "
              "9600 \n\n"
              "[Outra]\nA=1\n");
    IniFile ini(path);
    // The value changes in place and the key keeps the file's spelling, "Port", not the one given
    // here.
    ini.WriteString("COMPORT1", "port", "/dev/ttyUSB0");
    // A new key goes right after the section's last key, before the blank line that parts it from
    // the next section. A new section goes to the end of the file after a blank line of its own.
    ini.WriteString("ComPort1", "Parity", "None");
    ini.WriteString("Nova", "Chave", "x");
    EXPECT_EQ(contentOf(path),
              "Gerado pela estacao\n; comentario\n[ComPort1]\nPort=/dev/ttyUSB0\n; velocidade abaixo\n"
              "  BaudRate = 9600 \nParity=None\n\n[Outra]\nA=1\n\n[Nova]\nChave=x\n");
    ini.DeleteKey("ComPort1", "baudrate");
    // Erasing takes the section's trailing blank line along, so a single blank line remains before
    // [Nova].
    ini.EraseSection("outra");
    EXPECT_EQ(contentOf(path),
              "Gerado pela estacao\n; comentario\n[ComPort1]\nPort=/dev/ttyUSB0\n; velocidade abaixo\n"
              "Parity=None\n\n[Nova]\nChave=x\n");
    EXPECT_EQ(IniFile(path).ReadSection("ComPort1"), QStringList({"Port", "Parity"}));
}

TEST(IniFile, RefusesWritesThatWouldCreateLines) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each case would read back as something else than one key with its value: a line break starts
    // a new line, "=" in a key would move the split between key and value, and a key starting with
    // "[" or ";" would be taken for a section or a comment.
    const Case cases[] = {
        {"ComPort1", "Port", "COM3\r\nBaudRate=1200"},
        {"ComPort1", "Port", "COM3\n[Outra]"},
        {"ComPort1", "Port\nBaudRate", "1200"},
        {"ComPort1]\n[Outra", "Port", "COM3"},
        {"ComPort1", "BaudRate=1200", "x"},
        {"ComPort1", "[Outra]", "x"},
        {"ComPort1", "; x", "x"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("PORT.INI");
    put(path, "[ComPort1]\r\nPort=COM1\r\n");
    IniFile ini(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), EInOutError);
        // After every refusal both the file and the object's own answers are checked, so a bad
        // value cannot linger in memory and go out with a later write.
        EXPECT_EQ(contentOf(path), "[ComPort1]\r\nPort=COM1\r\n");
        EXPECT_EQ(ini.ReadString("ComPort1", "Port", ""), "COM1");
        EXPECT_EQ(ini.ReadSections(), QStringList({"ComPort1"}));
    }
}

TEST(IniFile, KeepsTheFileEncodingAcrossWrites) {
    struct Case {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
    };
    const QString cao = QString::fromUtf8("Balcão");
    // The first case is recognized as ANSI because E3 followed by "o" is not valid UTF-8.
    const Case cases[] = {
        {"ansi", "[Impressora]\r\nNome=Balc\xE3o\r\n", TextEncoding::Ansi},
        {"utf-8", "[Impressora]\r\nNome=Balc\xC3\xA3o\r\n", TextEncoding::Utf8},
        {"utf-8 with mark", "\xEF\xBB\xBF[Impressora]\r\nNome=Balc\xC3\xA3o\r\n", TextEncoding::Utf8Bom},
        {"utf-16",
         EncodeText(QStringLiteral("[Impressora]\r\nNome=") + cao + QStringLiteral("\r\n"),
                    TextEncoding::Utf16LE),
         TextEncoding::Utf16LE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("PORTIMPRESSORA.INI");
        put(path, c.bytes);
        // The first round adds the key and the second replaces it. Each round opens the file anew,
        // so the encoding must be detected again from what the previous round wrote.
        for (const char* value : {"São", "Açúcar"}) {
            IniFile ini(path);
            EXPECT_EQ(ini.ReadString("Impressora", "Nome", ""), cao);
            ini.WriteString("Impressora", "Porta", QString::fromUtf8(value));
            TextEncoding written = TextEncoding::Utf8;
            const QString text = DecodeText(contentOf(path), &written);
            EXPECT_EQ(written, c.encoding);
            EXPECT_EQ(text, QStringLiteral("[Impressora]\r\nNome=") + cao + QStringLiteral("\r\nPorta=") +
                                QString::fromUtf8(value) + QStringLiteral("\r\n"));
        }
    }
}

TEST(IniFile, AFailedSaveKeepsTheFileAndTheOldAnswers) {
    SmallDisk disk(16);
    if (!disk.Available())
        GTEST_SKIP() << disk.Reason().toStdString();
    const QString path = disk.FilePath("PORT.INI");
    disk.Put("PORT.INI", "[ComPort1]\r\nPort=COM1\r\n");
    // No space is left at all, so even the deletion below fails although its result is shorter:
    // the new content needs room beside the old file before it can replace it.
    disk.FillLeaving(0);
    IniFile ini(path);
    EXPECT_THROW(ini.WriteString("ComPort1", "Port", QString(8000, u'9')), EInOutError);
    EXPECT_THROW(ini.WriteString("ComPort1", "BaudRate", "9600"), EInOutError);
    EXPECT_THROW(ini.DeleteKey("ComPort1", "Port"), EInOutError);
    EXPECT_EQ(contentOf(path), "[ComPort1]\r\nPort=COM1\r\n");
    EXPECT_EQ(disk.Files(), QStringList({"PORT.INI"}));
    // The object must answer as before the three failed changes: old value, no added key, and the
    // deleted key still there.
    EXPECT_EQ(ini.ReadString("ComPort1", "Port", ""), "COM1");
    EXPECT_FALSE(ini.ValueExists("ComPort1", "BaudRate"));
    EXPECT_TRUE(ini.SectionExists("ComPort1"));
}

TEST(IniFile, AReadOnlyFolderRaisesAndKeepsTheOldAnswers) {
    ReadOnlyFolder folder;
    if (!folder.Available())
        GTEST_SKIP() << "no read-only folder can stop root here";
    folder.Put("PORT.INI", "[ComPort1]\r\nPort=COM1\r\n");
    folder.Seal();
    IniFile ini(folder.FilePath("PORT.INI"));
    EXPECT_THROW(ini.WriteString("ComPort1", "Port", "COM2"), EInOutError);
    EXPECT_EQ(ini.ReadString("ComPort1", "Port", ""), "COM1");
    EXPECT_EQ(contentOf(folder.FilePath("PORT.INI")), "[ComPort1]\r\nPort=COM1\r\n");
}

TEST(IniFile, ADeviceIsNeitherReadNorReplaced) {
    QElapsedTimer timer;
    timer.start();
    // On Linux this device yields zero bytes without end when read and reports a full disk when
    // written. Opening it must therefore neither hang nor raise; it acts as an empty file, and
    // only the write fails.
    IniFile ini("/dev/full");
    EXPECT_LT(timer.elapsed(), 5000); // it is not read as an endless file
    EXPECT_EQ(ini.ReadString("ComPort1", "Port", "COM1"), "COM1");
    EXPECT_THROW(ini.WriteString("ComPort1", "Port", "COM2"), EInOutError);
}

TEST(IniFile, AFileThatCannotBeReadIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    QTemporaryDir dir;
    const QString path = dir.filePath("PORT.INI");
    put(path, "[ComPort1]\r\nPort=COM1\r\n");
    // The owner may write the file but not read it. Opening does not raise, but a write must: the
    // object never saw the Port line, and saving would replace the file with the new key alone.
    QFile::setPermissions(path, QFile::WriteOwner);
    IniFile ini(path);
    EXPECT_THROW(ini.WriteString("ComPort1", "BaudRate", "9600"), EInOutError);
    // Reading is allowed again first, as contentOf would otherwise return its marker text.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(contentOf(path), "[ComPort1]\r\nPort=COM1\r\n");
}
