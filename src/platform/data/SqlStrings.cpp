/*
 * Keeps SQL text both as lines and as those lines joined by newlines. Add only extends the joined
 * text and notes its former length in grownFrom_; other edits rebuild it in Changed, which sets
 * grownFrom_ to -1. The callback, if set, runs once both forms agree.
 */
#include "platform/data/SqlStrings.h"

namespace platform {

void SqlStrings::Clear() {
    lines_.clear();
    Changed();
}

void SqlStrings::Add(const QString& line) {
    // The text is the lines joined: an added line only extends it.
    grownFrom_ = text_.size();
    if (!lines_.isEmpty())
        text_ += u'\n';
    text_ += line;
    lines_.append(line);
    if (changed_)
        changed_();
}

void SqlStrings::Insert(int index, const QString& line) {
    lines_.insert(index, line);
    Changed();
}

void SqlStrings::Delete(int index) {
    lines_.removeAt(index);
    Changed();
}

void SqlStrings::Set(int index, const QString& line) {
    lines_[index] = line;
    Changed();
}

void SqlStrings::SetText(const QString& text) {
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (normalized.endsWith(u'\n'))
        normalized.chop(1);
    // One final line break adds no line: "a\r\nb\n" gives a and b. An empty text gives no lines,
    // but "\n" gives one empty line.
    lines_ = normalized.isEmpty() && text.isEmpty() ? QStringList() : normalized.split(u'\n');
    Changed();
}

void SqlStrings::Assign(const QStringList& lines) {
    lines_ = lines;
    Changed();
}

void SqlStrings::Changed() {
    grownFrom_ = -1;
    text_ = lines_.join(u'\n');
    if (changed_)
        changed_();
}

} // namespace platform
