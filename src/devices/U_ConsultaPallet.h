#pragma once

#include "framework/C_Form5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

class QLabel;
class QPushButton;
class QTableView;

namespace platform {
class DataSetModel;
}

namespace platform {
class TNumEdit;
}

namespace plant {

using platform::TNumEdit;

// Where pallets are stored: the addresses holding complete or incomplete pallets that are
// marked allocated, optionally narrowed to one pallet and/or one product (0: any).
class TF_ConsultaPallet : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaPallet(QWidget* owner = nullptr);
    ~TF_ConsultaPallet() override;

    TNumEdit* NumEdit1; // pallet
    TNumEdit* NumEdit2; // product code
    QPushButton* b_pallet;
    QPushButton* b_produto;
    QLabel* lblProduto;
    QTableView* DBGrid1;
    platform::Query Q_Pallet;
    platform::DataSource DS_Pallet;

    void b_palletClick();
    void b_produtoClick();
    void NumEdit1Exit();
    void NumEdit2Exit();

protected:
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;

private:
    void Reabre();
    platform::DataSetModel* model_;
};

} // namespace plant
