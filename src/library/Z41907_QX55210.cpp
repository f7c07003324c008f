// The library's entry points: DBSync attaches the host's session, LibExit shuts the library
// down. The export table lists them with their ordinals (ExportTable.cpp).
#include "Z41907_QX55210.h"

#include "core/U_Datamodule_Library.h"
#include "core/U_VORKA.h"
#include "framework/U_Erro.h"
#include "library/LibraryObjects.h"
#include "library/LibraryStartup.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/DatabaseError.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QSqlDatabase>

#define PLANT_EXPORT extern "C" __attribute__((visibility("default")))

namespace plant {

namespace {

// The library-wide objects for an export call: the library is started again after LibExit,
// and objects left pending at load (no QApplication then) are created now.
TDataModule_Library& dataModuleForCall() {
    runLibraryStartup();
    EnsureLibraryObjects();
    TDataModule_Library* dataModule = DataModule_Library();
    if (!dataModule)
        throw platform::EDatabaseError(
            QStringLiteral("DBSync: the library needs the host's QApplication on the calling thread"));
    return *dataModule;
}

// The application's exception handler. An error raised by the handler's own database work
// (the translation or the accounting blocks) is shown as a plain message: it must not leave the
// handler, which runs inside the event loop.
void translateUncaught(std::exception_ptr error) {
    TF_Erro* erro = F_Erro();
    if (!erro)
        return;
    try {
        erro->Translate(error);
    } catch (const platform::EAbort&) {
    } catch (...) {
        platform::ShowMessage(ExceptionMessage(std::current_exception()));
    }
}

QStringList parameterLines(const QString& text) {
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

} // namespace

} // namespace plant

PLANT_EXPORT void DBSync(void* /*Ignored1*/, QSqlDatabase* HostDatabase, void* /*Ignored3*/) {
    using namespace plant;
    TDataModule_Library& dataModule = dataModuleForCall();
    if (!HostDatabase)
        throw platform::EDatabaseError(QStringLiteral("DBSync: no host database"));
    platform::Application& application = platform::Application::instance();
    application.Window();
    application.SetExceptionHandler(&translateUncaught);

    platform::Database& database = dataModule.Database1;
    database.CloseDataSets();
    database.Close();
    database.Attach(*HostDatabase);
    const QString lines = LeParametrosSessao();
    // The parameter list can only change while the host's handle is detached.
    database.Detach();
    database.SetParams(parameterLines(lines));
    database.Attach(*HostDatabase);

    const int language = platform::StrToIntDef(database.ParamValue(QStringLiteral("LANGUAGE")), 1);
    dataModule.siLangDispatcher_Main->SetActiveLanguage(language);
}

PLANT_EXPORT void LibExit() {
    plant::runLibraryShutdown();
}
