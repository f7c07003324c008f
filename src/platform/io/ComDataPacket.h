#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace platform {

class ComPort;

// Cuts the text a serial port receives into packets. A packet starts after StartString and
// ends before StopString (either may be empty: no start means from the first character, no
// stop means each reception is a packet); IncludeStrings keeps the start and stop texts in
// the packet. Text waiting for its stop beyond MaxBufferSize characters is dropped.
// OnPacket runs on the UI thread for each packet, guarded by the application's handler.
class ComDataPacket : public QObject {
    Q_OBJECT
public:
    explicit ComDataPacket(QObject* parent = nullptr);
    ~ComDataPacket() override;

    ComPort* Port() const { return port_; }
    void SetComPort(ComPort* port);

    QString StartString;
    QString StopString;
    bool IncludeStrings = false;
    int MaxBufferSize = 1024;
    std::function<void(const QString& packet)> OnPacket;

    // Drops the text gathered for the next packet.
    void ResetBuffer() { buffer_.clear(); }
    // Hands received text to the packet; called by the port.
    void HandleData(const QString& text);

private:
    bool cutNextPacket();
    void deliver(const QString& packet);

    QPointer<ComPort> port_;
    QString buffer_;
};

} // namespace platform
