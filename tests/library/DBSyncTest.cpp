/*
 * Calls the DBSync and LibExit exports through a test host and checks what they leave behind. A
 * test writes rows into the host's session table, calls the export, then reads the result from the
 * library's data module, the session table and the statement log. The library-wide objects are
 * reached through global functions and shared by the tests, so a test that calls LibExit first
 * declares the guard that starts the library again. The last two tests cover the start-up steps
 * and the export table.
 */
#include "boletos/UDeDadosParaJSON.h"
#include "core/U_Datamodule_Library.h"
#include "framework/U_Erro.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobalXE.h"
#include "library/ExportTable.h"
#include "library/LibraryObjects.h"
#include "library/LibraryStartup.h"
#include "platform/base/FormatSettings.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/SchemaNames.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/ui/Application.h"
#include "support/ScriptedModals.h"
#include "support/TestHost.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <set>

using namespace plant;

namespace {

// Reads on the host's own connection, so a delete that is not yet committed already shows here.
QStringList sessionNames(testsupport::TestHost& host) {
    QStringList names;
    QSqlQuery q(host.host());
    q.exec(platform::MapPlantNames(QStringLiteral("SELECT NAME FROM VORKA.VORKA_SESSION ORDER BY N_VALUE")));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// Needs a started library: after LibExit the data module pointer is null until the next start.
int activeLanguage() {
    return DataModule_Library()->siLangDispatcher_Main->ActiveLanguage();
}

// A test that ends the library with LibExit leaves it started again, as the host's next export
// call would, so that the tests after it find the library as it was loaded.
struct StartedAgainAtTheEnd {
    // Runs on an early return from a failed ASSERT too. The library may already be started by
    // then, as after a second DBSync.
    ~StartedAgainAtTheEnd() { runLibraryStartup(); }
};

} // namespace

TEST(DBSync, ReadsTheHostsLinesInOrderAndDeletesThemWithoutCommitting) {
    testsupport::TestHost host;
    // The number is the sort key. The rows are written as 2, 1, 3, and the list must come out as
    // 1, 2, 3: server, user, company. OTHER sorts first with 0 but has no marker, so it is neither
    // listed nor deleted.
    host.writeSessionRow("*BDE*USER NAME", 2, "PLANTA");
    host.writeSessionRow("*BDE*SERVER NAME", 1, "PLANTDB");
    host.writeSessionRow("*BDE*DEFAULT COMPANY", 3, "4");
    host.writeSessionRow("OTHER", 0, "kept");
    host.DBSync();

    platform::Database& database = DataModule_Library()->Database1;
    EXPECT_EQ(database.Params(),
              (QStringList{"SERVER NAME=PLANTDB", "USER NAME=PLANTA", "DEFAULT COMPANY=4"}));
    EXPECT_TRUE(database.IsAttached());
    EXPECT_EQ(sessionNames(host), QStringList{"OTHER"});
    // The delete stays part of the host's transaction, which the host alone commits or rolls back.
    EXPECT_EQ(host.plant().log().commits(), 0);
    EXPECT_EQ(host.plant().log().matching("SET ROLE").size(), 0u) << "attaching runs no after-connect set-up";
    // One statement removes the whole set of marked rows, not one per row.
    EXPECT_EQ(host.plant().log().matching("delete vorka.vorka_session where name like '*BDE*%'").size(), 1u);
    EXPECT_EQ(activeLanguage(), 1);
}

TEST(DBSync, ThePasswordReachesTheParameterListButNoLog) {
    testsupport::TestHost host;
    host.writeSessionParameters({{"USER NAME", "PLANTA"}, {"PASSWORD", "Segredo#1"}});
    host.DBSync();
    EXPECT_EQ(DataModule_Library()->Database1.ParamValue("PASSWORD"), "Segredo#1");
    // Searches the whole dump, so the value is found whichever logged statement it appears in.
    EXPECT_FALSE(host.plant().log().dump().contains("Segredo#1"));
}

TEST(DBSync, NamesLoseEveryMarkerAndLowerCaseRowsAreNotRead) {
    testsupport::TestHost host;
    // Both markers go, the inner one too, which leaves EXTRANAME.
    host.writeSessionRow("*BDE*EXTRA*BDE*NAME", 1, "x");
    // The marker is matched by case: this row stays in the table and its 3 does not become the
    // language.
    host.writeSessionRow("*bde*LANGUAGE", 2, "3");
    host.DBSync();
    EXPECT_EQ(DataModule_Library()->Database1.Params(), QStringList{"EXTRANAME=x"});
    EXPECT_EQ(sessionNames(host), QStringList{"*bde*LANGUAGE"});
    EXPECT_EQ(activeLanguage(), 1);
}

TEST(DBSync, LanguageComesFromTheParameterWithOneAsDefault) {
    struct Case {
        const char* value; // nullptr: no row
        int language;
    };
    // Text that is not a whole number gives 1, so "2.5" is not cut down to 2. An empty value and a
    // missing row are separate cases with the same result.
    const Case cases[] = {{"2", 2}, {"3", 3}, {"1", 1}, {"abc", 1}, {"", 1}, {"2.5", 1}, {nullptr, 1}};
    for (const Case& c : cases) {
        testsupport::TestHost host;
        if (c.value)
            host.writeSessionParameters({{"LANGUAGE", QString::fromLatin1(c.value)}});
        host.DBSync();
        EXPECT_EQ(activeLanguage(), c.language) << (c.value ? c.value : "<none>");
    }
}

TEST(DBSync, ASecondCallWithoutNewRowsEmptiesTheListAndResetsTheLanguage) {
    testsupport::TestHost host;
    host.writeSessionParameters({{"LANGUAGE", "2"}, {"SERVER NAME", "PLANTDB"}});
    host.DBSync();
    // Must be 2 here, or the 1 at the end would not prove a reset.
    ASSERT_EQ(activeLanguage(), 2);
    // The first call deleted its rows, so this one finds none and replaces the old list with an
    // empty one.
    host.DBSync();
    EXPECT_TRUE(DataModule_Library()->Database1.Params().isEmpty());
    EXPECT_EQ(activeLanguage(), 1);
}

TEST(DBSync, AFailingSessionQueryReachesTheHost) {
    testsupport::TestHost host;
    host.libraryDatabase();
    host.plant().log().scriptError("vorka.vorka_session", "ORA-00942: table or view does not exist");
    // The error leaves the export as an exception instead of being swallowed or shown in a form.
    EXPECT_THROW(host.DBSync(), platform::EDatabaseError);
}

TEST(DBSync, RoutesUncaughtErrorsToTheErrorForm) {
    testsupport::TestHost host;
    host.DBSync();
    testsupport::ScriptedModals modals;
    QString shown;
    // Answers the modal form in place of a user. The cast to a reference throws if the form is not
    // a TF_Erro.
    modals.onForm([&shown](platform::Form& form) {
        shown = form.objectName() + ": " + dynamic_cast<TF_Erro&>(form).Memo1->toPlainText();
        return platform::mrOk;
    });
    platform::Guarded([] { throw platform::EDatabaseError("ORA-20001: Caixa já recebida"); });
    // The form shows the message without its "ORA-20001: " prefix.
    EXPECT_EQ(shown, "F_Erro: Caixa já recebida");
    platform::Guarded([] { platform::Abort(); }); // the silent abort shows nothing
    // Still one form, the one from the first error.
    EXPECT_EQ(modals.forms.size(), 1u);
}

TEST(LibExit, FreesTheSixObjectsInCreationOrderAfterRemovingTheHandler) {
    // Declared before the host, so it is destroyed after it and the restart comes last.
    const StartedAgainAtTheEnd restart;
    testsupport::TestHost host;
    host.DBSync();
    ASSERT_TRUE(platform::Application::instance().HasExceptionHandler());
    std::vector<QString> freed;
    bool handlerGoneWhenErrorFormFreed = false;
    const std::vector<QObject*> objects = {
        F_PesquisaGlobal(), F_PesquisaGlobal2(), F_PesquisaGlobal5(), F_PesquisaGlobalXE(),
        F_Erro(),           DataModule_Library()};
    for (QObject* object : objects)
        QObject::connect(object, &QObject::destroyed, [&freed, &handlerGoneWhenErrorFormFreed](QObject* o) {
            // The signal comes from the QObject destructor, when the derived part is already gone,
            // so objects are told apart by name and not by type.
            freed.push_back(o->objectName());
            // Sampled at this moment because a check after LibExit could not tell which of the two
            // went first.
            if (o->objectName() == "F_Erro")
                handlerGoneWhenErrorFormFreed = !platform::Application::instance().HasExceptionHandler();
        });
    host.LibExit();
    EXPECT_EQ(freed, (std::vector<QString>{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                           "F_PesquisaGlobalXE", "F_Erro", "DataModule_Library"}));
    EXPECT_TRUE(handlerGoneWhenErrorFormFreed);
    EXPECT_FALSE(libraryStarted());
    EXPECT_EQ(F_Erro(), nullptr);
    EXPECT_EQ(DataModule_Library(), nullptr);

    // A later export call starts the library again.
    host.writeSessionParameters({{"LANGUAGE", "3"}});
    // The row holds 3, not the default 1, so the result shows that the new data module has read
    // it.
    host.DBSync();
    EXPECT_TRUE(libraryStarted());
    ASSERT_NE(F_Erro(), nullptr);
    EXPECT_EQ(activeLanguage(), 3);
}

TEST(LibExit, KeepsWhatTheUnitsRegisteredAtLoad) {
    const StartedAgainAtTheEnd restart;
    testsupport::TestHost host;
    host.DBSync();
    const auto ports = [] {
        QStringList names;
        for (const auto& port : platform::InvRegistry().entries())
            names << port.name;
        return names;
    };
    const QStringList portsBefore = ports();
    // Keeps the comparison below from passing on two empty lists.
    ASSERT_TRUE(portsBefore.contains("ICargas"));
    host.LibExit();
    EXPECT_EQ(ports(), portsBefore) << "the SOAP registrations stay until the library is unloaded";
    EXPECT_NE(boletos::CamposTitulo(), nullptr) << "the column maps stay until the library is unloaded";
    // LibExit takes only the library-wide objects off the list of started steps; the load-time
    // registrations remain on it.
    const QStringList steps = startedSteps();
    EXPECT_TRUE(steps.contains("soap: transport-management loads"));
    EXPECT_TRUE(steps.contains("column maps"));
    EXPECT_FALSE(steps.contains("library-wide objects"));
    EXPECT_EQ(F_PesquisaGlobal5(), nullptr);
}

TEST(Library, StartUpRunsItsStepsInOrderAndSetsTheShortDateFormat) {
    testsupport::TestHost host;
    host.DBSync();
    const QStringList steps = startedSteps();
    EXPECT_LT(steps.indexOf("soap: transport-management loads"), steps.indexOf("library-wide objects"));
    EXPECT_EQ(steps.last(), "short date format");
    EXPECT_EQ(platform::formatSettings().shortDateFormat, "dd/mm/yyyy");
    EXPECT_TRUE(LibraryObjectsCreated());
}

TEST(Library, EveryExportOfTheTableIsExportedUnderItsNameWithAUniqueOrdinal) {
    testsupport::TestHost host;
    std::set<int> ordinals;
    std::set<void*> routines;
    for (const ExportEntry& entry : ExportTable()) {
        // The shipped library's symbol of that name is its own function of that name.
        void* shipped = host.symbol(entry.name);
        Dl_info info{};
        ASSERT_NE(dladdr(shipped, &info), 0) << entry.name;
        EXPECT_STREQ(info.dli_sname, entry.name);
        // Canonical paths make links and relative spellings compare equal. A match shows that the
        // symbol comes from the shipped file and not from this program.
        EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath(),
                  QFileInfo(QStringLiteral(PLANT_LIBRARY_PATH)).canonicalFilePath());
        // The insert fails when two names lead to the same routine.
        EXPECT_TRUE(routines.insert(shipped).second) << entry.name;
        // Compares addresses: the lookup must return the table's own element, not a copy.
        EXPECT_EQ(ExportByName(entry.name), &entry);
        EXPECT_TRUE(ordinals.insert(entry.ordinal).second) << entry.name;
        EXPECT_EQ(ExportByOrdinal(entry.ordinal), &entry);
    }
    // Ordinals are pinned because a caller that imports by number would reach another routine
    // after a renumbering.
    EXPECT_EQ(ExportByName("DBSync")->ordinal, 43);
    EXPECT_EQ(ExportByName("LibExit")->ordinal, 44);
    EXPECT_EQ(ExportByName("dbsync"), nullptr);
    EXPECT_EQ(ExportByName("ex_impressao_certificado_sanitario_trisell")->ordinal, 38);
    EXPECT_EQ(ExportByOrdinal(11)->name, std::string("ex_impressao_guia_transito_ostrevo"));
}
