#pragma once

#include "platform/data/StatementObserver.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {
class Database;
}

namespace testsupport {

// One thing a connection did: a statement (the system's text as sent and its bound values as
// text, "<null>" for null, "***" for secrets), or a transaction step.
struct LoggedStatement {
    enum class Kind { Execute, Start, Commit, Rollback };
    Kind kind = Kind::Execute;
    QString text;
    QList<QPair<QString, QString>> values;
    // The bound value of a parameter by name (without regard to case); "" when not bound.
    QString value(const QString& name) const;
};

// The statement log of one connection, and the script of answers a test gives in place of
// the database. Install it with observe(database).
class StatementLog : public platform::StatementObserver {
public:
    void observe(platform::Database& database);

    const std::vector<LoggedStatement>& entries() const { return entries_; }
    // The texts of the statements, in order.
    QStringList texts() const;
    // The statements whose text contains Fragment.
    std::vector<LoggedStatement> matching(const QString& fragment) const;
    int commits() const;
    int rollbacks() const;
    void clear() { entries_.clear(); }
    // Everything logged, one line each, for failure messages.
    QString dump() const;

    // The next statement whose text contains Fragment fails with Error (the database's text),
    // Times times.
    void scriptError(const QString& fragment, const QString& error, int times = 1);
    // The next statement whose text contains Fragment answers these rows instead of the
    // database, Times times.
    void scriptRows(const QString& fragment, const QStringList& columns, const QList<QVariantList>& rows,
                    int times = 1);

    std::optional<platform::ScriptedAnswer> answerFor(const QString& text) override;
    void executed(const QString& text, const QList<QPair<QString, QString>>& values) override;
    void transactionStarted() override;
    void committed() override;
    void rolledBack() override;

private:
    struct Script {
        QString fragment;
        platform::ScriptedAnswer answer;
        int remaining;
    };

    std::vector<LoggedStatement> entries_;
    std::vector<Script> scripts_;
    // For texts already asked about: the index in scripts_ of the first script that answers them,
    // -1 for none. Forgotten whenever the scripts change.
    QHash<QString, int> firstScript_;
};

} // namespace testsupport
