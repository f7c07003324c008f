#pragma once

#include <QString>
#include <QStringList>

namespace plant {

// The marker lines of the list queries: searches and filters replace what follows the first,
// title clicks what follows the second.
inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// The last line holding Marker, or -1; a marker on the first line does not count (the first
// line is where the query itself starts).
int LastMarkerLine(const QStringList& lines, const QString& marker);

// A column name as an SQL identifier: between double quotes, inner quotes doubled.
QString QuotedName(const QString& name);

} // namespace plant
