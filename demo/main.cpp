// Demo host: plays the part of the plant ERP. It loads the library at run time, builds the
// embedded plant database with its demo data from the scripts the library carries, opens its
// own connection to it, writes its session parameters, attaches the session with DBSync,
// reports what the library took from it and commits the session. Then it prints through the library's
// inspection form: with a display, on the inspection screen (preview and PDF); without one (or with
// --scripted), a certificate and a guide of the demo orders as text, with their PDFs, then the collection
// report of a demo bank return file and the payment-slip PDF of each demo bank (with a display, on the
// payment-slip screen beside the inspection screen: preview, PDF and the collection report). Last, label jobs
// print the demo box labels (each ZPL resolution and the fixed-width layout) to file ports, shown as text;
// the demo pallet is closed with its label, addressed and looked up, and the GRF packages are sent; a demo
// receiving is closed and reopened on the receiving list, each time told to the host's loopback webhook
// service, which writes the notification out; the received boxes of a demo receiving are listed, one
// deleted and one re-destined, three labels asked for at once, and boxes and a hook rack reversed; a demo
// receiving of each type is opened in the receiving detail, the purchase weighed on the host's loopback
// network scale in each entry form, each reading written out and each screen saved as a PNG; and it ends
// by itself; a demo purchase is read box by box in its detail at a station whose serial barcode reader
// is a pseudo-terminal: two own labels, a pallet label, a supplier's label completed in its dialog, the
// received boxes listed and a box reversed, each outcome and the box rows written out. With --box-dialogs
// and a display, those box screens open for a person instead; with --receiving-detail, the receiving in
// its detail at the station of the network scale, which the host plays (a stock return at the dock
// station, whose serial reader and scale the host plays through a device panel); with --barcode-reading, the
// demo purchase in its detail at the serial reader's station, beside a panel whose buttons send the same
// labels on the reader, for the person to read them, complete the supplier's label and open the
// received boxes and the reversal.
#include "BarcodeDemo.h"
#include "BarcodeStation.h"
#include "BoxDialogsDemo.h"
#include "DemoAntenna.h"
#include "DemoOrders.h"
#include "DemoPrinter.h"
#include "DemoScale.h"
#include "DemoSlips.h"
#include "DemoWebhookServer.h"
#include "DetailDemo.h"
#include "HostLifetime.h"
#include "InspectionScreen.h"
#include "LabelDemo.h"
#include "PalletDemo.h"
#include "ReceivingDemo.h"
#include "ScreenPlacement.h"
#include "ScriptedRun.h"
#include "StockReturnDemo.h"
#include "StockReturnStation.h"
#include "Z41907_QX55210.h"
#include "plant/PlantSchema.h"
#include "platform/base/Exceptions.h"
#include "platform/data/Database.h"
#include "platform/data/SchemaNames.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <dlfcn.h>
#include <exception>
#include <memory>

namespace {

constexpr int SlipScreenMargin = 8; // between the payment-slip screen's frame and the screen's edges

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
    insert.prepare(platform::MapPlantNames(
        QStringLiteral("INSERT INTO VORKA.VORKA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (?, ?, ?)")));
    int order = 0;
    for (const SessionRow& row : rows) {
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

int sessionRows(QSqlDatabase& connection) {
    QSqlQuery count(connection);
    count.exec(platform::MapPlantNames(QStringLiteral("SELECT COUNT(*) FROM VORKA.VORKA_SESSION")));
    return count.next() ? count.value(0).toInt() : -1;
}

struct Options {
    QString libraryPath;
    bool scripted = false;
    QString outFolder;           // empty: a temporary folder
    QList<int> orders;           // of the scripted prints; empty: the first two demo orders
    bool receiving = false;      // with a display: the receiving list instead of the inspection screen
    bool boxDialogs = false;     // with a display: the received-box screens instead of the inspection screen
    int detail = 0;              // with a display: that receiving opened from the list in its detail
    bool barcodeReading = false; // with a display: the demo purchase at the serial reader's station
};

// The password the list asks before it opens a stock return or a manual entry, typed as the
// operator does once the prompt is shown (the demo database takes any password).
void answerPasswordPrompt(int tries = 25) {
    QTimer::singleShot(200, [tries] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("F_Login") && top->isVisible())
                if (auto* password = top->findChild<QLineEdit*>(QStringLiteral("Edit2"))) {
                    password->setText(QStringLiteral("demo"));
                    password->setFocus(Qt::OtherFocusReason);
                    QApplication::postEvent(password,
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
                    return;
                }
        if (tries > 0)
            answerPasswordPrompt(tries - 1);
    });
}

// Opens the receiving Id from the list on the screen as the operator does: its row selected in
// the list's grid, then the list's alter button (with the password prompt answered). Only the
// screens' own widgets are used.
void openDetailFromList(int id) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QLatin1String("F_Recepcao_Produto") || !top->isVisible())
            continue;
        auto* grid = top->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        auto* alter = top->findChild<QToolButton*>(QStringLiteral("B_Altera"));
        auto* types = top->findChild<QWidget*>(QStringLiteral("rgTipoRecepcao"));
        if (!grid || !alter || !types)
            return;
        // Each receiving type in turn, until the receiving is listed.
        for (QRadioButton* type : types->findChildren<QRadioButton*>()) {
            type->click();
            for (int row = 0; grid->model() && row < grid->model()->rowCount(); ++row)
                if (grid->model()->index(row, 0).data().toInt() == id) {
                    grid->selectRow(row);
                    grid->setCurrentIndex(grid->model()->index(row, 0));
                    answerPasswordPrompt();
                    alter->click();
                    return;
                }
        }
        out() << "host: receiving " << id << " is not on the list" << Qt::endl;
    }
}

// The folder of the PDFs: the one asked for, else a new temporary folder, held by Temporary and
// removed with it when the host ends.
QString pdfFolder(const QString& asked, std::unique_ptr<QTemporaryDir>& temporary) {
    if (!asked.isEmpty()) {
        if (!QDir().mkpath(asked))
            throw platform::Exception(QStringLiteral("folder %1 not created").arg(asked));
        return QDir(asked).absolutePath();
    }
    temporary =
        std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("plant_demo_host-XXXXXX")));
    if (!temporary->isValid())
        throw platform::Exception(QStringLiteral("no temporary folder: %1").arg(temporary->errorString()));
    return temporary->path();
}

// The prints through the library's inspection form, on the screen or scripted.
int inspect(QApplication& app, void* library, QSqlDatabase& connection, const Options& options) {
    // The demos that run after each other: the label jobs, the pallet screens, the receiving list, the
    // received-box screens, the receiving detail weighing on the network scale, the stock return's
    // reader and scale, the purchase read on the serial barcode reader.
    const auto demos = [&connection, &out = out()](const QString& folder) {
        for (int status :
             {host::RunLabelDemo(connection, folder, out), host::RunPalletDemo(connection, folder, out),
              host::RunReceivingDemo(connection, out), host::RunBoxDialogsDemo(connection, out, false),
              host::RunDetailDemo(connection, folder, out), host::RunStockReturnDemo(connection, out),
              host::RunBarcodeDemo(connection, out)})
            if (status != 0)
                return status;
        return 0;
    };
    const QList<host::DemoOrder> orders = host::DemoOrders(connection);
    std::unique_ptr<QTemporaryDir> temporaryFolder;
    const QString folder = pdfFolder(options.outFolder, temporaryFolder);
    out() << "host: PDFs go to " << folder << Qt::endl;
    host::DemoPrinter printer(library, connection);
    const QString platformName = QApplication::platformName();
    if (options.scripted || platformName == QLatin1String("offscreen") ||
        platformName == QLatin1String("minimal")) {
        // The orders asked for, else the first loading of the demo: the first two orders.
        QList<int> loading = options.orders;
        if (loading.isEmpty())
            for (const host::DemoOrder& order : orders.mid(0, 2))
                loading.append(order.number);
        const int printed = host::RunScripted(printer, loading, folder, out());
        const int others = demos(folder);
        return printed != 0 ? printed : others;
    }
    if (options.receiving || options.detail != 0) {
        // The receiving list as the ERP opens it: through its export, not modal.
        auto open = reinterpret_cast<Ex_F_Recepcao_ProdutoProc>(dlsym(library, "Ex_F_Recepcao_Produto"));
        if (!open) {
            out() << "host: the library lacks Ex_F_Recepcao_Produto" << Qt::endl;
            return 1;
        }
        // A stock return is received at the dock station, whose serial scale and reader the host
        // plays on pseudo-terminals through a device panel; any other receiving weighs at the demo
        // station with the network scale, which the host plays.
        std::unique_ptr<host::StockReturnStation> dock;
        std::unique_ptr<host::DemoScale> scale;
        std::unique_ptr<host::DemoAntenna> antenna;
        if (options.detail != 0 && host::IsStockReturn(connection, options.detail)) {
            dock = std::make_unique<host::StockReturnStation>();
            dock->describe(out());
            dock->show();
        } else if (options.detail != 0) {
            scale = std::make_unique<host::DemoScale>();
            if (!scale->configure(connection))
                out() << "host: the demo station's scale was not set" << Qt::endl;
            antenna = std::make_unique<host::DemoAntenna>();
            if (!antenna->configure(connection))
                out() << "host: the demo station's RFID antenna was not set" << Qt::endl;
            host::CommitSession(connection);
            if (qEnvironmentVariableIsEmpty("CLIENTNAME"))
                qputenv("CLIENTNAME", host::DemoScale::Station);
            out() << "host: network scale of " << qgetenv("CLIENTNAME") << " on port " << scale->port()
                  << ", RFID antenna on port " << antenna->port() << Qt::endl;
            scale->play();
        }
        open(nullptr, false);
        if (options.detail != 0)
            QTimer::singleShot(300, [id = options.detail] { openDetailFromList(id); });
        const host::LastScreenWatch watch;
        app.exec();
        return 0;
    }
    if (options.boxDialogs)
        return host::RunBoxDialogsDemo(connection, out(), true);
    if (options.barcodeReading)
        return host::OpenBarcodeStation(connection, out());
    host::InspectionScreen screen(printer, orders, folder);
    screen.show();
    host::SlipScreen slips(folder);
    // Beside the inspection screen, wholly on the screen whatever frame the window manager gives.
    host::ShowAtBottomRight(slips, SlipScreenMargin, SlipScreenMargin);
    {
        const host::LastScreenWatch watch;
        app.exec();
    }
    // The other demos on the same database after the screen closes: labels as text.
    return demos(folder);
}

int run(QApplication& app, const Options& options) {
    out() << "host: loading " << options.libraryPath << Qt::endl;
    // Once loaded, the library stays in the process until it ends, as in the ERP: what it made
    // for the life of the process (its SOAP class descriptions) is not freed by an unload.
    void* handle =
        dlopen(options.libraryPath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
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
    Dl_info loaded{};
    if (dladdr(reinterpret_cast<void*>(dbSync), &loaded) && loaded.dli_fname)
        out() << "host: library is " << QDir(QString::fromLocal8Bit(loaded.dli_fname)).absolutePath()
              << Qt::endl;
    out() << "host: library is up (platform " << QApplication::platformName() << ")" << Qt::endl;

    // The plant database scripts come with the loaded library.
    const QString scripts = plant::DefaultScriptRoot();
    if (!QDir(scripts).exists()) {
        out() << "host: the library carries no plant database scripts (" << scripts << ")" << Qt::endl;
        dlclose(handle);
        return 1;
    }
    QTemporaryDir folder;
    plant::BuildPlantDatabase(folder.path(), scripts, true);
    QSqlDatabase connection = plant::OpenPlantDatabase(folder.path(), QStringLiteral("plant_demo_host"));
    out() << "host: embedded plant database with its demo data in " << folder.path() << Qt::endl;
    // The host's own database component, on which its inspection form's queries run.
    platform::Database hostDatabase(QStringLiteral("Data_Base"));
    hostDatabase.Attach(connection);
    if (!writeSessionRows(connection, folder.filePath(QStringLiteral("plant.db")))) {
        dlclose(handle);
        return 1;
    }
    const int written = sessionRows(connection);

    int status = 0;
    std::unique_ptr<host::DemoWebhookServer> webhooks;
    try {
        dbSync(nullptr, &connection, nullptr);
        // The plant's webhook service, told of every receiving closed or reopened.
        webhooks = std::make_unique<host::DemoWebhookServer>(out());
        if (webhooks->configure(connection))
            out() << "host: webhook service at " << webhooks->url() << Qt::endl;
        const int left = sessionRows(connection);
        out() << "host: session attached: the library took " << written - left << " parameter row(s)"
              << Qt::endl;
        out() << "host: session rows left: " << left << Qt::endl;
        if (host::CommitSession(connection))
            out() << "host: session committed" << Qt::endl;
        else
            out() << "host: session not committed: " << connection.lastError().text() << Qt::endl;
        status = inspect(app, handle, connection, options);
    } catch (const std::exception& e) {
        out() << "host: " << e.what() << Qt::endl;
        status = 1;
    }
    app.processEvents();
    libExit();
    // The library's SQL functions live in the connection: close it before unloading.
    hostDatabase.Close();
    connection.close();
    connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("plant_demo_host"));
    dlclose(handle);
    out() << "host: library unloaded, done" << Qt::endl;
    return status;
}

// The library beside the host: in the installed library folder, else in the build's src/, else
// the name alone for the system's search.
QString defaultLibrary() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const char* folder : {PLANT_INSTALLED_LIBRARY_DIR, PLANT_BUILT_LIBRARY_DIR}) {
        const QString path =
            QDir(here.filePath(QLatin1String(folder))).filePath(QStringLiteral(PLANT_LIBRARY_NAME));
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    }
    return QStringLiteral(PLANT_LIBRARY_NAME);
}

// The help of the command line, in the station's language: what the host is, then each option
// with its value and what it does.
QString PortugueseHelp(const QCommandLineParser& parser, const QList<QCommandLineOption>& options) {
    QString text = QStringLiteral("Uso: %1 [opções]\n%2\n\nOpções:\n")
                       .arg(QCoreApplication::applicationName(), parser.applicationDescription());
    for (const QCommandLineOption& option : options) {
        QStringList names;
        for (const QString& name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString head = QStringLiteral("  ") + names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            head += QStringLiteral(" <%1>").arg(option.valueName());
        text += head + u'\n' + QStringLiteral("      ") + option.description() + u'\n';
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen, the screens are drawn on a station's screen of 1366 by 768.
    QTemporaryFile stationScreen(QDir::temp().filePath(QStringLiteral("plant_demo_screen-XXXXXX.json")));
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && stationScreen.open()) {
        stationScreen.write(
            R"({"screens": [{"name": "station", "x": 0, "y": 0, "width": 1366, "height": 768,)"
            R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        stationScreen.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(stationScreen.fileName()));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("plant_demo_host");
    // The host ends when its last screen closes (see LastScreenWatch), not when a message box
    // closes over screens that hang off the library's hidden window.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QApplication::platformName() == QLatin1String("offscreen") ||
        QApplication::platformName() == QLatin1String("minimal"))
        host::DropOffscreenPlatformNotes();
    // The station's files of the library go to a folder of the host's own, removed when it ends,
    // unless the station's folder is set.
    QTemporaryDir stationFolder(QDir::temp().filePath(QStringLiteral("plant_demo_station-XXXXXX")));
    if (qEnvironmentVariableIsEmpty("PLANT_TEMP_DIR") && stationFolder.isValid())
        qputenv("PLANT_TEMP_DIR", QFile::encodeName(stationFolder.path()));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString::fromUtf8("Hospedeiro de demonstração da biblioteca de extensão da planta"));
    const QCommandLineOption helpOption(QStringList{"h", "help"},
                                        QString::fromUtf8("Mostra esta ajuda e termina."));
    parser.addOption(helpOption);
    QCommandLineOption libraryOption(
        "library",
        QString::fromUtf8("Caminho da biblioteca a carregar (padrão: a biblioteca ao lado do hospedeiro)."),
        "caminho", defaultLibrary());
    parser.addOption(libraryOption);
    QCommandLineOption scriptedOption(
        "scripted",
        QString::fromUtf8("Imprime um certificado e uma guia como texto e termina, mesmo com tela."));
    parser.addOption(scriptedOption);
    QCommandLineOption outOption(
        "out",
        QString::fromUtf8(
            "Pasta dos arquivos PDF (padrão: uma pasta temporária nova, removida ao terminar)."),
        "pasta");
    parser.addOption(outOption);
    QCommandLineOption ordersOption(
        "orders", QString::fromUtf8("Pedidos das impressões roteirizadas, separados por vírgulas."),
        "números");
    parser.addOption(ordersOption);
    QCommandLineOption receivingOption("receiving",
                                       QString::fromUtf8("Abre a lista de recepções (com tela)."));
    parser.addOption(receivingOption);
    QCommandLineOption boxDialogsOption(
        "box-dialogs",
        QString::fromUtf8(
            "Abre as telas de caixas recebidas, quantidade de etiquetas e estorno (com tela)."));
    parser.addOption(boxDialogsOption);
    QCommandLineOption detailOption(
        "receiving-detail",
        QString::fromUtf8(
            "Abre a lista de recepções e a recepção no seu detalhe, na estação de demonstração, cuja "
            "balança de rede e antena RFID o hospedeiro simula; uma devolução, na estação da doca, cujos "
            "leitor e balança seriais o hospedeiro simula por um painel de dispositivos (com tela)."),
        "id");
    parser.addOption(detailOption);
    QCommandLineOption barcodeOption(
        "barcode-reading",
        QString::fromUtf8(
            "Abre a compra de demonstração no seu detalhe na estação do leitor serial de código de "
            "barras, com um painel que envia as etiquetas de demonstração pelo leitor (com tela)."));
    parser.addOption(barcodeOption);
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        out() << "host: "
              << (unknown.isEmpty()
                      ? parser.errorText()
                      : QString::fromUtf8("opção desconhecida: ") + unknown.join(QStringLiteral(", ")))
              << QString::fromUtf8(" (veja --help)") << Qt::endl;
        return 1;
    }
    if (parser.isSet(helpOption)) {
        out() << PortugueseHelp(parser, {helpOption, libraryOption, scriptedOption, outOption, ordersOption,
                                         receivingOption, boxDialogsOption, detailOption, barcodeOption});
        out().flush();
        return 0;
    }

    QList<int> orders;
    for (const QString& number : parser.value(ordersOption).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        orders.append(number.trimmed().toInt(&ok));
        if (!ok) {
            out() << "host: not an order number: " << number << Qt::endl;
            return 1;
        }
    }

    try {
        return run(app, {parser.value(libraryOption), parser.isSet(scriptedOption), parser.value(outOption),
                         orders, parser.isSet(receivingOption), parser.isSet(boxDialogsOption),
                         parser.value(detailOption).toInt(), parser.isSet(barcodeOption)});
    } catch (const std::exception& e) {
        out() << "host: " << e.what() << Qt::endl;
        return 1;
    }
}
