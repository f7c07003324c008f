#pragma once

#include "core/ParametrizacaoPeriferico.h"
#include "framework/C_Form5.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace platform {
class ComDataPacket;
class ComPort;
class Query;
} // namespace platform

namespace plant {

class ReceivingList;
class TF_ImpressaoEtiquetasMensagem;

// What the reversal screen uses of the receiving detail that opens it.
struct TDetalheRecepcaoEstorno {
    // The detail's receiving list, whose current header row is the receiving reversed; null:
    // none (no receiving, the plant database's own transaction, no RFID control).
    const ReceivingList* Lista = nullptr;
    // The detail's box counter goes down by one box (ContadorCaixa); empty: no counter.
    std::function<void()> DiminuiContadorCaixa;
    // The station reads RFID tags on the detail (terminal_utiliza_rfid).
    bool terminal_utiliza_rfid = false;
    // The detail's last RFID tag (UltimaTag), and emptying it; empty functions: no tag.
    std::function<QString()> UltimaTag;
    std::function<void()> LimpaUltimaTag;
};

// "Recepção Produto Estornar": takes received boxes back out of the receiving selected on the
// receiving list. A box label (read by the serial reader, typed, or found from an RFID tag) or
// a hook-rack label ("G" + id, all its boxes) is checked and shown; OK reverses it: its
// pallet reopened on the operator's Yes, its order lot, hook-rack stamp, RFID link and box row
// written in one transaction. A hook rack is reversed whole or not at all; a closed receiving
// or an employee without the right is refused.
class TF_Recepcao_Produto_Estornar : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Recepcao_Produto_Estornar(QWidget* owner = nullptr, TDetalheRecepcaoEstorno detalhe = {});
    ~TF_Recepcao_Produto_Estornar() override;

    TParametrizacaoPeriferico parametroPeriferico;
    QString dadosEntrada;
    QString numero_caixa;
    double idRecepcaoProduto = 0;
    bool lendo_gancheira = false;
    bool consultou = false;
    QString UltimaTagLocal;

    std::unique_ptr<platform::Query> Q_LoteEntrada;
    std::unique_ptr<platform::Query> Q_Gancheira;
    std::unique_ptr<platform::Query> Q_EtiquetaGancheira;
    std::unique_ptr<platform::Query> Q_ParametoCodigoBarras;

    QLineEdit* edtNumeroCaixa;
    QToolButton* btnExecutar;
    QCheckBox* cbLeituraManual;
    QToolButton* btnOk;
    QToolButton* btnCancel;
    QToolButton* btnConfigurar;
    QLabel* lblRecepcao;
    // The "Detalhes" panel: one value per display field, in order.
    QLabel* lblDetalhes[8];
    platform::ComPort* ComPortLeitor;
    platform::ComDataPacket* ComDataPacket2;
    QTimer* TimerRFID;
    // This screen's label-message window (the library-wide one while the screen lives).
    TF_ImpressaoEtiquetasMensagem* F_Mensagem;

    void btnExecutarClick();
    void btnOkClick();
    void btnCancelClick();
    void btnConfigurarClick();
    void cbLeituraManualClick();
    void ComDataPacket2Packet(const QString& packet);
    void TimerRFIDTimer();

    // Checks one box against a receiving; true when it may be reversed.
    bool VerificaCaixa(const QString& numero, double idRecepcao);
    // Checks a hook-rack label ("G" + id); true when the rack was found.
    bool VerificaGancheira(const QString& etiqueta);

protected:
    void FormShow() override;
    void FormClose(platform::CloseAction& action) override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;

private:
    void Mensagem(const QString& texto);
    void tocaSomSucesso();
    void abreLeitor();
    void trataEtiquetaSerial();
    void recusa();
    void rearmaRFID();
    bool controlaRFID() const;
    void mostraDetalhes(platform::Query& q);
    // Reverses the box last checked; false when its pallet kept it (No or a refusal) or its
    // deletion failed (reported naming the box).
    bool estornaCaixa(double idGancheira);

    TDetalheRecepcaoEstorno detalhe_;
    TF_ImpressaoEtiquetasMensagem* mensagemAnterior_ = nullptr;
    double gancheira_ = 0; // the hook rack read, while its boxes are being verified
    bool somSucesso_ = false;
};

} // namespace plant
