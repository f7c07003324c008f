/*
 * Builds the receiving inconsistencies form: the constructor hands the base class a fixed form
 * name, then sets the caption.
 */
#include "receiving/U_Recepcao_Produto_Inconsistencias.h"

namespace plant {

TF_Recepcao_Produto_Inconsistencias* F_Recepcao_Produto_Inconsistencias = nullptr;

TF_Recepcao_Produto_Inconsistencias::TF_Recepcao_Produto_Inconsistencias(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_Recepcao_Produto_Inconsistencias")) {
    SetCaption(QStringLiteral("Inconsistências Recepção Produto"));
}

} // namespace plant
