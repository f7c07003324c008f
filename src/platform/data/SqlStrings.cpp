#include "platform/data/SqlStrings.h"

namespace platform {

void SqlStrings::Clear() {
    lines_.clear();
    Changed();
}

void SqlStrings::Add(const QString& line) {
    lines_.append(line);
    Changed();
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
    lines_ = normalized.isEmpty() && text.isEmpty() ? QStringList() : normalized.split(u'\n');
    Changed();
}

void SqlStrings::Assign(const QStringList& lines) {
    lines_ = lines;
    Changed();
}

void SqlStrings::Changed() {
    text_ = lines_.join(u'\n');
    if (changed_)
        changed_();
}

} // namespace platform
