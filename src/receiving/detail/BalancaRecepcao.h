#pragma once

#include "core/ParametrizacaoPeriferico.h"
#include "devices/U_RotinaBalanca.h"
#include "receiving/box/LeituraBalanca.h"

#include <QPointer>
#include <QString>
#include <functional>

class QAbstractButton;
class QLabel;
class QObject;
class QWidget;

namespace platform {
class ClientSocket;
class ComDataPacket;
class ComPort;
class TLed;
class TNumEdit;
} // namespace platform

namespace plant {

// The scale side of the receiving detail: turns what the station's scale sends (serial
// packets or TCP text) into a gross weight, shows the net weight in the weight edit, decides
// when a reading is stable and a new weighing armed, lights the confirm button and, in
// automatic mode, confirms the weighing itself. TOLEDO, LIDER and DIGITRON serial scales are
// read by their fixed protocols unless the station's routine type is "G"; every other scale,
// and every network scale, by the generic frame parser.
//
// The form hands it its controls and devices (not owned) and its confirm handler; every wait
// goes through the wait service.
class BalancaRecepcao {
public:
    // Entry-form items of the screen's radio group.
    enum FormaEntrada { feLeitor = 0, feBalanca = 1, feManual = 2, fePesoPadrao = 3, feArquivo = 4 };

    // Controls.
    QPointer<platform::TNumEdit> edProduto, edPeso, edtTara;
    QPointer<platform::TLed> LedProduto; // the lamp; its tool tip is the scale's state
    QPointer<QAbstractButton> B_Pesagem, cbPesoAutomatico;
    QPointer<QLabel> lblPeso;
    QPointer<QWidget> pnlProduto;
    // Devices.
    QPointer<platform::ComPort> ComPortBalanca;
    QPointer<platform::ComDataPacket> ComDataPacketBalanca;
    QPointer<platform::ClientSocket> ssClientBalanca;

    // The entry-form item in use; the traceability dialog is showing; the header's category.
    std::function<int()> FormaEntradaAtual = [] { return int(feLeitor); };
    std::function<bool()> SequenciaVisivel = [] { return false; };
    std::function<double()> CodigoCategoria = [] { return 0.0; };
    // The confirm handler (B_PesagemClick) with its sender: the packet object when the scale
    // answered under the confirm protocol, the button otherwise.
    std::function<void(QObject* sender)> Confirma;

    // The form's fields of the scale.
    TParametrizacaoPeriferico parametroPeriferico;
    TBalanca objBalanca;
    ArmacaoPesagem armacao; // NovaPesagem, contadorPesagens, nPesoAnterior
    long double peso_minimo = 0;
    bool pesagemAtiva = false;
    bool vconfirmou_peso_transferencia = true;
    int vNovoProdMaterial = 0;
    // The gross weight of the last reading taken by either reader (0 before any); what a
    // weight-band category weighs.
    double UltimoPesoBruto = 0;

    // Serial packet: ignored outside scale mode while a held transfer box is confirmed; then the
    // fixed or generic reader; under the confirm protocol the confirm handler runs with the
    // packet as sender.
    void ComDataPacketBalancaPacket(QObject* sender, const QString& Str);
    // TCP data: always the generic reader, never the automatic confirmation of the confirm
    // protocol. Data that is not to be read (another entry form) is taken and dropped.
    void ssClientBalancaRead(platform::ClientSocket& socket);
    // Socket errors raise nothing.
    static void ssClientBalancaError(platform::ClientSocket& socket, int& ErrorCode);
    void LeituraFixa(const QString& vString);
    // Any error becomes the message "Erro na Rotina de Pesagem Genérica. Erro:" + its text.
    void LeituraGenerica(const QString& vString);
    void ConfiguraBalanca();
    // Reopens the scale and arms manual modes; a serial port that cannot open raises (and
    // leaves pesagemAtiva false).
    void AtivaPesagem();
    void ReabreBalanca(bool Reabrir);
    void AtualizaSituacaoBalanca();
    // Clicks the confirm button when a weighing is armed and the button enabled.
    void ConfirmaPesagemArmada();

    // The confirm protocol: F5 arms a weighing and asks the scale for a weight (the command
    // character, when the serial port is connected).
    void SolicitaPeso();
    // The confirm protocol after a product weighing: waits 4000 ms, then shows
    // "Aguardando Pesagem..." and enables the confirm button again.
    void AguardaProximaPesagem();

    bool ProdutoInformado() const;
    bool PesoFocado() const;

private:
    void MostraPeso(double valor);
    void Lampada(bool acesa);
    void BotaoConfirma(bool habilitado);
};

} // namespace plant
