#pragma once

#include "platform/ui/Form.h"

class QDateEdit;
class QLineEdit;

namespace plant {

class TF_Recepcao_Produto_Detalhe;

// "Rastreabilidade": the sequence, band and slaughter date of one traced piece, asked while a
// traced-product receiving is weighed or read. It lives as long as its receiving detail and
// keeps the sequence and band between uses; the slaughter date goes back to the detail
// (v_dataAbate) at every close. Enter in the band or the date ends it with OK.
class TF_Recepcao_Produto_Sequencia : public platform::Form {
    Q_OBJECT
public:
    explicit TF_Recepcao_Produto_Sequencia(TF_Recepcao_Produto_Detalhe& detalhe);
    ~TF_Recepcao_Produto_Sequencia() override;

    QLineEdit* Edit_Sequencia;
    QLineEdit* Edit_Banda; // "1" = A, "2" = B
    QDateEdit* cxDataAbate;

    // Refuses a band other than "1" or "2" and takes the focus back to it.
    void Edit_BandaExit();

protected:
    // The date: the detail's, else the earliest slaughter date of the receiving's traced
    // items, else the server's day.
    void FormShow() override;
    void FormClose(platform::CloseAction& action) override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool bandaValida() const;

    TF_Recepcao_Produto_Detalhe& detalhe_;
};

} // namespace plant
