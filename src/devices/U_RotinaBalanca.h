#pragma once

#include "platform/base/DateTime.h"

#include <QString>
#include <QVariant>
#include <cstdint>

namespace plant {

// The generic scale reader: cuts fixed-length frames out of the text a scale delivers in
// pieces, and turns one frame into a weight and a stable flag by the station's settings.
//
// The settings are plain members; the screens copy them from the station's peripheral
// parameters before feeding frames. Peso and PesoEstavel are read-only.
class TBalanca {
public:
    TBalanca() = default;

    // Appends Str to the receive buffer and returns the next complete frame (without its
    // start character), or an empty text when none is complete yet.
    QString geraStringLeitura(const QString& str);
    // Turns one frame into Peso, PesoEstavel and StringProcessada. Never raises: a frame
    // that cannot be read reports the previous weight and stable flag again.
    void processarString(const QVariant& stringBalanca);
    void processarString(const QString& stringBalanca);

    double Peso() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }

    std::int16_t PosicaoCaracterEstabilizacao = 0; // 1-based position of the status character
    QString CaracterPesoEstavel;                   // status text meaning "stable"
    std::int16_t PosicaoInicioPeso = 0;            // 1-based start of the weight field
    std::int16_t TamanhoPeso = 0;                  // characters of the weight field
    std::int16_t CasasDecimaisPeso = 0;            // implied decimals of the weight field
    std::int16_t UtilizaEstabilizacaoBalanca = 0;  // 1 status character, 0 equal readings
    std::int16_t QuantidadeVerificacoesPeso = 0;   // equal repeats that make a weight stable
    bool StringProcessada = false;                 // the last frame produced a reading
    bool UtilizaProtocoloPrt1 = false;             // every positional reading is stable
    std::int16_t ProtocoloCapturaPeso = 0;         // 2: bracketed frames
    std::int32_t CaracterInicioString = 0;         // code of the character before every frame
    platform::TDateTime UltimaLeituraBalanca = 0;  // stamped by the caller
    std::int16_t TamanhoBuffer = 0;                // frame length; 0: 25 when cutting, any when reading
    std::int16_t FormaEnvioPeso = 0;               // 1: a weighing-sequence indicator leads the weight
    std::int16_t PosicaoInicioIndicadorPesagem = 0;
    std::int16_t TamanhoIndicadorPesagem = 0; // computed per frame in weighing-sequence mode

private:
    static constexpr int DefaultFrameLength = 25;
    static constexpr int MaxBufferedCharacters = 200;

    void refuse();
    bool readSequenceIndicator(const QString& frame, double& value);
    bool bracketedShapeIsValid(const QString& frame) const;
    bool readBracketedWeight(const QString& frame);
    bool readPositionalWeight(const QString& frame);
    void decidePositionalStability(const QString& frame);
    void acceptBracketedReading();

    double FPeso = 0;
    bool FPesoEstavel = false;
    double FPesoAnterior = 0;
    bool FPesoEstavelAnterior = false;
    std::int32_t QuantidadeVezesPesoVerificado = 0;
    double FPesoAnteriorChecagem = 0;
    std::int32_t QuantidadeChecagemPeso = 0;
    double vSeqPesagemAnterior = 0;
    QString FStringSerial;
};

} // namespace plant
