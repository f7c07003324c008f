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

// Plays the plant ERP around the built library: loads it with dlopen (PLANT_LIBRARY_PATH),
// keeps a plant database connection of its own (the host's session), writes the session rows
// the library reads, and calls the exports by name. Test programs are also linked to the
// library: dlopen hands back that same loaded library.
class TestHost {
public:
    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    PlantDatabase& plant() { return plant_; }
    QSqlDatabase& host() { return plant_.host(); }

    // The address of an export, or nullptr when the library has no such name.
    void* symbol(const char* name) const;

    // Writes the host's parameter rows into vorka.vorka_session: "*BDE*" + name, the order,
    // the value. Rows of other names can be written with writeSessionRow.
    void writeSessionParameters(const QList<QPair<QString, QString>>& parameters);
    void writeSessionRow(const QString& name, double order, const QString& value);

    // The library's database component (its data module is created when needed), with the
    // host's statement log observing it.
    platform::Database& libraryDatabase();

    // The exports, looked up by name.
    void DBSync();
    void LibExit();

private:
    void* handle_ = nullptr;
    PlantDatabase plant_;
    int nextOrder_ = 1;
};

} // namespace testsupport
