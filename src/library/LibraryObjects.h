#pragma once

namespace plant {

// The six library-wide objects, owned by the application window and held in references of
// their names, in this order: F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
// F_PesquisaGlobalXE, F_Erro, DataModule_Library. Each unit declares and defines the accessor
// of its reference (F_Erro() in U_Erro.h...), which asks core/LibraryReferences; the start-up
// step installs the answer.
//
// They are forms and need the host's QApplication on the thread that loads the library. A host
// creates its QApplication before loading the library, so the start-up step creates them at
// load. A program linked to the library loads it before main() has made its QApplication: the
// step then leaves them pending, and they are created, all six in their order, by the first
// export call or the first use of an accessor on the GUI thread. After LibExit the accessors
// answer nullptr until the next export call starts the library again.

// Start-up step: installs the references' resolver and creates the objects now when a QApplication exists and
// this is its thread; otherwise leaves them pending.
void StartLibraryObjects();
// LibExit step: removes the application's exception handler (it refers to the error form),
// then for each object in creation order clears its reference and frees it.
void StopLibraryObjects();
// Unload step: StopLibraryObjects, then removes the resolver and frees the bookkeeping; the
// accessors answer nullptr from then on.
void ForgetLibraryObjects();
// Creates pending objects when it can (QApplication present, GUI thread); else does nothing.
void EnsureLibraryObjects();
// True while the six objects exist.
bool LibraryObjectsCreated();

} // namespace plant
