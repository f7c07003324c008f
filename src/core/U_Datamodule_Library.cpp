/*
 * Configures the library's database object, loads the grid translation and prepares each new
 * database session. The constructor installs the after-connect handler along with the connection
 * parameters, so a later connection runs through it. The handler enables the role, sets the NLS
 * parameters and selects the company, in that order.
 */
#include "core/U_Datamodule_Library.h"

#include "core/DataBaseAlias.h"
#include "core/LibraryReferences.h"
#include "core/RolePassword.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

namespace plant {

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner), Database1(kDataBase), siLangDispatcher_Main(new TsiLangDispatcher(this)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.SetDriverName(QStringLiteral("QODBC"));
    Database1.SetParams(DesignTimeParams());
    Database1.AfterConnect = &TDataModule_Library::Database1AfterConnect;
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() = default;

// The last entry, DEFAULT COMPANY, is read back by Database1AfterConnect to choose the session's
// company.
QStringList TDataModule_Library::DesignTimeParams() {
    // Server name, user name and password are settings of the installation, not of the library.
    return {QStringLiteral("NET PROTOCOL=TNS"),      QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),   QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),     QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),  QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),       QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("SCHEMA CACHE DIR="),     QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"), QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),        QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),        QStringLiteral("DEFAULT COMPANY=1")};
}

namespace {

// While this is empty, the application's own directory is used.
QString& programFolderOverride() {
    static QString folder;
    return folder;
}

} // namespace

QString TDataModule_Library::TraducaoGridPath() {
    const QString folder =
        programFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : programFolderOverride();
    return folder + QStringLiteral("/traducaodevexpress.ini");
}

// Installs the new folder and keeps the old one in a single step. Nested scopes must end in
// reverse order, or an outer folder is restored too early. The constructor reads the path, so a
// scope has to exist before the data module is created to affect it.
TDataModule_Library::ScopedProgramFolder::ScopedProgramFolder(const QString& folder)
    : previous_(std::exchange(programFolderOverride(), folder)) {}

TDataModule_Library::ScopedProgramFolder::~ScopedProgramFolder() {
    programFolderOverride() = previous_;
}

void TDataModule_Library::DataModuleCreate() {
    const QString path = TraducaoGridPath();
    // Without the translation file the localizer is left untouched and startup goes on.
    if (!QFileInfo::exists(path))
        return;
    cxLocalizer.LoadFromIni(path);
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(platform::Database& Sender) {
    platform::Query q(Sender.DatabaseName());
    q.SQL().Clear();
    // The role comes first so that its privileges are active for the two calls below. SET ROLE
    // accepts no bind parameter, so the password becomes part of the statement text.
    q.SQL().Add(QStringLiteral("SET ROLE VORKA_USER IDENTIFIED BY ") + RolePassword());
    // Set before execution, because the text already holds the password, and lifted afterwards for
    // the ordinary statements that reuse this query.
    q.SetSecret(true);
    q.ExecSQL();
    q.SetSecret(false);

    q.SQL().Clear();
    q.SQL().Add(QStringLiteral("BEGIN VORKA.SET_NLS_PARAMETERS; END;"));
    q.ExecSQL();

    q.SQL().Clear();
    q.SQL().Add(QStringLiteral("BEGIN VORKA.PKG_VORKA.SET_EMPRESA(:empresa); END;"));
    // A missing or non-numeric company setting falls back to company 1.
    q.ParamByName(QStringLiteral("empresa"))
        .SetAsFloat(platform::StrToFloatDef(Sender.ParamValue(QStringLiteral("DEFAULT COMPANY")), 1));
    q.ExecSQL();
}

TDataModule_Library* DataModule_Library() {
    // The cast is unchecked: the object registered under this reference must really be a
    // TDataModule_Library. A null reference stays null.
    return static_cast<TDataModule_Library*>(ReferencedObject(LibraryReference::DataModule_Library));
}

} // namespace plant
