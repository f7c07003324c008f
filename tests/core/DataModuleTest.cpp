/*
 * Checks the start-up of the library's data module: the statements a connection of its own sends,
 * its preset parameters and the optional grid translation file. TestHost stands for the calling
 * program: DBSync creates the library objects and LibExit removes them. Tests that need another
 * program folder swap it for the length of a scope.
 */
#include "core/RolePassword.h"
#include "core/U_Datamodule_Library.h"
#include "core/U_VORKA.h"
#include "framework/U_Erro.h"
#include "platform/base/Exceptions.h"
#include "platform/data/Query.h"
#include "support/TestHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// Detaches the library's database from the host and lets it open a connection of its own on
// the same plant database file, with the given parameter lines.
void useOwnConnection(testsupport::TestHost& host, const QStringList& params) {
    // The connection has to be closed before its parameters change. The server entry goes last and
    // points to the host's own database file, so the new connection sees the same data.
    platform::Database& database = host.libraryDatabase();
    database.Close();
    QStringList lines = params;
    lines << "SERVER NAME=" + QDir(host.plant().folder()).filePath("plant.db");
    database.SetParams(lines);
}

} // namespace

TEST(DataModule, OwnConnectionsEnableTheRoleSetTheLanguageAndTheCompany) {
    struct Case {
        const char* company; // nullptr: no entry
        int expected;
    };
    const Case cases[] = {{"3", 3}, {nullptr, 1}, {"abc", 1}};
    for (const Case& c : cases) {
        testsupport::TestHost host;
        host.DBSync();
        // Set before the connection opens, because the role is enabled by the first statement
        // sent.
        SetRolePassword("segredo-do-papel");
        QStringList params = {"USER NAME=planta", "PASSWORD=SenhaDoUsuario"};
        if (c.company)
            params << QString("DEFAULT COMPANY=") + c.company;
        useOwnConnection(host, params);
        // Emptied so that index 0 below is the first statement of the new connection.
        host.plant().log().clear();

        // Asking for the company opens the closed connection. A missing or non-numeric entry gives
        // company 1.
        EXPECT_EQ(EmpresaAtual().toInt(), c.expected) << (c.company ? c.company : "<none>");
        const QStringList texts = host.plant().log().texts();
        ASSERT_GE(texts.size(), 4);
        // The order matters: role first, then language, then company. The role text is logged
        // masked, and the dump is searched for both passwords.
        EXPECT_EQ(texts[0], "***") << "the role statement is secret";
        EXPECT_EQ(texts[1], "BEGIN VORKA.SET_NLS_PARAMETERS; END;");
        EXPECT_EQ(texts[2], "BEGIN VORKA.PKG_VORKA.SET_EMPRESA(:empresa); END;");
        const QString dump = host.plant().log().dump();
        EXPECT_FALSE(dump.contains("segredo-do-papel")) << dump.toStdString();
        EXPECT_FALSE(dump.contains("SenhaDoUsuario")) << dump.toStdString();
        DataModule_Library()->Database1.Close();
    }
    // The role password outlives the hosts, so it is cleared for later tests.
    SetRolePassword(QString());
}

TEST(DataModule, TheDesignTimeParametersHoldNoServerOrCredentials) {
    const QStringList params = TDataModule_Library::DesignTimeParams();
    EXPECT_TRUE(params.contains("DEFAULT COMPANY=1"));
    EXPECT_TRUE(params.contains("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"));
    for (const QString& line : params) {
        EXPECT_FALSE(line.startsWith("PASSWORD"));
        EXPECT_FALSE(line.startsWith("USER NAME"));
        EXPECT_FALSE(line.startsWith("SERVER NAME"));
    }
}

TEST(DataModule, TheGridTranslationFileBesideTheProgramIsLoadedWhenPresent) {
    EXPECT_EQ(QFileInfo(TDataModule_Library::TraducaoGridPath()).absolutePath(),
              QCoreApplication::applicationDirPath());
    QTemporaryDir programFolder;
    // Redirects the lookup to an empty folder until the test ends, so a real translation file
    // beside the test program has no influence.
    TDataModule_Library::ScopedProgramFolder folder(programFolder.path());
    const QString path = TDataModule_Library::TraducaoGridPath();
    ASSERT_FALSE(QFile::exists(path));
    {
        TDataModule_Library without(nullptr);
        EXPECT_FALSE(without.cxLocalizer.Active());
        EXPECT_EQ(without.siLangDispatcher_Main->ActiveLanguage(), 1);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[English]\nsGridFooter=Footer\n[Portuguese (Brazil)]\nsGridFooter=Rodapé\n");
    // Closed before the module is made, so that the buffered text is on disk when it is read.
    file.close();
    {
        TDataModule_Library with(nullptr);
        EXPECT_TRUE(with.cxLocalizer.Active());
        // Sections count from 0, so 1 is Portuguese. The "x" below would come back if the key were
        // not found.
        EXPECT_EQ(with.cxLocalizer.LanguageIndex(), 1);
        EXPECT_EQ(with.cxLocalizer.Text("sGridFooter", "x"), "Rodapé");
    }
    QFile::remove(path);
}

TEST(DataModule, AnUnreadableTranslationFileFailsTheStartUpUntilItIsMended) {
    testsupport::TestHost host;
    host.DBSync();
    // The objects must be gone first, so that the next DBSync creates them again and meets the bad
    // file.
    host.LibExit();
    QTemporaryDir programFolder;
    TDataModule_Library::ScopedProgramFolder folder(programFolder.path());
    const QString path = TDataModule_Library::TraducaoGridPath();
    ASSERT_TRUE(QDir().mkdir(path)); // exists, but cannot be read as a file
    EXPECT_THROW(host.DBSync(), platform::EInOutError);
    EXPECT_EQ(DataModule_Library(), nullptr);
    EXPECT_EQ(F_Erro(), nullptr) << "the objects made before the failure are freed";
    QDir().rmdir(path);
    // A failed start must leave nothing behind that blocks another try in the same process.
    host.DBSync();
    EXPECT_NE(DataModule_Library(), nullptr);
    EXPECT_NE(F_Erro(), nullptr);
}
