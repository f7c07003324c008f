#pragma once

#include <QList>
#include <QString>
#include <QTextStream>

namespace host {

class DemoPrinter;

// The run without a screen: prints each document (a certificate, a guide) of Orders, writes
// its pages as text to Out and its PDF into Folder; then writes the demo return file of the
// plant's bank into Folder and its collection report as text to Out. Answers the exit status.
int RunScripted(DemoPrinter& printer, const QList<int>& orders, const QString& folder, QTextStream& out);

} // namespace host
