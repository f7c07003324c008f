// Demo host: plays the part of the plant ERP. It builds the embedded plant database, opens its
// own connection to it, writes its session parameters, loads the library at run time, attaches
// the session with DBSync and reports what the library took from it. Without a display it runs
// offscreen and ends by itself.
#include "core/U_Datamodule_Library.h"
#include "core/U_VORKA.h"
#include "core/Z41907_QX55210.h"
#include "platform/base/Format.h"
#include "platform/data/PlantSchema.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <dlfcn.h>
#include <exception>

namespace {

// Every message goes through this one stream and ends in Qt::endl, which flushes, so the text is
// already out if a later step crashes.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

struct SessionRow {
    const char* name;
    QString value;
};

// The host's connection parameters, as the ERP writes them before it calls DBSync.
bool writeSessionRows(QSqlDatabase& connection, const QString& serverName) {
    const SessionRow rows[] = {
        {"*BDE*SERVER NAME", serverName},
        {"*BDE*USER NAME", QStringLiteral("DEMO")},
        {"*BDE*PASSWORD", QStringLiteral("demo")},
        {"*BDE*LANGUAGE", QStringLiteral("1")},
        {"*BDE*DEFAULT COMPANY", QStringLiteral("1")},
    };
    QSqlQuery insert(connection);
    insert.prepare(
        QStringLiteral("INSERT INTO VORKA.VORKA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (?, ?, ?)"));
    // N_VALUE carries the parameter's place in the list: it is incremented before binding, so
    // SERVER NAME gets 1 and DEFAULT COMPANY gets 5.
    int order = 0;
    for (const SessionRow& row : rows) {
        // Binding is positional, so these calls must keep the order of the columns in the INSERT;
        // after exec() the next addBindValue starts again at the first placeholder.
        insert.addBindValue(QString::fromLatin1(row.name));
        insert.addBindValue(++order);
        insert.addBindValue(row.value);
        if (!insert.exec()) {
            out() << "host: session rows not written: " << insert.lastError().text() << Qt::endl;
            return false;
        }
    }
    return true;
}

// What the library took from the session. The password is never shown.
void reportSession() {
    plant::TDataModule_Library* dataModule = plant::DataModule_Library();
    if (!dataModule)
        return;
    const platform::Database& database = dataModule->Database1;
    const int language = dataModule->siLangDispatcher_Main->ActiveLanguage();
    // Languages count from 1 and the name list from 0: language 1 reads entry 0. value() gives an
    // empty name for an index outside the list, where operator[] would not be allowed.
    out() << "host: session attached: language " << language << " ("
          << dataModule->siLangDispatcher_Main->LangNames().value(language - 1) << ")" << Qt::endl;
    const double company = platform::StrToFloatDef(database.ParamValue(QStringLiteral("DEFAULT COMPANY")), 1);
    out() << "host: company " << company << " " << plant::NomeEmpresa(company) << Qt::endl;
    for (const QString& line : database.Params()) {
        // The key is the text before the first equals sign, so a line such as PASSWORD=demo is
        // skipped whatever its letter case.
        if (line.section(u'=', 0, 0).compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0)
            continue;
        out() << "host:   " << line << Qt::endl;
    }
}

int run(QApplication& app, const QString& libraryPath) {
    // Declared before the connection, so that on every return the database files are deleted only
    // after the local connection handle is gone.
    QTemporaryDir folder;
    platform::BuildPlantDatabase(folder.path(), QStringLiteral(PLANT_DB_DIR), true);
    QSqlDatabase connection = platform::OpenPlantDatabase(folder.path(), QStringLiteral("plant_demo_host"));
    out() << "host: embedded plant database in " << folder.path() << Qt::endl;
    if (!writeSessionRows(connection, folder.filePath(QStringLiteral("plant.db"))))
        return 1;

    out() << "host: loading " << libraryPath << Qt::endl;
    // RTLD_NOW resolves the library's function references here, so a missing symbol fails at this
    // check and not in the middle of a later call.
    void* handle = dlopen(libraryPath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        out() << "host: the library did not load: " << dlerror() << Qt::endl;
        return 1;
    }
    auto dbSync = reinterpret_cast<DBSyncProc>(dlsym(handle, "DBSync"));
    auto libExit = reinterpret_cast<LibExitProc>(dlsym(handle, "LibExit"));
    if (!dbSync || !libExit) {
        out() << "host: the library lacks its entry points" << Qt::endl;
        dlclose(handle);
        return 1;
    }
    out() << "host: library is up (platform " << QApplication::platformName() << ")" << Qt::endl;

    // A failed DBSync is kept as a status and not returned at once, so the shutdown steps below
    // still run.
    int status = 0;
    try {
        dbSync(nullptr, &connection, nullptr);
        reportSession();
        QSqlQuery left(connection);
        left.exec(QStringLiteral("SELECT COUNT(*) FROM VORKA.VORKA_SESSION"));
        // -1 means the count could not be read, which differs from 0, a table DBSync has emptied.
        out() << "host: session rows left: " << (left.next() ? left.value(0).toInt() : -1) << Qt::endl;
    } catch (const std::exception& e) {
        out() << "host: DBSync failed: " << e.what() << Qt::endl;
        status = 1;
    }
    app.processEvents();
    // Needs the library's code still mapped, so it comes before dlclose.
    libExit();
    dlclose(handle);
    connection.close();
    // removeDatabase warns about a connection still in use while a QSqlDatabase refers to it, so
    // this handle is emptied first.
    connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("plant_demo_host"));
    out() << "host: library unloaded, done" << Qt::endl;
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // The platform plugin is chosen in the QApplication constructor, so this must come before it.
    // A QT_QPA_PLATFORM set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("plant_demo_host");

    QCommandLineParser parser;
    parser.setApplicationDescription("Demo host of the plant extension library");
    parser.addHelpOption();
    QCommandLineOption libraryOption("library", "Path of the library to load.", "path", PLANT_LIBRARY_PATH);
    parser.addOption(libraryOption);
    parser.process(app);

    // Catches what is thrown outside the DBSync block of run, such as a failure to build the
    // database, and turns it into exit code 1.
    try {
        return run(app, parser.value(libraryOption));
    } catch (const std::exception& e) {
        out() << "host: " << e.what() << Qt::endl;
        return 1;
    }
}
