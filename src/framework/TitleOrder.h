#pragma once

#include <QStringList>

namespace plant {

// The marker lines of the list queries: searches and filters replace what follows the first,
// title clicks what follows the second.
inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// The last line holding Marker, or -1; a marker on the first line does not count.
int LastMarkerLine(const QStringList& lines, const QString& marker);

// How a title click adds the WHERE marker when the text has no ordering yet: always (consult
// and detail forms) or only when the text holds no WHERE marker at all (list forms).
enum class WhereMarkerRule { Always, WhenMissing };

// The query text ordered by one column: the previous ordering is dropped and the lines
// "/* Clausula ORDER BY */" and "ORDER BY "<field>"" (with " ASC" or " DESC" when Direction
// is given) end the text. A double quote inside the field name is doubled.
QStringList OrderByColumn(QStringList lines, const QString& fieldName, WhereMarkerRule rule,
                          const QString& direction = {});

// A name between double quotes, inner quotes doubled.
QString QuotedName(const QString& name);

} // namespace plant

namespace platform {
class Query;
}

namespace plant {

// A title click on a grid over Query: the text ordered by the column and the query reopened,
// under the database-wait cursor (restored also when reopening fails).
void ApplyTitleOrder(platform::Query& query, const QString& fieldName, WhereMarkerRule rule,
                     const QString& direction = {});

} // namespace plant
