/*
 * Rewrites the end of a query's text so that it orders by one column, then reopens the query with
 * it. The old ordering is cut from its marker on, so repeated title clicks replace the ordering
 * instead of piling up.
 */
#include "framework/TitleOrder.h"

#include "framework/WaitCursor.h"
#include "platform/data/Query.h"

#include <algorithm>

namespace plant {

QStringList OrderByColumn(QStringList lines, const QString& fieldName, WhereMarkerRule rule,
                          const QString& direction) {
    const int order = LastMarkerLine(lines, kOrderByMarker);
    if (order >= 0) {
        // The marker line goes too, because both lines are added again below.
        lines.erase(lines.begin() + order, lines.end());
    } else {
        const bool hasWhere = std::any_of(lines.cbegin(), lines.cend(),
                                          [](const QString& line) { return line.contains(kWhereMarker); });
        // Under Always the marker is added even when the text already holds one; LastMarkerLine
        // then finds the new one.
        if (rule == WhereMarkerRule::Always || !hasWhere)
            lines << kWhereMarker;
    }
    QString ordering = QStringLiteral("ORDER BY ") + QuotedName(fieldName);
    if (!direction.isEmpty())
        ordering += u' ' + direction;
    lines << kOrderByMarker << ordering;
    return lines;
}

void ApplyTitleOrder(platform::Query& query, const QString& fieldName, WhereMarkerRule rule,
                     const QString& direction) {
    const WaitCursor wait;
    query.SQL().Assign(OrderByColumn(query.SQL().Lines(), fieldName, rule, direction));
    query.Open();
}

} // namespace plant
