/*
 * Names an otherwise plain form for its base class and casts the shared library object back to its
 * type.
 */
#include "framework/U_PesquisaGlobal.h"

#include "core/LibraryReferences.h"

namespace plant {

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* owner)
    : platform::Form(owner, QStringLiteral("F_PesquisaGlobal")) {}

TF_PesquisaGlobal* F_PesquisaGlobal() {
    return static_cast<TF_PesquisaGlobal*>(ReferencedObject(LibraryReference::F_PesquisaGlobal));
}

} // namespace plant
