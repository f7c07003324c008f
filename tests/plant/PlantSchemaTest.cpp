#include "plant/PlantSchema.h"

#include "platform/data/Database.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Query.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PlantSchema, DemoDataAndEverySchemaOfTheScripts) {
    QTemporaryDir folder;
    plant::BuildPlantDatabase(folder.path(), plant::DefaultScriptRoot(), true);
    // Every schema lives in the one file, so that a transaction over several schemas is one commit.
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("plant.db"))));
    for (const char* file : {"VORKA.db", "VORKA_FIS.db", "VORKA_MAT.db", "VORKA_VEN.db"})
        EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QString::fromLatin1(file)))) << file;
    platform::Database database(QStringLiteral("Demo_Base"));
    database.SetDriverName(QStringLiteral("QSQLITE"));
    database.SetParams(
        {QStringLiteral("SERVER NAME=") + QDir(folder.path()).filePath(QStringLiteral("plant.db"))});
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
    main.write("CREATE TABLE PLANT_SCHEMA (NAME VARCHAR2(30));");
    main.close();
    QFile broken(QDir(scripts.path()).filePath(QStringLiteral("schema/VORKA/010_broken.sql")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("CREATE TABLE VORKA.X (A NUMBER;");
    broken.close();
    try {
        plant::BuildPlantDatabase(folder.path(), scripts.path());
        FAIL();
    } catch (const platform::EDatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("010_broken.sql"))) << error.what();
    }
}

} // namespace
