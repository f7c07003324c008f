#include "support/TestHost.h"

#include "core/U_Datamodule_Library.h"
#include "library/ExportTable.h"
#include "library/LibraryObjects.h"
#include "library/LibraryStartup.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace {

QByteArray libraryPath() {
    const QByteArray fromEnvironment = qgetenv("PLANT_LIBRARY_PATH");
    return fromEnvironment.isEmpty() ? QByteArray(PLANT_LIBRARY_PATH) : fromEnvironment;
}

// The linked copy's export of that name.
template <class Function>
Function* linkedExport(const char* name) {
    const plant::ExportEntry* entry = plant::ExportByName(name);
    if (!entry)
        throw std::runtime_error(std::string(name) + " is not in the export table");
    return reinterpret_cast<Function*>(entry->address);
}

} // namespace

TestHost::TestHost() {
    // Loaded once for the whole program, as a host that keeps it: the objects the library makes
    // for the life of the process stay reachable.
    library_.handle = dlopen(libraryPath().constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library_.handle)
        throw std::runtime_error(std::string("the library did not load: ") + dlerror());
}

TestHost::~TestHost() {
    // The library keeps a copy of the host's connection while attached: let it go before the
    // connection is removed.
    if (plant::LibraryObjectsCreated())
        if (plant::TDataModule_Library* dataModule = plant::DataModule_Library())
            dataModule->Database1.Close();
}

TestHost::LoadedLibrary::~LoadedLibrary() {
    if (handle)
        dlclose(handle);
}

void* TestHost::symbol(const char* name) const {
    return dlsym(library_.handle, name);
}

void TestHost::writeSessionParameters(const QList<QPair<QString, QString>>& parameters) {
    for (const auto& [name, value] : parameters)
        writeSessionRow(QStringLiteral("*BDE*") + name, nextOrder_++, value);
}

void TestHost::writeSessionRow(const QString& name, double order, const QString& value) {
    plant_.exec(QStringLiteral("INSERT INTO VORKA.VORKA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (?, ?, ?)"),
                {name, order, value});
}

platform::Database& TestHost::libraryDatabase() {
    plant::runLibraryStartup();
    plant::EnsureLibraryObjects();
    platform::Database& database = plant::DataModule_Library()->Database1;
    plant_.log().observe(database);
    return database;
}

void TestHost::DBSync() {
    // The log observes the library's database from the start; when the library cannot start,
    // the export itself reports why.
    try {
        libraryDatabase();
    } catch (...) {
    }
    linkedExport<void(void*, QSqlDatabase*, void*)>("DBSync")(nullptr, &plant_.host(), nullptr);
}

void TestHost::LibExit() {
    linkedExport<void()>("LibExit")();
}

} // namespace testsupport
