/*
 * Tests the text report, in which TRDprint components place styled text on pages of character
 * cells, and the ways it leaves the program: plain text, PDF, printer and preview. Abrir starts a
 * report, Imp and ImpF write at a line and column counted from 1, NovaPagina adds a page and
 * Fechar ends it. Components with the same owner write into one shared report, whose log records
 * their calls, refused ones included. The output tests read the PDF back as text with pdftotext,
 * and skip those checks when the tool is not installed.
 */
#include "platform/base/Exceptions.h"
#include "platform/report/RDprint.h"
#include "platform/report/TextReportOutput.h"
#include "platform/report/TextReportViewer.h"
#include "platform/report/banded/BandedPrintDialog.h"
#include "support/ScriptedModals.h"
#include "support/SmallDisk.h"

#include <QFile>
#include <QImage>
#include <QObject>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;
using testsupport::ScriptedModals;

namespace {

// Two components on one owner, set as the inspection form's are at design time.
struct TwoComponents {
    // Declared before the components because members are initialised in this order and both
    // constructors take its address.
    QObject owner;
    TRDprint* rd1 = new TRDprint(&owner, "RDprint1");
    TRDprint* rd2 = new TRDprint(&owner, "RDprint2");
    QStringList errors;

    // The two differ in page size, pitch and accent handling, so a test can tell whose setting was
    // used. Both report to one list, which keeps their errors in the order they happened.
    TwoComponents() {
        rd1->TamanhoQteLinhas = 44;
        rd1->TamanhoQteColunas = 136;
        rd1->FonteTamanhoPadrao = FonteTamanho::S17cpp;
        rd1->Acentuacao = TipoAcentuacao::SemAcento;
        rd2->TamanhoQteLinhas = 50;
        rd2->TamanhoQteColunas = 92;
        rd2->FonteTamanhoPadrao = FonteTamanho::S10cpp;
        rd2->Acentuacao = TipoAcentuacao::Transliterate;
        rd1->OnErro = [this](const QString& m) { errors.append(m); };
        rd2->OnErro = [this](const QString& m) { errors.append(m); };
    }
    // Pages are numbered from 1 but stored from 0. Reading through rd1 also shows what rd2 wrote,
    // as the report is shared.
    const TextPage& page(int n) const { return rd1->Relatorio().Paginas().at(static_cast<size_t>(n - 1)); }
};

// The text of a PDF file as poppler's pdftotext reads it; empty when the tool is missing.
QString PdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {"-layout", pdf, "-"});
    // The output is read only after the tool has ended, or after 30 seconds at most.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(TextReport, TextLandsAtItsLineAndColumn) {
    TwoComponents c;
    c.rd1->Abrir();
    EXPECT_TRUE(c.rd1->ImpF(15, 4, "PRODUTO A", 64));
    EXPECT_TRUE(c.rd1->ImpF(15, 76, "1.234,500", 64));
    EXPECT_EQ(c.page(1).Text(15, 4, 9), "PRODUTO A");
    EXPECT_EQ(c.page(1).Text(15, 76, 9), "1.234,500");
    EXPECT_EQ(c.page(1).CharAt(15, 3), u' ');
    // A line reaches only as far as its last written cell: nine characters from column 76 end at
    // column 84.
    EXPECT_EQ(c.page(1).Line(15).size(), 84);
    EXPECT_TRUE(c.errors.isEmpty());
}

TEST(TextReport, BlanksNeverEraseEarlierText) {
    TwoComponents c;
    c.rd1->Abrir();
    c.rd1->ImpF(20, 6, "OBS : ", 16);
    // The six leading blanks fall on "OBS : " in columns 6 to 11 and leave it standing; the words
    // start at column 12.
    c.rd1->ImpF(20, 6, "      linha da observacao", 16);
    c.rd1->ImpF(21, 1, "ABCDEF", 64);
    c.rd1->ImpF(21, 1, "x  y", 64);
    EXPECT_EQ(c.page(1).Line(20), "     OBS : linha da observacao");
    // The two blanks of "x  y" let B and C show through, while x and y replace A and D.
    EXPECT_EQ(c.page(1).Line(21), "xBCyEF");
}

TEST(TextReport, RefusedPositionsAreLeftOutAndReportedThroughTheEvent) {
    struct Case {
        // Lines and columns below 1 and from 1000 up are refused, and so is column 137, one past
        // the component's 136.
        int line, column;
    } cases[] = {{0, 5}, {5, 0}, {-1, 5}, {1000, 5}, {5, 1000}, {5, 137}};
    for (const Case& k : cases) {
        TwoComponents c;
        c.rd1->Abrir();
        EXPECT_FALSE(c.rd1->ImpF(k.line, k.column, "X", 64)) << k.line << "," << k.column;
        ASSERT_EQ(c.errors.size(), 1);
        EXPECT_EQ(
            c.errors[0],
            QString::fromUtf8("Erro #09 - (POSIÇÃO INVÁLIDA) Linha %1, Coluna %2").arg(k.line).arg(k.column));
        // A refused text leaves no line behind on the page, but the call is still logged, marked
        // as not accepted.
        EXPECT_EQ(c.page(1).LineCount(), 0);
        EXPECT_FALSE(c.rd1->Relatorio().Log().back().accepted);
    }
}

TEST(TextReport, LinesBeyondThePageLengthAndTheLastColumnAreAccepted) {
    TwoComponents c;
    c.rd1->Abrir();
    EXPECT_TRUE(c.rd1->ImpF(999, 136, "Y", 64));
    EXPECT_TRUE(c.rd1->ImpF(60, 1, "Z", 64));
    EXPECT_EQ(c.page(1).CharAt(999, 136), u'Y');
    EXPECT_EQ(c.page(1).CharAt(60, 1), u'Z');
    EXPECT_TRUE(c.errors.isEmpty());
}

TEST(TextReport, PositionRefusalWithoutAnEventIsSilent) {
    ScriptedModals modals; // any message box would fail the test
    QObject owner;
    TRDprint rd(&owner, "RDprint1");
    rd.TamanhoQteColunas = 136;
    rd.Abrir();
    // Unlike calls on a closed report, a refused position shows no message box when no event is
    // set.
    EXPECT_FALSE(rd.ImpF(3, 140, "X", 64));
    EXPECT_TRUE(modals.messages.empty());
}

TEST(TextReport, ClosedReportRefusesWithTheComponentsErrorTexts) {
    const QString print = QString::fromUtf8("Erro #06 - (IMP/IMPF) Relatório não foi aberto...");
    const QString page = QString::fromUtf8("Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...");
    {
        // The report was never opened here, and the errors go to the event.
        TwoComponents c;
        EXPECT_FALSE(c.rd1->ImpF(1, 1, "X", 64));
        EXPECT_EQ(c.rd1->NovaPagina(), 0);
        EXPECT_EQ(c.errors, QStringList({print, page}));
    }
    {
        ScriptedModals modals;
        // Without an event each error opens a message box, so two answers are prepared. A report
        // that was opened and then closed gives the same texts as one never opened.
        modals.answerMessage(mrOk).answerMessage(mrOk);
        QObject owner;
        TRDprint rd(&owner, "RDprint1");
        rd.Abrir();
        rd.Fechar();
        EXPECT_FALSE(rd.Imp(1, 1, "X"));
        EXPECT_EQ(rd.NovaPagina(), 0);
        EXPECT_EQ(modals.messageTexts(), QStringList({print, page}));
        EXPECT_EQ(modals.messages[0].type, MsgDlgType::Error);
        // The refused NovaPagina added no page.
        EXPECT_EQ(rd.Relatorio().Pagina(), 1);
    }
}

TEST(TextReport, ComponentsOfOneOwnerShareTheOpenReport) {
    TwoComponents c;
    QList<int> started;
    c.rd2->OnNewPage = [&started](int p) { started.append(p); };
    // The component that opens the report becomes its owner by name and gives it its setup, here
    // 92 columns, although rd1 writes into it as well.
    c.rd2->Abrir();
    EXPECT_TRUE(c.rd1->ImpF(10, 4, "VIA RDPRINT1", 64));
    EXPECT_TRUE(c.rd2->ImpF(11, 4, "VIA RDPRINT2", 64));
    EXPECT_EQ(c.rd2->NovaPagina(), 2);
    EXPECT_EQ(c.rd1->PaginaAtual(), 2);
    EXPECT_TRUE(c.rd1->ImpF(1, 1, "SEGUNDA", 64));
    // This page is started by rd1, so rd2's OnNewPage is not raised: it saw only page 1 from its
    // Abrir and page 2 from its own NovaPagina.
    EXPECT_EQ(c.rd1->NovaPagina(), 3);

    EXPECT_EQ(c.page(1).Text(10, 4, 12), "VIA RDPRINT1");
    EXPECT_EQ(c.page(1).Text(11, 4, 12), "VIA RDPRINT2");
    EXPECT_EQ(c.page(2).Line(1), "SEGUNDA");
    EXPECT_EQ(c.rd1->Relatorio().Dono(), "RDprint2");
    EXPECT_EQ(c.rd1->Relatorio().Setup().columns, 92);
    EXPECT_EQ(started, QList<int>({1, 2}));

    const auto& log = c.rd1->Relatorio().Log();
    // One Abrir, three ImpF and two NovaPagina calls. Entry 0 is the Abrir, so the first text is
    // entry 1.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[1].component, "RDprint1");
    EXPECT_EQ(log[2].component, "RDprint2");
    EXPECT_EQ(log[3].kind, TextReportCall::Kind::NovaPagina);
    EXPECT_EQ(log[4].page, 2);
}

TEST(TextReport, EachComponentChecksColumnsAgainstItsOwnWidth) {
    TwoComponents c;
    c.rd1->Abrir();
    EXPECT_TRUE(c.rd1->ImpF(1, 120, "A", 64));
    // Column 120 would fit the open report's 136 columns, but the call is checked against rd2's
    // own 92.
    EXPECT_FALSE(c.rd2->ImpF(1, 120, "B", 64));
    EXPECT_EQ(c.errors, QStringList({TRDprint::ErroPosicao(1, 120)}));
}

TEST(TextReport, PageEventsRunAroundEachNewPage) {
    QObject owner;
    TRDprint rd(&owner, "RDprint1");
    QStringList events;
    rd.OnBeforeNewPage = [&events](int p) { events.append(QString("fim %1").arg(p)); };
    rd.OnNewPage = [&events](int p) { events.append(QString("inicio %1").arg(p)); };
    rd.Abrir();
    rd.NovaPagina();
    rd.NovaPagina();
    // The event before a new page gets the number of the page being ended, the one after it the
    // number of the page begun. Abrir begins page 1 with nothing to end, so no "fim" comes first.
    EXPECT_EQ(events, QStringList({"inicio 1", "fim 1", "inicio 2", "fim 2", "inicio 3"}));
    // Opening again starts a new report instead of going on with page 3.
    rd.Abrir();
    EXPECT_EQ(rd.PaginaAtual(), 1);
}

TEST(TextReport, StyleWithoutPitchGetsTheDefaultPitch) {
    struct Case {
        FonteTamanho pitch;
        quint16 given, applied;
    } cases[] = {
        {FonteTamanho::S17cpp, 0, ts17cpp},     {FonteTamanho::S10cpp, tsNegrito, tsNegrito | ts10cpp},
        {FonteTamanho::S17cpp, 64, 64},         {FonteTamanho::S17cpp, 16, 16},
        {FonteTamanho::S20cpp, 8, 8 | ts20cpp}, {FonteTamanho::S12cpp, 128, 128},
        {FonteTamanho::S05cpp, 0, ts05cpp},
    };
    for (const Case& k : cases) {
        QObject owner;
        TRDprint rd(&owner, "RDprint1");
        rd.FonteTamanhoPadrao = k.pitch;
        rd.Abrir();
        rd.ImpF(1, 1, "A", k.given);
        EXPECT_EQ(rd.Relatorio().Log().back().appliedStyle, k.applied) << k.given;
        // The cell holds the completed style, which is what an output has to work from.
        EXPECT_EQ(rd.Relatorio().PaginaAtual().Cell(1, 1).style, k.applied);
    }
}

TEST(TextReport, ImpPrintsWithStyleZeroAndIsLoggedAsImp) {
    QObject owner;
    TRDprint rd(&owner, "RDprint1");
    rd.Abrir();
    rd.Imp(2, 3, "COPIAS", 0x00FF0000);
    const TextReportCall& call = rd.Relatorio().Log().back();
    EXPECT_EQ(call.kind, TextReportCall::Kind::Imp);
    // The log keeps the style as the call gave it, apart from the applied style.
    EXPECT_EQ(call.style, 0);
    EXPECT_EQ(call.colour, 0x00FF0000u);
    EXPECT_EQ(rd.Relatorio().PaginaAtual().Line(2), "  COPIAS");
}

TEST(TextReport, AccentsRemovedOrKept) {
    TwoComponents c;
    c.rd1->Abrir();
    c.rd1->ImpF(1, 1, QString::fromUtf8("Março - São Paulo"), 16);
    // Accents follow the component that writes, not the one that opened the report, so rd2 keeps
    // them in a report opened by rd1.
    c.rd2->ImpF(2, 1, QString::fromUtf8("Março - São Paulo"), 16);
    EXPECT_EQ(c.page(1).Line(1), "Marco - Sao Paulo");
    EXPECT_EQ(c.page(1).Line(2), QString::fromUtf8("Março - São Paulo"));
}

// Data with control characters (a typed tab, a pasted escape, a line break, a form feed) never
// sends them to the printer: each takes one blank cell, on either component, and the text
// keeps its width. Blanks never erase what stands under them.
TEST(TextReport, ControlCharactersTakeBlankCells) {
    TwoComponents c;
    c.rd1->Abrir();
    c.rd1->ImpF(1, 1, "0123456789", 64);
    // Twelve characters take twelve cells. The tab, escape, line break and form feed become blanks
    // that let 1, 3, 5, 6 and 8 show through, and the delete character leaves cell 11 blank
    // because nothing stood there. The literals are split so that a letter after a hexadecimal
    // escape is not taken as part of it.
    c.rd1->ImpF(1, 1,
                QString("A\tB\x1b"
                        "C\r\nD\fE\x7f"
                        "F"),
                64);
    c.rd2->ImpF(2, 3,
                QString("X\x1b"
                        "@Y"),
                16);
    EXPECT_EQ(c.page(1).Line(1), "A1B3C56D8E F");
    EXPECT_EQ(c.page(1).Line(2), "  X @Y");
    const auto& log = c.rd1->Relatorio().Log();
    EXPECT_EQ(log.back().text, QString("X\x1b"
                                       "@Y")); // the call is logged as given
}

TEST(TextReport, EnumeratedSettingsByOrdinal) {
    QObject owner;
    TRDprint rd(&owner, "RDprint1");
    // The setters take the position of the value in its enumeration, not the measure itself: 1
    // selects eight lines an inch, and 4 selects twenty characters an inch.
    rd.SetTamanhoQteLPP(1);
    rd.SetFonteTamanhoPadrao(3);
    EXPECT_EQ(rd.TamanhoQteLPP, TamanhoLPP::Oito);
    EXPECT_EQ(rd.FonteTamanhoPadrao, FonteTamanho::S17cpp);
    rd.SetFonteTamanhoPadrao(4);
    EXPECT_EQ(CharactersPerInch(rd.FonteTamanhoPadrao), 20);
    EXPECT_EQ(LinesPerInch(rd.TamanhoQteLPP), 8);
}

TEST(TextReport, EmptyTextIsAcceptedAndPrintsNothing) {
    QObject owner;
    TRDprint rd(&owner, "RDprint1");
    rd.Abrir();
    EXPECT_TRUE(rd.ImpF(4, 4, "", 64));
    EXPECT_EQ(rd.Relatorio().PaginaAtual().LineCount(), 0);
}

TEST(TextReportOutput, TextPagesAreSeparatedByFormFeeds) {
    QObject owner;
    TRDprint rd(&owner, "RDprint1");
    rd.TamanhoQteLinhas = 3;
    rd.Abrir();
    rd.ImpF(2, 3, "um", 64);
    rd.NovaPagina();
    rd.ImpF(4, 1, "dois", 64);
    rd.Fechar();
    EXPECT_EQ(TextPageLines(rd.Relatorio(), 1), QStringList({"", "  um", ""}));
    // The first page is filled up to its three lines and the second runs to four. The form feed
    // stands between pages, so none follows the last one.
    EXPECT_EQ(TextReportAsText(rd.Relatorio()), QString("\n  um\n\n\f\n\n\ndois\n"));
}

TEST(TextReportOutput, PdfHoldsThePagesInAFixedPitchFont) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QObject owner;
    TRDprint rd(&owner, "RDprint1");
    rd.TamanhoQteLinhas = 44;
    rd.TamanhoQteColunas = 136;
    rd.FonteTamanhoPadrao = FonteTamanho::S17cpp;
    rd.Abrir();
    rd.ImpF(15, 4, "CERTIFICADO", 64);
    rd.NovaPagina();
    rd.ImpF(1, 1, "PAGINA DOIS", 16);
    rd.Fechar();
    const QString pdf = dir.filePath("relatorio.pdf");
    SaveTextReportPdf(rd.Relatorio(), pdf);

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    const QString text = PdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    EXPECT_TRUE(text.contains("CERTIFICADO"));
    EXPECT_TRUE(text.contains("PAGINA DOIS"));
    // The tool ends every page with a form feed, so two of them mean two pages.
    EXPECT_EQ(text.count(u'\f'), 2);
}

TEST(TextReportOutput, APdfThatDoesNotFitLeavesTheOldFile) {
    testsupport::SmallDisk disk(32);
    if (!disk.Available())
        GTEST_SKIP() << disk.Reason().toStdString();
    disk.Put("relatorio.pdf", "antigo");
    // Leaves too little room for the PDF of forty lines, so the saving fails while writing and not
    // when the file is opened.
    disk.FillLeaving(1024);
    QObject owner;
    TRDprint rd(&owner, "RDprint1");
    rd.Abrir();
    for (int line = 1; line <= 40; ++line)
        rd.ImpF(line, 1, QStringLiteral("LINHA %1 DO CERTIFICADO DE INSPECAO").arg(line), 64);
    rd.Fechar();
    // The failure must reach the caller as an exception, with the earlier file unchanged and no
    // partial file left beside it.
    EXPECT_THROW(SaveTextReportPdf(rd.Relatorio(), disk.FilePath("relatorio.pdf")), Exception);
    QFile file(disk.FilePath("relatorio.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "antigo");
    EXPECT_EQ(disk.Files(), QStringList({"relatorio.pdf"}));
}

TEST(TextReportOutput, PdfToAnUnwritablePlaceRaises) {
    QObject owner;
    TRDprint rd(&owner, "RDprint1");
    rd.Abrir();
    // Here the folder itself is missing, so the file cannot even be created; this too must raise.
    EXPECT_THROW(SaveTextReportPdf(rd.Relatorio(), "/nonexistent-folder/x.pdf"), Exception);
}

TEST(TextReportOutput, PrinterGetsOneSheetAPage) {
    QTemporaryDir dir;
    QObject owner;
    TRDprint rd(&owner, "RDprint1");
    rd.Abrir();
    rd.ImpF(1, 1, "FOLHA UM", 64);
    rd.NovaPagina();
    rd.ImpF(1, 1, "FOLHA DOIS", 64);
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a PDF file lets the sheets be counted without a printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("impressora.pdf"));
    // The report has not been closed at this point; printing works on an open one too.
    PrintTextReport(rd.Relatorio(), printer);
    const QString text = PdfText(dir.filePath("impressora.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    EXPECT_TRUE(text.contains("FOLHA UM"));
    EXPECT_TRUE(text.contains("FOLHA DOIS"));
    EXPECT_EQ(text.count(u'\f'), 2);
}

TEST(TextReportViewer, ShowsOnePageAtATimeAndPrintsThroughTheDialog) {
    QObject owner;
    TRDprint rd(&owner, "RDprint1");
    rd.TamanhoQteColunas = 136;
    rd.FonteTamanhoPadrao = FonteTamanho::S17cpp;
    rd.Abrir();
    rd.ImpF(1, 1, "PRIMEIRA", 64);
    rd.NovaPagina();
    rd.ImpF(1, 1, "SEGUNDA", 64);
    rd.Fechar();

    TextReportViewer viewer(nullptr, "Preview");
    viewer.resize(800, 600);
    viewer.SetReport(&rd.Relatorio());
    EXPECT_EQ(viewer.PageCount(), 2);
    EXPECT_EQ(viewer.PageNo(), 1);
    viewer.NextPage();
    // The second step finds no further page and stays on page 2; a number below 1 goes to the
    // first page in the same way.
    viewer.NextPage();
    EXPECT_EQ(viewer.PageNo(), 2);
    viewer.GotoPage(-3);
    EXPECT_EQ(viewer.PageNo(), 1);
    const QSize normal = viewer.widget()->size();
    viewer.SetZoom(2);
    // Zoom is a factor on the starting size, so 2 doubles the width.
    EXPECT_EQ(viewer.widget()->width(), normal.width() * 2);
    const QImage image = viewer.widget()->grab().toImage();
    // The last corner lies in the page's empty margin and must show paper, not an unpainted
    // background.
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));
    // Looks for one dark pixel and stops both loops at the first, since the exact shape of the
    // letters depends on the installed fonts.
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y) {
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixelColor(x, y).lightness() < 128;
    }
    EXPECT_TRUE(inked) << "the page's text is drawn";

    QTemporaryDir dir;
    const QString pdf = dir.filePath("preview.pdf");
    {
        // Stands in for the print dialog for as long as it exists: returning true accepts with the
        // printer as set up here, returning false cancels. The blocks end the first one before the
        // second is installed.
        banded::ScopedPrintDialog dialog([&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        EXPECT_TRUE(viewer.Print());
    }
    {
        banded::ScopedPrintDialog cancel([](QPrinter&) { return false; });
        EXPECT_FALSE(viewer.Print());
    }
    // The viewer was showing page 1 when it printed, yet the file has to hold both pages.
    const QString text = PdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    EXPECT_TRUE(text.contains("PRIMEIRA"));
    EXPECT_TRUE(text.contains("SEGUNDA"));
}
