#pragma once

#include <QString>
#include <QStringList>

namespace host {

// Writes the demo return file of the plant's bank (a CNAB400 collection return of bank 341 with
// a paid title and a refused one) into Folder and answers its path.
QString WriteDemoReturnFile(const QString& folder);

// The collection report of a return file, read as the ERP reads it. Raises what the reading or
// the report raises.
QStringList CollectionReport(const QString& returnFile);

} // namespace host
