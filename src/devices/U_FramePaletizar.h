#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

#include <QFrame>
#include <QString>

class QGroupBox;
class QPushButton;
class QTableView;

namespace platform {
class DataSetModel;
}

namespace plant {

// The palletising panel of the receiving screens: the receiving's pallets of the current
// product (open ones first), the open pallet the next box goes on, closing a pallet with its
// label, reprinting the label of a closed one and the pallet-addressing screen. Receiving
// pallets carry the origin "R". Every identifier is a number; 0 means none.
class TF_FramePaletizar : public QFrame {
    Q_OBJECT
public:
    explicit TF_FramePaletizar(QWidget* parent = nullptr);
    ~TF_FramePaletizar() override;

    // Kept up to date by the host form.
    double sequencial_produto = 0;
    QString origem;
    QString porta_impressora;

    QGroupBox* GroupBox1; // "Paletização"
    QTableView* grbPallet;
    QPushButton* btnEncerrarPallet;
    QPushButton* btnEnderecarPallet;
    QPushButton* btnEtiquetaPallet;

    platform::Query Q_Pallet;
    platform::DataSource DS_Pallet;
    platform::Query Q_BuscaPallet;
    platform::Query Q_Parametros;
    platform::Query Q_LayoutPallet;
    platform::Query Q_Arquivos;

    // Keeps the origin, opens the company's parameters and pallet layout, and lists the
    // product's pallets (the buttons follow the current row).
    void PrepararFrame(double codigo_empresa, double sequencial_produto, double recepcao, double devolucao,
                       double vId, const QString& vOrigem);
    // Lists the product's pallets of the receiving (recepcao above 0, vId its id) or of the
    // return lot (vId its id), and sets the three buttons.
    void AtualizaGridPallet(double sequencial_produto, double recepcao, double devolucao, double vId);
    // The open pallet the next box goes on: the newest open one of the receiving or return
    // lot (give exactly one), or a new one.
    double RetornaPallet(double SequencialProduto, double CodigoAlmoxarifado, double id_recepcao_produto,
                         double id_lote_devolucao);
    // Creates an open pallet and answers its id. Inside the caller's open transaction it joins
    // it (the caller commits); otherwise it commits at once.
    double NovoPallet(double SequencialProduto, double CodigoAlmoxarifado, double id_recepcao_produto,
                      double id_lote_devolucao, const QString& Origem);
    // Closes the current row's pallet after the operator confirms (the close is committed
    // before its label is requested), then prints its label.
    void EncerrarPallet(double id_pallet, double codigo_empresa, const QString& porta);
    // Requests the pallet label on the company's pallet layout (refused when it is inactive
    // or missing); the label job runs on its own thread.
    void ImprimeEtiquetaPallet(double id_pallet, double codigo_empresa, const QString& porta_impressora);

    void btnEncerrarPalletClick();
    void btnEnderecarPalletClick();
    void btnEtiquetaPalletClick();
    void Q_PalletAfterScroll();

    // The host form's keys while the panel is shown: F3, F7 and F8 press their button when it
    // is enabled (after F3 the grid is listed again); true when the key was one of them.
    bool TeclaPaletizar(int key);

private:
    void AbreGrid(double sequencial_produto, double recepcao, double devolucao, double vId);

    platform::DataSetModel* model_;
    // The arguments of the last listing, for the refresh after F3.
    double recepcao_ = 0, devolucao_ = 0, id_ = 0;
};

} // namespace plant
