/*
 * Checks the search for a scale over the serial ports COM1 to COM20. StationPorts redirects the
 * port names to pseudo-terminals through environment variables, and bytes sent to one beforehand
 * play the device. DetectaPortaBalanca then tries ports until it reads a scale frame; a port other
 * than the configured one is stored through a package procedure, and a failed search shows a
 * warning. The fixture records the procedure's calls and the dialogs.
 */
#include "core/RotinasBalanca.h"
#include "platform/base/Services.h"
#include "platform/data/Database.h"
#include "platform/data/StandIns.h"
#include "platform/io/ComPort.h"
#include "support/PlantDatabase.h"
#include "support/PseudoTerminal.h"
#include "support/ScriptedModals.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using devicetest::PseudoTerminal;
using namespace plant;

namespace {

const QString SetPortProcedure = "VORKA_PCP.PKG_PARAMETRO_BALANCA_ITEM.SETAR_PORTA_SERIAL_BALANCA";

// COM1..COM20 of the station: the ones a test gives are pseudo-terminals, every other one
// leads nowhere.
class StationPorts {
public:
    StationPorts() {
        // Pointing the names at missing files keeps the tests away from real serial ports of the
        // machine: COM3 becomes "/nonexistent/tty3".
        for (int number = 1; number <= 20; ++number)
            qputenv(variable(number).constData(),
                    QByteArray("/nonexistent/tty") + QByteArray::number(number));
    }
    ~StationPorts() {
        for (int number = 1; number <= 20; ++number)
            qunsetenv(variable(number).constData());
    }
    // Creates the terminal at first use and points the variable at it; later calls for the same
    // number return the same one. It stays open as long as this object.
    PseudoTerminal& device(int number) {
        auto& slot = devices_[number];
        if (!slot) {
            slot = std::make_unique<PseudoTerminal>();
            qputenv(variable(number).constData(), slot->path().toLocal8Bit());
        }
        return *slot;
    }

private:
    static QByteArray variable(int number) { return "PLANT_COM" + QByteArray::number(number); }
    std::map<int, std::unique_ptr<PseudoTerminal>> devices_;
};

class ScaleDetection : public ::testing::Test {
protected:
    // Declared before the folder service, which takes its path; members are destroyed in reverse
    // order, so the directory goes after the service.
    QTemporaryDir temp;
    platform::ScopedService<platform::TempFolder> folder{
        std::make_unique<platform::FixedTempFolder>(temp.path())};
    testsupport::PlantDatabase plant;
    testsupport::ScriptedModals modals;
    StationPorts ports;
    QVariantList stored; // the item and port of each call of the package procedure

    void SetUp() override {
        // A database component of the library left by an earlier test may still hold that
        // test's connection.
        if (platform::Database* left = platform::Database::Find("Data_Base"); left && left->IsAttached())
            left->Detach();
        plant.database();
        // The plant's own procedure stores the port; the test also records each call.
        plant.standIn(SetPortProcedure, [this, own = platform::RegisteredStandIn(SetPortProcedure)](
                                            platform::StandInContext& context, const QVariantList& args) {
            // The arguments are appended one by one, so a single call leaves two entries, such as
            // 7 and "COM7".
            stored << args;
            // The plant's own procedure was fetched before this one took its place, so the call
            // reaches it rather than this function again, and the port really is stored.
            return own(context, args);
        });
        plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA) "
                   "VALUES (1, 'BALANCA01', 1)");
        // Item 7 is the default one, starts on COM3 and has detection switched on; the tests rely
        // on these three values.
        plant.exec(
            "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA_ITEM (ID_PARAMETRO_BALANCA_ITEM, ID_PARAMETRO_BALANCA, "
            "PADRAO, PORTA, INICIO_STRING, DETECTAR_PORTA_SERIAL) VALUES (7, 1, 1, 'COM3', 2, 1)");
    }

    // Reads the database at each call, so a call after the search shows the port just stored.
    TParametrizacaoPeriferico station() {
        TParametrizacaoPeriferico parametros;
        CarregaParametrizacaoPadrao(1, "BALANCA01", parametros);
        return parametros;
    }
};

} // namespace

TEST_F(ScaleDetection, ScaleFoundOnAnotherPortIsStored) {
    ports.device(3);
    ports.device(5).send("hello"); // a device that talks, but no scale frame
    // The literal is split because a hex escape takes in as many hex digits as follow: "\x02E"
    // would be the single character 0x2E.
    ports.device(7).send("\x02"
                         "E 001250");
    platform::ComPort port;
    port.SetPort("COM3");
    DetectaPortaBalanca(station(), port);
    EXPECT_TRUE(port.Connected());
    EXPECT_EQ(port.Port(), "COM7");
    EXPECT_EQ(stored, QVariantList({7, "COM7"}));
    // Loaded again to show that the new port reached the item's row and not just the recorded
    // call.
    EXPECT_EQ(station().PortaComunicacao, "COM7");
    const auto blocks = plant.log().matching("setar_porta_serial_balanca");
    // One block proves that the silent COM3 and the talking COM5 were not stored on the way.
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].text, " begin \n   vorka_pcp.pkg_parametro_balanca_item.setar_porta_serial_balanca("
                              ":p_id_parametro_balanca_item, \n   :p_porta); \n end; ");
    EXPECT_EQ(blocks[0].value("p_porta"), "COM7");
    EXPECT_TRUE(modals.messages.empty());
}

TEST_F(ScaleDetection, ScaleOnTheCurrentPortStoresNothing) {
    // The scale already answers on the configured port, so there is nothing to store.
    ports.device(3).send("\x02"
                         "E 001250");
    platform::ComPort port;
    port.SetPort("COM3");
    DetectaPortaBalanca(station(), port);
    EXPECT_EQ(port.Port(), "COM3");
    EXPECT_TRUE(port.Connected());
    EXPECT_TRUE(stored.isEmpty());
}

TEST_F(ScaleDetection, NoScaleWarnsOnceAndLeavesTheLastPortOpen) {
    ports.device(20);
    ports.device(4).send("noise without a frame");
    // The answer has to be queued before the search, since the warning opens inside the call.
    modals.answerMessage(platform::mrOk);
    platform::ComPort port;
    port.SetPort("COM3");
    DetectaPortaBalanca(station(), port);
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].text,
              "Atenção! Balança não localizada! Verifique se a Balança está ligada e "
              "conectada na Estação de Trabalho!!");
    EXPECT_EQ(modals.messages[0].type, platform::MsgDlgType::Warning);
    EXPECT_EQ(modals.messages[0].buttons, platform::mbOK);
    // COM20 is the last port tried and exists here, so it stays open although no scale was found.
    // A caller cannot take an open port as a sign of success.
    EXPECT_EQ(port.Port(), "COM20");
    EXPECT_TRUE(port.Connected());
    EXPECT_TRUE(stored.isEmpty());
}

TEST_F(ScaleDetection, OffUnlessTheItemAsksForIt) {
    TParametrizacaoPeriferico parametros = station();
    // Changed in the loaded record alone; the item's row still asks for detection. With 0 the port
    // is not even opened.
    parametros.detectar_porta_serial = 0;
    platform::ComPort port;
    port.SetPort("COM3");
    DetectaPortaBalanca(parametros, port);
    EXPECT_FALSE(port.Connected());
    EXPECT_TRUE(modals.messages.empty());
}

TEST_F(ScaleDetection, BlankPortIsNotStored) {
    // Two blanks count as no port. The log is searched because the procedure must not be called at
    // all.
    GravaPortaSerialBalanca(station(), "  ");
    EXPECT_TRUE(plant.log().matching("setar_porta_serial_balanca").empty());
}
