#pragma once

#include "support/PlantDatabase.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace platform {
class Database;
}

namespace testsupport {

// Plays the plant ERP around the library: keeps a plant database connection of its own (the
// host's session), writes the session rows the library reads and calls the exports.
//
// The shipped library is loaded with dlopen (PLANT_LIBRARY_PATH) and symbol() looks its exports
// up by name, as the ERP does. A test program is also linked to the library's objects, which
// are a copy apart from the loaded library: DBSync() and LibExit() call that linked copy, the
// one whose library-wide objects and database a test inspects. To run the shipped library
// itself, call what symbol() returns.
class TestHost {
public:
    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    PlantDatabase& plant() { return plant_; }
    QSqlDatabase& host() { return plant_.host(); }

    // The address of an export of the shipped library, or nullptr when it has no such name.
    void* symbol(const char* name) const;
    // The loaded shipped library (a dlopen handle).
    void* library() const { return library_.handle; }

    // Writes the host's parameter rows into vorka.vorka_session: "*BDE*" + name, the order,
    // the value. Rows of other names can be written with writeSessionRow.
    void writeSessionParameters(const QList<QPair<QString, QString>>& parameters);
    void writeSessionRow(const QString& name, double order, const QString& value);

    // The library's database component (its data module is created when needed), with the
    // host's statement log observing it.
    platform::Database& libraryDatabase();

    // The exports of the linked copy, found by name in its export table.
    void DBSync();
    void LibExit();

private:
    // The loaded library, let go after the host's connection is closed: the library's SQL
    // functions live in that connection until then.
    struct LoadedLibrary {
        void* handle = nullptr;
        ~LoadedLibrary();
    };
    LoadedLibrary library_;
    PlantDatabase plant_;
    int nextOrder_ = 1;
};

} // namespace testsupport
