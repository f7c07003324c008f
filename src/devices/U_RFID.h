#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

namespace platform {
class ClientSocket;
}

namespace plant {

// The station's RFID antenna parameters.
struct TReaderRFID {
    std::int16_t antena = 0;
    std::int32_t tempoLeitura = 0;
    QString delimitador;          // the text around a tag inside a reading
    std::int32_t tamanho_tag = 0; // characters of a reading that are looked at
    double codigo_empresa = 0;
};

// Points the socket at the antenna and activates it, when Host and Porta are set and the
// socket is not active yet. A failure is shown, never raised.
void ConectaLeitorRFID(platform::ClientSocket& socket, const QString& endereco, const QString& host,
                       const QVariant& porta);
// Activates or deactivates the socket when its state differs.
void AtivaLeitorRFID(platform::ClientSocket& socket, bool ativo);
// Identifies the station to the antenna: local address + ":" + the configured port.
void EnviaIdentificacaoLeitorRFID(platform::ClientSocket& socket);
// The tag in one reading: its first tamanho_tag characters, delimited by the reader's text.
void TrataLeituraRFID(const QVariant& dados, const QVariant& ultimaTag, const TReaderRFID& leitor,
                      QVariant& tag);
// The delimited tag of a text (from the first delimiter up to the next one), else the
// whole text; line breaks removed.
void ExtraiTagRFID(const QVariant& dados, const QString& delimitador, QVariant& tag);
// Shows the text of a socket error number and abandons the current operation (EAbort).
[[noreturn]] void MostraErroSocket(int codigo);

} // namespace plant
