// Oracle's "(+)" outer joins as SQLite LEFT JOINs.
#include "platform/data/OracleToSqlite.h"

namespace platform::sql {

namespace {

constexpr size_t npos = std::string::npos;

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

struct Scope {
    size_t from = npos, where = npos, whereEnd = npos;
};

Scope ScopeOf(const Toks& toks, const std::vector<int>& depths, size_t select) {
    Scope scope;
    const int depth = depths[select];
    for (size_t k = select + 1; k < toks.size(); ++k) {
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
            if (byAnd && IsWord(toks[k], "OR"))
                Unsupported(QStringLiteral("(+) in a condition with OR"));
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

size_t LastSignificant(const Toks& toks, size_t before) {
    while (before > 0) {
        --before;
        if (toks[before].kind != TokenKind::Space)
            return before;
    }
    return npos;
}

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

Condition ReadCondition(Toks toks) {
    Condition condition;
    for (size_t k = 0; k < toks.size();) {
        if (!IsSymbol(toks[k], "(+)")) {
            ++k;
            continue;
        }
        const size_t column = LastSignificant(toks, k);
        const size_t dot = column == npos ? npos : LastSignificant(toks, column);
        const size_t alias = dot == npos ? npos : LastSignificant(toks, dot);
        if (alias == npos || !IsSymbol(toks[dot], ".") || toks[alias].kind != TokenKind::Word)
            Unsupported(QStringLiteral("(+) on a column without its table"));
        const QString name = toks[alias].text.toUpper();
        if (!condition.optional.isEmpty() && condition.optional != name)
            Unsupported(QStringLiteral("(+) on two tables in one condition"));
        condition.optional = name;
        toks.erase(toks.begin() + static_cast<std::ptrdiff_t>(k));
    }
    condition.toks = std::move(toks);
    return condition;
}

bool Mentions(const Toks& toks, const QString& alias) {
    for (size_t k = 0; k + 1 < toks.size(); ++k)
        if (toks[k].kind == TokenKind::Word && toks[k].text.toUpper() == alias && IsSymbol(toks[k + 1], "."))
            return true;
    return false;
}

void Append(Toks& out, const Toks& part) {
    out.insert(out.end(), part.begin(), part.end());
}
void Append(Toks& out, TokenKind kind, const char* text) {
    out.push_back({kind, QString::fromLatin1(text)});
}

void RewriteSelect(Toks& toks, size_t select) {
    const std::vector<int> depths = Depths(toks);
    const Scope scope = ScopeOf(toks, depths, select);
    const int depth = depths[select];
    std::vector<Toks> items = Split(toks, depths, scope.from + 1, scope.where, depth, false);
    std::vector<Condition> conditions;
    for (Toks& part : Split(toks, depths, scope.where + 1, scope.whereEnd, depth, true))
        conditions.push_back(ReadCondition(std::move(part)));

    std::vector<QString> aliases;
    for (const Toks& item : items)
        aliases.push_back(AliasOfItem(item));
    auto isOptional = [&](const QString& alias) {
        for (const Condition& condition : conditions)
            if (condition.optional == alias)
                return true;
        return false;
    };

    Toks from{{TokenKind::Space, QStringLiteral(" ")}};
    bool firstRequired = true;
    for (size_t n = 0; n < items.size(); ++n) {
        if (isOptional(aliases[n]))
            continue;
        if (!firstRequired)
            Append(from, TokenKind::Symbol, ",");
        Append(from, items[n]);
        firstRequired = false;
    }
    std::vector<bool> emitted(items.size(), false);
    for (size_t round = 0; round < items.size(); ++round) {
        for (size_t n = 0; n < items.size(); ++n) {
            if (emitted[n] || !isOptional(aliases[n]))
                continue;
            bool ready = true;
            for (size_t other = 0; other < items.size(); ++other)
                for (const Condition& condition : conditions)
                    if (other != n && !emitted[other] && condition.optional == aliases[n] &&
                        isOptional(aliases[other]) && Mentions(condition.toks, aliases[other]))
                        ready = ready && round + 1 == items.size();
            if (!ready)
                continue;
            emitted[n] = true;
            Append(from, TokenKind::Space, " ");
            Append(from, TokenKind::Word, "LEFT JOIN");
            Append(from, items[n]);
            Append(from, TokenKind::Space, " ");
            Append(from, TokenKind::Word, "ON");
            bool firstOn = true;
            for (const Condition& condition : conditions) {
                if (condition.optional != aliases[n])
                    continue;
                Append(from, TokenKind::Space, " ");
                if (!firstOn)
                    Append(from, TokenKind::Word, "AND ");
                Append(from, TokenKind::Symbol, "(");
                Append(from, condition.toks);
                Append(from, TokenKind::Symbol, ")");
                firstOn = false;
            }
        }
    }
    Toks where;
    for (const Condition& condition : conditions) {
        if (!condition.optional.isEmpty())
            continue;
        Append(where, TokenKind::Space, " ");
        Append(where, TokenKind::Word, where.size() == 1 ? "WHERE" : "AND");
        Append(where, TokenKind::Space, " ");
        Append(where, condition.toks);
    }
    Append(from, where);
    Append(from, TokenKind::Space, " ");
    toks.erase(toks.begin() + static_cast<std::ptrdiff_t>(scope.from) + 1,
               toks.begin() + static_cast<std::ptrdiff_t>(scope.whereEnd));
    toks.insert(toks.begin() + static_cast<std::ptrdiff_t>(scope.from) + 1, from.begin(), from.end());
}

} // namespace

void RewriteOuterJoins(Toks& toks) {
    for (;;) {
        size_t marker = npos;
        for (size_t k = 0; k < toks.size() && marker == npos; ++k)
            if (IsSymbol(toks[k], "(+)"))
                marker = k;
        if (marker == npos)
            return;
        const std::vector<int> depths = Depths(toks);
        RewriteSelect(toks, OwningSelect(toks, depths, marker));
    }
}

} // namespace platform::sql
