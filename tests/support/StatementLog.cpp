/*
 * Records what a database connection does and lets a test answer chosen statements itself.
 * observe() registers the log with a database; from then on the callbacks at the end append to
 * entries_, and the query methods and dump() only read that list. Scripted answers live apart in
 * scripts_, and answerFor() uses them up. firstScript_ caches indices into scripts_, so a change
 * to scripts_ must also empty that cache.
 */
#include "support/StatementLog.h"

#include "platform/data/Database.h"

#include <algorithm>

namespace testsupport {

// The first pair whose name matches wins. An unbound name gives a null QString, which compares
// equal to "", so such a comparison does not tell it from a value bound as empty text.
QString LoggedStatement::value(const QString& name) const {
    for (const auto& [key, value] : values)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

void StatementLog::observe(platform::Database& database) {
    database.setObserver(this);
}

QStringList StatementLog::texts() const {
    QStringList result;
    for (const LoggedStatement& entry : entries_)
        if (entry.kind == LoggedStatement::Kind::Execute)
            result << entry.text;
    return result;
}

// Returns copies, so the result stays usable after clear(). The fragment is compared with regard
// to case, unlike the parameter names in value().
std::vector<LoggedStatement> StatementLog::matching(const QString& fragment) const {
    std::vector<LoggedStatement> result;
    for (const LoggedStatement& entry : entries_)
        if (entry.kind == LoggedStatement::Kind::Execute && entry.text.contains(fragment))
            result.push_back(entry);
    return result;
}

int StatementLog::commits() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const LoggedStatement& entry) {
        return entry.kind == LoggedStatement::Kind::Commit;
    }));
}

int StatementLog::rollbacks() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const LoggedStatement& entry) {
        return entry.kind == LoggedStatement::Kind::Rollback;
    }));
}

QString StatementLog::dump() const {
    QStringList lines;
    for (const LoggedStatement& entry : entries_) {
        switch (entry.kind) {
        case LoggedStatement::Kind::Start:
            lines << QStringLiteral("START TRANSACTION");
            break;
        case LoggedStatement::Kind::Commit:
            lines << QStringLiteral("COMMIT");
            break;
        case LoggedStatement::Kind::Rollback:
            lines << QStringLiteral("ROLLBACK");
            break;
        case LoggedStatement::Kind::Execute: {
            QStringList values;
            for (const auto& [name, value] : entry.values)
                values << name + u'=' + value;
            // A text "UPDATE T" with A bound to 1 and B to 2 gives "UPDATE T | A=1, B=2". The
            // separator is written even when nothing is bound.
            lines << entry.text + QStringLiteral(" | ") + values.join(QStringLiteral(", "));
        }
        }
    }
    return lines.join(u'\n');
}

void StatementLog::scriptError(const QString& fragment, const QString& error, int times) {
    platform::ScriptedAnswer answer;
    answer.error = error;
    scripts_.push_back({fragment, answer, times});
    // Adding at the back moves no index, but a text remembered as -1 may contain the new fragment.
    // Where two fragments match, the older script still answers first.
    firstScript_.clear();
}

void StatementLog::scriptRows(const QString& fragment, const QStringList& columns,
                              const QList<QVariantList>& rows, int times) {
    platform::ScriptedAnswer answer;
    answer.columns = columns;
    answer.rows = rows;
    scripts_.push_back({fragment, answer, times});
    firstScript_.clear();
}

// With one script for "INSERT" and times 2, the first two matching texts get its answer (remaining
// goes 2, 1, 0), the script is erased, and the third gets std::nullopt.
std::optional<platform::ScriptedAnswer> StatementLog::answerFor(const QString& text) {
    // A statement run over and over (once per printed item) is matched against the fragments once.
    constexpr qsizetype kRememberedTexts = 4096;
    auto known = firstScript_.constFind(text);
    if (known == firstScript_.constEnd()) {
        const auto first = std::find_if(scripts_.begin(), scripts_.end(),
                                        [&](const Script& script) { return text.contains(script.fragment); });
        // Emptied before the insert, because clearing afterwards would invalidate the iterator
        // kept in known.
        if (firstScript_.size() >= kRememberedTexts)
            firstScript_.clear();
        known = firstScript_.insert(text, first == scripts_.end() ? -1 : int(first - scripts_.begin()));
    }
    if (*known < 0)
        return std::nullopt;
    const auto it = scripts_.begin() + *known;
    platform::ScriptedAnswer answer = it->answer;
    // The answer was copied above because erase destroys the script. Erasing also moves later
    // scripts down, so a cached index 2 would now belong at 1; hence the clear.
    if (--it->remaining <= 0) {
        scripts_.erase(it);
        firstScript_.clear();
    }
    return answer;
}

void StatementLog::executed(const QString& text, const QList<QPair<QString, QString>>& values) {
    entries_.push_back({LoggedStatement::Kind::Execute, text, values});
}

void StatementLog::transactionStarted() {
    entries_.push_back({LoggedStatement::Kind::Start, {}, {}});
}

void StatementLog::committed() {
    entries_.push_back({LoggedStatement::Kind::Commit, {}, {}});
}

void StatementLog::rolledBack() {
    entries_.push_back({LoggedStatement::Kind::Rollback, {}, {}});
}

} // namespace testsupport
