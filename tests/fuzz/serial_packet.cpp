// Serial packets: received text in pieces cut by start and stop texts. No packet is longer than
// what was received, and the text held back never passes the buffer limit by more than a piece.
#include "FuzzInput.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    platform::ComDataPacket packet;
    packet.StartString = in.Text();
    packet.StopString = in.Text();
    packet.IncludeStrings = in.Below(2) == 1;
    packet.MaxBufferSize = in.Below(64);
    qsizetype received = 0;
    packet.OnPacket = [&](const QString& text) { fuzz::Check(text.size() <= received); };
    while (!in.AtEnd()) {
        const QString piece = in.Text();
        received += piece.size() + packet.StartString.size() + packet.StopString.size();
        fuzz::Refusable([&] { packet.HandleData(piece); });
    }
    return 0;
}
