/*
 * Keeps up to sixteen queries per thread in a list ordered by last use, and finds them by exact
 * text and case-insensitive database name.
 */
#include "platform/data/KeptQuery.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

namespace {

constexpr size_t kKeptTexts = 16;

struct Kept {
    QString databaseName;
    std::unique_ptr<Query> query;
};

} // namespace

Query& KeptQuery(const QString& databaseName, const QStringList& lines) {
    thread_local std::vector<Kept> kept; // most recently asked for last
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        if (it->query->SQL().Lines() != lines ||
            it->databaseName.compare(databaseName, Qt::CaseInsensitive) != 0)
            continue;
        // Moves the hit to the end: A B C asked for A becomes B C A. Only the owning pointers
        // move, so references to the queries stay valid.
        if (it != kept.rbegin())
            std::rotate(std::next(it).base(), it.base(), kept.end());
        Query& query = *kept.back().query;
        query.Close();
        return query;
    }
    // Destroys the query unused longest, which ends references to it.
    if (kept.size() >= kKeptTexts)
        kept.erase(kept.begin());
    auto query = std::make_unique<Query>(databaseName);
    query->SQL().Assign(lines);
    kept.push_back({databaseName, std::move(query)});
    return *kept.back().query;
}

} // namespace platform
