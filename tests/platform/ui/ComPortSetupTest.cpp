/*
 * Runs the port setup dialog on a ComPort, with a scripted handler acting as the operator. Of
 * reads the settings from the port and Shown from the dialog's lists, while Put and Choose write
 * them, so both sides are compared as the same Settings value. The last test builds the dialog
 * directly and looks at the port names it offers.
 */
#include "platform/ui/ComPortSetup.h"

#include "platform/io/ComPort.h"
#include "support/PseudoTerminal.h"
#include "support/ScriptedModals.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <tuple>

using namespace platform;
using testsupport::ScriptedModals;

namespace {

// A port's settings as the dialog edits them.
struct Settings {
    QString port;
    int baudRate;
    int dataBits;
    StopBits stopBits;
    Parity parity;
    FlowControl flowControl;

    // Equality rests on this tuple, so a setting left out of it would never be compared.
    auto tied() const { return std::tie(port, baudRate, dataBits, stopBits, parity, flowControl); }
    bool operator==(const Settings& other) const { return tied() == other.tied(); }
};

// Lets a failed comparison print the settings; the enumerations appear as their numbers.
std::ostream& operator<<(std::ostream& out, const Settings& s) {
    return out << s.port.toStdString() << " " << s.baudRate << " " << s.dataBits << " "
               << static_cast<int>(s.stopBits) << " " << static_cast<int>(s.parity) << " "
               << static_cast<int>(s.flowControl);
}

Settings Of(const ComPort& port) {
    return {port.Port(),     port.BaudRate(), port.DataBits(),
            port.StopBits(), port.Parity(),   port.FlowControl()};
}

void Put(ComPort& port, const Settings& s) {
    port.SetPort(s.port);
    port.SetBaudRate(s.baudRate);
    port.SetDataBits(s.dataBits);
    port.SetStopBits(s.stopBits);
    port.SetParity(s.parity);
    port.SetFlowControl(s.flowControl);
}

// Apart from the port name, values come from the data behind the selected entry and not from its
// label, so the wording of the lists does not matter.
Settings Shown(const ComPortSetupDialog& dialog) {
    return {dialog.cbPort->currentText(),
            dialog.cbBaudRate->currentData().toInt(),
            dialog.cbDataBits->currentData().toInt(),
            static_cast<StopBits>(dialog.cbStopBits->currentData().toInt()),
            static_cast<Parity>(dialog.cbParity->currentData().toInt()),
            static_cast<FlowControl>(dialog.cbFlowControl->currentData().toInt())};
}

// Picks the entry holding Value; false when the list has none.
bool Pick(QComboBox* combo, int value) {
    // findData gives -1 when nothing matches, and setting that index clears the selection.
    const int index = combo->findData(value);
    combo->setCurrentIndex(index);
    return index >= 0;
}

void Choose(ComPortSetupDialog& dialog, const Settings& s) {
    dialog.cbPort->setCurrentText(s.port);
    EXPECT_TRUE(Pick(dialog.cbBaudRate, s.baudRate)) << s.baudRate;
    EXPECT_TRUE(Pick(dialog.cbDataBits, s.dataBits));
    EXPECT_TRUE(Pick(dialog.cbStopBits, static_cast<int>(s.stopBits)));
    EXPECT_TRUE(Pick(dialog.cbParity, static_cast<int>(s.parity)));
    EXPECT_TRUE(Pick(dialog.cbFlowControl, static_cast<int>(s.flowControl)));
}

// Each row: the port as it stands, what the operator chooses. A rate the list lacks is shown
// as the port holds it.
struct Case {
    Settings before;
    Settings chosen;
};
// Each row starts from the settings chosen in the row before, except that the last starts at
// 250000 baud. Between them the rows use all the values of stop bits, parity and flow control
// named here, and 5 to 8 data bits.
const Case kCases[] = {
    {{"COM3", 9600, 8, StopBits::One, Parity::None, FlowControl::None},
     {"/dev/ttyUSB0", 1200, 7, StopBits::OneAndHalf, Parity::Mark, FlowControl::Software}},
    {{"/dev/ttyUSB0", 1200, 7, StopBits::OneAndHalf, Parity::Mark, FlowControl::Software},
     {"COM12", 256000, 5, StopBits::Two, Parity::Space, FlowControl::Hardware}},
    {{"COM12", 250000, 6, StopBits::Two, Parity::Odd, FlowControl::Hardware},
     {"COM1", 19200, 8, StopBits::One, Parity::Even, FlowControl::None}},
};

} // namespace

// The dialog shows the port as it stands and changes nothing itself; OK puts the operator's
// choices on the port, Cancel leaves it as it was.
TEST(ComPortSetup, ShowsThePortAndPutsTheChoicesOnItOnlyWithOk) {
    for (const Case& c : kCases) {
        for (const bool ok : {true, false}) {
            ComPort port;
            Put(port, c.before);
            ScriptedModals modals;
            // The handler runs inside ShowComPortSetup below, so it has to be in place first, and
            // the locals it captures by reference are still alive then.
            modals.onForm([&](Form& form) {
                // The cast throws if any other form is opened.
                auto& dialog = dynamic_cast<ComPortSetupDialog&>(form);
                EXPECT_EQ(Shown(dialog), c.before);
                Choose(dialog, c.chosen);
                // The choices are made but no button is pressed yet, so the port must still hold
                // its old settings.
                EXPECT_EQ(Of(port), c.before);
                (ok ? dialog.btnOk : dialog.btnCancel)->click();
                // The handler gives no result of its own; what ShowComPortSetup returns comes from
                // the button clicked.
                return mrNone;
            });
            EXPECT_EQ(ShowComPortSetup(port), ok);
            EXPECT_EQ(Of(port), ok ? c.chosen : c.before);
            // Exactly one form was opened, with no message box or second dialog form beside it.
            EXPECT_EQ(modals.forms, std::vector<QString>{"ComPortSetupDialog"});
        }
    }
}

// The station's COM names whose devices exist are offered.
TEST(ComPortSetup, OffersTheStationsPortsWhoseDevicesExist) {
    devicetest::PseudoTerminal terminal;
    // COM3 is mapped to a terminal that exists while this test runs, and COM4 to a path that does
    // not.
    qputenv("PLANT_COM3", terminal.path().toLocal8Bit());
    qputenv("PLANT_COM4", "/nonexistent/ttyX");
    ComPort port;
    // The variables must be set by now: the list is read straight after construction, without
    // showing the dialog.
    ComPortSetupDialog dialog(port);
    QStringList offered;
    for (int i = 0; i < dialog.cbPort->count(); ++i)
        offered << dialog.cbPort->itemText(i);
    EXPECT_TRUE(offered.contains("COM3")) << offered.join(",").toStdString();
    EXPECT_FALSE(offered.contains("COM4")) << offered.join(",").toStdString();
    // Removed so that later tests do not find COM3 mapped to a terminal that is gone.
    qunsetenv("PLANT_COM3");
    qunsetenv("PLANT_COM4");
}
