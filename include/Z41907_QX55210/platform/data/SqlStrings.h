#pragma once

#include "Z41907_QX55210/platform/base/Export.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The SQL text of a query as a list of lines. The text sent to the database is the lines
// joined with "\n" between them (no line break after the last line). Every change is
// reported to the owner (the query closes and re-reads its parameters).
class Z41907_QX55210_EXPORT SqlStrings {
public:
    explicit SqlStrings(std::function<void()> changed) : changed_(std::move(changed)) {}

    int Count() const { return static_cast<int>(lines_.size()); }
    const QString& operator[](int index) const { return lines_.at(index); }
    const QStringList& Lines() const { return lines_; }
    const QString& Text() const { return text_; }
    // After a change that only added a line at the end: where the text grew (the old text's
    // length); -1 after any other change.
    qsizetype GrownFrom() const { return grownFrom_; }

    void Clear();
    void Add(const QString& line);
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Set(int index, const QString& line);
    // Lines split at "\n" ("\r\n" and "\r" count as line breaks too).
    void SetText(const QString& text);
    void Assign(const QStringList& lines);

private:
    void Changed();

    QStringList lines_;
    QString text_;
    qsizetype grownFrom_ = -1;
    std::function<void()> changed_;
};

} // namespace platform
