// Oracle's "(+)" outer joins as SQLite LEFT JOINs.
#include "platform/data/OracleToSqlite.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace platform::sql {

namespace {

constexpr size_t npos = std::string::npos;

// Both parentheses of a pair carry the depth outside them, so "( a )" gives 0 1 0. "(+)" is
// matched elsewhere as one symbol of its own, so it changes no depth.
std::vector<int> Depths(const Toks& toks) {
    std::vector<int> depths(toks.size());
    int depth = 0;
    for (size_t i = 0; i < toks.size(); ++i) {
        if (IsSymbol(toks[i], ")"))
            --depth;
        depths[i] = depth;
        if (IsSymbol(toks[i], "("))
            ++depth;
    }
    return depths;
}

// The SELECT whose own clauses hold token p.
size_t OwningSelect(const Toks& toks, const std::vector<int>& depths, size_t p) {
    // The shallowest level passed on the way back. A SELECT deeper than that stands in a
    // parenthesis closed before p and is skipped: in "x IN (SELECT ...) AND a.y(+) = 1" the inner
    // SELECT has depth 1 while lowest is already 0.
    int lowest = depths[p];
    for (size_t k = p + 1; k-- > 0;) {
        lowest = std::min(lowest, depths[k]);
        if (IsWord(toks[k], "SELECT") && depths[k] == lowest)
            return k;
    }
    Unsupported(QStringLiteral("(+) outside a SELECT"));
}

bool IsAny(const Tok& tok, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (IsWord(tok, word))
            return true;
    return false;
}

// Token indexes of one SELECT. The conditions lie strictly between where and whereEnd, which is
// exclusive and may equal the token count.
struct Scope {
    size_t from = npos, where = npos, whereEnd = npos;
};

// Only words on the SELECT's own level count, so the FROM or WHERE of a nested subquery is not
// taken for its own.
Scope ScopeOf(const Toks& toks, const std::vector<int>& depths, size_t select) {
    Scope scope;
    const int depth = depths[select];
    for (size_t k = select + 1; k < toks.size(); ++k) {
        // A shallower token is the parenthesis that closes this subquery, and a set operator on
        // the same level leads to the next SELECT. Either one ends the WHERE.
        if (depths[k] < depth || (depths[k] == depth && IsAny(toks[k], {"UNION", "INTERSECT", "EXCEPT"}))) {
            scope.whereEnd = k;
            break;
        }
        if (depths[k] != depth)
            continue;
        if (scope.from == npos && IsWord(toks[k], "FROM"))
            scope.from = k;
        else if (scope.from != npos && scope.where == npos && IsWord(toks[k], "WHERE"))
            scope.where = k;
        else if (scope.where != npos && IsAny(toks[k], {"GROUP", "ORDER", "HAVING"})) {
            scope.whereEnd = k;
            break;
        }
    }
    if (scope.whereEnd == npos)
        scope.whereEnd = toks.size();
    if (scope.from == npos || scope.where == npos)
        Unsupported(QStringLiteral("(+) without FROM and WHERE"));
    return scope;
}

// Splits [begin, end) at the separators found at Depth (a comma, or AND outside BETWEEN).
std::vector<Toks> Split(const Toks& toks, const std::vector<int>& depths, size_t begin, size_t end, int depth,
                        bool byAnd) {
    std::vector<Toks> parts(1);
    bool between = false;
    for (size_t k = begin; k < end; ++k) {
        if (depths[k] == depth) {
            // The pieces between ANDs can move to different joins only because each must hold by
            // itself, which an OR on this level would break. An OR inside parentheses is deeper
            // and stays within its piece.
            if (byAnd && IsWord(toks[k], "OR"))
                Unsupported(QStringLiteral("(+) in a condition with OR"));
            // The next AND on this level belongs to the BETWEEN and is kept as text: "a BETWEEN 1
            // AND 5 AND b = 2" gives the two parts "a BETWEEN 1 AND 5" and "b = 2".
            if (byAnd && IsWord(toks[k], "BETWEEN"))
                between = true;
            const bool separator = byAnd ? IsWord(toks[k], "AND") : IsSymbol(toks[k], ",");
            if (separator && !(byAnd && between)) {
                parts.emplace_back();
                continue;
            }
            if (separator)
                between = false;
        }
        parts.back().push_back(toks[k]);
    }
    return parts;
}

// Index of the nearest token before the given position that is not a space, or npos when there is
// none.
size_t LastSignificant(const Toks& toks, size_t before) {
    while (before > 0) {
        --before;
        if (toks[before].kind != TokenKind::Space)
            return before;
    }
    return npos;
}

// The last word is the name that columns are qualified with: "HR.EMP E" gives E and "HR.EMP" gives
// EMP. An item that ends in a symbol, such as a subquery without an alias, is refused.
QString AliasOfItem(const Toks& item) {
    const size_t last = LastSignificant(item, item.size());
    if (last == npos || item[last].kind != TokenKind::Word)
        Unsupported(QStringLiteral("(+) with a FROM item that has no name"));
    for (const Tok& tok : item)
        if (IsWord(tok, "JOIN"))
            Unsupported(QStringLiteral("(+) mixed with JOIN"));
    return item[last].text.toUpper();
}

struct Condition {
    Toks toks;
    QString optional; // alias of the table made optional by (+), empty for plain conditions
};

// Strips the markers from one condition and notes the table they stand on. All markers of a
// condition must name the same table, because the condition goes into the ON clause of that
// table's join.
Condition ReadCondition(Toks toks) {
    Condition condition;
    for (size_t k = 0; k < toks.size();) {
        if (!IsSymbol(toks[k], "(+)")) {
            ++k;
            continue;
        }
        // Steps back from the marker over column, dot and table name, passing spaces: "S.T.C (+)"
        // gives C, the dot and T. A step that finds nothing yields npos, which the later steps
        // pass on.
        const size_t column = LastSignificant(toks, k);
        const size_t dot = column == npos ? npos : LastSignificant(toks, column);
        const size_t alias = dot == npos ? npos : LastSignificant(toks, dot);
        if (alias == npos || !IsSymbol(toks[dot], ".") || toks[alias].kind != TokenKind::Word)
            Unsupported(QStringLiteral("(+) on a column without its table"));
        const QString name = toks[alias].text.toUpper();
        if (!condition.optional.isEmpty() && condition.optional != name)
            Unsupported(QStringLiteral("(+) on two tables in one condition"));
        condition.optional = name;
        // The token after the marker now sits at k, so k must not advance here.
        toks.erase(toks.begin() + static_cast<std::ptrdiff_t>(k));
    }
    condition.toks = std::move(toks);
    return condition;
}

// The names a condition qualifies columns with ("A" of "A.X").
QSet<QString> QualifiersOf(const Toks& toks) {
    // "S.T.X" yields both S and T. Names that belong to no optional table do no harm, as
    // RewriteSelect passes over them when it collects the waits.
    QSet<QString> names;
    for (size_t k = 0; k + 1 < toks.size(); ++k)
        if (toks[k].kind == TokenKind::Word && IsSymbol(toks[k + 1], "."))
            names.insert(toks[k].text.toUpper());
    return names;
}

// The order in which the optional items are joined. An item waits for the optional items its
// conditions name; the items are swept in their order, round after round, each joined as soon
// as what it waits for is joined, and the last round joins whatever is left (items that wait
// for each other) in their order. Computed as the round of each item: the round of an item it
// waits for, one more when that item comes after it; the items are then sorted by round and
// position.
std::vector<size_t> JoinOrder(const std::vector<std::vector<size_t>>& waitsFor,
                              const std::vector<bool>& optional) {
    const size_t count = waitsFor.size();
    const size_t lastRound = count == 0 ? 0 : count - 1;
    // State of a depth-first walk that keeps its own stack: New is not reached yet, Open is still
    // on the stack, and Done has its final round and forced flag.
    enum class Mark { New, Open, Done };
    std::vector<Mark> mark(count, Mark::New);
    std::vector<size_t> round(count, 0);
    std::vector<bool> forced(count, false); // waits, through others, for a circle of items
    for (size_t root = 0; root < count; ++root) {
        if (!optional[root] || mark[root] != Mark::New)
            continue;
        std::vector<std::pair<size_t, size_t>> stack{{root, 0}}; // item, next of its waits to visit
        mark[root] = Mark::Open;
        while (!stack.empty()) {
            auto& [item, next] = stack.back();
            if (next < waitsFor[item].size()) {
                const size_t other = waitsFor[item][next++];
                // An Open item is further down the stack and led here, so this wait closes a
                // circle.
                if (mark[other] == Mark::Open)
                    forced[item] = true;
                else if (mark[other] == Mark::New) {
                    mark[other] = Mark::Open;
                    // Growing the stack can move its elements, which leaves item and next
                    // dangling. Nothing may use them after this push; the next pass binds them
                    // again.
                    stack.push_back({other, 0});
                }
                continue;
            }
            for (size_t other : waitsFor[item]) {
                if (mark[other] != Mark::Done)
                    continue; // a circle: already forced
                forced[item] = forced[item] || forced[other];
                // With three optional items where 0 waits for 2, item 0 gets round 0 + 1 = 1
                // because 2 comes after it. Items 1 and 2 stay in round 0, so the order is 1, 2,
                // 0.
                round[item] = std::max(round[item], round[other] + (other > item ? 1 : 0));
            }
            mark[item] = Mark::Done;
            stack.pop_back();
        }
    }
    std::vector<size_t> order;
    for (size_t n = 0; n < count; ++n)
        if (optional[n])
            order.push_back(n);
    auto roundOf = [&](size_t n) { return forced[n] ? lastRound : std::min(round[n], lastRound); };
    // The list starts in FROM order and the sort is stable, so items of the same round keep their
    // positions.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return roundOf(a) < roundOf(b); });
    return order;
}

void Append(Toks& out, const Toks& part) {
    out.insert(out.end(), part.begin(), part.end());
}
void Append(Toks& out, TokenKind kind, const char* text) {
    out.push_back({kind, QString::fromLatin1(text)});
}

// Works on copies of the tokens and replaces the originals in its last two statements, so a form
// refused on the way leaves toks unchanged.
void RewriteSelect(Toks& toks, size_t select, size_t marker) {
    const std::vector<int> depths = Depths(toks);
    const Scope scope = ScopeOf(toks, depths, select);
    if (marker <= scope.where || marker >= scope.whereEnd)
        Unsupported(QStringLiteral("(+) outside the WHERE of its SELECT"));
    const int depth = depths[select];
    std::vector<Toks> items = Split(toks, depths, scope.from + 1, scope.where, depth, false);
    std::vector<Condition> conditions;
    for (Toks& part : Split(toks, depths, scope.where + 1, scope.whereEnd, depth, true))
        conditions.push_back(ReadCondition(std::move(part)));

    std::vector<QString> aliases;
    QHash<QString, std::vector<size_t>> itemsByAlias;
    for (size_t n = 0; n < items.size(); ++n) {
        aliases.push_back(AliasOfItem(items[n]));
        itemsByAlias[aliases.back()].push_back(n);
    }
    QHash<QString, std::vector<size_t>> conditionsByAlias; // the conditions that make it optional
    for (size_t c = 0; c < conditions.size(); ++c)
        if (!conditions[c].optional.isEmpty())
            conditionsByAlias[conditions[c].optional].push_back(c);
    // Without this check the condition would vanish: no join would carry it, and the WHERE built
    // below leaves out conditions with a marker.
    for (auto entry = conditionsByAlias.cbegin(); entry != conditionsByAlias.cend(); ++entry)
        if (!itemsByAlias.contains(entry.key()))
            Unsupported(QStringLiteral("(+) on %1, which is not in FROM").arg(entry.key()));
    std::vector<bool> optional(items.size(), false);
    for (size_t n = 0; n < items.size(); ++n)
        optional[n] = conditionsByAlias.contains(aliases[n]);
    // The hash and set loops below run in no fixed order, but the joins do not depend on it:
    // JoinOrder takes the maximum over an item's waits and sorts by round and position.
    std::vector<std::vector<size_t>> waitsFor(items.size());
    for (auto entry = conditionsByAlias.cbegin(); entry != conditionsByAlias.cend(); ++entry) {
        QSet<QString> named;
        for (size_t c : entry.value())
            named.unite(QualifiersOf(conditions[c].toks));
        const std::vector<size_t> waiting = itemsByAlias.value(entry.key());
        for (const QString& alias : named) {
            if (!conditionsByAlias.contains(alias))
                continue;
            // An item's own conditions name it too. Were it not skipped, it would wait for itself
            // and be treated as part of a circle.
            for (size_t n : waiting)
                for (size_t other : itemsByAlias.value(alias))
                    if (other != n)
                        waitsFor[n].push_back(other);
        }
    }

    Toks from{{TokenKind::Space, QStringLiteral(" ")}};
    bool firstRequired = true;
    // The required tables come first, so the ON clauses that follow can refer to them.
    for (size_t n = 0; n < items.size(); ++n) {
        if (optional[n])
            continue;
        if (!firstRequired)
            Append(from, TokenKind::Symbol, ",");
        Append(from, items[n]);
        firstRequired = false;
    }
    for (size_t n : JoinOrder(waitsFor, optional)) {
        Append(from, TokenKind::Space, " ");
        Append(from, TokenKind::Word, "LEFT JOIN");
        Append(from, items[n]);
        Append(from, TokenKind::Space, " ");
        Append(from, TokenKind::Word, "ON");
        bool firstOn = true;
        // "A.X = B.X(+) AND B.Y(+) = 1" becomes "LEFT JOIN B ON (A.X = B.X) AND (B.Y = 1)". In the
        // WHERE, "B.Y = 1" would drop the rows of A that have no match.
        for (size_t c : conditionsByAlias.value(aliases[n])) {
            Append(from, TokenKind::Space, " ");
            if (!firstOn)
                Append(from, TokenKind::Word, "AND ");
            Append(from, TokenKind::Symbol, "(");
            Append(from, conditions[c].toks);
            Append(from, TokenKind::Symbol, ")");
            firstOn = false;
        }
    }
    Toks where;
    // A condition without a marker stays in the WHERE even when it names an optional table, so it
    // filters the rows after the joins.
    for (const Condition& condition : conditions) {
        if (!condition.optional.isEmpty())
            continue;
        Append(where, TokenKind::Space, " ");
        // The space just added makes the size 1 for the first condition only, which selects WHERE;
        // later ones get AND. With no plain condition there is no WHERE at all.
        Append(where, TokenKind::Word, where.size() == 1 ? "WHERE" : "AND");
        Append(where, TokenKind::Space, " ");
        Append(where, condition.toks);
    }
    Append(from, where);
    Append(from, TokenKind::Space, " ");
    // Tokens up to and including FROM keep their indexes, so RewriteOuterJoins can resume from the
    // same SELECT.
    toks.erase(toks.begin() + static_cast<std::ptrdiff_t>(scope.from) + 1,
               toks.begin() + static_cast<std::ptrdiff_t>(scope.whereEnd));
    toks.insert(toks.begin() + static_cast<std::ptrdiff_t>(scope.from) + 1, from.begin(), from.end());
}

} // namespace

void RewriteOuterJoins(Toks& toks) {
    // Markers before the SELECT just rewritten are gone, and so is its own list up to FROM.
    size_t from = 0;
    // Each pass either raises or removes at least the marker it found, so the loop ends. Depths
    // are computed anew because the rewrite shifts the tokens.
    for (;;) {
        size_t marker = npos;
        for (size_t k = from; k < toks.size() && marker == npos; ++k)
            if (IsSymbol(toks[k], "(+)"))
                marker = k;
        if (marker == npos)
            return;
        const std::vector<int> depths = Depths(toks);
        const size_t select = OwningSelect(toks, depths, marker);
        RewriteSelect(toks, select, marker);
        from = select;
    }
}

} // namespace platform::sql
