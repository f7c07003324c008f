// Scale frames: text in pieces cut into frames (or whole frames), each frame read into a weight by settings
// taken from the input. A reported weight is always a finite number.
#include "FuzzInput.h"
#include "devices/U_RotinaBalanca.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    plant::TBalanca balanca;
    const bool whole = in.Below(2) == 1; // pieces are whole frames, as a network scale sends them
    balanca.ProtocoloCapturaPeso = static_cast<std::int16_t>(in.Below(3));
    balanca.PosicaoCaracterEstabilizacao = static_cast<std::int16_t>(in.Below(40));
    balanca.CaracterPesoEstavel = in.Text();
    balanca.PosicaoInicioPeso = static_cast<std::int16_t>(in.Below(40));
    balanca.TamanhoPeso = static_cast<std::int16_t>(in.Below(20));
    balanca.CasasDecimaisPeso = static_cast<std::int16_t>(in.Below(8));
    balanca.UtilizaEstabilizacaoBalanca = static_cast<std::int16_t>(in.Below(2));
    balanca.QuantidadeVerificacoesPeso = static_cast<std::int16_t>(in.Below(6));
    balanca.UtilizaProtocoloPrt1 = in.Below(2) == 1;
    balanca.CaracterInicioString = in.Byte();
    balanca.TamanhoBuffer = static_cast<std::int16_t>(in.Below(60));
    balanca.FormaEnvioPeso = static_cast<std::int16_t>(in.Below(2));
    balanca.PosicaoInicioIndicadorPesagem = static_cast<std::int16_t>(in.Below(30));
    while (!in.AtEnd()) {
        const QString piece = in.Text();
        const QString frame = whole ? piece : balanca.geraStringLeitura(piece);
        fuzz::Refusable([&] { balanca.processarString(frame); });
        fuzz::Check(std::isfinite(balanca.Peso()));
    }
    return 0;
}
