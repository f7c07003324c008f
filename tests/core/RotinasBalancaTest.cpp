/*
 * Exercises opening, closing, probing and remembering the ports of scales and readers. A pseudo
 * terminal plays the device behind COM3, a temporary folder holds the station's files and
 * ScriptedModals records the messages. An open port is exclusive, so a test that opens COM3 twice
 * has to close it first unless a busy port is what it wants. Closing a connected port writes its
 * settings to PORT.INI, from which a station without parameters opens it again.
 */
#include "core/RotinasBalanca.h"

#include "platform/base/IniFile.h"
#include "platform/base/Services.h"
#include "platform/io/ClientSocket.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "support/PseudoTerminal.h"
#include "support/ScriptedModals.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using devicetest::PseudoTerminal;
using namespace plant;

namespace {

// Maps "COM<n>" to a device for the length of a test.
class ScopedComMapping {
public:
    // The number becomes part of the variable's name, so 3 gives PLANT_COM3.
    ScopedComMapping(int number, const QString& path)
        : name_(QByteArray("PLANT_COM") + QByteArray::number(number)) {
        qputenv(name_.constData(), path.toLocal8Bit());
    }
    // The variable is removed, not put back to an earlier value.
    ~ScopedComMapping() { qunsetenv(name_.constData()); }

private:
    QByteArray name_;
};

class PortRoutines : public ::testing::Test {
protected:
    // The order of these members matters: folder needs the path of temp, and com3 needs the path
    // of device. Destruction runs the other way, so the mapping goes before the terminal it points
    // to.
    QTemporaryDir temp;
    platform::ScopedService<platform::TempFolder> folder{
        std::make_unique<platform::FixedTempFolder>(temp.path())};
    testsupport::ScriptedModals modals;
    PseudoTerminal device;
    ScopedComMapping com3{3, device.path()};

    QString portFile() const { return temp.path() + "/QUORVANE/PORT.INI"; }

    // Scale and reader get the same port but different line settings, so a test can tell which
    // group a routine has used. The stop bits are left to the caller.
    static TParametrizacaoPeriferico scaleOn(const QString& port) {
        TParametrizacaoPeriferico parametros;
        parametros.Parametrizado = true;
        parametros.PortaComunicacao = port;
        parametros.BitsSegundos = 1200;
        parametros.BitsDados = 7;
        parametros.Paridade = ppPar;
        parametros.ControleFluxo = cfHardware;
        parametros.PortaComunicacaoLeitor = port;
        parametros.BitsSegundosLeitor = 1200;
        parametros.BitsDadosLeitor = 8;
        parametros.StringInicioLeitor = "\x02";
        parametros.StringFimLeitor = "\r";
        return parametros;
    }
};

} // namespace

TEST_F(PortRoutines, StationFolderIsPrivate) {
    const QString folderPath = PastaTemporaria();
    EXPECT_EQ(folderPath, temp.path() + "/QUORVANE/");
    struct stat info {};
    ASSERT_EQ(::stat(folderPath.toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits and leaves the permissions: access for the owner and for
    // nobody else.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(PortRoutines, ScaleOpensWithTheStationsLineSettings) {
    // Zero stands for a setting that was not filled in and opens with two stop bits, the same as
    // 2.
    const std::pair<double, platform::StopBits> stopBits[] = {{0, platform::StopBits::Two},
                                                              {1, platform::StopBits::One},
                                                              {1.5, platform::StopBits::OneAndHalf},
                                                              {2, platform::StopBits::Two}};
    for (const auto& [bits, expected] : stopBits) {
        platform::ComPort port;
        TParametrizacaoPeriferico parametros = scaleOn("COM3");
        parametros.BitsParada = bits;
        EXPECT_TRUE(AbrePortaBalanca(&port, parametros));
        EXPECT_TRUE(port.Connected());
        EXPECT_EQ(port.StopBits(), expected) << bits;
        EXPECT_EQ(port.BaudRate(), 1200);
        EXPECT_EQ(port.DataBits(), 7);
        EXPECT_EQ(port.Parity(), platform::Parity::Even);
        EXPECT_EQ(port.FlowControl(), platform::FlowControl::Hardware);
        // Without this the next round would find COM3 busy.
        FechaPorta(&port);
    }
    EXPECT_TRUE(modals.messages.empty());
}

TEST_F(PortRoutines, UnlistedRatesAndDataBitsLeaveThePortsOwn) {
    platform::ComPort port;
    // The port gets its own values first; 1000 baud and 9 data bits are not accepted, so 4800 and
    // 8 must still be there after opening.
    port.SetBaudRate(4800);
    port.SetDataBits(8);
    TParametrizacaoPeriferico parametros = scaleOn("COM3");
    parametros.BitsSegundos = 1000;
    parametros.BitsDados = 9;
    ASSERT_TRUE(AbrePortaBalanca(&port, parametros));
    EXPECT_EQ(port.BaudRate(), 4800);
    EXPECT_EQ(port.DataBits(), 8);
}

TEST_F(PortRoutines, ScaleWithoutPortNameIsQuiet) {
    platform::ComPort port;
    // An empty name fails without a message for a scale, whereas the reader shows one in the next
    // test.
    EXPECT_FALSE(AbrePortaBalanca(&port, scaleOn("")));
    EXPECT_TRUE(modals.messages.empty());
}

TEST_F(PortRoutines, MissingOrBusyPortsAreShown) {
    modals.acceptUnscriptedMessages();
    // Holding COM3 open makes it busy for the scale below.
    platform::ComPort holder;
    holder.SetPort("COM3");
    holder.Open();
    platform::ComPort scale;
    EXPECT_FALSE(AbrePortaBalanca(&scale, scaleOn("COM3")));
    platform::ComPort reader;
    EXPECT_FALSE(AbrePortaLeitor(&reader, nullptr, scaleOn("")));
    // A plain QObject is neither a serial port nor a socket, which leads to the unknown device
    // message.
    QObject other;
    EXPECT_FALSE(AbrePortaBalanca(&other, scaleOn("COM3")));
    EXPECT_FALSE(AbrePortaLeitor(&other, nullptr, scaleOn("COM3")));
    // The messages are stored in the order of the four failing calls above.
    ASSERT_EQ(modals.messages.size(), 4u);
    EXPECT_EQ(modals.messages[0].text,
              "Porta de Comunicação parametrizada \"COM3\" não existe ou está indisponível.");
    EXPECT_EQ(modals.messages[0].caption, ".:: Advertência ::.");
    EXPECT_EQ(modals.messages[0].flags, platform::MB_ICONWARNING);
    EXPECT_EQ(modals.messages[1].text,
              "Porta de Comunicação parametrizada \"\" não existe ou está indisponível.");
    EXPECT_EQ(modals.messages[2].text, "Dispositivo desconhecido.\rEntre em contato com o suporte técnico!");
    EXPECT_EQ(modals.messages[3].text, modals.messages[2].text);
}

TEST_F(PortRoutines, ReaderOpensWithItsPacketAndKeepsUnlistedRates) {
    platform::ComPort reader;
    reader.SetBaudRate(9600);
    platform::ComDataPacket packet;
    QStringList codes;
    packet.OnPacket = [&](const QString& code) { codes << code; };
    ASSERT_TRUE(AbrePortaLeitor(&reader, &packet, scaleOn("COM3")));
    EXPECT_EQ(reader.BaudRate(), 9600); // 1200 is not a reader rate
    EXPECT_EQ(reader.Port(), "COM3");
    EXPECT_EQ(packet.Port(), &reader);
    // The literal is split because a hex escape takes every hex digit that follows; joined up, the
    // 7 and the digits after it would become part of the escape.
    device.send("\x02"
                "7891234567895\r");
    // The bytes arrive through the event loop, so the test has to wait. The packet then delivers
    // the code without its start and end characters.
    ASSERT_TRUE(devicetest::waitUntil([&] { return !codes.isEmpty(); }));
    EXPECT_EQ(codes, QStringList({"7891234567895"}));
}

TEST_F(PortRoutines, ClosingRemembersTheSettingsForAnUnparametrisedStation) {
    platform::ComPort port;
    // The object name is the section under which the settings are stored, so the port reopened
    // below needs the same one.
    port.setObjectName("ComPortBalanca");
    FechaPorta(&port); // not connected: nothing written
    EXPECT_FALSE(QFileInfo::exists(portFile()));
    ASSERT_TRUE(AbrePortaBalanca(&port, scaleOn("COM3")));
    FechaPorta(&port);
    EXPECT_FALSE(port.Connected());
    ASSERT_TRUE(QFileInfo::exists(portFile()));

    platform::ComPort reopened;
    reopened.setObjectName("ComPortBalanca");
    // A default record has Parametrizado false, so port, speed and parity can only come from the
    // file written by FechaPorta.
    EXPECT_TRUE(AbrePortaBalanca(&reopened, TParametrizacaoPeriferico()));
    EXPECT_EQ(reopened.Port(), "COM3");
    EXPECT_EQ(reopened.BaudRate(), 1200);
    EXPECT_EQ(reopened.Parity(), platform::Parity::Even);
}

TEST_F(PortRoutines, SettingsGoToTheGivenFolder) {
    platform::ComPort port;
    port.setObjectName("ComPortLeitor");
    port.SetPort("COM9");
    GravaConfiguracaoPorta(&port, temp.path() + "/", "LEITOR.INI");
    EXPECT_EQ(platform::IniFile(temp.path() + "/LEITOR.INI").ReadString("ComPortLeitor", "Port", {}), "COM9");
    // A blank folder name means the station's own folder.
    GravaConfiguracaoPorta(&port, "  ", "PORT.INI");
    EXPECT_TRUE(QFileInfo::exists(portFile()));
    GravaConfiguracaoPorta(&port, "/proc/no-such-folder/", "PORT.INI"); // errors are ignored
}

TEST_F(PortRoutines, PortExistsOnlyWhenFree) {
    EXPECT_TRUE(PortaExiste("COM3"));
    EXPECT_TRUE(PortaExiste("com3"));
    EXPECT_FALSE(PortaExiste("COM21"));
    platform::ComPort port;
    port.SetPort("COM3");
    port.Open();
    // A port held open counts as missing, even when the holder is in the same process.
    EXPECT_FALSE(PortaExiste("COM3"));
}

TEST_F(PortRoutines, TestingAPortAnswersTheFirstText) {
    platform::ComPort port;
    // The old text shows that a silent device clears the answer and does not leave it untouched.
    QString answer = "old";
    TestaPortaSerial(port, "COM3", answer);
    EXPECT_EQ(answer, QString()); // a silent device
    EXPECT_TRUE(port.Connected());
    EXPECT_EQ(port.Port(), "COM3");
    device.send("\x02"
                "E 001000");
    // The port is still open from the first call, so this also covers testing a port that is
    // already connected.
    TestaPortaSerial(port, "COM3", answer);
    EXPECT_EQ(answer, QStringLiteral("\x02"
                                     "E 001000"));
    TestaPortaSerial(port, "COM20", answer);
    EXPECT_EQ(answer, QString());
    // A failed test of another port still closes the one that was open.
    EXPECT_FALSE(port.Connected());
}

TEST_F(PortRoutines, NetworkScaleReopensTheSocket) {
    QTcpServer scale;
    // With no port given, the system picks a free one.
    scale.listen(QHostAddress::LocalHost);
    platform::ClientSocket socket;
    TParametrizacaoPeriferico parametros;
    parametros.Parametrizado = true;
    parametros.balancaComunicacao = "I";
    parametros.balancaIP = "127.0.0.1";
    // The field is a signed 16-bit number, so a port above 32767 turns negative, for example 40000
    // into -25536. The connection then succeeds only if those bits are read as unsigned again.
    parametros.balancaIpPorta = std::int16_t(scale.serverPort());
    bool connected = false;
    socket.OnConnect = [&](platform::ClientSocket&) { connected = true; };
    EXPECT_TRUE(AbrePortaBalanca(&socket, parametros));
    ASSERT_TRUE(devicetest::waitUntil([&] { return connected; }));
    EXPECT_EQ(socket.Host, "127.0.0.1");
    FechaPorta(&socket);
    EXPECT_FALSE(socket.Active());
}
