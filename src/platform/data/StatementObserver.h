#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace platform {

// The answer a test gives in place of the database for one statement: an error text, or a
// result (columns and rows; none for a statement without a result set).
struct ScriptedAnswer {
    QString error;
    QStringList columns;
    QList<QVariantList> rows;
    bool isError() const { return !error.isEmpty(); }
};

// What a database reports of its work. The values of secret parameters and the texts of
// secret statements never reach an observer: they arrive masked as "***".
class StatementObserver {
public:
    virtual ~StatementObserver() = default;
    // Asked before each statement runs, with the system's text as sent (lines joined).
    virtual std::optional<ScriptedAnswer> answerFor(const QString& text) {
        (void)text;
        return std::nullopt;
    }
    // A statement ran (or was answered): its text and its bound values by name, as text
    // ("<null>" for null).
    virtual void executed(const QString& text, const QList<QPair<QString, QString>>& values) = 0;
    virtual void transactionStarted() {}
    virtual void committed() = 0;
    virtual void rolledBack() = 0;
};

} // namespace platform
