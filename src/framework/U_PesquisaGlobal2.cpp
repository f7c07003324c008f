#include "framework/U_PesquisaGlobal2.h"

namespace plant {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* owner)
    : platform::Form(owner, QStringLiteral("F_PesquisaGlobal2")) {}

} // namespace plant
