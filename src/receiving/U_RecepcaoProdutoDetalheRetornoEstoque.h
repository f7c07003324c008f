#pragma once

#include "framework/C_DetailGrid5.h"

class QGroupBox;

namespace plant {

// The stock-return detail: the receiving of boxes back from a cancelled outgoing invoice. The
// list opens it on its current header row of type "N".
class TF_RecepcaoProdutoDetalheRetornoEstoque : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_RecepcaoProdutoDetalheRetornoEstoque(QWidget* owner = nullptr);
    ~TF_RecepcaoProdutoDetalheRetornoEstoque() override;

    // False while the list hands the form a row; the form's own activation sets it.
    bool vAtivo = false;

    QWidget* pnlDadosRecepcao;
    QWidget* pnlTopoCodBar;
    QGroupBox* GroupBoxPesagem;
    QToolButton* b_Detalhe;
    QToolButton* btnEstornar;
};

// The stock-return detail of the list most recently created.
extern TF_RecepcaoProdutoDetalheRetornoEstoque* F_RecepcaoProdutoDetalheRetornoEstoque;

} // namespace plant
