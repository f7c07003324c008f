/*
 * Passes only a form name to the base class and returns the library's shared instance under its
 * own type.
 */
#include "framework/U_PesquisaGlobal2.h"

#include "core/LibraryReferences.h"

namespace plant {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* owner)
    : platform::Form(owner, QStringLiteral("F_PesquisaGlobal2")) {}

TF_PesquisaGlobal2* F_PesquisaGlobal2() {
    return static_cast<TF_PesquisaGlobal2*>(ReferencedObject(LibraryReference::F_PesquisaGlobal2));
}

} // namespace plant
