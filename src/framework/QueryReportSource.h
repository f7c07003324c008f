#pragma once

#include "platform/report/banded/BandedItems.h"

namespace platform {
class Query;
}

namespace plant {

// The rows of a query for a banded report: the display texts of its fields by name.
class QueryReportSource : public platform::banded::ReportDataSource {
public:
    explicit QueryReportSource(platform::Query& query) : query_(query) {}

    bool First() override;
    bool Next() override;
    QString DisplayText(const QString& fieldName) const override;

private:
    platform::Query& query_;
};

} // namespace plant
