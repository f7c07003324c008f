#pragma once

class QObject;

namespace plant {

// The library-wide references of the six objects created at load. The entry layer creates and
// frees the objects and answers for the references; each unit's accessor (F_Erro() in
// U_Erro.h, DataModule_Library() in U_Datamodule_Library.h...) asks here, so that no unit
// depends on the layer that creates it.
enum class LibraryReference {
    F_PesquisaGlobal,
    F_PesquisaGlobal2,
    F_PesquisaGlobal5,
    F_PesquisaGlobalXE,
    F_Erro,
    DataModule_Library,
};

// What the entry layer answers for a reference: the object it holds (nullptr when none), after
// creating objects left pending at load when CreatePending is set and they can be made.
using LibraryReferenceResolver = QObject* (*)(LibraryReference reference, bool createPending);

// Installs the entry layer's resolver (nullptr removes it). Until one is installed every
// reference is nullptr.
void SetLibraryReferenceResolver(LibraryReferenceResolver resolver);
// The object a reference holds, nullptr when none; pending objects are created first when
// they can be.
QObject* ReferencedObject(LibraryReference reference);
// The object a reference holds, without creating pending objects.
QObject* PeekReferencedObject(LibraryReference reference);

} // namespace plant
