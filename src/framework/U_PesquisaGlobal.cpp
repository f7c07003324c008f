#include "framework/U_PesquisaGlobal.h"

namespace plant {

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* owner)
    : platform::Form(owner, QStringLiteral("F_PesquisaGlobal")) {}

} // namespace plant
