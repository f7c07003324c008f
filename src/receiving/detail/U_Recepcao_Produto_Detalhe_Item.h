#pragma once

#include "framework/C_Form5.h"

#include <memory>

class QLabel;
class QTableView;

namespace platform {
class DataSource;
class Query;
class UpdateSQL;
} // namespace platform

namespace plant {

class ReceivingList;

// The received boxes of one product of a receiving ("Produtos Recepcionados"): boxes on open
// pallets first, newest first, with their totals and averages in the footer. The operator
// deletes the selected boxes (refusing hook-rack boxes and boxes whose pallet cannot be
// reopened; each box with its pallet reopening is one transaction) or changes a box's
// destination in the alteration dialog. Deleting is offered only for an open receiving and
// an employee allowed to reverse boxes, and both are checked again when the delete runs.
class TF_Recepcao_Produto_Detalhe_Item : public TF_Single_Form5 {
    Q_OBJECT
public:
    // lista: the receiving list the opening detail was created with (null: none; no
    // parameter-driven column then shows and the receiving counts as open).
    explicit TF_Recepcao_Produto_Detalhe_Item(QWidget* owner = nullptr, const ReceivingList* lista = nullptr);
    ~TF_Recepcao_Produto_Detalhe_Item() override;

    // The boxes (cached updates; the update object writes only the destination).
    std::unique_ptr<platform::Query> Q_Item_Recepcao;
    std::unique_ptr<platform::UpdateSQL> UpdateSQL1;
    platform::DataSource* DS_Item_Recepcao;

    QToolButton* B_Exclui;
    QToolButton* B_Altera;
    QToolButton* b_seleciona;
    QMenu* PopupMenu1;
    QAction* Excluir1;
    QAction* Alterar1;
    QTableView* DBGrid1;
    // The footer: total pieces, total weight, average piece, total boxes, average box.
    QLabel* lblTotais[5];

    // "Código - Descrição" of the product, shown by the alteration dialog.
    QString CODIGO_DESCRICAO_PRODUTO;

    // (Re)opens the boxes of product SequencialProduto in receiving IdRecepcaoProduto.
    void AbreItens(double IdRecepcaoProduto, double SequencialProduto);

    void B_ExcluiClick();
    void B_AlteraClick();
    void DBGrid1DblClick();
    void b_selecionaClick();

protected:
    void FormShow() override;

private:
    void Q_Item_RecepcaoAfterOpen(platform::Query& q);
    void Q_Item_RecepcaoBeforePost(platform::Query& q);
    void atualizaRodape();
    // Deletes one box in a transaction of its own; false when it was refused (the action stops).
    bool excluiCaixa(double idItem, double idGancheira);

    const ReceivingList* lista_ = nullptr;
};

// Shows the received boxes of one product of the receiving modally, with "&Exclui" and
// "&Altera" enabled only while the stored receiving is open; the dialog is released when it
// closes. What the receiving detail runs between its own reader and product-grid steps.
// lista: the detail's receiving list (null: none).
void MostraProdutosRecepcionados(double IdRecepcaoProduto, double SequencialProduto,
                                 const QString& CodigoDescricaoProduto, const ReceivingList* lista);

} // namespace plant
