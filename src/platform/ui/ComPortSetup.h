#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;

namespace platform {

class ComPort;

// The set-up dialog of a serial port, shown as the port holds its settings: the port name (the
// station's names "COM1" to "COM20" whose devices exist are offered, and any name or device path
// may be typed), baud rate, data bits, stop bits, parity and flow control. The dialog itself
// never changes the port; ShowComPortSetup puts the choices on it when OK ends the dialog.
class ComPortSetupDialog : public Form {
    Q_OBJECT
public:
    explicit ComPortSetupDialog(const ComPort& port, QWidget* owner = nullptr);

    // Puts the choices on Port; the port applies them when it next opens.
    void ApplyTo(ComPort& port) const;

    QComboBox* cbPort;
    QComboBox* cbBaudRate;
    QComboBox* cbDataBits;
    QComboBox* cbStopBits;
    QComboBox* cbParity;
    QComboBox* cbFlowControl;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

// Shows the set-up dialog of Port modally: true when it ended with OK and its choices are on
// the port; with Cancel the port is left as it was.
bool ShowComPortSetup(ComPort& port, QWidget* owner = nullptr);

} // namespace platform
