#pragma once

#include <QString>
#include <QStringList>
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

// Loads the antenna of the station for the company and connects the socket to it; false
// when the station has no antenna (Modelo 0) or when Estacao is empty or the company 0.
// With ExigeAbate "1" the plant must also keep slaughter stock by antenna ('A').
bool CarregaParametrosLeitorRFID(const QString& estacao, platform::ClientSocket& socket,
                                 const QString& exigeAbate, double codigo_empresa, TReaderRFID& leitor,
                                 quint8& modelo);
// The lines of the antenna query of CarregaParametrosLeitorRFID (parameters ESTACAO and
// CODIGO_EMPRESA); with Abate the plant's slaughter-stock setting joins it.
QStringList TextoParametrosLeitorRFID(bool abate);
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
// Fails when the tag is already linked to a slaughter record or an entry lot.
void ValidaTagRFID(const QVariant& tag);
// Links the tag (registering it first) to the first identifier that is not 0: slaughter
// record, entry lot, carcass weighing; with all three 0 its links are cleared. A link is
// only written into an empty column.
void VinculaTagRFID(const QString& tag, double codigo_empresa, double id_registro_abate,
                    double id_lote_entrada, double banda, double id_carcaca_pesagem);
// Writes one link: Campo is "id_registro_abate", "id_lote_entrada" or "id_carcaca_pesagem".
void VinculaLocalTagRFID(const QString& campo, double id_tag_rfid, double id_local, double banda);
// The lines of the link update of VinculaLocalTagRFID for Coluna, a link column already
// checked (parameters BANDA, ID_LOCAL, ID_TAG_RFID); with ComBanda only a tag without a band
// is written.
QStringList TextoVinculoLocalTagRFID(const QString& coluna, bool comBanda);
// Registers a new tag ("TAG" + its id).
void InsereTagRFID(const QString& rfid, double codigo_empresa);
// The box number of the entry lot the tag is linked to (empty when none); an empty tag
// leaves NumeroCaixa as it is.
void RetornaNumeroCaixaTag(const QString& tag, QString& numeroCaixa);
// Shows the text of a socket error number and abandons the current operation (EAbort).
[[noreturn]] void MostraErroSocket(int codigo);

} // namespace plant
