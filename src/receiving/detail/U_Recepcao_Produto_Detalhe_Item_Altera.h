#pragma once

#include "framework/C_DetailGrid5.h"

class QLineEdit;

namespace plant {

// The alteration of one received box ("Detalhe Produtos Recepcionados"): the box shown
// read-only and its destination code to change, with its lookup (button or F3) and its exit
// check filling the destination's description. Saving goes through the detail base.
class TF_Recepcao_Produto_Detalhe_Item_Altera : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Recepcao_Produto_Detalhe_Item_Altera(QWidget* owner = nullptr);

    // "Código - Descrição" of the product of the box.
    QString CODIGO_DESCRICAO_PRODUTO;

    QLineEdit* edProduto;
    QLineEdit* DBEdit1; // box number
    QLineEdit* DBEdit2; // weight
    QLineEdit* DBEdit3; // pieces
    QLineEdit* DBEdit4; // production date
    QLineEdit* DBEdit5; // destination code, the one edit
    QLineEdit* DBEdit6; // destination description
    QToolButton* b_Destino;

    void b_DestinoClick();
    void DBEdit5Exit();

protected:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;

private:
    void mostraRegistro();
};

} // namespace plant
