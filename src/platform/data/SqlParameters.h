#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace platform::sql {

// The parameters of an SQL text: ":name" and ":1" outside literals, comments and quoted
// identifiers ("::" and ":=" are not parameters).
struct ParameterScan {
    QStringList names;         // distinct names (without regard to case), first appearance first
    std::vector<int> bindings; // for each parameter occurrence in text order, its index in names
};

ParameterScan ScanParameters(const QString& text);

// The text with each parameter occurrence replaced by the positional marker "?".
QString WithPositionalMarkers(const QString& text);

// True when the text holds nothing but blanks and comments.
bool IsEmptyStatement(const QString& text);

} // namespace platform::sql
