/*
 * Exports query data to spreadsheets and small reports to PDF, then reads the files back and
 * checks what the operator was told. ExportData and SmallReport supply the content, ScriptedModals
 * holds the answers, which are queued before each export, and Launches catches the program that
 * would open the result. The later tests run all three exports through one table of cases, on a
 * full disk and in a read-only folder. There the old file must survive, nothing else may be left
 * beside it, and no success may be reported.
 */
#include "XlsxReader.h"
#include "framework/FileLauncher.h"
#include "framework/U_Print_Form5.h"
#include "framework/U_RelatorioExportar.h"
#include "platform/base/DateTime.h"
#include "platform/data/Query.h"
#include "platform/report/banded/BandedReport.h"
#include "support/PlantDatabase.h"
#include "support/ScriptedModals.h"
#include "support/SmallDisk.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// Needs the program pdftotext on the path; the "-" makes it write to standard output, which is
// read as UTF-8.
QString pdfText(const QString& fileName) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A small table of every cell type and its query.
struct ExportData {
    testsupport::PlantDatabase db;
    platform::Query query;
    ExportData() {
        db.database();
        db.exec(
            QStringLiteral("CREATE TABLE TESTE_EXPORTA (NOME VARCHAR2(20), QTDE INTEGER, PESO NUMBER(10,3), "
                           "DATA DATE)"));
        // The two rows cover the cases that matter for cell types: a text with quotes, a whole
        // number, a fraction and a date with a time, then a text of digits with leading zeros and
        // two nulls.
        db.exec(QStringLiteral("INSERT INTO TESTE_EXPORTA VALUES (?, ?, ?, ?)"),
                {QStringLiteral("Caixa 'A'"), 12, 25.5, platform::EncodeDateTime(2024, 2, 29, 13, 30, 0, 0)});
        db.exec(QStringLiteral("INSERT INTO TESTE_EXPORTA VALUES (?, ?, ?, ?)"),
                {QStringLiteral("0012"), QVariant(), 0.125, QVariant()});
        // The descending order fixes the places in the sheet: the headings are row 1, "Caixa 'A'"
        // is row 2 and "0012" is row 3.
        query.SQL().Add(
            QStringLiteral("SELECT NOME, QTDE, PESO, DATA FROM TESTE_EXPORTA ORDER BY NOME DESC"));
        query.Open();
    }
};

// A one-page report with a text.
struct SmallReport {
    platform::banded::BandedReport report;
    SmallReport() {
        // The accented text also shows whether such letters survive the way into the PDF and back.
        auto& band = report.AddBand(platform::banded::BandType::Detail, QStringLiteral("Detalhe"), 20);
        band.Add<platform::banded::Label>(QStringLiteral("Texto")).caption =
            QStringLiteral("Divergências da recepção");
    }
};

// Records the programs started instead of starting them.
struct Launches {
    // The scope comes last, so it is built after the two members its function uses and destroyed
    // before them. The function reads succeed at each start, so a test can still change it after
    // construction.
    std::vector<std::pair<QString, QStringList>> started;
    bool succeed = true;
    ScopedProgramLauncher scope{[this](const QString& program, const QStringList& arguments) {
        started.emplace_back(program, arguments);
        return succeed;
    }};
};

} // namespace

TEST(PrintForm5, SpreadsheetHasTypedCellsOnTheSheetRelatorio) {
    ExportData data;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dados.xlsx"));
    TF_Print_Form5 form;
    testsupport::ScriptedModals modals;
    // Declines to view the file, so no program is started and the test needs no Launches.
    modals.answerMessage(platform::mrNo);
    form.exportar_excel2(data.query, file);
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].text,
              QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"));
    EXPECT_EQ(modals.messages[0].caption, QStringLiteral(".:: Processo Concluído ::."));

    testsupport::XlsxReader xlsx(file);
    ASSERT_TRUE(xlsx.ok());
    EXPECT_EQ(xlsx.sheetName(), QStringLiteral("Relatório"));
    // The type is "s" for text and "n" for a number; a date is a number with a date format. D2
    // holds days: 45351 is 29 February 2024, and 13:30 is 13.5 of 24 hours, which adds 0.5625.
    // "0012" comes from a text column and keeps its zeros.
    const struct {
        const char* reference;
        const char* type;
        const char* value;
        const char* format;
    } expected[] = {
        {"A1", "s", "NOME", ""},
        {"B1", "s", "QTDE", ""},
        {"D1", "s", "DATA", ""},
        {"A2", "s", "Caixa 'A'", ""},
        {"B2", "n", "12", ""},
        {"C2", "n", "25.5", ""},
        {"D2", "n", "45351.5625", "dd/mm/yyyy hh:mm:ss"},
        {"A3", "s", "0012", ""},
        {"C3", "n", "0.125", ""},
    };
    for (const auto& e : expected) {
        const auto cell = xlsx.cell(QString::fromLatin1(e.reference));
        EXPECT_EQ(cell.type, QString::fromLatin1(e.type)) << e.reference;
        EXPECT_EQ(cell.value, QString::fromUtf8(e.value)) << e.reference;
        EXPECT_EQ(cell.format, QString::fromLatin1(e.format)) << e.reference;
    }
    EXPECT_FALSE(xlsx.cells().contains(QStringLiteral("B3"))); // a null stays an empty cell
}

TEST(PrintForm5, ViewingTheSpreadsheetOpensItWithTheDefaultApplication) {
    ExportData data;
    QTemporaryDir dir;
    // The spaces and the semicolon show that the name is handed over as one argument and is not
    // split or read by a shell.
    const QString file = dir.filePath(QStringLiteral("dados; rm -rf x.xlsx"));
    TF_Print_Form5 form;
    Launches launches;
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrYes);
    form.exportar_excel2(data.query, file);
    ASSERT_EQ(launches.started.size(), 1u);
    EXPECT_EQ(launches.started[0].first, QStringLiteral("xdg-open"));
    EXPECT_EQ(launches.started[0].second, QStringList{file});
}

TEST(PrintForm5, WithoutADesktopApplicationTheFileStaysAndAWarningShows) {
    ExportData data;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dados.xlsx"));
    TF_Print_Form5 form;
    Launches launches;
    // The launcher now reports failure, so a second message follows the question. The export
    // itself was complete, and its file has to stay.
    launches.succeed = false;
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrOk);
    form.exportar_excel2(data.query, file);
    ASSERT_EQ(modals.messages.size(), 2u);
    EXPECT_EQ(modals.messages[1].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_TRUE(
        modals.messages[1].text.startsWith(QStringLiteral("Não foi possível iniciar o Microsoft Excel")));
    EXPECT_TRUE(QFile::exists(file));
}

TEST(PrintForm5, AnUnwritableSpreadsheetShowsTheErrorBox) {
    ExportData data;
    TF_Print_Form5 form;
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrOk);
    // The folder doesn't exist, so the file can't be created. exportar_excel2 handles this itself:
    // the operator gets a message and no exception comes out.
    form.exportar_excel2(data.query, QStringLiteral("/nonexistent/folder/dados.xlsx"));
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].text, QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta "
                                                      "instalado o programa: Office ou OpenOffice."));
}

TEST(PrintForm5, GuessedCellsReadNumbersAndDatesFromTheText) {
    ExportData data;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("guess.xlsx"));
    TF_Print_Form5 form;
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrOk);
    // The last argument limits the columns to two, NOME and QTDE. This export goes by the text and
    // not by the field type, so "0012" becomes the number 12 and loses its zeros.
    form.exportar_excel(data.query, file, 2);
    EXPECT_EQ(modals.messageTexts(), QStringList{QStringLiteral("Relatório exportado com sucesso")});
    testsupport::XlsxReader xlsx(file);
    EXPECT_EQ(xlsx.cell(QStringLiteral("A3")).type, QStringLiteral("n")); // "0012" reads as a number
    EXPECT_EQ(xlsx.cell(QStringLiteral("A3")).value, QStringLiteral("12"));
    EXPECT_EQ(xlsx.cell(QStringLiteral("A2")).type, QStringLiteral("s"));
    EXPECT_FALSE(xlsx.cells().contains(QStringLiteral("C1"))); // two columns only
}

TEST(PrintForm5, PdfAsksBeforeOverwriting) {
    SmallReport small;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("relatorio.pdf"));
    {
        // The inner block closes the file, so its content is on disk before the export looks at
        // it.
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("antigo");
    }
    TF_Print_Form5 form;
    testsupport::ScriptedModals modals;
    // After a No the export ends without a further message, and the old content stays.
    modals.answerMessage(platform::mrNo);
    form.exportar_pdf(small.report, file);
    EXPECT_EQ(modals.messages.size(), 1u);
    QFile unchanged(file);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), QByteArray("antigo"));

    // Yes allows the overwriting and OK closes the success message. The same script keeps
    // collecting messages, so the newest one is at the back.
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrOk);
    form.exportar_pdf(small.report, file);
    EXPECT_EQ(modals.messages.back().text, QStringLiteral("Relatório exportado com sucesso"));
    EXPECT_TRUE(pdfText(file).contains(QStringLiteral("Divergências da recepção")));
}

TEST(PrintForm5, ASecondClickWhileAPrintRunsIsIgnored) {
    struct Printing : TF_Print_Form5 {
        int prints = 0;
        // Clicks its own button again while the handler is still running, as an impatient operator
        // would. If that click got through, the handler would call itself without end.
        void B_ImprimeClick() override {
            ++prints;
            B_Imprime->click();
        }
    } form;
    form.B_Imprime->click();
    form.B_Imprime->click();
    // One count for each outer click. The second one shows that the button works again once the
    // first run is over.
    EXPECT_EQ(form.prints, 2);
}

TEST(RelatorioExportar, AChosenSpreadsheetNameBecomesAPdfName) {
    // A spreadsheet ending is replaced in either case of letters, and a name without an ending
    // gets one added. An existing ".PDF" stays as typed, and of "a.b.XLS" only the last part is
    // changed.
    const struct {
        const char* path;
        const char* pdf;
    } cases[] = {{"/tmp/a.xlsx", "/tmp/a.pdf"},
                 {"/tmp/a", "/tmp/a.pdf"},
                 {"/tmp/a.PDF", "/tmp/a.PDF"},
                 {"/tmp/a.b.XLS", "/tmp/a.b.pdf"}};
    for (const auto& c : cases)
        EXPECT_EQ(TF_RelatorioExportar::PdfFileName(QString::fromLatin1(c.path)), QString::fromLatin1(c.pdf));
}

TEST(RelatorioExportar, ExportsThePdfToTheFileChosenInTheSaveDialog) {
    SmallReport small;
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("divergencia.xlsx"));
    TF_RelatorioExportar dialog;
    dialog.ppRelatorio = &small.report;
    testsupport::ScriptedModals modals;
    // The first click finds no path and brings up a message. Then b_arquivo opens the save dialog,
    // entry 1 of the list selects PDF, and the second click exports.
    modals.onForm([&](platform::Form&) {
        dialog.B_Localiza->click(); // no path yet
        dialog.b_arquivo->click();
        dialog.cxComboFormaExportar->setCurrentIndex(1);
        dialog.B_Localiza->click();
        return platform::mrOk;
    });
    // Queued before ShowModal and used up in the order of the clicks: the message about the
    // missing path, the chosen file, and the message after the export.
    modals.answerMessage(platform::mrOk).chooseFile(chosen).answerMessage(platform::mrOk);
    dialog.ShowModal();
    EXPECT_EQ(modals.messages[0].text,
              QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
    ASSERT_EQ(modals.files.size(), 1u);
    EXPECT_EQ(modals.files[0].defaultExt, QStringLiteral("xlsx"));
    // The edit still shows the chosen .xlsx name. Only the written file gets the PDF ending, and
    // it replaces the old ending instead of being added to it.
    EXPECT_EQ(dialog.caminho->text(), chosen);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("divergencia.pdf"))));
    EXPECT_FALSE(QFile::exists(chosen + QStringLiteral(".pdf")));
}

namespace {

// The three exports of the print base, as the list screens call them.
enum class Export { Pdf, Spreadsheet, TypedSpreadsheet };

// The file name is relative, so each test can put it into its own folder. The name appears in the
// trace of a failing case.
struct ExportCase {
    const char* name;
    Export kind;
    const char* file;
};

constexpr ExportCase kExports[] = {
    {"pdf", Export::Pdf, "relatorio.pdf"},
    {"spreadsheet", Export::Spreadsheet, "relatorio.xlsx"},
    {"typed spreadsheet", Export::TypedSpreadsheet, "relatorio.xlsx"},
};

// Runs one export over an existing file the operator agrees to overwrite; a raised error is
// caught and reported as the result.
bool runExport(const ExportCase& c, const QString& file, testsupport::ScriptedModals& modals) {
    ExportData data;
    SmallReport small;
    TF_Print_Form5 form;
    // Yes is there for a question about overwriting, OK for a message after it.
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrOk);
    // The exports report failure in different ways: exportar_excel raises, while exportar_excel2
    // shows a message. Catching here lets the callers check the file and the messages in the same
    // way for each.
    try {
        switch (c.kind) {
        case Export::Pdf:
            form.exportar_pdf(small.report, file);
            break;
        case Export::Spreadsheet:
            form.exportar_excel(data.query, file, 0);
            break;
        case Export::TypedSpreadsheet:
            form.exportar_excel2(data.query, file);
            break;
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// A file that can't be opened gives "<missing>", so it differs from an empty file and from the old
// content.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(PrintForm5, AnExportThatDoesNotFitLeavesTheOldFileAndReportsNoSuccess) {
    for (const ExportCase& c : kExports) {
        SCOPED_TRACE(c.name);
        testsupport::SmallDisk disk(32);
        // Where such a disk can't be set up, the skip leaves the whole test, not just this case.
        if (!disk.Available())
            GTEST_SKIP() << disk.Reason().toStdString();
        // The old file has to be written before the disk is filled, as there is no room
        // afterwards.
        disk.Put(c.file, "antigo");
        disk.FillLeaving(0);
        testsupport::ScriptedModals modals;
        runExport(c, disk.FilePath(c.file), modals);
        EXPECT_EQ(contentOf(disk.FilePath(c.file)), "antigo");
        // Nothing but the old file may be there, so a half-written or temporary file would fail
        // here.
        EXPECT_EQ(disk.Files(), QStringList({c.file}));
        // Success has two wordings, one for the PDF and the plain spreadsheet and one for the
        // typed spreadsheet, and neither may appear.
        EXPECT_FALSE(modals.messageTexts().contains(QStringLiteral("Relatório exportado com sucesso")));
        for (const QString& text : modals.messageTexts())
            EXPECT_FALSE(text.startsWith(QStringLiteral("Exportação concluída!")));
    }
}

TEST(PrintForm5, AnExportIntoAReadOnlyFolderLeavesTheOldFile) {
    for (const ExportCase& c : kExports) {
        SCOPED_TRACE(c.name);
        testsupport::ReadOnlyFolder folder;
        // Permissions don't hold root back, so the test is skipped where the folder can't be
        // closed to the user running it.
        if (!folder.Available())
            GTEST_SKIP() << "no read-only folder can stop root here";
        // Put comes before Seal, since nothing can be added once the folder is read-only.
        folder.Put(c.file, "antigo");
        folder.Seal();
        testsupport::ScriptedModals modals;
        runExport(c, folder.FilePath(c.file), modals);
        EXPECT_EQ(contentOf(folder.FilePath(c.file)), "antigo");
        EXPECT_EQ(folder.Files(), QStringList({c.file}));
        EXPECT_FALSE(modals.messageTexts().contains(QStringLiteral("Relatório exportado com sucesso")));
    }
}

TEST(PrintForm5, ACellThatCannotBeWrittenLeavesNoSpreadsheet) {
    // A text longer than a spreadsheet cell holds, in the last row.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed);
        ExportData data;
        // A spreadsheet cell holds at most 32767 characters, so 40000 can't be written.
        data.db.exec(QStringLiteral("INSERT INTO TESTE_EXPORTA VALUES (?, ?, ?, ?)"),
                     {QString(40000, u'x'), 1, 1.0, QVariant()});
        // The query was opened before the insert, so it is opened again to take in the new row.
        data.query.Close();
        data.query.Open();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("dados.xlsx"));
        TF_Print_Form5 form;
        testsupport::ScriptedModals modals;
        modals.answerMessage(platform::mrOk);
        // The typed export deals with the error itself and shows a message; the other one passes
        // it on to the caller.
        if (typed)
            form.exportar_excel2(data.query, file);
        else
            EXPECT_ANY_THROW(form.exportar_excel(data.query, file, 0));
        EXPECT_FALSE(QFile::exists(file));
        // Hidden files are listed too, so a temporary file left under a dotted name would be
        // found.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_FALSE(modals.messageTexts().contains(QStringLiteral("Relatório exportado com sucesso")));
    }
}
