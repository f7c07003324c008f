/*
 * Hands its form name to the base class and fetches the shared instance by its library reference,
 * cast unchecked.
 */
#include "framework/U_PesquisaGlobalXE.h"

#include "core/LibraryReferences.h"

namespace plant {

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget* owner)
    : platform::Form(owner, QStringLiteral("F_PesquisaGlobalXE")) {}

TF_PesquisaGlobalXE* F_PesquisaGlobalXE() {
    return static_cast<TF_PesquisaGlobalXE*>(ReferencedObject(LibraryReference::F_PesquisaGlobalXE));
}

} // namespace plant
