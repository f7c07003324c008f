/*
 * Writes one changed row by picking the statement for its kind of change, filling its parameters
 * by field name and executing it. Queries are built on first use and kept, so a run of rows reuses
 * them until a text's callback or another database name discards them.
 */
#include "platform/data/UpdateSQL.h"

#include "platform/data/SqlParameters.h"

namespace platform {

namespace {

// The slots 0, 1 and 2 must match the constructor's callbacks and the lines array in QueryFor; any
// other status counts as a modification.
int IndexOf(UpdateStatus kind) {
    switch (kind) {
    case UpdateStatus::usInserted:
        return 0;
    case UpdateStatus::usDeleted:
        return 2;
    default:
        return 1;
    }
}

} // namespace

UpdateSQL::UpdateSQL()
    : insertSql_([this] { queries_[0].reset(); }), modifySql_([this] { queries_[1].reset(); }),
      deleteSql_([this] { queries_[2].reset(); }) {}

UpdateSQL::~UpdateSQL() = default;

Query& UpdateSQL::QueryFor(Query& dataSet, UpdateStatus kind) {
    const int index = IndexOf(kind);
    std::unique_ptr<Query>& query = queries_[index];
    if (!query || query->DatabaseName() != dataSet.DatabaseName()) {
        const SqlStrings* lines[] = {&insertSql_, &modifySql_, &deleteSql_};
        query = std::make_unique<Query>(dataSet.DatabaseName());
        query->SetName(dataSet.Name());
        query->SQL().Assign(lines[index]->Lines());
    }
    return *query;
}

void UpdateSQL::Apply(Query& dataSet, const RowValues& values, const RowValues& original, UpdateStatus kind) {
    Query& query = QueryFor(dataSet, kind);
    if (sql::IsEmptyStatement(query.Text()))
        return;
    for (Param& param : query.Params()) {
        // ":OLD_ID" reads field ID from the original values, ":ID" reads it from the new ones.
        const bool old = param.Name().startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const Field* field = dataSet.FindField(old ? param.Name().mid(4) : param.Name());
        if (!field) {
            param.Clear();
            continue;
        }
        const QVariant& value = (old ? original : values)[static_cast<size_t>(field->Index())];
        param.SetTypedValue(
            field->DataType() == FieldType::ftUnknown ? FieldType::ftString : field->DataType(), value);
    }
    query.ExecSQL();
}

} // namespace platform
