#pragma once

#include "framework/C_Filter5.h"

#include <functional>
#include <memory>

class QProgressBar;
class QStatusBar;

namespace platform {
class Query;
class TNumEdit;
} // namespace platform

namespace plant {

class ReceivingList;

// Prints several standard-weight boxes at once ("Informe a Quantidade de Etiquetas...."): the
// quantity typed (at most the company's QUANTIDADE_MAX_ETIQ_MULTIPLA when it is not 0), then
// one weighing of the receiving detail per label, with a gauge and a status line. The dialog
// stays open after printing; "&Detalhe" opens the detail's received boxes.
class TF_Recepcao_Produto_Quantidade_Etiqueta : public TFilter5 {
    Q_OBJECT
public:
    // lista: the detail's receiving list, whose company's maximum applies (null: the current
    // company's).
    explicit TF_Recepcao_Produto_Quantidade_Etiqueta(QWidget* owner = nullptr,
                                                     const ReceivingList* lista = nullptr);
    ~TF_Recepcao_Produto_Quantidade_Etiqueta() override;

    // The receiving detail's weighing of one box with its label (ExecutaPesagemProduto): true
    // when the box was registered.
    std::function<bool()> ExecutaPesagemProduto;
    // The receiving detail's "&Detalhes" (b_DetalheClick).
    std::function<void()> DetalheClick;

    std::unique_ptr<platform::Query> Q_Parametros;
    platform::TNumEdit* nedQtdEtq;
    QProgressBar* Gauge1;
    QStatusBar* BarEtiquetas;
    QToolButton* SpeedButton3;
    QMenu* PopupMenu1;
    QAction* Imprimir1;
    QAction* Cancela1;

    // The company's maximum of labels at once (0: no maximum), read at show.
    double QuantidadeMaxima() const { return maxima_; }

    void nedQtdEtqExit();
    // "&Imprimir": the labels, one weighing each, until one fails.
    void SpeedButton2Click() override;
    void SpeedButton3Click();

protected:
    void FormShow() override;

private:
    double maxima_ = 0;
    const ReceivingList* lista_ = nullptr;
};

} // namespace plant
