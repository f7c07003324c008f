/*
 * Finds the marker lines at which query texts are cut, and writes column names as quoted
 * identifiers: A"B becomes "A""B".
 */
#include "framework/QueryMarkers.h"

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

} // namespace plant
