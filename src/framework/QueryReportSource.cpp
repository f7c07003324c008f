/*
 * Feeds a report by moving the query's own cursor, so DisplayText reads the row that First or Next
 * reached last. An unknown field gives an empty text.
 */
#include "framework/QueryReportSource.h"

#include "platform/data/Query.h"

namespace plant {

bool QueryReportSource::First() {
    // A closed query counts as one without rows.
    if (!query_.Active())
        return false;
    query_.First();
    return !query_.Eof();
}

bool QueryReportSource::Next() {
    query_.Next();
    return !query_.Eof();
}

QString QueryReportSource::DisplayText(const QString& fieldName) const {
    const platform::Field* field = query_.FindField(fieldName);
    return field ? field->DisplayText() : QString();
}

} // namespace plant
