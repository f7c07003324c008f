#pragma once

#include "platform/report/TextReport.h"

#include <QString>
#include <QStringList>

class QPainter;
class QPrinter;

namespace platform {

// The outputs of a text-mode report: plain text pages, a PDF in a fixed-pitch font, a printer.

// The lines of a page: at least the page length of the report's setup, more when text was
// placed below it; trailing blanks dropped.
QStringList TextPageLines(const TextReport& report, int page);
// Every page as text, pages separated by a form feed.
QString TextReportAsText(const TextReport& report);

// Draws one page with its cells at their line and column positions, from the top left corner
// of the painter's device, in a fixed-pitch font of the report's pitch and line spacing.
void DrawTextPage(QPainter& painter, const TextReport& report, int page);

// Writes every page into a PDF file whose pages fit the report's lines and columns, whole or
// not at all (see FileReplacement). Raises
// EInOutError when the file cannot be written.
void SaveTextReportPdf(const TextReport& report, const QString& fileName);

// Prints every page on Printer, one sheet a page.
void PrintTextReport(const TextReport& report, QPrinter& printer);

} // namespace platform
