#pragma once

#include "framework/C_DetailGrid5.h"
#include "receiving/RegistraCaixa.h"

#include <memory>

class QDateTimeEdit;
class QGroupBox;
class QLineEdit;

namespace platform {
class Query;
}

namespace plant {

// The receiving detail: the screen on which the boxes of one receiving are entered. The list
// opens it on its current header row; its header edits and its box list are what the list's
// header rules read.
class TF_Recepcao_Produto_Detalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Recepcao_Produto_Detalhe(QWidget* owner = nullptr);
    ~TF_Recepcao_Produto_Detalhe() override;

    // False while the list hands the form a row; the form's own activation sets it.
    bool ativo = false;
    // 1 when the company requires a purchase order on a receiving.
    int vObrigatorioOC = 0;
    // The boxes of the receiving being edited (open while the form shows a receiving).
    std::unique_ptr<platform::Query> Q_Item_Recepcao_Produto;

    QWidget* Panel1;
    QGroupBox* GroupBoxPesagem;
    QToolButton* b_Detalhe;
    QToolButton* btnEstornar;
    QDateTimeEdit* AdrockDBDateTimeEdit1;
    QLineEdit* dbPedLocal;
    QLineEdit* dbAlmoxarifado;

    // True when a loading list of that number exists, as a loading list or as expected boxes.
    bool ExisteRomaneio(double seqRomaneio);

    // ---- Box registration and truck-scale weighing (RegistraCaixaDetalhe.cpp,
    // PesagemBalancaoDetalhe.cpp). Controls are found by their names on the form. ----
public:
    // The next value of the box-number sequence.
    long double BuscaProximaSequenceCaixa();
    // One decimal with halves rounded up.
    double Redonda(double valor);
    // One box less on the read-boxes counter (never below 0).
    void ContadorCaixa();
    // Boxes counted since the show.
    int contador_caixas = 0;
    // The last RFID tag read ("0" after creation).
    QVariant UltimaTag = QStringLiteral("0");
    bool terminal_utiliza_rfid = false;
    bool produto_utiliza_rfid = false;
    // The registration's form fields (data_abate, RastrSequencia, peso_item, vIdLayoutEtiqueta ...).
    EstadoRegistroCaixa registro;
    // The station name taken at the show, and the company prefix of generated box numbers.
    QString nomeTerminal;
    QString PrefixoEmpresaEtiqueta;

    // The GRF button: the receiving's four label layouts listed, then the GRF dialog.
    void btnCarregarGRFClick();
    // Chooses the box-label layout for a product's line (registro.vIdLayoutEtiqueta, the layout
    // edit, the industrialised-layout panel); true when a box label will print. Id_destino is
    // not used.
    bool DefineLayoutEtiqueta(double sequencial_produto, double id_destino);
    // The green banner "Pesagem Realizada!": at the top of the weighing group, centred, shown
    // exactly on the scale entry form.
    void exibirMensagemPesagemRealizada();
    // The counter back to 0; the palletising frame's printer port follows the combo.
    void btnContadorClick();
    void cbPortaImpressoraChange();

    // Truck-scale weighing of the header: the lookup (F3 on edtPesagem) and the check on exit.
    void btnPesagemClick();
    void edtPesagemExit();

    // Registers QtdEtiquetas boxes of one product in one transaction (see RegistroCaixa);
    // the item grid is reopened afterwards. True after a complete run.
    bool RegistraCaixa(int qtdEtiquetas, int tmh_NumeroCaixa, const QString& numero_caixa, double peso,
                       double sequencial_produto, double quantidade, double tara_total, double tara_embalagem,
                       double tara_caixa, platform::TDateTime data_producao, const QVariant& DestinoRecepcao,
                       const QVariant& Id_Idioma, bool ImprimirEtiqueta, bool PalletizarAutomatico);
    // What a registration reads of this screen now: the header row, the list's parameters and
    // the controls.
    TelaRegistroCaixa TelaRegistro() const;
};

// The receiving detail of the list most recently created.
extern TF_Recepcao_Produto_Detalhe* F_Recepcao_Produto_Detalhe;

} // namespace plant
