/*
 * Translates the text of an Oracle statement or anonymous block into statements that SQLite can
 * run. The text becomes a token list, a fixed series of passes rewrites that list in place, and
 * Emitter turns it into SQL text plus the parameter slot behind each "?". A block is first cut at
 * its semicolons; each piece then takes the same path, and a FOR loop over a select becomes one
 * statement holding its body. Forms that the passes recognise but cannot translate end in
 * Unsupported, which throws, so no partial result is returned.
 */
#include "platform/data/OracleToSqlite.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/SqlParameters.h"
#include "platform/data/StandIns.h"

#include <QHash>

namespace platform::sql {

namespace {

Tok Space() {
    return {TokenKind::Space, QStringLiteral(" ")};
}

// A run of trivia tokens becomes a single Space token. The later passes rely on this: they skip
// Space and test for no other kind of filler.
Toks ToToks(const QString& text) {
    Toks toks;
    for (const Token& token : Tokenize(text)) {
        if (IsTrivia(token)) {
            if (toks.empty() || toks.back().kind != TokenKind::Space)
                toks.push_back(Space());
            continue;
        }
        toks.push_back({token.kind, TokenText(text, token).toString()});
    }
    return toks;
}

// Returns i itself when that token is significant. At the end the result is toks.size() or more,
// since i may already lie past the end, so callers compare with ">=" or "<" and never with "==".
size_t NextSignificant(const Toks& toks, size_t i) {
    while (i < toks.size() && toks[i].kind == TokenKind::Space)
        ++i;
    return i;
}

// Index of the last significant token before i, or npos.
size_t PreviousSignificant(const Toks& toks, size_t i) {
    // The token at i is not looked at; passing toks.size() therefore finds the last significant
    // token of the list.
    while (i > 0) {
        --i;
        if (toks[i].kind != TokenKind::Space)
            return i;
    }
    return std::string::npos;
}

// A list of nothing but spaces comes back empty. Callers that then read front() or back() check
// for that first.
Toks Trimmed(Toks toks) {
    while (!toks.empty() && toks.back().kind == TokenKind::Space)
        toks.pop_back();
    size_t first = NextSignificant(toks, 0);
    toks.erase(toks.begin(), toks.begin() + static_cast<std::ptrdiff_t>(first));
    return toks;
}

// Refused wherever they stand as plain words. Strings and quoted identifiers are tokens of another
// kind, so 'MERGE' as a text passes. ROWID is let through when a name and a dot precede it.
const char* const kRejectedWords[] = {"ROWNUM", "ROWID",        "CONNECT", "MERGE",
                                      "MINUS",  "SYSTIMESTAMP", "DECLARE"};

// --- row ids ---------------------------------------------------------------------------------
// A table's row id, "alias.ROWID", is SQLite's own row id of the row; "ROWIDTOCHAR(alias.ROWID)"
// is its text, which reads the row back when compared with "ROWIDTOCHAR(alias.ROWID)" again.
// Other uses of ROWID (unqualified, CHARTOROWID, ROWIDTOCHAR of anything else) are left to
// RejectUnsupported, which names them.
bool IsQualifiedRowId(const Toks& toks, size_t i) {
    if (!IsWord(toks[i], "ROWID"))
        return false;
    const size_t dot = PreviousSignificant(toks, i);
    if (dot == std::string::npos || !IsSymbol(toks[dot], "."))
        return false;
    const size_t owner = PreviousSignificant(toks, dot);
    return owner != std::string::npos && toks[owner].kind == TokenKind::Word;
}

// Runs before RejectUnsupported. ROWIDTOCHAR(T.ROWID) becomes CAST(T.ROWID AS TEXT), whose ROWID
// still has its owner and so is accepted there.
void RewriteRowIds(Toks& toks) {
    for (size_t i = 0; i < toks.size(); ++i) {
        if (!IsWord(toks[i], "ROWIDTOCHAR"))
            continue;
        const size_t open = NextSignificant(toks, i + 1);
        if (open >= toks.size() || !IsSymbol(toks[open], "("))
            Unsupported(QStringLiteral("ROWIDTOCHAR without its argument"));
        const size_t close = MatchingParen(toks, open);
        const size_t owner = NextSignificant(toks, open + 1);
        const size_t dot = NextSignificant(toks, owner + 1);
        const size_t rowId = NextSignificant(toks, dot + 1);
        // The order of these tests matters. owner < dot < rowId holds by construction, so once
        // rowId < close < toks.size() is known, the three tokens can be read. The last test makes
        // sure nothing follows ROWID inside the parentheses.
        if (close >= toks.size() || rowId >= close || toks[owner].kind != TokenKind::Word ||
            !IsSymbol(toks[dot], ".") || !IsWord(toks[rowId], "ROWID") ||
            NextSignificant(toks, rowId + 1) != close)
            Unsupported(QStringLiteral("ROWIDTOCHAR of anything but a table's ROWID"));
        const Toks cast{{TokenKind::Word, QStringLiteral("CAST")},
                        {TokenKind::Symbol, QStringLiteral("(")},
                        toks[owner],
                        {TokenKind::Symbol, QStringLiteral(".")},
                        {TokenKind::Word, QStringLiteral("ROWID")},
                        Space(),
                        {TokenKind::Word, QStringLiteral("AS")},
                        Space(),
                        {TokenKind::Word, QStringLiteral("TEXT")},
                        {TokenKind::Symbol, QStringLiteral(")")}};
        toks.erase(toks.begin() + static_cast<std::ptrdiff_t>(i),
                   toks.begin() + static_cast<std::ptrdiff_t>(close) + 1);
        toks.insert(toks.begin() + static_cast<std::ptrdiff_t>(i), cast.begin(), cast.end());
        // Moves to the closing parenthesis of the inserted CAST, so the scan goes on behind it.
        i += cast.size() - 1;
    }
}

// Must follow the passes for table functions and row ids: what they could translate no longer has
// the form refused here.
void RejectUnsupported(const Toks& toks) {
    for (size_t i = 0; i < toks.size(); ++i) {
        for (const char* word : kRejectedWords)
            if (IsWord(toks[i], word) && !IsQualifiedRowId(toks, i))
                Unsupported(QString::fromLatin1(word));
        // When nothing follows FOR, the index falls back to i; that token is FOR, not UPDATE, so
        // the test fails without reading past the end.
        if (IsWord(toks[i], "FOR") &&
            IsWord(toks[NextSignificant(toks, i + 1) < toks.size() ? NextSignificant(toks, i + 1) : i],
                   "UPDATE"))
            Unsupported(QStringLiteral("FOR UPDATE"));
        if (IsWord(toks[i], "TABLE")) {
            const size_t next = NextSignificant(toks, i + 1);
            if (next < toks.size() && IsSymbol(toks[next], "("))
                Unsupported(QStringLiteral("TABLE() of a function without a table stand-in"));
        }
        if (IsSymbol(toks[i], ":="))
            Unsupported(QStringLiteral(":="));
    }
}

// "TABLE(SCHEMA.PKG.NAME(args))" of a registered table stand-in is the table-valued function
// "SCHEMA__PKG__NAME(args)"; anything else in TABLE() is left for RejectUnsupported.
void RewriteTableFunctions(Toks& toks) {
    for (size_t i = 0; i < toks.size(); ++i) {
        if (!IsWord(toks[i], "TABLE"))
            continue;
        const size_t open = NextSignificant(toks, i + 1);
        if (open >= toks.size() || !IsSymbol(toks[open], "("))
            continue;
        const size_t close = MatchingParen(toks, open);
        QString name;
        size_t k = NextSignificant(toks, open + 1);
        // Collects the dotted name in upper case without blanks and stops at the first other
        // token, which has to be the parenthesis opening the arguments.
        while (k < close && (toks[k].kind == TokenKind::Word || IsSymbol(toks[k], "."))) {
            name += toks[k].text.toUpper();
            k = NextSignificant(toks, k + 1);
        }
        // The argument list must end just before the parenthesis that closes TABLE. TABLE(A.B.C(1)
        // + 2) fails this test and stays as it is.
        if (k >= close || !IsSymbol(toks[k], "(") ||
            MatchingParen(toks, k) != PreviousSignificant(toks, close) || !IsTableStandInRegistered(name))
            continue;
        // The replacement is copied out before the erase, because k and close are positions in the
        // old list.
        Toks call{{TokenKind::Word, StandInFunctionName(name)}};
        call.insert(call.end(), toks.begin() + static_cast<std::ptrdiff_t>(k),
                    toks.begin() + static_cast<std::ptrdiff_t>(PreviousSignificant(toks, close)) + 1);
        toks.erase(toks.begin() + static_cast<std::ptrdiff_t>(i),
                   toks.begin() + static_cast<std::ptrdiff_t>(close) + 1);
        toks.insert(toks.begin() + static_cast<std::ptrdiff_t>(i), call.begin(), call.end());
        i += call.size() - 1;
    }
}

// "DELETE t WHERE" is "DELETE FROM t WHERE".
void AddDeleteFrom(Toks& toks) {
    // Looks at the first word alone, which is enough because each call gets a single statement.
    const size_t first = NextSignificant(toks, 0);
    if (first >= toks.size() || !IsWord(toks[first], "DELETE"))
        return;
    const size_t next = NextSignificant(toks, first + 1);
    if (next < toks.size() && !IsWord(toks[next], "FROM"))
        toks.insert(toks.begin() + static_cast<std::ptrdiff_t>(next),
                    {{TokenKind::Word, QStringLiteral("FROM")}, Space()});
}

// --- ORDER BY ------------------------------------------------------------------------------
// Oracle sorts nulls as the largest values (last ascending, first descending); SQLite as
// the smallest. Every ORDER BY item without its own NULLS clause gets Oracle's. The places
// are found in one pass and the text is rebuilt once.
void AddNullsOrdering(Toks& toks) {
    // ORDER BY A, B DESC becomes ORDER BY A NULLS LAST, B DESC NULLS FIRST.
    struct Insertion {
        size_t before; // index of the token the clause goes in front of
        bool descending;
    };
    std::vector<Insertion> insertions;
    for (size_t i = 0; i < toks.size(); ++i) {
        if (!IsWord(toks[i], "ORDER"))
            continue;
        const size_t by = NextSignificant(toks, i + 1);
        if (by >= toks.size() || !IsWord(toks[by], "BY"))
            continue;
        // Depth is counted from the level of this ORDER BY, so commas and DESC inside a function
        // call or subquery do not end or change an item.
        int depth = 0;
        bool descending = false, hasNulls = false;
        size_t k = by + 1;
        // Ends the item before position "at". Blanks in front of that position are stepped over,
        // so the clause lands directly behind the item. An item with its own NULLS clause gets no
        // insertion.
        auto close = [&](size_t at) {
            if (hasNulls)
                return;
            size_t end = at;
            while (end > by + 1 && toks[end - 1].kind == TokenKind::Space)
                --end;
            insertions.push_back({end, descending});
        };
        for (; k < toks.size(); ++k) {
            if (IsSymbol(toks[k], "(")) {
                ++depth;
            } else if (IsSymbol(toks[k], ")")) {
                // A ")" at depth 0 closes the subquery or window that holds this ORDER BY, so the
                // list ends there.
                if (depth-- == 0)
                    break;
            } else if (depth == 0 && IsSymbol(toks[k], ",")) {
                close(k);
                // Both flags belong to one item; left set, a DESC would carry over to the next
                // one.
                descending = hasNulls = false;
            } else if (depth == 0 &&
                       (IsWord(toks[k], "UNION") || IsWord(toks[k], "INTERSECT") ||
                        IsWord(toks[k], "EXCEPT") || IsWord(toks[k], "LIMIT") || IsSymbol(toks[k], ";"))) {
                break;
            } else if (depth == 0 && IsWord(toks[k], "DESC")) {
                descending = true;
            } else if (depth == 0 && IsWord(toks[k], "NULLS")) {
                hasNulls = true;
            }
        }
        // The last item has no comma behind it and is finished here, whether the list ended at a
        // token or at the end of the text.
        close(k);
        // Goes on behind the list just read. The insertions are thus recorded in ascending order,
        // which the merge below needs because it walks them with one index.
        i = k;
    }
    if (insertions.empty())
        return;
    Toks out;
    out.reserve(toks.size() + insertions.size() * 4);
    size_t next = 0;
    // Runs one step past the last token, since a clause for the final item has before ==
    // toks.size().
    for (size_t i = 0; i <= toks.size(); ++i) {
        for (; next < insertions.size() && insertions[next].before == i; ++next) {
            out.push_back(Space());
            out.push_back({TokenKind::Word, QStringLiteral("NULLS")});
            out.push_back(Space());
            out.push_back({TokenKind::Word,
                           insertions[next].descending ? QStringLiteral("FIRST") : QStringLiteral("LAST")});
        }
        if (i < toks.size())
            out.push_back(std::move(toks[i]));
    }
    toks = std::move(out);
}

// --- "||" --------------------------------------------------------------------------------

constexpr size_t npos = std::string::npos;

// For each "(" and ")", and each CASE and END, the index of its partner; npos when it has none.
std::vector<size_t> Partners(const Toks& toks) {
    // A stack for each kind of pair puts the innermost open one on top. For "( A )" without
    // blanks, partner[0] is 2 and partner[2] is 0. The positions hold for the list as given, so it
    // must not change while they are in use.
    std::vector<size_t> partner(toks.size(), npos);
    std::vector<size_t> parens, cases;
    auto pair = [&](std::vector<size_t>& open, size_t close) {
        if (open.empty())
            return;
        partner[open.back()] = close;
        partner[close] = open.back();
        open.pop_back();
    };
    for (size_t i = 0; i < toks.size(); ++i) {
        if (IsSymbol(toks[i], "("))
            parens.push_back(i);
        else if (IsSymbol(toks[i], ")"))
            pair(parens, i);
        else if (IsWord(toks[i], "CASE"))
            cases.push_back(i);
        else if (IsWord(toks[i], "END"))
            pair(cases, i);
    }
    return partner;
}

bool IsName(const Tok& tok) {
    return tok.kind == TokenKind::Word || tok.kind == TokenKind::QuotedIdentifier;
}

// Operands that consist of one token. A parameter counts as one, as its value is bound later.
bool IsLiteral(const Tok& tok) {
    return tok.kind == TokenKind::String || tok.kind == TokenKind::Number || tok.kind == TokenKind::Parameter;
}

// Words of the language that may stand before a parenthesis without calling it.
bool IsKeywordBeforeParenthesis(const Tok& tok) {
    static const char* const keywords[] = {
        "SELECT", "FROM",     "WHERE",  "AND",    "OR",   "NOT",    "IN",        "ON",    "WHEN",    "THEN",
        "ELSE",   "BY",       "VALUES", "EXISTS", "SET",  "AS",     "IS",        "LIKE",  "BETWEEN", "INTO",
        "HAVING", "DISTINCT", "ALL",    "ANY",    "SOME", "UNION",  "INTERSECT", "MINUS", "CASE",    "END",
        "RETURN", "PRIOR",    "WITH",   "USING",  "JOIN", "ESCAPE", "DEFAULT",   "NULL"};
    for (const char* keyword : keywords)
        if (IsWord(tok, keyword))
            return true;
    return false;
}

// The first token of the operand that ends at End, the left side of "||".
size_t OperandStart(const Toks& toks, const std::vector<size_t>& partner, size_t end) {
    size_t k = end;
    if (IsSymbol(toks[k], ")")) {
        if (partner[k] == npos)
            Unsupported(QStringLiteral("|| after a ) without its ("));
        k = partner[k];
        const size_t before = PreviousSignificant(toks, k);
        if (before == npos || toks[before].kind != TokenKind::Word ||
            IsKeywordBeforeParenthesis(toks[before]))
            return k; // a parenthesised expression, not a call
        k = before;
    } else if (IsWord(toks[k], "END") && partner[k] != npos) {
        // Tested before IsName, because END is a word too and would otherwise pass for a column.
        // An END without a CASE does fall through and is read as a name.
        return partner[k]; // CASE ... END
    }
    if (IsName(toks[k])) {
        for (;;) {
            const size_t dot = PreviousSignificant(toks, k);
            if (dot == npos || !IsSymbol(toks[dot], "."))
                return k;
            const size_t part = PreviousSignificant(toks, dot);
            if (part == npos || !IsName(toks[part]))
                Unsupported(QStringLiteral("|| after a name beginning with ."));
            k = part;
        }
    }
    if (IsLiteral(toks[k]))
        return k;
    Unsupported(QStringLiteral("|| after ") + toks[k].text);
}

// The last token of the operand that starts at Start, the right side of "||".
size_t OperandEnd(const Toks& toks, const std::vector<size_t>& partner, size_t start) {
    size_t k = start;
    while (k < toks.size() && (IsSymbol(toks[k], "-") || IsSymbol(toks[k], "+")))
        k = NextSignificant(toks, k + 1);
    if (k >= toks.size())
        Unsupported(QStringLiteral("|| without an operand after it"));
    if (IsSymbol(toks[k], "(")) {
        if (partner[k] == npos)
            Unsupported(QStringLiteral("|| before a ( without its )"));
        return partner[k];
    }
    // Comes before the name test for the same reason as END on the left side: CASE is a word as
    // well.
    if (IsWord(toks[k], "CASE")) {
        if (partner[k] == npos)
            Unsupported(QStringLiteral("CASE without END"));
        return partner[k];
    }
    if (IsName(toks[k])) {
        for (;;) {
            const size_t next = NextSignificant(toks, k + 1);
            if (next < toks.size() && IsSymbol(toks[next], ".")) {
                k = NextSignificant(toks, next + 1);
                if (k >= toks.size() || !IsName(toks[k]))
                    Unsupported(QStringLiteral("|| before a name ending with ."));
                continue;
            }
            if (next < toks.size() && IsSymbol(toks[next], "(")) {
                if (partner[next] == npos)
                    Unsupported(QStringLiteral("|| before a ( without its )"));
                return partner[next];
            }
            return k;
        }
    }
    if (IsLiteral(toks[k]))
        return k;
    Unsupported(QStringLiteral("|| before ") + toks[k].text);
}

// Each chain "a || b || c" becomes ORA_CONCAT(a,b,c). The chains are found on the text as it
// is (a chain inside an operand is a chain of its own) and the text is rebuilt once.
void RewriteConcat(Toks& toks) {
    std::vector<size_t> partner;
    // opens counts the "ORA_CONCAT(" to write before a token and closes the ")" to write after it.
    // Nothing moves during the search, so positions from Partners stay right.
    std::vector<int> opens, closes;
    std::vector<bool> dropped, separator;
    for (size_t i = 0; i < toks.size(); ++i) {
        // A bar already taken into an earlier chain is marked as separator; starting again at it
        // would nest a second call inside the first.
        if (!IsSymbol(toks[i], "||") || (!separator.empty() && separator[i]))
            continue;
        // The tables are built at the first "||". A partner that is still empty after the loop
        // therefore means there is nothing to rewrite.
        if (partner.empty()) {
            partner = Partners(toks);
            opens.assign(toks.size(), 0);
            closes.assign(toks.size(), 0);
            dropped.assign(toks.size(), false);
            separator.assign(toks.size(), false);
        }
        const size_t leftEnd = PreviousSignificant(toks, i);
        if (leftEnd == npos)
            Unsupported(QStringLiteral("|| without an operand before it"));
        ++opens[OperandStart(toks, partner, leftEnd)];
        size_t bar = i, end = leftEnd;
        // Traced on "A || B || C" with single blanks, tokens 0 to 8: opens[0] is 1, the bars at 2
        // and 6 become separators, the blanks at 1, 3, 5 and 7 are dropped and closes[8] is 1. The
        // result is ORA_CONCAT(A,B,C).
        while (bar < toks.size() && IsSymbol(toks[bar], "||")) {
            const size_t first = NextSignificant(toks, bar + 1);
            for (size_t k = end + 1; k < first && k < toks.size(); ++k)
                dropped[k] = true; // the blanks around "||"
            separator[bar] = true;
            dropped[bar] = false;
            // Jumps over the whole operand, including any "||" within it. The outer loop advances
            // token by token and meets such an inner bar later as a chain of its own.
            end = OperandEnd(toks, partner, first);
            bar = NextSignificant(toks, end + 1);
        }
        ++closes[end];
    }
    if (partner.empty())
        return;
    Toks out;
    out.reserve(toks.size());
    // Around each token the order is opening calls, the token or its comma, then closing
    // parentheses. Tokens are moved out, so toks is not usable again until it is replaced below.
    for (size_t i = 0; i < toks.size(); ++i) {
        for (int n = 0; n < opens[i]; ++n) {
            out.push_back({TokenKind::Word, QStringLiteral("ORA_CONCAT")});
            out.push_back({TokenKind::Symbol, QStringLiteral("(")});
        }
        if (separator[i])
            out.push_back({TokenKind::Symbol, QStringLiteral(",")});
        else if (!dropped[i])
            out.push_back(std::move(toks[i]));
        for (int n = 0; n < closes[i]; ++n)
            out.push_back({TokenKind::Symbol, QStringLiteral(")")});
    }
    toks = std::move(out);
}

// --- names, parameters and literals ---------------------------------------------------------

// The declared parameters by name (without regard to case): the slot each occurrence binds.
class ParameterSlots {
public:
    // A name's slot is its position in the list. If a name occurs twice, the later position
    // replaces the earlier one in the index.
    explicit ParameterSlots(QStringList names) : names_(std::move(names)) {
        for (int n = 0; n < names_.size(); ++n)
            index_.insert(ParameterKey(names_[n]), n);
    }
    const QStringList& Names() const { return names_; }
    // The slot of a name, -1 when the text does not declare it.
    int Of(const QString& name) const { return index_.value(ParameterKey(name), -1); }

private:
    QStringList names_;
    QHash<QString, int> index_;
};

// Last step for a statement: writes the rewritten tokens as SQL text. It keeps references to the
// tokens and the parameters, so both must outlive it.
class Emitter {
public:
    Emitter(const Toks& toks, const ParameterSlots& parameters) : toks_(toks), parameters_(parameters) {}

    DriverStatement Run() {
        DriverStatement statement;
        // EmitAt returns the position after what it wrote, because a dotted name uses up several
        // tokens. It has to advance by at least one, or this loop would not end.
        for (size_t i = 0; i < toks_.size();)
            i = EmitAt(i, statement);
        return statement;
    }

private:
    size_t EmitAt(size_t i, DriverStatement& out) {
        const Tok& tok = toks_[i];
        switch (tok.kind) {
        case TokenKind::Parameter:
            // Named parameters become positional, with one binding for each "?". With A and B
            // declared, ":A + :B + :A" gives the bindings 0, 1, 0. An undeclared name is recorded
            // as -1.
            out.text += u'?';
            out.bindings.push_back(SlotOf(ParameterName(tok.text).toString()));
            return i + 1;
        case TokenKind::String:
            // Oracle treats the empty text as null, while SQLite keeps the two apart.
            out.text += tok.text == QLatin1String("''") ? QStringLiteral("NULL") : tok.text;
            return i + 1;
        case TokenKind::Word:
            return EmitName(i, out);
        case TokenKind::Symbol:
            // SQLite divides two integers as integers, so 5 / 2 would be 2; 5 * 1.0 / 2 gives 2.5
            // as in Oracle. A "(+)" still present here was not handled by RewriteOuterJoins and is
            // refused.
            if (tok.text == QLatin1String("/"))
                out.text += QStringLiteral("* 1.0 /");
            else if (tok.text == QLatin1String("^="))
                out.text += QStringLiteral("<>");
            else if (tok.text == QLatin1String("(+)"))
                Unsupported(QStringLiteral("(+) outside a plain WHERE ... AND condition"));
            else
                out.text += tok.text;
            return i + 1;
        default:
            out.text += tok.text;
            return i + 1;
        }
    }

    int SlotOf(const QString& name) const { return parameters_.Of(name); }

    // A dotted name: table or column, sequence, stand-in call, SYSDATE or USER.
    size_t EmitName(size_t i, DriverStatement& out) {
        QStringList parts{toks_[i].text.toUpper()};
        size_t last = i;
        for (;;) {
            // Takes in further parts while a dot and a word follow. In "T.*" the name ends at T,
            // and the dot and star are written as symbols afterwards.
            const size_t dot = NextSignificant(toks_, last + 1);
            if (dot >= toks_.size() || !IsSymbol(toks_[dot], "."))
                break;
            const size_t part = NextSignificant(toks_, dot + 1);
            if (part >= toks_.size() || toks_[part].kind != TokenKind::Word)
                break;
            parts << toks_[part].text.toUpper();
            last = part;
        }
        // Both look outside the complete dotted name: next shows whether it is called, previous
        // whether something qualifies it or INTO precedes it.
        const size_t next = NextSignificant(toks_, last + 1);
        const size_t previous = PreviousSignificant(toks_, i);
        const bool qualified = previous != std::string::npos && IsSymbol(toks_[previous], ".");
        // "INSERT INTO schema.table (columns)" names a table, not a call.
        const bool table = previous != std::string::npos && IsWord(toks_[previous], "INTO");
        const bool call = !table && next < toks_.size() && IsSymbol(toks_[next], "(");
        const QString name = parts.join(u'.');

        if (parts.size() >= 2 &&
            (parts.last() == QLatin1String("NEXTVAL") || parts.last() == QLatin1String("CURRVAL"))) {
            out.text += parts.last() + QStringLiteral("('") +
                        QStringList(parts.mid(0, parts.size() - 1)).join(u'.') + QStringLiteral("')");
        } else if (IsStandInRegistered(name)) {
            out.text += StandInFunctionName(name) + (call ? QString() : QStringLiteral("()"));
            out.callsWriter = out.callsWriter || StandInMayWrite(name);
        } else if (parts.size() >= 2 && !call && IsPlantSchema(parts[0])) {
            EmitPlantName(parts, previous, next, out);
        } else if (parts.size() >= 2 && call) {
            Unsupported(QStringLiteral("function ") + name);
        } else if (parts.size() == 1 && !call && !qualified &&
                   (name == QLatin1String("SYSDATE") || name == QLatin1String("USER"))) {
            out.text += name + QStringLiteral("()");
        } else {
            out.text += name;
        }
        return last + 1;
    }

    // SCHEMA.TABLE is the table SCHEMA__TABLE of the one database file, read under its own name
    // where the statement may name it bare; SCHEMA.TABLE.COLUMN is then TABLE.COLUMN.
    void EmitPlantName(const QStringList& parts, size_t previous, size_t next, DriverStatement& out) const {
        // Dropping the schema works because the table is given its bare name as alias where the
        // statement needs it: X.ITEM becomes X__ITEM AS ITEM, and X.ITEM.CODE becomes ITEM.CODE.
        if (parts.size() >= 3) {
            out.text += QStringList(parts.mid(1)).join(u'.');
            return;
        }
        out.text += PlantObjectName(parts[0], parts[1]);
        const QString before = previous == std::string::npos ? QString() : toks_[previous].text.toUpper();
        const bool nextIsWord = next < toks_.size() && toks_[next].kind == TokenKind::Word;
        const QString after = next < toks_.size() ? toks_[next].text.toUpper() : QString();
        if (NeedsOwnNameAlias(before, after, nextIsWord))
            out.text += QStringLiteral(" AS ") + parts[1];
    }

    const Toks& toks_;
    const ParameterSlots& parameters_;
};

// The order is part of the contract. Table functions and row ids are rewritten before
// RejectUnsupported, which would refuse a remaining TABLE( call. Emitter comes last, since the
// passes before it work on tokens and it produces text. The names the passes insert, such as
// ORA_CONCAT, are single words that Emitter writes unchanged.
DriverStatement TranslateStatement(Toks toks, const ParameterSlots& parameters) {
    RewriteTableFunctions(toks);
    RewriteRowIds(toks);
    RejectUnsupported(toks);
    RewriteOuterJoins(toks);
    AddDeleteFrom(toks);
    RewriteConcat(toks);
    AddNullsOrdering(toks);
    return Emitter(toks, parameters).Run();
}

// --- anonymous blocks -----------------------------------------------------------------------

std::vector<Toks> SplitStatements(const Toks& body) {
    std::vector<Toks> pieces(1);
    int depth = 0;
    for (const Tok& tok : body) {
        if (IsSymbol(tok, "("))
            ++depth;
        else if (IsSymbol(tok, ")"))
            --depth;
        if (depth == 0 && IsSymbol(tok, ";")) {
            pieces.emplace_back();
            continue;
        }
        pieces.back().push_back(tok);
    }
    std::vector<Toks> result;
    for (Toks& piece : pieces) {
        Toks trimmed = Trimmed(std::move(piece));
        if (!trimmed.empty())
            result.push_back(std::move(trimmed));
    }
    return result;
}

// Reads words and dots from the start, skipping blanks, and sets end to the first other token or
// to the size. "PKG.V := 1" gives PKG.V with end at ":=". Words separated by blanks run together,
// so for "UPDATE T SET A = 1" the result is no real name.
QString DottedName(const Toks& piece, size_t& end) {
    QString name;
    size_t i = 0;
    for (; i < piece.size(); ++i) {
        if (piece[i].kind == TokenKind::Word)
            name += piece[i].text.toUpper();
        else if (IsSymbol(piece[i], "."))
            name += u'.';
        else if (piece[i].kind != TokenKind::Space)
            break;
    }
    end = i;
    return name.trimmed();
}

// Control statements that have no translation as a single statement. FOR is listed too: a loop
// over a select is taken out by TranslateBlock before its pieces get here.
const char* const kBlockKeywords[] = {"BEGIN",    "IF",    "LOOP",    "FOR",  "WHILE", "EXCEPTION", "RETURN",
                                      "ROLLBACK", "RAISE", "EXECUTE", "OPEN", "FETCH", "CLOSE",     "GOTO"};

// Expects a trimmed piece that is not empty. It appends at most one statement, and none for NULL,
// which does nothing in a block.
void AddBlockStatement(const Toks& piece, const ParameterSlots& parameters,
                       std::vector<DriverStatement>& out) {
    const Tok& first = piece.front();
    if (IsWord(first, "COMMIT")) {
        out.push_back({DriverStatement::Kind::Commit, {}, {}, {}, {}, false});
        return;
    }
    if (IsWord(first, "NULL") && piece.size() == 1)
        return;
    for (const char* keyword : kBlockKeywords)
        if (IsWord(first, keyword))
            Unsupported(QStringLiteral("%1 inside an anonymous block").arg(QString::fromLatin1(keyword)));
    size_t end = 0;
    const QString name = DottedName(piece, end);
    // Tested before the SQL verbs and the procedure call, because an assignment also starts with a
    // name.
    if (end < piece.size() && IsSymbol(piece[end], ":=")) {
        // A package variable set by a stand-in of its name: "pkg.var := value" calls it with the value.
        if (!IsStandInRegistered(name))
            Unsupported(QStringLiteral("variable ") + name);
        // "PKG.V := 5" becomes "SELECT PKG.V ( 5)": what precedes ":=" is the function, what
        // follows it the argument.
        Toks call{{TokenKind::Word, QStringLiteral("SELECT")}, Space()};
        call.insert(call.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(end));
        call.push_back({TokenKind::Symbol, QStringLiteral("(")});
        call.insert(call.end(), piece.begin() + static_cast<std::ptrdiff_t>(end) + 1, piece.end());
        call.push_back({TokenKind::Symbol, QStringLiteral(")")});
        out.push_back(TranslateStatement(std::move(call), parameters));
        return;
    }
    if (IsWord(first, "SELECT") || IsWord(first, "INSERT") || IsWord(first, "UPDATE") ||
        IsWord(first, "DELETE")) {
        // A block has no variables here that could receive a row. INTO is normal in an INSERT,
        // hence the second test.
        for (const Tok& tok : piece)
            if (IsWord(tok, "INTO") && IsWord(first, "SELECT"))
                Unsupported(QStringLiteral("SELECT INTO"));
        out.push_back(TranslateStatement(piece, parameters));
        return;
    }
    if (name.isEmpty() || !IsStandInRegistered(name))
        Unsupported(QStringLiteral("procedure ") + (name.isEmpty() ? first.text : name));
    if (end < piece.size() && !IsSymbol(piece[end], "("))
        Unsupported(QStringLiteral("statement ") + first.text);
    // SQLite has no statement that calls a procedure, so the call is run as a select. If the
    // parentheses are missing, Emitter adds them.
    Toks call{{TokenKind::Word, QStringLiteral("SELECT")}, Space()};
    call.insert(call.end(), piece.begin(), piece.end());
    out.push_back(TranslateStatement(std::move(call), parameters));
}

// --- cursor loops ---------------------------------------------------------------------------

bool IsEndLoop(const Toks& piece) {
    // The size test comes first and also fails for an empty piece, so front() is not read then.
    // Further words after LOOP make the piece no match.
    const size_t second = NextSignificant(piece, 1);
    return second + 1 == piece.size() && IsWord(piece.front(), "END") && IsWord(piece[second], "LOOP");
}

// "FOR name IN (SELECT ...) LOOP first-statement": the loop variable, the select and what
// follows LOOP up to the first semicolon.
struct LoopHeader {
    QString name;
    Toks select;
    Toks first;
};

// No semicolon separates LOOP from the first statement, so both are in this piece. "FOR R IN
// (SELECT A FROM T) LOOP DELETE FROM U" gives R, the select, and "DELETE FROM U" as first.
LoopHeader ParseLoopHeader(const Toks& piece) {
    const auto fail = [] { Unsupported(QStringLiteral("FOR other than FOR name IN (SELECT ...) LOOP")); };
    const size_t name = NextSignificant(piece, 1);
    const size_t in = NextSignificant(piece, name + 1);
    const size_t open = NextSignificant(piece, in + 1);
    // open is the largest of the three positions, so checking it against the size covers name and
    // in too. fail throws, so the code after it can count on the tested form.
    if (open >= piece.size() || piece[name].kind != TokenKind::Word || !IsWord(piece[in], "IN") ||
        !IsSymbol(piece[open], "("))
        fail();
    const size_t close = MatchingParen(piece, open);
    // Without a matching parenthesis close is the size of the piece, loop lies beyond it, and the
    // next test fails.
    const size_t loop = NextSignificant(piece, close + 1);
    if (loop >= piece.size() || !IsWord(piece[loop], "LOOP"))
        fail();
    LoopHeader header{piece[name].text.toUpper(),
                      Trimmed(Toks(piece.begin() + static_cast<std::ptrdiff_t>(open) + 1,
                                   piece.begin() + static_cast<std::ptrdiff_t>(close))),
                      Trimmed(Toks(piece.begin() + static_cast<std::ptrdiff_t>(loop) + 1, piece.end()))};
    if (header.select.empty() || !IsWord(header.select.front(), "SELECT"))
        fail();
    return header;
}

// Each "name.column" of the loop variable becomes the parameter ":NAME.COLUMN"; the columns
// read are added to Columns.
Toks BindLoopColumns(Toks piece, const QString& name, QStringList& columns) {
    for (size_t i = 0; i < piece.size(); ++i) {
        if (!IsWord(piece[i], name.toLatin1().constData()))
            continue;
        // After a dot the word is a column that happens to share the loop variable's name, and it
        // stays.
        const size_t previous = PreviousSignificant(piece, i);
        if (previous != std::string::npos && IsSymbol(piece[previous], "."))
            continue;
        const size_t dot = NextSignificant(piece, i + 1);
        const size_t column = NextSignificant(piece, dot + 1);
        if (column >= piece.size() || !IsSymbol(piece[dot], ".") || piece[column].kind != TokenKind::Word)
            Unsupported(QStringLiteral("%1 without a column").arg(name));
        const QString qualified = name + u'.' + piece[column].text.toUpper();
        // Each column is listed once, however often the body reads it, since its position becomes
        // its slot number.
        if (!columns.contains(qualified))
            columns.append(qualified);
        // Dot and column go first and the name is replaced afterwards: position i lies before the
        // erased range and stays valid.
        piece.erase(piece.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    piece.begin() + static_cast<std::ptrdiff_t>(column) + 1);
        piece[i] = {TokenKind::Parameter, u':' + qualified};
    }
    return piece;
}

// The loop starting at Pieces[At] becomes one CursorLoop statement; returns the index of its
// "END LOOP".
size_t AddCursorLoop(const std::vector<Toks>& pieces, size_t at, const ParameterSlots& parameters,
                     std::vector<DriverStatement>& out) {
    LoopHeader header = ParseLoopHeader(pieces[at]);
    std::vector<Toks> body;
    size_t end = at;
    // An empty loop has END LOOP directly behind LOOP, so it is already closed by its own header
    // piece.
    bool closed = IsEndLoop(header.first);
    if (!closed && !header.first.empty())
        body.push_back(std::move(header.first));
    // Collects pieces up to END LOOP. If the pieces run out first, closed stays false and the loop
    // is refused.
    while (!closed && ++end < pieces.size()) {
        closed = IsEndLoop(pieces[end]);
        if (!closed)
            body.push_back(pieces[end]);
    }
    if (!closed)
        Unsupported(QStringLiteral("FOR without END LOOP"));

    // The select is translated with the declared parameters alone; the columns of its rows exist
    // only for the body.
    DriverStatement loop = TranslateStatement(std::move(header.select), parameters);
    loop.kind = DriverStatement::Kind::CursorLoop;
    QStringList columns;
    // All pieces are bound before any is translated, because the slots must cover every column
    // that the body reads.
    for (Toks& piece : body) {
        if (IsWord(piece.front(), "FOR"))
            Unsupported(QStringLiteral("FOR inside a FOR loop"));
        piece = BindLoopColumns(std::move(piece), header.name, columns);
    }
    // Columns take the slots after the declared parameters and are then told apart by that limit.
    // With 2 declared and R.A, R.B read, slots 2 and 3 become CursorColumnBinding(0) and
    // CursorColumnBinding(1); slots 0 and 1 remain.
    const int declared = static_cast<int>(parameters.Names().size());
    const ParameterSlots withColumns(parameters.Names() + columns);
    for (const Toks& piece : body)
        AddBlockStatement(piece, withColumns, loop.body);
    for (DriverStatement& statement : loop.body)
        for (int& binding : statement.bindings)
            if (binding >= declared)
                binding = CursorColumnBinding(binding - declared);
    // Removes the loop variable: R.A is stored as A. The order matches the numbers given to
    // CursorColumnBinding, so it must not change.
    for (const QString& column : columns)
        loop.cursorColumns.append(column.section(u'.', 1));
    out.push_back(std::move(loop));
    return end;
}

std::vector<DriverStatement> TranslateBlock(const Toks& toks, const ParameterSlots& parameters) {
    // toks: "BEGIN" ... "END" [";"]
    Toks body(toks.begin() + 1, toks.end());
    // Trimmed again after each removal, so that back() sees the semicolon and then END despite
    // blanks between them. A block ending in anything else, such as END with a name, is refused.
    body = Trimmed(std::move(body));
    if (!body.empty() && IsSymbol(body.back(), ";"))
        body.pop_back();
    body = Trimmed(std::move(body));
    if (body.empty() || !IsWord(body.back(), "END"))
        Unsupported(QStringLiteral("BEGIN without END"));
    body.pop_back();
    const std::vector<Toks> pieces = SplitStatements(body);
    std::vector<DriverStatement> result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Sets i to the END LOOP piece; the loop's own increment then moves on to the statement
        // behind it.
        if (IsWord(pieces[i].front(), "FOR"))
            i = AddCursorLoop(pieces, i, parameters, result);
        else
            AddBlockStatement(pieces[i], parameters, result);
    }
    return result;
}

} // namespace

// Matches plain words in any case. A string or quoted identifier with the same letters has another
// kind and does not match.
bool IsWord(const Tok& tok, const char* word) {
    return tok.kind == TokenKind::Word && tok.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool IsSymbol(const Tok& tok, const char* symbol) {
    return tok.kind == TokenKind::Symbol && tok.text == QLatin1String(symbol);
}

// open must be the position of a "(". Returns toks.size() when the partner is missing, so callers
// can use the result as an end position or test it. Parentheses within strings are not symbols and
// are not counted.
size_t MatchingParen(const Toks& toks, size_t open) {
    int depth = 0;
    for (size_t k = open; k < toks.size(); ++k) {
        if (IsSymbol(toks[k], "("))
            ++depth;
        else if (IsSymbol(toks[k], ")") && --depth == 0)
            return k;
    }
    return toks.size();
}

// Does not return. OperandStart and OperandEnd rely on that, as they end in this call without a
// return value.
void Unsupported(const QString& form) {
    throw EDatabaseError(QStringLiteral("Oracle form not supported on SQLite: %1").arg(form));
}

std::vector<DriverStatement> TranslateOracleToSqlite(const QString& text, const QStringList& declared) {
    const ParameterSlots parameters(declared);
    Toks toks = Trimmed(ToToks(text));
    if (toks.empty())
        return {};
    if (IsWord(toks.front(), "BEGIN"))
        return TranslateBlock(toks, parameters);
    // SET ROLE yields no statement, so the caller has nothing to run. More than two tokens in a
    // trimmed list guarantee a significant one after SET, which keeps the index in range.
    if (IsWord(toks.front(), "SET") && toks.size() > 2 && IsWord(toks[NextSignificant(toks, 1)], "ROLE"))
        return {};
    // Dropped here and not earlier because a block ends in its own semicolon, which TranslateBlock
    // deals with.
    if (IsSymbol(toks.back(), ";")) {
        toks.pop_back();
        toks = Trimmed(std::move(toks));
    }
    // A commit is passed on as a kind of its own without text, as it is inside a block, and does
    // not go through the passes.
    if (toks.size() == 1 && IsWord(toks.front(), "COMMIT"))
        return {{DriverStatement::Kind::Commit, {}, {}, {}, {}, false}};
    std::vector<DriverStatement> result;
    result.push_back(TranslateStatement(std::move(toks), parameters));
    return result;
}

} // namespace platform::sql
