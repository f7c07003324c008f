// The demo host, built as the plant's ERP is: against the installed package only (the public
// header, the published headers and the shipped library it links). It builds the plant database
// with its demo data from the scripts the library carries, writes its session parameters,
// attaches its session with DBSync, fills the inspection form for two orders and prints every
// document of the print exports, each into a PDF file and a text file of its pages, opens the
// receiving screen without waiting and closes it, and shows that an error of a bad session
// reaches it as the library's published exception type.
//   plant_demo_host [--out FOLDER]
#include "DemoOrders.h"
#include "DemoPrinter.h"
#include "Z41907_QX55210.h"
#include "Z41907_QX55210/plant/PlantSchema.h"
#include "Z41907_QX55210/platform/base/Exceptions.h"
#include "Z41907_QX55210/platform/data/DatabaseError.h"
#include "Z41907_QX55210/platform/data/SchemaNames.h"
#include "Z41907_QX55210/platform/report/TextReport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <dlfcn.h>

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// The session parameters the library takes from VORKA.VORKA_SESSION on DBSync.
bool WriteSessionRows(QSqlDatabase& connection, const QString& serverName) {
    const std::pair<const char*, QString> rows[] = {
        {"*BDE*SERVER NAME", serverName},
        {"*BDE*USER NAME", QStringLiteral("DEMO")},
        {"*BDE*PASSWORD", QStringLiteral("demo")},
        {"*BDE*LANGUAGE", QStringLiteral("1")},
        {"*BDE*DEFAULT COMPANY", QStringLiteral("1")},
    };
    QSqlQuery insert(connection);
    // The embedded database keeps every schema in one file: the plant's names are mapped to its tables.
    insert.prepare(platform::MapPlantNames(
        QStringLiteral("INSERT INTO VORKA.VORKA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (?, ?, ?)")));
    int order = 0;
    for (const auto& [name, value] : rows) {
        insert.addBindValue(QString::fromLatin1(name));
        insert.addBindValue(++order);
        insert.addBindValue(value);
        if (!insert.exec()) {
            out() << "host: session rows not written: " << insert.lastError().text() << Qt::endl;
            return false;
        }
    }
    return true;
}

// The pages as the ERP's own print preview shows them: one PDF page per report page, its lines
// in a fixed-pitch font, and the same lines as text (pages separated by form feeds).
void WritePages(const platform::TextReport& report, const QString& pdfPath, const QString& textPath) {
    QPdfWriter pdf(pdfPath);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(150);
    QPainter painter(&pdf);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(6);
    painter.setFont(font);
    const int lineHeight = painter.fontMetrics().lineSpacing();
    QFile text(textPath);
    const bool writeText = text.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream lines(&text);
    bool first = true;
    for (const platform::TextPage& page : report.Paginas()) {
        if (!first) {
            pdf.newPage();
            lines << '\f';
        }
        first = false;
        int y = lineHeight;
        for (const QString& line : page.Lines()) {
            painter.drawText(0, y, line);
            y += lineHeight;
            if (writeText)
                lines << line << '\n';
        }
    }
}

QString OrderList(const QList<int>& orders) {
    QStringList numbers;
    for (int order : orders)
        numbers << QString::number(order);
    return numbers.join(QStringLiteral(", "));
}

// Every document of the print exports for Orders. Answers how many failed.
int PrintAll(QSqlDatabase& connection, const QList<int>& orders, const QDir& folder) {
    void* self = dlopen(nullptr, RTLD_NOW);
    host::DemoPrinter printer(self, connection);
    int failed = 0;
    for (const host::Document& document : host::Documents()) {
        try {
            const platform::TextReport& report = printer.Print(document, orders);
            const QString pdf = folder.filePath(QString::fromLatin1(document.pdfName));
            QString textName = QString::fromLatin1(document.pdfName);
            textName.replace(QStringLiteral(".pdf"), QStringLiteral(".txt"));
            WritePages(report, pdf, folder.filePath(textName));
            out() << "host: " << document.exportName << " (" << QString::fromUtf8(document.caption)
                  << ") of orders " << OrderList(orders) << ": " << report.Pagina() << " page(s) in "
                  << document.pdfName << Qt::endl;
        } catch (const platform::Exception& e) {
            out() << "host: " << document.exportName << " failed: " << e.message() << Qt::endl;
            ++failed;
        }
    }
    dlclose(self);
    return failed;
}

// The receiving screen, not modal: it returns at once with the screen shown; the host closes it.
bool OpenAndCloseReceiving(QApplication& app) {
    const QWidgetList before = QApplication::topLevelWidgets();
    Ex_F_Recepcao_Produto(nullptr, false);
    app.processEvents();
    QWidget* screen = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !before.contains(widget))
            screen = widget;
    }
    if (!screen) {
        out() << "host: the receiving screen did not open" << Qt::endl;
        return false;
    }
    out() << "host: receiving screen open: " << screen->windowTitle() << Qt::endl;
    screen->close();
    app.processEvents();
    out() << "host: receiving screen closed: " << (screen->isVisible() ? "no" : "yes") << Qt::endl;
    return !screen->isVisible();
}

// A session on a database without the plant's tables: DBSync raises the library's database
// error, which the host catches by its published type.
bool BadSessionRaisesDatabaseError() {
    bool caught = false;
    {
        QSqlDatabase bad =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("erp_bad_session"));
        bad.setDatabaseName(QStringLiteral(":memory:"));
        bad.open();
        try {
            DBSync(nullptr, &bad, nullptr);
            out() << "host: a bad session raised nothing" << Qt::endl;
        } catch (const platform::EDatabaseError& e) {
            out() << "host: a bad session raised platform::EDatabaseError: " << e.message() << Qt::endl;
            caught = true;
        }
        bad.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("erp_bad_session"));
    return caught;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("plant_demo_host"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("Folder of the printed documents."),
                                       QStringLiteral("folder"), QStringLiteral("."));
    parser.addOption(outOption);
    parser.process(app);
    const QDir folder(parser.value(outOption));
    if (!QDir().mkpath(folder.path())) {
        out() << "host: cannot make " << folder.path() << Qt::endl;
        return 1;
    }

    // The library the host runs: the one its run path found.
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&DBSync), &library) && library.dli_fname)
        out() << "host: library is "
              << QDir::cleanPath(QFileInfo(QString::fromLocal8Bit(library.dli_fname)).absoluteFilePath())
              << Qt::endl;

    int status = 0;
    if (!BadSessionRaisesDatabaseError())
        status = 1;

    QTemporaryDir databaseFolder;
    const QString connectionName = QStringLiteral("plant_demo_host");
    {
        plant::BuildPlantDatabase(databaseFolder.path(), plant::DefaultScriptRoot(), true);
        QSqlDatabase connection = plant::OpenPlantDatabase(databaseFolder.path(), connectionName);
        out() << "host: plant database with its demo data in " << databaseFolder.path() << Qt::endl;
        if (!WriteSessionRows(connection, databaseFolder.filePath(QStringLiteral("plant.db"))))
            return 1;
        try {
            DBSync(nullptr, &connection, nullptr);
            out() << "host: session attached" << Qt::endl;
            if (!host::CommitSession(connection))
                out() << "host: session not committed: " << connection.lastError().text() << Qt::endl;
            const QList<host::DemoOrder> orders = host::DemoOrders(connection);
            if (orders.size() < 2) {
                out() << "host: the demo data holds fewer than two orders" << Qt::endl;
                status = 1;
            } else {
                const QList<int> two{orders[0].number, orders[1].number};
                const int failed = PrintAll(connection, two, folder);
                out() << "host: " << host::Documents().size() << " document(s) printed, " << failed
                      << " failed" << Qt::endl;
                if (failed)
                    status = 1;
            }
            if (!OpenAndCloseReceiving(app))
                status = 1;
        } catch (const platform::Exception& e) {
            out() << "host: " << e.message() << Qt::endl;
            status = 1;
        }
        app.processEvents();
        LibExit();
        // The library's SQL functions live in the connection: it is closed while the library is there.
        connection.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    out() << "host: done" << Qt::endl;
    return status;
}
