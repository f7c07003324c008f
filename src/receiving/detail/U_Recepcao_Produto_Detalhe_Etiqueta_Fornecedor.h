#pragma once

#include "framework/C_Form5.h"

#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;

namespace platform {
class TNumEdit;
}

namespace plant {

// "Etiqueta do Fornecedor": the seven values of a supplier label, of which only the flagged ones
// can be edited (light yellow; the others disabled in the button-face colour). F2 to F8 focus a
// field (F2 searches the product among the supplier's materials), F9 confirms after checking the
// enabled fields and the product, F10 cancels. Confirmado is true only after a confirmation.
class TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor(QWidget* owner = nullptr);

    QLineEdit* edtProduto;
    QLabel* lblProduto;
    QDateEdit* edtDataProducao;
    QDateEdit* edtDataValidade;
    platform::TNumEdit* edtPesoLiquido;
    platform::TNumEdit* edtPesoBruto;
    platform::TNumEdit* edtQuantidade;
    platform::TNumEdit* edtTaraTotal;
    QToolButton* B_Produto;
    QToolButton* B_DataProducao;
    QToolButton* B_DataValidade;
    QToolButton* B_PesoLiquido;
    QToolButton* B_PesoBruto;
    QToolButton* B_Quantidade;
    QToolButton* B_TaraTotal;
    QToolButton* B_Ok;

    bool Confirmado = false;
    // The receiving's supplier entity, for the product search.
    QVariant CodigoEntidade;

    // Enables each edit and its button by its flag.
    void habilitaEdts(bool pEdtProduto, bool pEdtDataProducao, bool pEdtDataValidade, bool pEdtPesoLiquido,
                      bool pEdtPesoBruto, bool pEdtQuantidade, bool pEdtTara);
    // A date edit's value as a day number; 0 when empty.
    static double Data(const QDateEdit* edit);
    static void DefineData(QDateEdit* edit, double data);

    void B_ProdutoClick();
    void edtProdutoExit();
    void B_OkClick();
    void B_SairClick() override;

protected:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;

private:
    // The product row and the six value rows, in tab order.
    void criaGrade();
    // F3 to F8 focus their edit; the edits coloured editable and chained in tab order.
    void ligaTeclas();
};

} // namespace plant
