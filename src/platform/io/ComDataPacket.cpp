/*
 * Gathers received text in a buffer and hands out each complete packet; what follows the last one
 * waits for the next reception. With neither delimiter set, texts pass straight through.
 */
#include "platform/io/ComDataPacket.h"

#include "platform/io/ComPort.h"
#include "platform/ui/Application.h"

namespace platform {

ComDataPacket::ComDataPacket(QObject* parent) : QObject(parent) {}

ComDataPacket::~ComDataPacket() {
    SetComPort(nullptr);
}

void ComDataPacket::SetComPort(ComPort* port) {
    if (port_ == port)
        return;
    if (port_)
        port_->detach(this);
    port_ = port;
    if (port_)
        port_->attach(this);
    // Half a packet from the old port must not join text from the new one.
    buffer_.clear();
}

void ComDataPacket::HandleData(const QString& text) {
    if (StartString.isEmpty() && StopString.isEmpty()) {
        deliver(text);
        return;
    }
    buffer_ += text;
    while (cutNextPacket()) {
    }
    // Tested after cutting, so only the unfinished remainder counts, not complete packets.
    if (MaxBufferSize > 0 && buffer_.size() > MaxBufferSize)
        buffer_.clear();
}

bool ComDataPacket::cutNextPacket() {
    qsizetype begin = 0;
    if (!StartString.isEmpty()) {
        const qsizetype start = buffer_.indexOf(StartString);
        if (start < 0) {
            // Keep only what may still become the start text.
            buffer_ = buffer_.right(StartString.size() - 1);
            return false;
        }
        buffer_.remove(0, start);
        begin = StartString.size();
    }
    if (StopString.isEmpty()) {
        if (buffer_.size() <= begin)
            return false;
        const QString packet = IncludeStrings ? buffer_ : buffer_.mid(begin);
        buffer_.clear();
        deliver(packet);
        return false;
    }
    // Searching from begin keeps a StopString equal to StartString from matching the start itself.
    const qsizetype stop = buffer_.indexOf(StopString, begin);
    if (stop < 0)
        return false;
    const qsizetype end = stop + StopString.size();
    const QString packet = IncludeStrings ? buffer_.left(end) : buffer_.mid(begin, stop - begin);
    // Removed before delivery, so a handler that calls ResetBuffer or HandleData does not meet
    // this packet again.
    buffer_.remove(0, end);
    deliver(packet);
    return true;
}

void ComDataPacket::deliver(const QString& packet) {
    if (OnPacket)
        Guarded([&] { OnPacket(packet); });
}

} // namespace platform
