#include "library/LibraryObjects.h"

#include "core/LibraryReferences.h"
#include "core/U_Datamodule_Library.h"
#include "framework/U_Erro.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobalXE.h"
#include "library/LibraryStartup.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

namespace plant {

namespace {

enum class State { Stopped, Pending, Created };

struct Objects {
    State state = State::Stopped;
    bool creating = false;
    QPointer<TF_PesquisaGlobal> pesquisaGlobal;
    QPointer<TF_PesquisaGlobal2> pesquisaGlobal2;
    QPointer<TF_PesquisaGlobal5> pesquisaGlobal5;
    QPointer<TF_PesquisaGlobalXE> pesquisaGlobalXE;
    QPointer<TF_Erro> erro;
    QPointer<TDataModule_Library> dataModule;
};

// Made by the first start and freed by the unload, never by a static destructor: the unload
// walks it whatever the order in which the process ends.
constinit Objects* current = nullptr;

Objects& objects() {
    if (!current)
        current = new Objects;
    return *current;
}

bool canCreateWidgets() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Clears the reference, then frees what it held. Without a QApplication (the process is
// ending and the host's application is gone) widgets can no longer be destroyed: the
// reference is only cleared.
template <class T>
void release(QPointer<T>& reference) {
    T* held = reference.data();
    reference.clear();
    if (held && QCoreApplication::instance())
        delete held;
}

void releaseAll() {
    auto& o = objects();
    release(o.pesquisaGlobal);
    release(o.pesquisaGlobal2);
    release(o.pesquisaGlobal5);
    release(o.pesquisaGlobalXE);
    release(o.erro);
    release(o.dataModule);
}

// Creates the six in their order. When one fails (the grid translation file cannot be read),
// those already made are freed and the error propagates; they stay pending.
void create() {
    auto& o = objects();
    o.creating = true;
    try {
        QWidget* owner = platform::Application::instance().Window();
        o.pesquisaGlobal = new TF_PesquisaGlobal(owner);
        o.pesquisaGlobal2 = new TF_PesquisaGlobal2(owner);
        o.pesquisaGlobal5 = new TF_PesquisaGlobal5(owner);
        o.pesquisaGlobalXE = new TF_PesquisaGlobalXE(owner);
        o.erro = new TF_Erro(owner);
        o.dataModule = new TDataModule_Library(owner);
    } catch (...) {
        o.creating = false;
        releaseAll();
        throw;
    }
    o.state = State::Created;
    o.creating = false;
    keepUnloadBeforeStaticDestructors();
}

QObject* resolve(LibraryReference reference, bool createPending) {
    if (!current)
        return nullptr;
    if (createPending)
        EnsureLibraryObjects();
    auto& o = *current;
    switch (reference) {
    case LibraryReference::F_PesquisaGlobal:
        return o.pesquisaGlobal.data();
    case LibraryReference::F_PesquisaGlobal2:
        return o.pesquisaGlobal2.data();
    case LibraryReference::F_PesquisaGlobal5:
        return o.pesquisaGlobal5.data();
    case LibraryReference::F_PesquisaGlobalXE:
        return o.pesquisaGlobalXE.data();
    case LibraryReference::F_Erro:
        return o.erro.data();
    case LibraryReference::DataModule_Library:
        return o.dataModule.data();
    }
    return nullptr;
}

} // namespace

void StartLibraryObjects() {
    auto& o = objects();
    SetLibraryReferenceResolver(&resolve);
    if (o.state != State::Stopped)
        return;
    o.state = State::Pending;
    try {
        EnsureLibraryObjects();
    } catch (...) {
        o.state = State::Stopped;
        throw;
    }
}

void EnsureLibraryObjects() {
    auto& o = objects();
    if (o.state != State::Pending || o.creating || !canCreateWidgets())
        return;
    create();
}

void StopLibraryObjects() {
    if (!current)
        return;
    auto& o = *current;
    if (o.state == State::Created)
        platform::Application::instance().ClearExceptionHandler();
    releaseAll();
    o.state = State::Stopped;
}

void ForgetLibraryObjects() {
    StopLibraryObjects();
    SetLibraryReferenceResolver(nullptr);
    delete current;
    current = nullptr;
}

bool LibraryObjectsCreated() {
    return current && current->state == State::Created;
}

} // namespace plant
