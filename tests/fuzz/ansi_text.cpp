// Windows-1252 and the other byte encodings of stored files: decoding never fails, and text
// decoded from Windows-1252 encodes back to the same bytes where every byte is a defined one.
#include "FuzzInput.h"
#include "platform/base/Encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const QByteArray bytes = in.Rest();
    const QString ansi = platform::FromAnsi(bytes);
    fuzz::Check(ansi.size() == bytes.size());
    bool defined = true;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        defined = defined && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
    }
    if (defined)
        fuzz::Check(platform::ToAnsi(ansi) == bytes);
    platform::TextEncoding detected{};
    const QString decoded = platform::DecodeText(bytes, &detected);
    fuzz::Refusable([&] { (void)platform::EncodeText(decoded, detected); });
    (void)platform::FromUtf8(bytes);
    return 0;
}
