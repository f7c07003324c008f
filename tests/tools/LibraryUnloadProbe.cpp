// A host that loads only the shipped library (it is not linked to it), as the plant ERP does,
// and then ends in the way its arguments say. The library tests run it as a child process
// and read how it ended.
//
//   library_unload_probe LIBRARY [--application] [--dbsync PLANT_FOLDER] [--libexit] [--dlclose]
//                        [--keep-loaded]
//
// --application  create a QApplication before loading the library (destroyed when main returns)
// --dbsync       attach a host connection on the plant database of PLANT_FOLDER with DBSync
// --libexit      call LibExit
// --dlclose      unload the library before main returns
// --keep-loaded  load it as the hosts do, to stay until the process ends (dlclose then only
//                drops the handle)
// Exit status: 0 when every step ran, 2 on bad arguments, 3 when a step failed; a fault of
// the library at exit shows as a signal or a sanitizer report.
#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <exception>
#include <memory>
#include <utility>

namespace {

struct Options {
    const char* library = nullptr;
    bool application = false;
    const char* plantFolder = nullptr;
    bool libExit = false;
    bool unload = false;
    bool keepLoaded = false;
};

bool parse(int argc, char** argv, Options& options) {
    if (argc < 2)
        return false;
    options.library = argv[1];
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--application") == 0)
            options.application = true;
        else if (std::strcmp(argv[i], "--dbsync") == 0 && i + 1 < argc)
            options.plantFolder = argv[++i];
        else if (std::strcmp(argv[i], "--libexit") == 0)
            options.libExit = true;
        else if (std::strcmp(argv[i], "--dlclose") == 0)
            options.unload = true;
        else if (std::strcmp(argv[i], "--keep-loaded") == 0)
            options.keepLoaded = true;
        else
            return false;
    }
    return true;
}

// The host's session: the plant database's one file.
QSqlDatabase openHostSession(const QString& folder) {
    QSqlDatabase host = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe_host"));
    host.setDatabaseName(QDir(folder).filePath(QStringLiteral("plant.db")));
    host.open();
    return host;
}

int run(const Options& options, int& argc, char** argv) {
    std::unique_ptr<QApplication> application;
    if (options.application)
        application = std::make_unique<QApplication>(argc, argv);
    void* library = dlopen(options.library, RTLD_NOW | RTLD_LOCAL | (options.keepLoaded ? RTLD_NODELETE : 0));
    if (!library) {
        std::fprintf(stderr, "dlopen: %s\n", dlerror());
        return 3;
    }
    QSqlDatabase host;
    if (options.plantFolder) {
        using DBSyncProc = void (*)(void*, QSqlDatabase*, void*);
        auto* dbSync = reinterpret_cast<DBSyncProc>(dlsym(library, "DBSync"));
        host = openHostSession(QString::fromLocal8Bit(options.plantFolder));
        if (!dbSync || !host.isOpen())
            return 3;
        try {
            dbSync(nullptr, &host, nullptr);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "DBSync: %s\n", error.what());
            return 3;
        } catch (...) {
            std::fprintf(stderr, "DBSync failed\n");
            return 3;
        }
    }
    if (options.libExit) {
        auto* libExit = reinterpret_cast<void (*)()>(dlsym(library, "LibExit"));
        if (!libExit)
            return 3;
        libExit();
    }
    // The library's SQL functions live in the host's connection: it is closed before an unload.
    if (options.unload && host.isValid())
        host.close();
    if (options.unload && dlclose(library) != 0) {
        std::fprintf(stderr, "dlclose: %s\n", dlerror());
        return 3;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s LIBRARY [--application] [--dbsync PLANT_FOLDER] [--libexit] "
                     "[--dlclose] [--keep-loaded]\n",
                     argv[0]);
        return 2;
    }
    return run(options, argc, argv);
}
