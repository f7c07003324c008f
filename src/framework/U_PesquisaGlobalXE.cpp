#include "framework/U_PesquisaGlobalXE.h"

namespace plant {

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget* owner)
    : platform::Form(owner, QStringLiteral("F_PesquisaGlobalXE")) {}

} // namespace plant
