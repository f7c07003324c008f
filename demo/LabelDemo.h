#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTextStream>

namespace host {

// Box labels of each demo layout (ZPL at 203, 300 and 600 dpi, fixed-width) printed by the
// library's label jobs to file ports in Folder, each shown as text on Out. Answers the exit
// status. The library's session must be attached.
int RunLabelDemo(QSqlDatabase& connection, const QString& folder, QTextStream& out);

} // namespace host
