#pragma once

#include "platform/base/Exceptions.h"

#include <QObject>
#include <QString>
#include <memory>

class QSerialPort;

namespace platform {

class ComDataPacket;

enum class StopBits { One, OneAndHalf, Two };
enum class Parity { None, Odd, Even, Mark, Space };
enum class FlowControl { None, Hardware, Software };

// Raised when a serial port cannot be opened or configured.
class EComPort : public Exception {
public:
    using Exception::Exception;
};

// A serial port on QSerialPort, named like the plant's parameters ("COM3", see
// SerialDevicePath). The settings apply when the port opens. The port is held exclusively
// while open. Received bytes are read as ANSI text; with DiscardNull the NUL characters are
// dropped. While data packets listen to the port every reception goes to them; otherwise it
// waits for ReadStr. The packets are handed one reception at a time: a packet handler may run
// a nested event loop (a modal box, a wait), and what arrives meanwhile is handed over once
// that handler returns, never inside it.
//
// Linux has no one-and-a-half stop bits: OneAndHalf is kept as the port's setting and put on
// the line as two stop bits, which UARTs send as one and a half with five data bits.
class ComPort : public QObject {
    Q_OBJECT
public:
    explicit ComPort(QObject* parent = nullptr);
    ~ComPort() override;

    QString Port() const { return port_; }
    void SetPort(const QString& port) { port_ = port; }
    int BaudRate() const { return baudRate_; }
    void SetBaudRate(int baudRate) { baudRate_ = baudRate; }
    int DataBits() const { return dataBits_; }
    void SetDataBits(int dataBits) { dataBits_ = dataBits; }
    platform::StopBits StopBits() const { return stopBits_; }
    void SetStopBits(platform::StopBits stopBits) { stopBits_ = stopBits; }
    platform::Parity Parity() const { return parity_; }
    void SetParity(platform::Parity parity) { parity_ = parity; }
    platform::FlowControl FlowControl() const { return flowControl_; }
    void SetFlowControl(platform::FlowControl flowControl) { flowControl_ = flowControl; }
    bool DiscardNull() const { return discardNull_; }
    void SetDiscardNull(bool discard) { discardNull_ = discard; }

    bool Connected() const;
    // Opens the device of Port with the settings; raises EComPort when it cannot.
    void Open();
    void Close();
    void ClearBuffer(bool input, bool output);
    // Waits up to Milliseconds for bytes to arrive; true when some did. Bytes that arrive
    // during the wait are left for ReadStr, not handed to the packets.
    bool WaitForData(int milliseconds);
    // The text received so far, up to Count characters, without waiting.
    QString ReadStr(int count);
    // Writes Text as ANSI bytes; the number of characters written.
    int WriteStr(const QString& text);

    // Settings as a section named after the object's name in an ini file.
    void StoreSettings(const QString& iniFileName) const;
    void LoadSettings(const QString& iniFileName);

private:
    friend class ComDataPacket;
    void attach(ComDataPacket* packet);
    void detach(ComDataPacket* packet);
    void onReadyRead();
    QString takeReceived(qint64 maxBytes);
    void releaseDevice();

    std::unique_ptr<QSerialPort> serial_;
    QString port_;
    int baudRate_ = 9600;
    int dataBits_ = 8;
    platform::StopBits stopBits_ = platform::StopBits::One;
    platform::Parity parity_ = platform::Parity::None;
    platform::FlowControl flowControl_ = platform::FlowControl::None;
    bool discardNull_ = false;
    bool waiting_ = false;
    bool handing_ = false; // the packets are being handed a reception
    QList<ComDataPacket*> packets_;
};

} // namespace platform
