#include "support/TestHost.h"

#include "core/LibraryObjects.h"
#include "core/LibraryStartup.h"
#include "core/U_Datamodule_Library.h"
#include "core/Z41907_QX55210.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace {

QByteArray libraryPath() {
    const QByteArray fromEnvironment = qgetenv("PLANT_LIBRARY_PATH");
    return fromEnvironment.isEmpty() ? QByteArray(PLANT_LIBRARY_PATH) : fromEnvironment;
}

} // namespace

TestHost::TestHost() {
    handle_ = dlopen(libraryPath().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw std::runtime_error(std::string("the library did not load: ") + dlerror());
}

TestHost::~TestHost() {
    // The library keeps a copy of the host's connection while attached: let it go before the
    // connection is removed.
    if (plant::LibraryObjectsCreated())
        if (plant::TDataModule_Library* dataModule = plant::DataModule_Library())
            dataModule->Database1.Close();
    if (handle_)
        dlclose(handle_);
}

void* TestHost::symbol(const char* name) const {
    return dlsym(handle_, name);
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
    auto* dbSync = reinterpret_cast<DBSyncProc>(symbol("DBSync"));
    if (!dbSync)
        throw std::runtime_error("DBSync is not exported");
    dbSync(nullptr, &plant_.host(), nullptr);
}

void TestHost::LibExit() {
    auto* libExit = reinterpret_cast<LibExitProc>(symbol("LibExit"));
    if (!libExit)
        throw std::runtime_error("LibExit is not exported");
    libExit();
}

} // namespace testsupport
