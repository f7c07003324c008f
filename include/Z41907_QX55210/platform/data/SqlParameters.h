#pragma once

#include "Z41907_QX55210/platform/base/Export.h"
#include "Z41907_QX55210/platform/data/SqlTokenizer.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace platform::sql {

// The parameters of an SQL text: ":name" and ":1" outside literals, comments and quoted
// identifiers ("::" and ":=" are not parameters).
struct ParameterScan {
    QStringList names;         // distinct names (without regard to case), first appearance first
    std::vector<int> bindings; // for each parameter occurrence in text order, its index in names
};

// The parameters of a text read piece by piece: a text that grows line by line is read once,
// and a name is looked up in constant time. A piece already read on this thread in the same
// state (the same line of a statement built anew for every row) is not tokenized again: what it
// declares and the state it ends in are remembered (see SetPieceCacheCapacity).
class Z41907_QX55210_EXPORT ParameterScanner {
public:
    // Forgets what was read and reads Text.
    void Reset(QStringView text);
    // Reads the text that follows what was read so far; it starts with a line break unless
    // nothing was read.
    void Append(QStringView text);

    const ParameterScan& Scan() const { return scan_; }
    ParameterScan Take() { return std::move(scan_); }

private:
    // The index in names of a key, or -1.
    int IndexOf(const QString& key) const;

    ParameterScan scan_;
    std::vector<QString> keys_; // case-folded names, as in names
    QHash<QString, int> index_; // case-folded name -> index in names, once there are many names
    OpenToken open_ = OpenToken::None;
};

Z41907_QX55210_EXPORT ParameterScan ScanParameters(const QString& text);

// How many read pieces each thread remembers (1024 unless set; 0 remembers none, so every piece
// is tokenized afresh). A thread that has remembered that many forgets them all and starts over;
// pieces longer than 4096 characters are never remembered. What a scan declares is the same
// whatever the capacity.
Z41907_QX55210_EXPORT void SetPieceCacheCapacity(int pieces);

// The name of a parameter token (":name" gives "name", ':"a name"' gives "a name").
Z41907_QX55210_EXPORT QStringView ParameterName(QStringView token);

// The key under which two parameter names that differ only in case are one.
Z41907_QX55210_EXPORT QString ParameterKey(QStringView name);
// Whether two names have the same key, without making either key.
Z41907_QX55210_EXPORT bool SameParameter(QStringView a, QStringView b);

// Name lists shorter than this are searched in order; longer ones through a hash of their keys.
constexpr qsizetype kLinearNameSearch = 16;

// The text with each parameter occurrence replaced by the positional marker "?".
Z41907_QX55210_EXPORT QString WithPositionalMarkers(const QString& text);

// True when the text holds nothing but blanks and comments.
Z41907_QX55210_EXPORT bool IsEmptyStatement(const QString& text);

} // namespace platform::sql
