/*
 * Tests the serial line from device names up to framed packets, with pseudo terminals in place of
 * hardware. A COM name is turned into a device path, a ComPort opens that path and moves text
 * through it, and a ComDataPacket cuts the incoming text into packets that it hands to OnPacket.
 * The framing tests feed the packet directly through HandleData, while the later ones attach it to
 * an open port and wait for the data to arrive. Port settings are also stored in an INI file and
 * loaded back by component name.
 */
#include "platform/base/IniFile.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/io/SerialDevice.h"
#include "platform/ui/Dialogs.h"
#include "support/PseudoTerminal.h"
#include "support/ScriptedModals.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using devicetest::PseudoTerminal;
using devicetest::waitUntil;
using namespace platform;

// COM1 to COM256 map to the ttyS device numbered one lower, whatever the letter case. Anything
// else, such as COM0, COM257 or a full path, comes back unchanged.
TEST(SerialDevicePath, ComNamesMapToDevices) {
    // The variable overrides the mapping, so a value inherited from the environment would spoil
    // the COM3 row.
    qunsetenv("PLANT_COM3");
    const std::pair<QString, QString> cases[] = {
        {"COM1", "/dev/ttyS0"},
        {"com20", "/dev/ttyS19"},
        {"COM3", "/dev/ttyS2"},
        {"COM21", "/dev/ttyS20"},
        {"COM256", "/dev/ttyS255"},
        {"COM257", "COM257"},
        {"COM0", "COM0"},
        {"COM1000", "COM1000"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"/dev/serial/by-id/usb-FTDI_FT232R_A1B2-if00-port0",
         "/dev/serial/by-id/usb-FTDI_FT232R_A1B2-if00-port0"},
        {"", ""},
    };
    for (const auto& [name, path] : cases)
        EXPECT_EQ(SerialDevicePath(name), path) << name.toStdString();
    // The override wins over the computed /dev/ttyS2. It belongs to the whole process, so it is
    // removed again for the tests that follow.
    qputenv("PLANT_COM3", "/dev/ttyUSB1");
    EXPECT_EQ(SerialDevicePath("COM3"), "/dev/ttyUSB1");
    qunsetenv("PLANT_COM3");
    qputenv("PLANT_COM200", "/dev/ttyACM0");
    // A lower-case name still finds the upper-case variable; without it the result would be
    // /dev/ttyS199.
    EXPECT_EQ(SerialDevicePath("com200"), "/dev/ttyACM0");
    qunsetenv("PLANT_COM200");
}

TEST(SerialDeviceAvailable, OnlyFreeCharacterDevices) {
    PseudoTerminal device;
    QTemporaryDir folder;
    // An ordinary file that exists and can be opened, so its refusal below can only come from its
    // not being a character device.
    QFile plain(folder.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    EXPECT_TRUE(SerialDeviceAvailable(device.path()));
    EXPECT_FALSE(SerialDeviceAvailable(folder.filePath("missing")));
    EXPECT_FALSE(SerialDeviceAvailable(plain.fileName()));
    EXPECT_FALSE(SerialDeviceAvailable(""));

    ComPort port;
    port.SetPort(device.path());
    port.Open();
    EXPECT_FALSE(SerialDeviceAvailable(device.path())); // held by this process
    ComPort second;
    second.SetPort(device.path());
    // An open port holds its device exclusively, even against another ComPort in the same process,
    // until Close releases it.
    EXPECT_THROW(second.Open(), EComPort);
    port.Close();
    EXPECT_TRUE(SerialDeviceAvailable(device.path()));
}

TEST(ComPort, OpenFailuresRaise) {
    ComPort port;
    EXPECT_THROW(port.Open(), EComPort); // no name
    port.SetPort("/dev/no-such-serial-device");
    EXPECT_THROW(port.Open(), EComPort);
    // A failed Open leaves the port closed.
    EXPECT_FALSE(port.Connected());
}

TEST(ComPort, ReadsAndWritesAnsiText) {
    PseudoTerminal device;
    ComPort port;
    port.SetPort(device.path());
    port.SetBaudRate(4800);
    port.SetDataBits(7);
    port.SetParity(Parity::Even);
    port.SetStopBits(StopBits::OneAndHalf);
    port.Open();
    ASSERT_TRUE(port.Connected());
    // Eight characters are written as eight bytes, ç and á taking one each. The pseudo terminal
    // passes them whole although the port is set to 7 data bits.
    EXPECT_EQ(port.WriteStr(QStringLiteral("Peso çá\r")), 8);
    EXPECT_EQ(device.received(), QByteArray("Peso \xE7\xE1\r"));
    // The length is given because the data holds a NUL that would otherwise end it: five
    // characters, the NUL and three digits make 9. The literal is split because "\0234" would be
    // read as the octal escape \023 followed by a 4.
    device.send(QByteArray("E 001\0"
                           "234",
                           9));
    QString text;
    // The bytes may arrive in several pieces, so the reads are joined until all nine characters
    // are there.
    ASSERT_TRUE(waitUntil([&] {
        port.WaitForData(4);
        text += port.ReadStr(1024);
        return text.size() >= 9;
    }));
    // The NUL is kept, as DiscardNull was not switched on.
    EXPECT_EQ(text, QString::fromLatin1("E 001\0"
                                        "234",
                                        9));
}

TEST(ComPort, DiscardsNulsAndClearsInput) {
    PseudoTerminal device;
    ComPort port;
    port.SetPort(device.path());
    port.SetDiscardNull(true);
    port.Open();
    device.send(QByteArray("\0A\0B\0", 5));
    QString text;
    // Three of the five bytes are NULs and are dropped, so two characters are all that can ever
    // arrive.
    ASSERT_TRUE(waitUntil([&] {
        port.WaitForData(4);
        text += port.ReadStr(3);
        return text.size() >= 2;
    }));
    EXPECT_EQ(text, "AB");
    device.send("stale");
    // The bytes must have reached the port before the buffer is cleared; otherwise they could come
    // in afterwards and be read.
    ASSERT_TRUE(waitUntil([&] { return port.WaitForData(4); }));
    port.ClearBuffer(true, true);
    EXPECT_EQ(port.ReadStr(100), QString());
}

TEST(ComPort, SettingsRoundTripThroughTheIniFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath("PORT.INI");
    ComPort stored;
    // The object name selects the section in the file, so it must be set before storing or
    // loading.
    stored.setObjectName("ComPortBalanca");
    stored.SetPort("COM7");
    stored.SetBaudRate(19200);
    stored.SetDataBits(7);
    stored.SetStopBits(StopBits::OneAndHalf);
    stored.SetParity(Parity::Mark);
    stored.SetFlowControl(FlowControl::Software);
    stored.SetDiscardNull(true);
    stored.StoreSettings(file);
    ComPort other;
    other.setObjectName("ComPortLeitor");
    // Storing a second port in the same file must add its own section and leave the first one
    // alone.
    other.StoreSettings(file);

    ComPort loaded;
    // The section is found although the name differs in letter case.
    loaded.setObjectName("comportbalanca");
    loaded.LoadSettings(file);
    EXPECT_EQ(loaded.Port(), "COM7");
    EXPECT_EQ(loaded.BaudRate(), 19200);
    EXPECT_EQ(loaded.DataBits(), 7);
    EXPECT_EQ(loaded.StopBits(), StopBits::OneAndHalf);
    EXPECT_EQ(loaded.Parity(), Parity::Mark);
    EXPECT_EQ(loaded.FlowControl(), FlowControl::Software);
    EXPECT_TRUE(loaded.DiscardNull());
    EXPECT_TRUE(IniFile(file).SectionExists("ComPortLeitor"));

    ComPort untouched;
    untouched.setObjectName("Outro");
    untouched.SetPort("COM2");
    // Neither a missing file nor a file without this component's section changes anything: the
    // port name set above and the default speed both remain.
    untouched.LoadSettings(folder.filePath("missing.ini"));
    untouched.LoadSettings(file);
    EXPECT_EQ(untouched.Port(), "COM2");
    EXPECT_EQ(untouched.BaudRate(), 9600);
}

namespace {

// Feeds the pieces in order and returns the packets they completed. The handler writes to a local
// list, so each call installs a new one, while text left incomplete in the packet carries over to
// the next call.
QStringList packetsOf(ComDataPacket& packet, const QStringList& pieces) {
    QStringList got;
    packet.OnPacket = [&](const QString& text) { got << text; };
    for (const QString& piece : pieces)
        packet.HandleData(piece);
    return got;
}

} // namespace

TEST(ComDataPacket, FramingTable) {
    struct Case {
        QString start, stop;
        bool include;
        QStringList pieces, packets;
    };
    // In the first row "xx" and "junk" lie outside the markers and are dropped, and "CD" is joined
    // from two pieces. Markers may themselves be split, as "<<" is in the third row. Without a
    // start string a packet begins where the last one ended; without a stop string it ends with
    // the piece, or at the next start, so "ab#12" and "#34" give "12" and "34".
    const Case cases[] = {
        {"\x02",
         "\r",
         false,
         {"xx\x02"
          "AB\r\x02",
          "CD", "\rjunk"},
         {"AB", "CD"}},
        {"\x02",
         "\r",
         true,
         {"\x02"
          "AB\r"},
         {"\x02"
          "AB\r"}},
        {"<<", ">>", false, {"a<", "<12>", ">b<<3", ">>"}, {"12", "3"}},
        {"", "\r\n", false, {"789\r", "\n012\r\n"}, {"789", "012"}},
        {"#", "", false, {"ab#12", "#34"}, {"12", "34"}},
        {"", "", false, {"one", "two"}, {"one", "two"}},
    };
    for (const Case& c : cases) {
        ComDataPacket packet;
        packet.StartString = c.start;
        packet.StopString = c.stop;
        packet.IncludeStrings = c.include;
        EXPECT_EQ(packetsOf(packet, c.pieces), c.packets) << c.pieces.join("|").toStdString();
    }
}

TEST(ComDataPacket, PacketSplitAtEveryCharacter) {
    const QString stream = QStringLiteral("noise\x02"
                                          "7891234567890\r\x02"
                                          "123\r");
    // The stream is cut once at each inner position, so the break falls in the noise, beside each
    // marker and between the digits. A new packet object each time keeps one cut from affecting
    // the next.
    for (int cut = 1; cut < stream.size(); ++cut) {
        ComDataPacket packet;
        packet.StartString = "\x02";
        packet.StopString = "\r";
        EXPECT_EQ(packetsOf(packet, {stream.left(cut), stream.mid(cut)}),
                  QStringList({"7891234567890", "123"}))
            << cut;
    }
}

TEST(ComDataPacket, OverlongTextAndPurgeAreDropped) {
    ComDataPacket packet;
    packet.StartString = "[";
    packet.StopString = "]";
    packet.MaxBufferSize = 8;
    // "[123456789" passes the limit of 8 and is thrown away together with its start marker, so the
    // "0]" that follows belongs to nothing. The next complete packet is read as usual.
    EXPECT_EQ(packetsOf(packet, {"[123456789", "0]", "[ok]"}), QStringList({"ok"}));
    EXPECT_EQ(packetsOf(packet, {"[stale"}), QStringList());
    // Without the reset, the "]" that comes next would complete the packet "stale".
    packet.ResetBuffer();
    EXPECT_EQ(packetsOf(packet, {"]", "[new]"}), QStringList({"new"}));
}

TEST(ComDataPacket, ReceivesFromItsPort) {
    PseudoTerminal device;
    ComPort port;
    port.SetPort(device.path());
    port.SetDiscardNull(true);
    ComDataPacket packet;
    packet.SetComPort(&port);
    packet.StartString = "\x02";
    packet.StopString = "\x03";
    QStringList got;
    packet.OnPacket = [&](const QString& text) { got << text; };
    port.Open();
    // Seven bytes with a NUL in the middle, which the port removes. The packet begun here ends
    // only in the next send, so "123" and "4" become "1234".
    device.send(QByteArray("zz\x02"
                           "12\0"
                           "3",
                           7));
    device.send(QByteArray("4\x03\x02"
                           "5\x03",
                           5));
    ASSERT_TRUE(waitUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got, QStringList({"1234", "5"}));
    EXPECT_EQ(port.ReadStr(100), QString()); // the packet took everything
}

// A device sends a packet every few milliseconds while the handler of the first packet shows a
// box the operator takes a while to close (a nested event loop). Every packet is handed over in
// order, after the handler returned and never inside it: those of a device that goes on
// sending, and those of a reader that sent its last codes while the box was up and then fell
// silent.
TEST(ComDataPacket, PacketsAfterAHandlerShowedABox) {
    struct Case {
        const char* name;
        // The number of packets sent after the first one before the device stops.
        int sentDuringBoxThenSilent; // 0: the device keeps sending
    };
    const Case cases[] = {
        {"device keeps sending", 0},
        {"reader falls silent during the box", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScriptedModals modals;
        modals.acceptUnscriptedMessages().holdMessages(250);
        PseudoTerminal device;
        ComPort port;
        port.SetPort(device.path());
        ComDataPacket packet;
        packet.SetComPort(&port);
        packet.StartString = "\x02";
        packet.StopString = "\x03";
        QStringList got;
        int depth = 0, deepest = 0;
        packet.OnPacket = [&](const QString& text) {
            deepest = std::max(deepest, ++depth);
            got << text;
            // Only the first packet opens a box, which is why exactly one message is expected
            // below.
            if (got.size() == 1)
                platform::MessageDlg("Recusado", platform::MsgDlgType::Error, platform::mbOK);
            --depth;
        };
        port.Open();
        int sent = 0;
        QTimer sender;
        sender.setInterval(10);
        QObject::connect(&sender, &QTimer::timeout, [&] {
            // With 5 in the table, ticks go on sending while the count is 0 to 5, which makes six
            // packets: the one that opens the box and five more.
            if (c.sentDuringBoxThenSilent > 0 && sent > c.sentDuringBoxThenSilent)
                return;
            device.send("\x02" + QByteArray::number(++sent) + "\x03");
        });
        sender.start();
        // Forty packets at one every 10 ms keep the device sending after the box has closed.
        const int wanted = c.sentDuringBoxThenSilent > 0 ? c.sentDuringBoxThenSilent + 1 : 40;
        ASSERT_TRUE(waitUntil([&] { return got.size() >= wanted; })) << got.join(u',').toStdString();
        sender.stop();
        EXPECT_EQ(modals.messages.size(), 1u);
        EXPECT_EQ(deepest, 1) << "the handler was raised inside itself";
        // The packets carry 1, 2, 3 and so on, so a lost, repeated or swapped one shows at its
        // index.
        for (int n = 0; n < got.size(); ++n)
            EXPECT_EQ(got[n], QString::number(n + 1));
    }
}
