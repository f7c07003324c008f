// Hexadecimal text of UTF-16 code units back to text: never longer than a quarter of the input.
#include "FuzzInput.h"
#include "core/U_VORKA.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const QByteArray hex = in.Rest();
    QString text;
    fuzz::Refusable([&] { text = plant::HexParaTexto(hex); });
    fuzz::Check(text.size() <= hex.size() / 4 + 1);
    return 0;
}
