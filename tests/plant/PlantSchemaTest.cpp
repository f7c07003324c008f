/*
 * Tests how the plant database is built from script folders and opened again, on real SQLite files
 * in temporary folders that go away with each test. One test builds from the default scripts and
 * reads the result back through the data layer; another feeds the builder a broken script and
 * checks the error. The last one writes a folder of the older layout by plain Qt SQL, tries two
 * ways of opening it, and compares a digest of the folder from before and after each attempt.
 */
#include "plant/PlantSchema.h"

#include "platform/data/Database.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Query.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(PlantSchema, DemoDataAndEverySchemaOfTheScripts) {
    QTemporaryDir folder;
    plant::BuildPlantDatabase(folder.path(), plant::DefaultScriptRoot(), true);
    // Every schema lives in the one file, so that a transaction over several schemas is one commit.
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("plant.db"))));
    // File names alone are checked here: a builder that went back to one file per schema would
    // leave one of these beside plant.db.
    for (const char* file : {"VORKA.db", "VORKA_FIS.db", "VORKA_MAT.db", "VORKA_VEN.db"})
        EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QString::fromLatin1(file)))) << file;
    platform::Database database(QStringLiteral("Demo_Base"));
    database.SetDriverName(QStringLiteral("QSQLITE"));
    database.SetParams(
        {QStringLiteral("SERVER NAME=") + QDir(folder.path()).filePath(QStringLiteral("plant.db"))});
    // The query reaches the new file only through the base name, so it must match the name given
    // to the Database above.
    platform::Query config(QStringLiteral("Demo_Base"));
    config.SQL().Add(QStringLiteral("SELECT VERSAO_CONTROLE_ESTOQUE FROM VORKA.CONFIG_VORKA"));
    config.Open();
    EXPECT_EQ(config.RecordCount(), 1);
    EXPECT_FALSE(config.Fields(0).IsNull());
}

TEST(PlantSchema, AFailingScriptIsNamed) {
    QTemporaryDir scripts, folder;
    QDir(scripts.path()).mkpath(QStringLiteral("schema/main"));
    QDir(scripts.path()).mkpath(QStringLiteral("schema/VORKA"));
    QFile main(QDir(scripts.path()).filePath(QStringLiteral("schema/main/000_plant.sql")));
    ASSERT_TRUE(main.open(QIODevice::WriteOnly));
    // This script is well formed, so the error expected below can be put down to the second one.
    main.write("CREATE TABLE PLANT_SCHEMA (NAME VARCHAR2(30));");
    main.close();
    QFile broken(QDir(scripts.path()).filePath(QStringLiteral("schema/VORKA/010_broken.sql")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The column list is never closed, which SQLite rejects as a syntax error.
    broken.write("CREATE TABLE VORKA.X (A NUMBER;");
    broken.close();
    try {
        plant::BuildPlantDatabase(folder.path(), scripts.path());
        FAIL();
    } catch (const platform::EDatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("010_broken.sql"))) << error.what();
    }
}

// A folder of the former layout: the list of schemas names each schema's own file, attached.
void FormerLayout(const QString& folder) {
    const QString name = QStringLiteral("former_layout_build");
    {
        // The inner block ends the life of the query and the connection handle before
        // removeDatabase, since Qt warns about a connection still in use when a handle outlives
        // it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QDir(folder).filePath(QStringLiteral("plant.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The order matters: ATTACH creates VORKA_PCP.db and gives it the schema name that the
        // last two statements use.
        for (const QString& sql :
             {QStringLiteral("CREATE TABLE PLANT_SCHEMA (NAME VARCHAR2(30), FILE_NAME VARCHAR2(200))"),
              QStringLiteral("INSERT INTO PLANT_SCHEMA VALUES ('VORKA_PCP', 'VORKA_PCP.db')"),
              QStringLiteral("ATTACH DATABASE '%1' AS VORKA_PCP")
                  .arg(QDir(folder).filePath(QStringLiteral("VORKA_PCP.db"))),
              QStringLiteral("CREATE TABLE VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA NUMBER, PESO NUMBER)"),
              QStringLiteral("INSERT INTO VORKA_PCP.LOTE_ENTRADA VALUES (1, 12.5)")})
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Digest of a folder's files, taken in name order so that equal folders give equal results. Each
// name is hashed with its bytes, so a renamed or added file changes the digest as well as an
// edited one.
QByteArray Contents(const QString& folder) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        QFile f(QDir(folder).filePath(file));
        if (f.open(QIODevice::ReadOnly))
            hash.addData(file.toUtf8() + f.readAll());
    }
    return hash.result();
}

// A folder of the former layout is refused, however it is opened, with what to do about it; its
// files are left as they were.
TEST(PlantSchema, AFolderOfTheFormerLayoutIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* how;
        std::function<void(const QString& file)> open;
    };
    const Case cases[] = {
        {"opened as the plant database",
         [](const QString& file) {
             const QString name = QStringLiteral("former_layout_open");
             try {
                 plant::OpenPlantDatabase(QFileInfo(file).path(), name);
             } catch (...) {
                 // The connection name is released before the error goes on, and the bare throw
                 // keeps its type for the handler in the loop.
                 QSqlDatabase::removeDatabase(name);
                 throw;
             }
         }},
        {"opened by the data layer",
         [](const QString& file) {
             platform::Database database(QStringLiteral("Former_Base"));
             database.SetDriverName(QStringLiteral("QSQLITE"));
             database.SetParams({QStringLiteral("SERVER NAME=") + file});
             platform::Query q(QStringLiteral("Former_Base"));
             q.SQL().Add(QStringLiteral("SELECT PESO FROM VORKA_PCP.LOTE_ENTRADA"));
             q.Open();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QTemporaryDir folder;
        FormerLayout(folder.path());
        const QByteArray before = Contents(folder.path());
        const QString file = QDir(folder.path()).filePath(QStringLiteral("plant.db"));
        try {
            c.open(file);
            // A non-fatal failure, so the digest comparison and the remaining case still run.
            ADD_FAILURE() << "opened";
        } catch (const platform::EDatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("formato antigo"))) << error.what();
            EXPECT_TRUE(error.message().contains(file)) << error.what();
        }
        EXPECT_EQ(Contents(folder.path()), before);
    }
}

} // namespace
