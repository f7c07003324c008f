#pragma once

#include "framework/C_DetailGrid5.h"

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
};

// The receiving detail of the list most recently created.
extern TF_Recepcao_Produto_Detalhe* F_Recepcao_Produto_Detalhe;

} // namespace plant
