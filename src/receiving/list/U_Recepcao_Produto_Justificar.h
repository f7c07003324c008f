#pragma once

#include "framework/C_Filter5.h"

class QPlainTextEdit;

namespace plant {

// The justification dialog: one text of at most 200 characters, empty each time it shows,
// confirmed with OK.
class TF_Recepcao_Produto_Justificar : public TFilter5 {
    Q_OBJECT
public:
    static constexpr int kTamanhoJustificativa = 200;

    explicit TF_Recepcao_Produto_Justificar(QWidget* owner = nullptr);
    QPlainTextEdit* mmJustificativa;
    QString Justificativa() const;

protected:
    void FormShow() override;
};

// The justification dialog of the inconsistencies dialog in use.
extern TF_Recepcao_Produto_Justificar* F_Recepcao_Produto_Justificar;

} // namespace plant
