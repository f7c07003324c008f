/*
 * Turns the cell pages of a TextReport into plain text, a PDF or printed sheets. PDF and printer
 * share one path: DrawPages asks for a new sheet between pages and DrawTextPage draws each page on
 * a grid computed from the resolution of the painter's device. Page numbers count from 1
 * throughout. The PDF is first built in memory and reaches the disk only when it is complete.
 */
#include "platform/report/TextReportOutput.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FileReplacement.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <functional>

namespace platform {

namespace {

constexpr double MarginInches = 0.25;

struct Grid {
    double cellWidth;
    double lineHeight;
    double left;
    double top;
};

// The setup's line count is a minimum; text placed below it lengthens the page.
int PageLineCount(const TextReport& report, int page) {
    return std::max(report.Setup().lines, report.Paginas().at(static_cast<size_t>(page - 1)).LineCount());
}

int WidestColumn(const TextReport& report) {
    int widest = report.Setup().columns;
    for (const TextPage& page : report.Paginas())
        widest = std::max(widest, page.ColumnCount());
    return widest;
}

int LongestPage(const TextReport& report) {
    int longest = report.Setup().lines;
    for (const TextPage& page : report.Paginas())
        longest = std::max(longest, page.LineCount());
    return longest;
}

// The grid is in device dots. At 300 dots per inch, 10 characters and 6 lines per inch, a cell is
// 30 wide and 50 high and the margins are 75.
Grid GridFor(const QPainter& painter, const TextReport& report) {
    const double dpiX = painter.device()->logicalDpiX();
    const double dpiY = painter.device()->logicalDpiY();
    return {dpiX / CharactersPerInch(report.Setup().pitch), dpiY / LinesPerInch(report.Setup().spacing),
            dpiX * MarginInches, dpiY * MarginInches};
}

QFont FontFor(const Grid& grid, quint16 style) {
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // The face is measured at 100 pixels to learn how wide a character is per pixel of font size.
    // The size is then the largest at which an M fits the cell, capped at 80% of the line height:
    // with cells of 30 by 50 and a ratio of 0.6 that is min(40, 50) = 40.
    font.setPixelSize(100);
    const double advance = QFontMetricsF(font).horizontalAdvance(u'M') / 100.0;
    const double size = std::min(grid.lineHeight * 0.8, grid.cellWidth / advance);
    font.setPixelSize(std::max(1, static_cast<int>(size)));
    font.setBold(style & (tsNegrito | tsDestaque));
    font.setItalic(style & tsItalico);
    font.setUnderline(style & tsSublinhado);
    return font;
}

QColor ColourOf(quint32 colour) {
    if (colour == CorPadrao)
        return Qt::black;
    // Red is in the lowest byte and blue in the third, so 0x0000FF is pure red.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// One size serves the whole document, taken from the widest and the longest page. 80 columns at 10
// per inch and 66 lines at 6 per inch give 8.5 by 11.5 inches, margins included.
QPageSize PageSizeFor(const TextReport& report) {
    const double width = double(WidestColumn(report)) / CharactersPerInch(report.Setup().pitch);
    const double height = double(LongestPage(report)) / LinesPerInch(report.Setup().spacing);
    return QPageSize(QSizeF(width + 2 * MarginInches, height + 2 * MarginInches), QPageSize::Inch,
                     QStringLiteral("TextReport"), QPageSize::ExactMatch);
}

void DrawPages(QPainter& painter, const TextReport& report, const std::function<void()>& newSheet) {
    for (int page = 1; page <= report.Pagina(); ++page) {
        // The device already has its first page when painting begins, so a new one is requested
        // only from the second on.
        if (page > 1)
            newSheet();
        DrawTextPage(painter, report, page);
    }
}

} // namespace

QStringList TextPageLines(const TextReport& report, int page) {
    const TextPage& grid = report.Paginas().at(static_cast<size_t>(page - 1));
    QStringList lines = grid.Lines();
    while (lines.size() < report.Setup().lines)
        lines.append(QString());
    return lines;
}

QString TextReportAsText(const TextReport& report) {
    QStringList pages;
    // Each page ends with a line break, and the form feed stands only between pages, not after the
    // last.
    for (int page = 1; page <= report.Pagina(); ++page)
        pages.append(TextPageLines(report, page).join(u'\n') + u'\n');
    return pages.join(u'\f');
}

void DrawTextPage(QPainter& painter, const TextReport& report, int page) {
    const Grid grid = GridFor(painter, report);
    const TextPage& cells = report.Paginas().at(static_cast<size_t>(page - 1));
    painter.save();
    // Differs from the usual style values so that the first visible character sets the font. Later
    // the font is rebuilt only when the style changes, because FontFor measures a font each time.
    quint16 currentStyle = 0xFFFF;
    for (int line = 1; line <= PageLineCount(report, page); ++line) {
        const double baseline = grid.top + line * grid.lineHeight - grid.lineHeight * 0.2;
        const int width = static_cast<int>(cells.Line(line).size());
        for (int column = 1; column <= width; ++column) {
            const TextCell cell = cells.Cell(line, column);
            if (cell.ch == u' ')
                continue;
            if (cell.style != currentStyle) {
                painter.setFont(FontFor(grid, cell.style));
                currentStyle = cell.style;
            }
            painter.setPen(ColourOf(cell.colour));
            // Characters are drawn one by one at their column's position, so columns stay aligned
            // even where the font's own advance differs from the cell width.
            painter.drawText(QPointF(grid.left + (column - 1) * grid.cellWidth, baseline), QString(cell.ch));
        }
    }
    painter.restore();
}

void SaveTextReportPdf(const TextReport& report, const QString& fileName) {
    // Painting into memory means that an error before the final write leaves an existing file
    // untouched.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The block ends the writer's life before the buffer is read, so the bytes written below
        // are the finished document.
        QPdfWriter writer(&pdf);
        writer.setResolution(300);
        writer.setPageSize(PageSizeFor(report));
        // The grid already starts a quarter inch inside the page, so margins of the writer would
        // shift the text a second time.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Relatório"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw EInOutError(QString::fromUtf8("Não foi possível gravar o arquivo %1").arg(fileName));
        DrawPages(painter, report, [&writer] { writer.newPage(); });
        painter.end();
    }
    WriteFileReplacing(fileName, pdf.data());
}

void PrintTextReport(const TextReport& report, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        throw EInOutError(QString::fromUtf8("Não foi possível imprimir em %1").arg(printer.printerName()));
    DrawPages(painter, report, [&printer] { printer.newPage(); });
    painter.end();
}

} // namespace platform
