#include "framework/TitleOrder.h"

namespace plant {

int LastMarkerLine(const QStringList& lines, const QString& marker) {
    for (qsizetype i = lines.size() - 1; i > 0; --i)
        if (lines.at(i).contains(marker))
            return static_cast<int>(i);
    return -1;
}

QString QuotedName(const QString& name) {
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QStringList OrderByColumn(QStringList lines, const QString& fieldName, WhereMarkerRule rule,
                          const QString& direction) {
    const int order = LastMarkerLine(lines, kOrderByMarker);
    if (order >= 0) {
        lines.erase(lines.begin() + order, lines.end());
    } else {
        const bool hasWhere = std::any_of(lines.cbegin(), lines.cend(),
                                          [](const QString& line) { return line.contains(kWhereMarker); });
        if (rule == WhereMarkerRule::Always || !hasWhere)
            lines << kWhereMarker;
    }
    QString ordering = QStringLiteral("ORDER BY ") + QuotedName(fieldName);
    if (!direction.isEmpty())
        ordering += u' ' + direction;
    lines << kOrderByMarker << ordering;
    return lines;
}

} // namespace plant

#include "platform/data/Query.h"

#include <QApplication>

namespace plant {

namespace {

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void ApplyTitleOrder(platform::Query& query, const QString& fieldName, WhereMarkerRule rule,
                     const QString& direction) {
    const WaitCursor wait;
    query.SQL().Assign(OrderByColumn(query.SQL().Lines(), fieldName, rule, direction));
    query.Open();
}

} // namespace plant
