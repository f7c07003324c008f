/*
 * Builds a modal form for the settings of a serial port and writes the choices back only after the
 * user confirms them. The constructor fills the combo boxes and selects the port's current values;
 * apart from the port names, each entry carries its setting as item data, so its caption is for
 * display alone. ShowComPortSetup() runs the whole sequence: construct from the port, show, then
 * ApplyTo() on OK.
 */
#include "platform/ui/ComPortSetup.h"

#include "platform/io/ComPort.h"
#include "platform/io/SerialDevice.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {

// Highest number tried when the form looks for ports, so COM1 to COM20.
constexpr int kOfferedComPorts = 20;
constexpr int kBaudRates[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                              19200, 38400, 56000, 57600, 115200, 128000, 256000};

// One entry of a choice list: its caption and the setting it stands for.
struct Choice {
    const char* caption; // UTF-8
    int value;
};

// The order in this and the following tables is only the order shown: entries are selected and
// read back by value, not by position.
constexpr Choice kDataBits[] = {{"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}};
constexpr Choice kStopBits[] = {{"1", static_cast<int>(StopBits::One)},
                                {"1,5", static_cast<int>(StopBits::OneAndHalf)},
                                {"2", static_cast<int>(StopBits::Two)}};
constexpr Choice kParities[] = {{"Nenhuma", static_cast<int>(Parity::None)},
                                {"Ímpar", static_cast<int>(Parity::Odd)},
                                {"Par", static_cast<int>(Parity::Even)},
                                {"Marca", static_cast<int>(Parity::Mark)},
                                {"Espaço", static_cast<int>(Parity::Space)}};
constexpr Choice kFlowControls[] = {{"Nenhum", static_cast<int>(FlowControl::None)},
                                    {"Hardware", static_cast<int>(FlowControl::Hardware)},
                                    {"Software", static_cast<int>(FlowControl::Software)}};

// Selects Value in Combo, adding it when the list lacks it.
void SelectValue(QComboBox* combo, int value) {
    // A port set to an unlisted value, say 250000 baud, gets an extra entry captioned with the
    // number. Without it findData() would return -1, nothing would be selected, and pressing OK
    // would change the setting.
    if (combo->findData(value) < 0)
        combo->addItem(QString::number(value), value);
    combo->setCurrentIndex(combo->findData(value));
}

// A list of Choices with Current selected.
template <std::size_t N>
QComboBox* ChoiceList(QWidget* owner, const QString& name, const Choice (&choices)[N], int current) {
    auto* combo = new QComboBox(owner);
    combo->setObjectName(name);
    for (const Choice& choice : choices)
        combo->addItem(QString::fromUtf8(choice.caption), choice.value);
    SelectValue(combo, current);
    return combo;
}

int SelectedValue(const QComboBox* combo) {
    // With nothing selected this would be 0; SelectValue() prevents that by leaving an entry
    // selected in each list read here.
    return combo->currentData().toInt();
}

} // namespace

ComPortSetupDialog::ComPortSetupDialog(const ComPort& port, QWidget* owner)
    : Form(owner, QStringLiteral("ComPortSetupDialog")) {
    SetCaption(QStringLiteral("Configuração da Porta Serial"));

    cbPort = new QComboBox(this);
    cbPort->setObjectName(QStringLiteral("cbPort"));
    // Editable so that a port not found by the search below can still be typed in.
    cbPort->setEditable(true);
    for (int n = 1; n <= kOfferedComPorts; ++n) {
        const QString name = QStringLiteral("COM%1").arg(n);
        // Only names whose device path exists while the form is being built are offered; a device
        // attached later does not appear in the list.
        if (QFileInfo::exists(SerialDevicePath(name)))
            cbPort->addItem(name);
    }
    // On an editable box this sets the text itself, so the configured name is shown even when its
    // device is absent and it has no entry.
    cbPort->setCurrentText(port.Port());

    cbBaudRate = new QComboBox(this);
    cbBaudRate->setObjectName(QStringLiteral("cbBaudRate"));
    for (const int rate : kBaudRates)
        cbBaudRate->addItem(QString::number(rate), rate);
    SelectValue(cbBaudRate, port.BaudRate());

    cbDataBits = ChoiceList(this, QStringLiteral("cbDataBits"), kDataBits, port.DataBits());
    cbStopBits = ChoiceList(this, QStringLiteral("cbStopBits"), kStopBits, static_cast<int>(port.StopBits()));
    cbParity = ChoiceList(this, QStringLiteral("cbParity"), kParities, static_cast<int>(port.Parity()));
    cbFlowControl = ChoiceList(this, QStringLiteral("cbFlowControl"), kFlowControls,
                               static_cast<int>(port.FlowControl()));

    // Created without a parent; addLayout() below hands it to the form's main layout, which then
    // owns it. The same goes for the row of buttons.
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Porta:"), cbPort);
    fields->addRow(QStringLiteral("Velocidade (bps):"), cbBaudRate);
    fields->addRow(QStringLiteral("Bits de dados:"), cbDataBits);
    fields->addRow(QStringLiteral("Bits de parada:"), cbStopBits);
    fields->addRow(QStringLiteral("Paridade:"), cbParity);
    fields->addRow(QStringLiteral("Controle de fluxo:"), cbFlowControl);

    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // The buttons only record the result. The values stay in the combo boxes until ApplyTo() reads
    // them.
    connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void ComPortSetupDialog::ApplyTo(ComPort& port) const {
    // Takes the text rather than item data, since a typed name has no entry, and strips blanks
    // around it.
    port.SetPort(cbPort->currentText().trimmed());
    port.SetBaudRate(SelectedValue(cbBaudRate));
    port.SetDataBits(SelectedValue(cbDataBits));
    // The numbers behind these casts came from the same enumerations, through the choice tables or
    // the port's own value, so casting back restores the original enumerator.
    port.SetStopBits(static_cast<StopBits>(SelectedValue(cbStopBits)));
    port.SetParity(static_cast<Parity>(SelectedValue(cbParity)));
    port.SetFlowControl(static_cast<FlowControl>(SelectedValue(cbFlowControl)));
}

bool ShowComPortSetup(ComPort& port, QWidget* owner) {
    ComPortSetupDialog dialog(port, owner);
    // Any result other than mrOk leaves the port as it was.
    if (dialog.ShowModal() != mrOk)
        return false;
    dialog.ApplyTo(port);
    return true;
}

} // namespace platform
