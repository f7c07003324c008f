#pragma once

#include "framework/SomErro.h"
#include "platform/data/Query.h"
#include "platform/ui/Form.h"

#include <QString>
#include <cstdint>

class QLabel;
class QStatusBar;
class QWidget;

namespace plant {

// The large-type message of the reading screens: the message over two bars that describe the
// last box stored with DefineDadosMensagemExpedicao (its code, product, weight and production
// date; the ordered, shipped, minimum and maximum quantities).
class TF_Mensagem_Expedicao : public platform::Form {
    Q_OBJECT
public:
    explicit TF_Mensagem_Expedicao(QWidget* owner);

    QWidget* PanelMsg;
    QLabel* lblMensagem;
    QStatusBar* BarProduto;
    QStatusBar* BarQuantidade;
    // The four panels of each bar, left to right.
    QLabel* PainelProduto[4];
    QLabel* PainelQuantidade[4];
    TPlayerErro PlayerErro{QStringLiteral("c:\\work\\Erro.wav")};
    platform::Query Q_ParametoCodigoBarras;
    platform::Query Q_LocalizaProduto;
    // Which part takes the focus on showing (1: the message panel).
    std::uint8_t ID = 1;

    // Reopens the barcode layout query for one code length and one field name (every field
    // of the layout when the name is empty).
    void LocalizaParametros(double campo_chave, const QString& coluna_relacionada);

protected:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
};

// Stores the box and quantities that every later message describes, until defined again.
void DefineDadosMensagemExpedicao(const QString& codigoBarras, const QString& formatoQuantidade,
                                  double quantidadePedida, double quantidadeExpedida, double quantidadeMinima,
                                  double quantidadeMaxima);
// Shows Mensagem in a font of TamanhoFonte points with the error sound, modally; the window is
// freed when it closes.
void MostraMensagemExpedicao(const QString& mensagem, int tamanhoFonte);
// Forgets the stored box and quantities (library shut-down).
void LiberaDadosMensagemExpedicao();

} // namespace plant
