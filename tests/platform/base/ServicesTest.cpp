/*
 * Checks the services a program asks of its platform: terminal name, private temporary folder,
 * clock, sound and clipboard. Test doubles are put in place through ScopedService, which gives the
 * earlier service back when it goes out of scope. The folder tests look at real permission bits on
 * disk.
 */
#include "platform/base/Services.h"

#include "platform/base/Exceptions.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;

TEST(Services, TerminalNameRule) {
    struct Case {
        const char* client;
        const char* expected;
    } cases[] = {
        {"balanca01", "BALANCA01"},
        {"", "PC-PLANTA"},
        {"Console", "PC-PLANTA"},
        {"MS Sans Serif", "PC-PLANTA"},
        {"abc", "PC-PLANTA"},
        {"ab?cd", "PC-PLANTA"},
        {"abÿcd", "PC-PLANTA"},
        {"abcd", "ABCD"},
        {"console", "CONSOLE"},
        // The rule looks at the trimmed name; a name it keeps is used untrimmed.
        {"   ", "PC-PLANTA"},
        {"Console ", "PC-PLANTA"},
        {" MS Sans Serif ", "PC-PLANTA"},
        {" abc ", "PC-PLANTA"},
        {"doca1 ", "DOCA1 "},
        {" ab?c ", "PC-PLANTA"},
    };
    // The second argument is the fallback and comes back in upper case. Four letters are enough
    // and three are not, and the refused names are compared with case: "Console" falls back while
    // "console" is kept.
    for (const auto& c : cases)
        EXPECT_EQ(ChooseTerminalName(QString::fromUtf8(c.client), "pc-planta"), c.expected) << c.client;
}

TEST(Services, SystemStationReadsClientName) {
    qputenv("CLIENTNAME", "estacao7");
    EXPECT_EQ(station().TerminalName(), "ESTACAO7");
    qputenv("CLIENTNAME", "Console");
    EXPECT_EQ(station().TerminalName(), station().ComputerName().toUpper());
    // The environment belongs to the whole process, so a value left here would reach later tests.
    qunsetenv("CLIENTNAME");
}

TEST(Services, TempFolderIsPrivate) {
    QTemporaryDir dir;
    const QString path = dir.filePath("work");
    ScopedService<TempFolder> scope(std::make_unique<FixedTempFolder>(path));
    EXPECT_EQ(tempFolder().Path(), path + "/");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // An existing folder open to others is closed down.
    ::chmod(QFile::encodeName(path).constData(), 0777);
    // Asking for the path again is what sets the mode back from 0777 to 0700; the returned text is
    // not needed.
    tempFolder().Path();
    ::stat(QFile::encodeName(path).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A file in the way is refused.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_THROW(EnsurePrivateFolder(dir.filePath("file")), EInOutError);
}

TEST(Services, DoublesReplaceAndRestore) {
    Clock* real = &platform::clock();
    {
        ScopedService<Clock> scope(std::make_unique<FixedClock>(45000.5));
        EXPECT_EQ(platform::clock().Now(), 45000.5);
        auto player = std::make_unique<RecordingSoundPlayer>();
        // The pointer has to be taken before the move, which empties player. It is good only while
        // the scope below holds the recorder.
        RecordingSoundPlayer* recorder = player.get();
        ScopedService<SoundPlayer> sound(std::move(player));
        soundPlayer().Play("ok.wav");
        EXPECT_EQ(recorder->played, QStringList{"ok.wav"});
        ScopedService<Clipboard> cb(std::make_unique<MemoryClipboard>());
        clipboard().SetText("copiado");
        EXPECT_EQ(clipboard().Text(), "copiado");
    }
    EXPECT_EQ(&platform::clock(), real);
    EXPECT_GT(platform::clock().Now(), 45000.0);
}
