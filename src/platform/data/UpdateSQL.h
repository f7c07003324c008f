#pragma once

#include "platform/data/Query.h"
#include "platform/data/SqlStrings.h"

#include <QVariant>
#include <memory>
#include <vector>

namespace platform {

// The update object of a cached-update dataset: the statements that write one changed row.
// Each parameter takes the value of the dataset field of its name; ":OLD_name" takes the
// field's value from before the change. A statement of comments only writes nothing.
class UpdateSQL {
public:
    UpdateSQL();
    ~UpdateSQL();

    SqlStrings& InsertSQL() { return insertSql_; }
    SqlStrings& ModifySQL() { return modifySql_; }
    SqlStrings& DeleteSQL() { return deleteSql_; }

    // Writes one row of Dataset (values and original values by field index).
    void Apply(Query& dataSet, const RowValues& values, const RowValues& original, UpdateStatus kind);

private:
    Query& QueryFor(Query& dataSet, UpdateStatus kind);

    SqlStrings insertSql_;
    SqlStrings modifySql_;
    SqlStrings deleteSql_;
    std::unique_ptr<Query> queries_[3];
};

} // namespace platform
