// RFID readings: the tag cut out of an antenna's text by the reader's length and delimiter.
#include "FuzzInput.h"
#include "devices/U_RFID.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    plant::TReaderRFID leitor;
    leitor.tamanho_tag = in.Below(64) - 4;
    leitor.delimitador = in.Text();
    const QString reading = in.Text();
    QVariant tag;
    fuzz::Refusable([&] { plant::TrataLeituraRFID(reading, QVariant(), leitor, tag); });
    fuzz::Check(tag.toString().size() <= reading.size());
    QVariant whole;
    fuzz::Refusable([&] { plant::ExtraiTagRFID(reading, leitor.delimitador, whole); });
    fuzz::Check(whole.toString().size() <= reading.size());
    return 0;
}
