/*
 * Finds the parameters of SQL text that may arrive in pieces, and numbers them by distinct name.
 * ParameterScanner::Append reads a piece from the token state the previous one ended in, gives
 * each new name an index and records one binding per occurrence. Piece remembers what short texts
 * contain, per thread and per start state, so repeated pieces are not tokenized again. Names are
 * matched by their case-folded key, while the first spelling is the one reported.
 */
#include "platform/data/SqlParameters.h"

#include <algorithm>
#include <atomic>

namespace platform::sql {

namespace {

// What one piece of text declares, in order, and the state it leaves the tokenizing in.
struct PieceParameter {
    // As spelled in the text, without the colon or quotes.
    QString name;
    QString key;
};
struct PieceScan {
    std::vector<PieceParameter> parameters;
    OpenToken end = OpenToken::None;
};

constexpr qsizetype kLongestRememberedPiece = 4096; // longer texts are built with data, rarely repeat
// Sizes an array indexed by the state, so LineComment must stay the highest value of OpenToken.
constexpr int kStartStates = static_cast<int>(OpenToken::LineComment) + 1;
// Applies to each thread's cache separately; zero or less turns remembering off.
std::atomic<int> pieceCacheCapacity{1024};

// The pieces this thread has read, by the state each was read in.
struct PieceCache {
    // The start state matters: ":a" declares a parameter from None but nothing from inside a
    // string.
    QHash<QString, PieceScan> byStart[kStartStates];
    int size = 0;
};

PieceScan ReadPiece(QStringView text, OpenToken start) {
    PieceScan piece;
    for (const Token& token : Tokenize(text, start, &piece.end)) {
        if (token.kind != TokenKind::Parameter)
            continue;
        const QStringView name = ParameterName(text.mid(token.begin, token.length));
        piece.parameters.push_back({name.toString(), ParameterKey(name)});
    }
    return piece;
}

// The piece read from Start: remembered when the capacity allows, else read into Scratch.
const PieceScan& Piece(QStringView text, OpenToken start, PieceScan& scratch) {
    const int capacity = pieceCacheCapacity.load(std::memory_order_relaxed);
    if (capacity <= 0 || text.size() > kLongestRememberedPiece) {
        scratch = ReadPiece(text, start);
        return scratch;
    }
    thread_local PieceCache cache;
    QHash<QString, PieceScan>& pieces = cache.byStart[static_cast<int>(start)];
    QString key = text.toString();
    const auto found = pieces.constFind(key);
    if (found != pieces.constEnd())
        return *found;
    // Size counts the pieces of all start states together, so all the tables are emptied together.
    if (cache.size >= capacity) {
        for (auto& table : cache.byStart)
            table.clear();
        cache.size = 0;
    }
    ++cache.size;
    return *pieces.insert(std::move(key), ReadPiece(text, start));
}

} // namespace

QString ParameterKey(QStringView name) {
    // Names are nearly always ASCII, where folding the case is lowering A to Z.
    QString key(name.size(), Qt::Uninitialized);
    QChar* out = key.data();
    for (const QChar c : name) {
        // One letter outside ASCII drops the partly filled key and folds the whole name through Qt
        // instead.
        if (c.unicode() >= 0x80)
            return name.toString().toCaseFolded();
        *out++ = (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + (u'a' - u'A')) : c;
    }
    return key;
}

// Agrees with comparing the two ParameterKeys, but builds no strings while the names are ASCII.
bool SameParameter(QStringView a, QStringView b) {
    if (a.size() != b.size()) {
        // Folding changes the length of nothing but some letters outside ASCII.
        const auto ascii = [](QStringView name) {
            return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
        };
        return !(ascii(a) && ascii(b)) && ParameterKey(a) == ParameterKey(b);
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return ParameterKey(a) == ParameterKey(b);
        const auto lower = [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

// Frees nothing by itself: a thread over a lowered capacity clears its cache when it next adds a
// piece.
void SetPieceCacheCapacity(int pieces) {
    pieceCacheCapacity.store(pieces, std::memory_order_relaxed);
}

void ParameterScanner::Reset(QStringView text) {
    scan_ = {};
    keys_.clear();
    index_.clear();
    open_ = OpenToken::None;
    Append(text);
}

// Strings, quoted identifiers and comments go on across pieces: "x = 'a" followed by ":b' + :c"
// declares only c. Parameters do not, so a piece must not end inside a name.
void ParameterScanner::Append(QStringView text) {
    PieceScan scratch;
    const PieceScan& piece = Piece(text, open_, scratch);
    open_ = piece.end;
    for (const PieceParameter& parameter : piece.parameters) {
        int index = IndexOf(parameter.key);
        if (index < 0) {
            index = static_cast<int>(scan_.names.size());
            scan_.names << parameter.name;
            keys_.push_back(parameter.key);
            // Few names are searched in a list. The name that passes kLinearNameSearch moves all
            // keys, itself included, into the hash, and from then on each new name must be added
            // there too.
            if (!index_.isEmpty())
                index_.insert(parameter.key, index);
            else if (static_cast<qsizetype>(keys_.size()) > kLinearNameSearch)
                for (size_t n = 0; n < keys_.size(); ++n)
                    index_.insert(keys_[n], static_cast<int>(n));
        }
        // Repeats bind to the first index: ":a, :B, :A" gives names a, B and bindings 0, 1, 0.
        scan_.bindings.push_back(index);
    }
}

int ParameterScanner::IndexOf(const QString& key) const {
    if (!index_.isEmpty())
        return index_.value(key, -1);
    for (size_t n = 0; n < keys_.size(); ++n)
        if (keys_[n] == key)
            return static_cast<int>(n);
    return -1;
}

QStringView ParameterName(QStringView token) {
    const QStringView name = token.mid(1);
    // Dropping the last character relies on the tokenizer, which makes a quoted parameter only
    // when its closing quote is present.
    return name.startsWith(u'"') ? name.mid(1, name.size() - 2) : name;
}

ParameterScan ScanParameters(const QString& text) {
    ParameterScanner scanner;
    scanner.Reset(text);
    return scanner.Take();
}

// Writes one marker per occurrence, repeats included, so the markers line up with the bindings of
// ScanParameters. Tokens cover the text without gaps, so the rest is copied exactly: "a = :x or b
// = ':y'" becomes "a = ? or b = ':y'".
QString WithPositionalMarkers(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const Token& token : Tokenize(text)) {
        if (token.kind == TokenKind::Parameter)
            result += u'?';
        else
            result += TokenText(text, token);
    }
    return result;
}

// An empty text counts as empty; a lone ";" does not, being a symbol.
bool IsEmptyStatement(const QString& text) {
    for (const Token& token : Tokenize(text))
        if (!IsTrivia(token))
            return false;
    return true;
}

} // namespace platform::sql
