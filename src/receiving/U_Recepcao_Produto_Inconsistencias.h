/*
 * Declares a single form that adds only a constructor, plus the global pointer to it.
 */
#pragma once

#include "framework/C_Form5.h"

namespace plant {

class TF_Recepcao_Produto_Inconsistencias : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Recepcao_Produto_Inconsistencias(QWidget* owner = nullptr);
};

extern TF_Recepcao_Produto_Inconsistencias* F_Recepcao_Produto_Inconsistencias;

} // namespace plant
