// The shipped library as a host sees it: the dynamic symbols it defines are the export table's
// names and nothing else, and its exports work on their own, apart from the copy of the
// library's objects this program is linked to.
#include "Z41907_QX55210.h"
#include "library/ExportTable.h"
#include "platform/data/DatabaseError.h"
#include "support/TestHost.h"

#include <QProcess>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

QString libraryPath() {
    return qEnvironmentVariable("PLANT_LIBRARY_PATH", QStringLiteral(PLANT_LIBRARY_PATH));
}

// The names of the symbols the library file defines in its dynamic symbol table.
std::set<std::string> definedDynamicSymbols(const QString& library) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), library});
    EXPECT_TRUE(nm.waitForFinished(60000));
    EXPECT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    std::set<std::string> names;
    const QStringList lines =
        QString::fromLocal8Bit(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        names.insert(line.section(u' ', -1).toStdString());
    return names;
}

int sessionRows(testsupport::TestHost& host) {
    return host.plant().value(QStringLiteral("SELECT COUNT(*) FROM VORKA.VORKA_SESSION")).toInt();
}

} // namespace

TEST(PublicSurface, TheLibraryDefinesExactlyTheNamesOfItsExportTable) {
    std::set<std::string> table;
    for (const plant::ExportEntry& entry : plant::ExportTable())
        EXPECT_TRUE(table.insert(entry.name).second) << entry.name << " is in the table twice";
    const std::set<std::string> exported = definedDynamicSymbols(libraryPath());
    for (const std::string& name : exported)
        EXPECT_TRUE(table.count(name)) << name << " is exported but not in the export table";
    for (const std::string& name : table)
        EXPECT_TRUE(exported.count(name)) << name << " is in the export table but not exported";
    EXPECT_EQ(exported, table);
}

TEST(PublicSurface, TheShippedDBSyncTakesTheSessionRowsInTheHostsTransaction) {
    testsupport::TestHost host;
    auto* dbSync = reinterpret_cast<DBSyncProc>(host.symbol("DBSync"));
    auto* libExit = reinterpret_cast<LibExitProc>(host.symbol("LibExit"));
    ASSERT_NE(dbSync, nullptr);
    ASSERT_NE(libExit, nullptr);
    host.writeSessionParameters({{"LANGUAGE", "2"}, {"DEFAULT COMPANY", "1"}});
    host.writeSessionRow(QStringLiteral("OTHER"), 9, QStringLiteral("kept"));
    ASSERT_TRUE(host.host().transaction());

    dbSync(nullptr, &host.host(), nullptr);
    EXPECT_EQ(sessionRows(host), 1) << "the *BDE* rows are deleted, the others kept";
    // The delete ran in the host's transaction and was not committed: the rollback undoes it.
    ASSERT_TRUE(host.host().rollback());
    EXPECT_EQ(sessionRows(host), 3);
    libExit();
}

TEST(PublicSurface, AnErrorOfTheShippedLibraryReachesTheHostAsItsOwnType) {
    testsupport::TestHost host;
    auto* dbSync = reinterpret_cast<DBSyncProc>(host.symbol("DBSync"));
    auto* libExit = reinterpret_cast<LibExitProc>(host.symbol("LibExit"));
    ASSERT_NE(dbSync, nullptr);
    host.plant().exec(QStringLiteral("DROP TABLE VORKA.VORKA_SESSION"));
    EXPECT_THROW(dbSync(nullptr, &host.host(), nullptr), platform::EDatabaseError);
    libExit();
}
