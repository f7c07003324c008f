/*
 * Drives one serial line: it keeps the settings, opens and claims the device, and moves text in
 * and out as ANSI bytes. The settings are plain fields until Open turns them into QSerialPort
 * values. Incoming bytes take one of two paths: onReadyRead hands them to the attached packets, or
 * they stay buffered until ReadStr takes them. The flags waiting_ and handing_ close the first
 * path during WaitForData and while packet handlers run. StoreSettings and LoadSettings carry the
 * same fields to and from an ini section.
 */
#include "platform/io/ComPort.h"

#include "platform/base/Encoding.h"
#include "platform/base/IniFile.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/SerialDevice.h"

#include <QPointer>
#include <QSerialPort>
#include <array>
#include <utility>

namespace platform {

namespace {

template <class Value>
struct Named {
    Value value;
    const char* text;
};

constexpr std::array<Named<StopBits>, 3> stopBitNames{{
    {StopBits::One, "1"},
    {StopBits::OneAndHalf, "1.5"},
    {StopBits::Two, "2"},
}};
constexpr std::array<Named<Parity>, 5> parityNames{{
    {Parity::None, "None"},
    {Parity::Odd, "Odd"},
    {Parity::Even, "Even"},
    {Parity::Mark, "Mark"},
    {Parity::Space, "Space"},
}};
constexpr std::array<Named<FlowControl>, 3> flowControlNames{{
    {FlowControl::None, "None"},
    {FlowControl::Hardware, "Hardware"},
    {FlowControl::Software, "Software"},
}};

// A value missing from the table yields an empty string, so a new enumerator needs its entry here
// before StoreSettings can write it.
template <class Value, std::size_t N>
QString nameOf(const std::array<Named<Value>, N>& table, Value value) {
    for (const auto& entry : table)
        if (entry.value == value)
            return QString::fromLatin1(entry.text);
    return {};
}

// Text that matches no entry leaves value as it was, which is how LoadSettings keeps the current
// setting for an absent or unknown word: "even" sets Parity::Even, "Evn" changes nothing.
template <class Value, std::size_t N>
void readNamed(const std::array<Named<Value>, N>& table, const QString& text, Value& value) {
    for (const auto& entry : table)
        if (text.compare(QLatin1String(entry.text), Qt::CaseInsensitive) == 0)
            value = entry.value;
}

QSerialPort::StopBits lineStopBits(StopBits stopBits) {
    return stopBits == StopBits::One ? QSerialPort::OneStop : QSerialPort::TwoStop;
}

QSerialPort::Parity lineParity(Parity parity) {
    switch (parity) {
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Mark:
        return QSerialPort::MarkParity;
    case Parity::Space:
        return QSerialPort::SpaceParity;
    case Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl lineFlowControl(FlowControl flowControl) {
    switch (flowControl) {
    case FlowControl::Hardware:
        return QSerialPort::HardwareControl;
    case FlowControl::Software:
        return QSerialPort::SoftwareControl;
    case FlowControl::None:
        break;
    }
    return QSerialPort::NoFlowControl;
}

QString sectionOf(const QObject& port) {
    return port.objectName().isEmpty() ? QStringLiteral("ComPort") : port.objectName();
}

} // namespace

ComPort::ComPort(QObject* parent) : QObject(parent) {}

ComPort::~ComPort() {
    Close();
}

bool ComPort::Connected() const {
    return serial_ && serial_->isOpen();
}

void ComPort::Open() {
    if (Connected())
        return;
    if (port_.trimmed().isEmpty())
        throw EComPort(QStringLiteral("Porta serial não informada"));
    // The cast to QSerialPort::DataBits below relies on this range, as its enumerators carry the
    // values 5 to 8.
    if (dataBits_ < 5 || dataBits_ > 8)
        throw EComPort(QStringLiteral("Bits de dados inválidos: %1").arg(dataBits_));
    serial_ = std::make_unique<QSerialPort>();
    serial_->setPortName(SerialDevicePath(port_));
    serial_->setBaudRate(baudRate_);
    serial_->setDataBits(static_cast<QSerialPort::DataBits>(dataBits_));
    serial_->setStopBits(lineStopBits(stopBits_));
    serial_->setParity(lineParity(parity_));
    serial_->setFlowControl(lineFlowControl(flowControl_));
    if (!serial_->open(QIODevice::ReadWrite)) {
        // The message must be copied before reset() destroys the object that holds it. With
        // serial_ null again, Open can be retried.
        const QString reason = serial_->errorString();
        serial_.reset();
        throw EComPort(QStringLiteral("Não foi possível abrir a porta %1: %2").arg(port_, reason));
    }
    // The claim needs an open descriptor, so it follows the open; when it is refused, reset()
    // closes the port again.
    if (!ClaimSerialDevice(int(serial_->handle()))) {
        serial_.reset();
        throw EComPort(QStringLiteral("A porta %1 está em uso").arg(port_));
    }
    connect(serial_.get(), &QSerialPort::readyRead, this, &ComPort::onReadyRead);
}

void ComPort::Close() {
    if (!serial_)
        return;
    // The signal is cut first, so that closing cannot call back into onReadyRead.
    serial_->disconnect(this);
    serial_->close(); // closing the descriptor ends the exclusive claim
    serial_.reset();
}

void ComPort::ClearBuffer(bool input, bool output) {
    if (!Connected())
        return;
    if (input)
        serial_->clear(QSerialPort::Input);
    if (output)
        serial_->clear(QSerialPort::Output);
    if (input)
        serial_->readAll();
}

bool ComPort::WaitForData(int milliseconds) {
    if (!Connected())
        return false;
    // What arrives while waiting stays for ReadStr, even with packets listening.
    const bool wasWaiting = std::exchange(waiting_, true);
    // Bytes already buffered answer at once, without a wait. waitForReadyRead emits readyRead
    // itself, and waiting_ makes onReadyRead leave the bytes alone. The former flag value is put
    // back afterwards, so a nested wait does not lift the hold of an outer one.
    const bool arrived = serial_->bytesAvailable() > 0 || serial_->waitForReadyRead(milliseconds);
    waiting_ = wasWaiting;
    return arrived;
}

QString ComPort::ReadStr(int count) {
    if (!Connected() || count <= 0)
        return {};
    return takeReceived(count);
}

int ComPort::WriteStr(const QString& text) {
    if (!Connected())
        throw EComPort(QStringLiteral("A porta %1 não está aberta").arg(port_));
    // write returns the number of bytes it accepted, or -1 on failure, which the caller sees as 0.
    // flush then sends what it can without blocking.
    const qint64 written = serial_->write(ToAnsi(text));
    serial_->flush();
    return written < 0 ? 0 : int(written);
}

void ComPort::StoreSettings(const QString& iniFileName) const {
    IniFile ini(iniFileName);
    const QString section = sectionOf(*this);
    ini.WriteString(section, QStringLiteral("Port"), port_);
    ini.WriteInteger(section, QStringLiteral("BaudRate"), baudRate_);
    ini.WriteInteger(section, QStringLiteral("DataBits"), dataBits_);
    ini.WriteString(section, QStringLiteral("StopBits"), nameOf(stopBitNames, stopBits_));
    ini.WriteString(section, QStringLiteral("Parity"), nameOf(parityNames, parity_));
    ini.WriteString(section, QStringLiteral("FlowControl"), nameOf(flowControlNames, flowControl_));
    ini.WriteBool(section, QStringLiteral("DiscardNull"), discardNull_);
}

void ComPort::LoadSettings(const QString& iniFileName) {
    const IniFile ini(iniFileName);
    const QString section = sectionOf(*this);
    port_ = ini.ReadString(section, QStringLiteral("Port"), port_);
    baudRate_ = ini.ReadInteger(section, QStringLiteral("BaudRate"), baudRate_);
    dataBits_ = ini.ReadInteger(section, QStringLiteral("DataBits"), dataBits_);
    readNamed(stopBitNames, ini.ReadString(section, QStringLiteral("StopBits"), {}), stopBits_);
    readNamed(parityNames, ini.ReadString(section, QStringLiteral("Parity"), {}), parity_);
    readNamed(flowControlNames, ini.ReadString(section, QStringLiteral("FlowControl"), {}), flowControl_);
    discardNull_ = ini.ReadBool(section, QStringLiteral("DiscardNull"), discardNull_);
}

void ComPort::attach(ComDataPacket* packet) {
    if (!packets_.contains(packet))
        packets_.append(packet);
}

void ComPort::detach(ComDataPacket* packet) {
    packets_.removeAll(packet);
}

void ComPort::onReadyRead() {
    if (packets_.isEmpty() || waiting_ || handing_ || !Connected())
        return; // kept for ReadStr, or for when the running handler returns
    const QString text = takeReceived(serial_->bytesAvailable());
    if (text.isEmpty())
        return;
    // A handler may delete this port, so no member is touched after the loop until alive has been
    // tested.
    const QPointer<ComPort> alive(this);
    handing_ = true;
    // Handlers may attach, detach or delete packets, so the loop runs over a copy of weak
    // pointers. A packet deleted meanwhile is skipped; one that was merely detached still gets
    // this text.
    const QList<QPointer<ComDataPacket>> listeners(packets_.cbegin(), packets_.cend());
    for (const QPointer<ComDataPacket>& packet : listeners)
        if (packet && alive)
            packet->HandleData(text);
    if (!alive)
        return;
    // Cleared before the call is queued below, or that call would be turned away by the guard at
    // the top.
    handing_ = false;
    // The port announces a reception only outside its own announcement: what came while a
    // handler ran a nested event loop is in the buffer, unannounced. Hand it over from the
    // event loop.
    if (Connected() && serial_->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &ComPort::onReadyRead, Qt::QueuedConnection);
}

// The limit counts bytes before the NULs are dropped, so the text can be shorter: the five bytes
// A, NUL, B, NUL, C give "ABC" when discardNull_ is set.
QString ComPort::takeReceived(qint64 maxBytes) {
    QString text = FromAnsi(serial_->read(maxBytes));
    if (discardNull_)
        text.remove(QChar(u'\0'));
    return text;
}

} // namespace platform
