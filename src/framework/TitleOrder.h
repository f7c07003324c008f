#pragma once

#include "framework/QueryMarkers.h"

#include <QStringList>

namespace plant {

// How a title click adds the WHERE marker when the text has no ordering yet: always (consult
// and detail forms) or only when the text holds no WHERE marker at all (list forms).
enum class WhereMarkerRule { Always, WhenMissing };

// The query text ordered by one column: the previous ordering is dropped and the lines
// "/* Clausula ORDER BY */" and "ORDER BY "<field>"" (with " ASC" or " DESC" when Direction
// is given) end the text. A double quote inside the field name is doubled.
QStringList OrderByColumn(QStringList lines, const QString& fieldName, WhereMarkerRule rule,
                          const QString& direction = {});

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
