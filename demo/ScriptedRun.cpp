/*
 * Runs the prints without a screen in three stages: the documents, the bank collection report and
 * the payment slips. A document or report that throws is written out as a failure and the run goes
 * on to the next, so what can still be made is made. The status starts at 0 and can only turn to
 * 1.
 */
#include "ScriptedRun.h"

#include "DemoCollection.h"
#include "DemoPrinter.h"
#include "DemoSlips.h"
#include "platform/report/TextReportOutput.h"

#include <QDir>
#include <QStringList>
#include <exception>

namespace host {

namespace {

// Orders 7 and 9 give "7, 9"; an empty list gives an empty string.
QString OrderList(const QList<int>& orders) {
    QStringList numbers;
    for (int order : orders)
        numbers.append(QString::number(order));
    return numbers.join(QStringLiteral(", "));
}

} // namespace

int RunScripted(DemoPrinter& printer, const QList<int>& orders, const QString& folder, QTextStream& out) {
    int status = 0;
    for (const Document& document : Documents()) {
        const QString caption = QString::fromUtf8(document.caption);
        try {
            const platform::TextReport& report = printer.Print(document, orders);
            const QString pdf = QDir(folder).filePath(QString::fromLatin1(document.pdfName));
            // Saved before the summary line is written, so a save that throws leaves just the "not
            // printed" line for this document.
            platform::SaveTextReportPdf(report, pdf);
            out << "host: " << caption << " of orders " << OrderList(orders) << ": " << report.Pagina()
                << " page(s), PDF " << pdf << Qt::endl;
            out << platform::TextReportAsText(report) << Qt::endl;
        } catch (const std::exception& e) {
            out << "host: " << caption << " not printed: " << e.what() << Qt::endl;
            status = 1;
        }
    }
    try {
        const QString returnFile = WriteDemoReturnFile(folder);
        out << "host: collection report of " << returnFile << Qt::endl;
        for (const QString& line : CollectionReport(returnFile))
            out << line << Qt::endl;
    } catch (const std::exception& e) {
        out << "host: collection report not made: " << e.what() << Qt::endl;
        status = 1;
    }
    if (WriteDemoSlips(folder, out) != 0)
        status = 1;
    return status;
}

} // namespace host
