#include "platform/data/OracleToSqlite.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/StandIns.h"

namespace platform::sql {

namespace {

Tok Space() {
    return {TokenKind::Space, QStringLiteral(" ")};
}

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

size_t NextSignificant(const Toks& toks, size_t i) {
    while (i < toks.size() && toks[i].kind == TokenKind::Space)
        ++i;
    return i;
}

// Index of the last significant token before i, or npos.
size_t PreviousSignificant(const Toks& toks, size_t i) {
    while (i > 0) {
        --i;
        if (toks[i].kind != TokenKind::Space)
            return i;
    }
    return std::string::npos;
}

Toks Trimmed(Toks toks) {
    while (!toks.empty() && toks.back().kind == TokenKind::Space)
        toks.pop_back();
    size_t first = NextSignificant(toks, 0);
    toks.erase(toks.begin(), toks.begin() + static_cast<std::ptrdiff_t>(first));
    return toks;
}

const char* const kRejectedWords[] = {"ROWNUM", "ROWID",        "CONNECT", "MERGE",
                                      "MINUS",  "SYSTIMESTAMP", "DECLARE"};

void RejectUnsupported(const Toks& toks) {
    for (size_t i = 0; i < toks.size(); ++i) {
        for (const char* word : kRejectedWords)
            if (IsWord(toks[i], word))
                Unsupported(QString::fromLatin1(word));
        if (IsWord(toks[i], "FOR") &&
            IsWord(toks[NextSignificant(toks, i + 1) < toks.size() ? NextSignificant(toks, i + 1) : i],
                   "UPDATE"))
            Unsupported(QStringLiteral("FOR UPDATE"));
        if (IsWord(toks[i], "TABLE")) {
            const size_t next = NextSignificant(toks, i + 1);
            if (next < toks.size() && IsSymbol(toks[next], "("))
                Unsupported(QStringLiteral("TABLE()"));
        }
        if (IsSymbol(toks[i], ":="))
            Unsupported(QStringLiteral(":="));
    }
}

// "DELETE t WHERE" is "DELETE FROM t WHERE".
void AddDeleteFrom(Toks& toks) {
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
// the smallest. Every ORDER BY item without its own NULLS clause gets Oracle's.
void AddNullsOrdering(Toks& toks) {
    for (size_t i = 0; i < toks.size(); ++i) {
        if (!IsWord(toks[i], "ORDER"))
            continue;
        const size_t by = NextSignificant(toks, i + 1);
        if (by >= toks.size() || !IsWord(toks[by], "BY"))
            continue;
        int depth = 0;
        bool descending = false, hasNulls = false;
        size_t k = by + 1;
        auto close = [&](size_t at) {
            if (!hasNulls) {
                const Toks nulls{
                    Space(),
                    {TokenKind::Word, QStringLiteral("NULLS")},
                    Space(),
                    {TokenKind::Word, descending ? QStringLiteral("FIRST") : QStringLiteral("LAST")}};
                size_t end = at;
                while (end > by + 1 && toks[end - 1].kind == TokenKind::Space)
                    --end;
                toks.insert(toks.begin() + static_cast<std::ptrdiff_t>(end), nulls.begin(), nulls.end());
                return at + nulls.size();
            }
            return at;
        };
        for (; k < toks.size(); ++k) {
            if (IsSymbol(toks[k], "(")) {
                ++depth;
            } else if (IsSymbol(toks[k], ")")) {
                if (depth-- == 0)
                    break;
            } else if (depth == 0 && IsSymbol(toks[k], ",")) {
                k = close(k);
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
        i = close(k);
    }
}

// --- "||" --------------------------------------------------------------------------------

size_t OperandStart(const Toks& toks, size_t end) {
    size_t k = end;
    if (IsSymbol(toks[k], ")")) {
        int depth = 0;
        for (;; --k) {
            if (IsSymbol(toks[k], ")"))
                ++depth;
            else if (IsSymbol(toks[k], "(") && --depth == 0)
                break;
            if (k == 0)
                Unsupported(QStringLiteral("||"));
        }
        const size_t before = PreviousSignificant(toks, k);
        if (before == std::string::npos || toks[before].kind != TokenKind::Word)
            return k;
        k = before;
    }
    if (toks[k].kind == TokenKind::Word || toks[k].kind == TokenKind::QuotedIdentifier) {
        for (;;) {
            const size_t dot = PreviousSignificant(toks, k);
            if (dot == std::string::npos || !IsSymbol(toks[dot], "."))
                return k;
            const size_t part = PreviousSignificant(toks, dot);
            if (part == std::string::npos)
                return k;
            k = part;
        }
    }
    if (toks[k].kind == TokenKind::String || toks[k].kind == TokenKind::Number ||
        toks[k].kind == TokenKind::Parameter)
        return k;
    Unsupported(QStringLiteral("|| after ") + toks[k].text);
}

size_t OperandEnd(const Toks& toks, size_t start) {
    size_t k = start;
    if (k >= toks.size())
        Unsupported(QStringLiteral("||"));
    if (IsSymbol(toks[k], "-") || IsSymbol(toks[k], "+"))
        return OperandEnd(toks, NextSignificant(toks, k + 1));
    if (IsSymbol(toks[k], "("))
        return MatchingParen(toks, k);
    if (IsWord(toks[k], "CASE")) {
        int depth = 0;
        for (; k < toks.size(); ++k) {
            if (IsWord(toks[k], "CASE"))
                ++depth;
            else if (IsWord(toks[k], "END") && --depth == 0)
                return k;
        }
        Unsupported(QStringLiteral("CASE without END"));
    }
    if (toks[k].kind == TokenKind::Word || toks[k].kind == TokenKind::QuotedIdentifier) {
        for (;;) {
            const size_t dot = NextSignificant(toks, k + 1);
            if (dot < toks.size() && IsSymbol(toks[dot], ".")) {
                k = NextSignificant(toks, dot + 1);
                continue;
            }
            if (dot < toks.size() && IsSymbol(toks[dot], "("))
                return MatchingParen(toks, dot);
            return k;
        }
    }
    if (toks[k].kind == TokenKind::String || toks[k].kind == TokenKind::Number ||
        toks[k].kind == TokenKind::Parameter)
        return k;
    Unsupported(QStringLiteral("|| before ") + toks[k].text);
}

void RewriteConcat(Toks& toks) {
    for (size_t i = 0; i < toks.size(); ++i) {
        if (!IsSymbol(toks[i], "||"))
            continue;
        const size_t leftEnd = PreviousSignificant(toks, i);
        if (leftEnd == std::string::npos)
            Unsupported(QStringLiteral("||"));
        const size_t start = OperandStart(toks, leftEnd);
        std::vector<Toks> operands{Toks(toks.begin() + static_cast<std::ptrdiff_t>(start),
                                        toks.begin() + static_cast<std::ptrdiff_t>(leftEnd) + 1)};
        size_t bar = i, end = leftEnd;
        while (bar < toks.size() && IsSymbol(toks[bar], "||")) {
            const size_t first = NextSignificant(toks, bar + 1);
            end = OperandEnd(toks, first);
            operands.emplace_back(toks.begin() + static_cast<std::ptrdiff_t>(first),
                                  toks.begin() + static_cast<std::ptrdiff_t>(end) + 1);
            bar = NextSignificant(toks, end + 1);
        }
        Toks call{{TokenKind::Word, QStringLiteral("ORA_CONCAT")}, {TokenKind::Symbol, QStringLiteral("(")}};
        for (size_t n = 0; n < operands.size(); ++n) {
            if (n > 0)
                call.push_back({TokenKind::Symbol, QStringLiteral(",")});
            call.insert(call.end(), operands[n].begin(), operands[n].end());
        }
        call.push_back({TokenKind::Symbol, QStringLiteral(")")});
        toks.erase(toks.begin() + static_cast<std::ptrdiff_t>(start),
                   toks.begin() + static_cast<std::ptrdiff_t>(end) + 1);
        toks.insert(toks.begin() + static_cast<std::ptrdiff_t>(start), call.begin(), call.end());
        i = start + 1;
    }
}

// --- names, parameters and literals ---------------------------------------------------------

class Emitter {
public:
    Emitter(const Toks& toks, const QStringList& parameters) : toks_(toks), parameters_(parameters) {}

    DriverStatement Run() {
        DriverStatement statement;
        for (size_t i = 0; i < toks_.size();)
            i = EmitAt(i, statement);
        return statement;
    }

private:
    size_t EmitAt(size_t i, DriverStatement& out) {
        const Tok& tok = toks_[i];
        switch (tok.kind) {
        case TokenKind::Parameter:
            out.text += u'?';
            out.bindings.push_back(SlotOf(tok.text.mid(1)));
            return i + 1;
        case TokenKind::String:
            out.text += tok.text == QLatin1String("''") ? QStringLiteral("NULL") : tok.text;
            return i + 1;
        case TokenKind::Word:
            return EmitName(i, out);
        case TokenKind::Symbol:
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

    int SlotOf(const QString& name) const {
        for (int n = 0; n < parameters_.size(); ++n)
            if (parameters_[n].compare(name, Qt::CaseInsensitive) == 0)
                return n;
        return -1;
    }

    // A dotted name: table or column, sequence, stand-in call, SYSDATE or USER.
    size_t EmitName(size_t i, DriverStatement& out) {
        QStringList parts{toks_[i].text.toUpper()};
        size_t last = i;
        for (;;) {
            const size_t dot = NextSignificant(toks_, last + 1);
            if (dot >= toks_.size() || !IsSymbol(toks_[dot], "."))
                break;
            const size_t part = NextSignificant(toks_, dot + 1);
            if (part >= toks_.size() || toks_[part].kind != TokenKind::Word)
                break;
            parts << toks_[part].text.toUpper();
            last = part;
        }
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

    const Toks& toks_;
    const QStringList& parameters_;
};

DriverStatement TranslateStatement(Toks toks, const QStringList& parameters) {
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

const char* const kBlockKeywords[] = {"BEGIN",    "IF",    "LOOP",    "FOR",  "WHILE", "EXCEPTION", "RETURN",
                                      "ROLLBACK", "RAISE", "EXECUTE", "OPEN", "FETCH", "CLOSE",     "GOTO"};

void AddBlockStatement(const Toks& piece, const QStringList& parameters, std::vector<DriverStatement>& out) {
    const Tok& first = piece.front();
    if (IsWord(first, "COMMIT")) {
        out.push_back({DriverStatement::Kind::Commit, {}, {}, {}, {}});
        return;
    }
    if (IsWord(first, "NULL") && piece.size() == 1)
        return;
    for (const char* keyword : kBlockKeywords)
        if (IsWord(first, keyword))
            Unsupported(QStringLiteral("%1 inside an anonymous block").arg(QString::fromLatin1(keyword)));
    if (IsWord(first, "SELECT") || IsWord(first, "INSERT") || IsWord(first, "UPDATE") ||
        IsWord(first, "DELETE")) {
        for (const Tok& tok : piece)
            if (IsWord(tok, "INTO") && IsWord(first, "SELECT"))
                Unsupported(QStringLiteral("SELECT INTO"));
        out.push_back(TranslateStatement(piece, parameters));
        return;
    }
    size_t end = 0;
    const QString name = DottedName(piece, end);
    if (name.isEmpty() || !IsStandInRegistered(name))
        Unsupported(QStringLiteral("procedure ") + (name.isEmpty() ? first.text : name));
    if (end < piece.size() && !IsSymbol(piece[end], "("))
        Unsupported(QStringLiteral("statement ") + first.text);
    Toks call{{TokenKind::Word, QStringLiteral("SELECT")}, Space()};
    call.insert(call.end(), piece.begin(), piece.end());
    out.push_back(TranslateStatement(std::move(call), parameters));
}

// --- cursor loops ---------------------------------------------------------------------------

bool IsEndLoop(const Toks& piece) {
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

LoopHeader ParseLoopHeader(const Toks& piece) {
    const auto fail = [] { Unsupported(QStringLiteral("FOR other than FOR name IN (SELECT ...) LOOP")); };
    const size_t name = NextSignificant(piece, 1);
    const size_t in = NextSignificant(piece, name + 1);
    const size_t open = NextSignificant(piece, in + 1);
    if (open >= piece.size() || piece[name].kind != TokenKind::Word || !IsWord(piece[in], "IN") ||
        !IsSymbol(piece[open], "("))
        fail();
    const size_t close = MatchingParen(piece, open);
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
        const size_t previous = PreviousSignificant(piece, i);
        if (previous != std::string::npos && IsSymbol(piece[previous], "."))
            continue;
        const size_t dot = NextSignificant(piece, i + 1);
        const size_t column = NextSignificant(piece, dot + 1);
        if (column >= piece.size() || !IsSymbol(piece[dot], ".") || piece[column].kind != TokenKind::Word)
            Unsupported(QStringLiteral("%1 without a column").arg(name));
        const QString qualified = name + u'.' + piece[column].text.toUpper();
        if (!columns.contains(qualified))
            columns.append(qualified);
        piece.erase(piece.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    piece.begin() + static_cast<std::ptrdiff_t>(column) + 1);
        piece[i] = {TokenKind::Parameter, u':' + qualified};
    }
    return piece;
}

// The loop starting at Pieces[At] becomes one CursorLoop statement; returns the index of its
// "END LOOP".
size_t AddCursorLoop(const std::vector<Toks>& pieces, size_t at, const QStringList& parameters,
                     std::vector<DriverStatement>& out) {
    LoopHeader header = ParseLoopHeader(pieces[at]);
    std::vector<Toks> body;
    size_t end = at;
    bool closed = IsEndLoop(header.first);
    if (!closed && !header.first.empty())
        body.push_back(std::move(header.first));
    while (!closed && ++end < pieces.size()) {
        closed = IsEndLoop(pieces[end]);
        if (!closed)
            body.push_back(pieces[end]);
    }
    if (!closed)
        Unsupported(QStringLiteral("FOR without END LOOP"));

    DriverStatement loop = TranslateStatement(std::move(header.select), parameters);
    loop.kind = DriverStatement::Kind::CursorLoop;
    QStringList columns;
    for (Toks& piece : body) {
        if (IsWord(piece.front(), "FOR"))
            Unsupported(QStringLiteral("FOR inside a FOR loop"));
        piece = BindLoopColumns(std::move(piece), header.name, columns);
    }
    const int declared = static_cast<int>(parameters.size());
    const QStringList withColumns = parameters + columns;
    for (const Toks& piece : body)
        AddBlockStatement(piece, withColumns, loop.body);
    for (DriverStatement& statement : loop.body)
        for (int& binding : statement.bindings)
            if (binding >= declared)
                binding = CursorColumnBinding(binding - declared);
    for (const QString& column : columns)
        loop.cursorColumns.append(column.section(u'.', 1));
    out.push_back(std::move(loop));
    return end;
}

std::vector<DriverStatement> TranslateBlock(const Toks& toks, const QStringList& parameters) {
    // toks: "BEGIN" ... "END" [";"]
    Toks body(toks.begin() + 1, toks.end());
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
        if (IsWord(pieces[i].front(), "FOR"))
            i = AddCursorLoop(pieces, i, parameters, result);
        else
            AddBlockStatement(pieces[i], parameters, result);
    }
    return result;
}

} // namespace

bool IsWord(const Tok& tok, const char* word) {
    return tok.kind == TokenKind::Word && tok.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool IsSymbol(const Tok& tok, const char* symbol) {
    return tok.kind == TokenKind::Symbol && tok.text == QLatin1String(symbol);
}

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

void Unsupported(const QString& form) {
    throw EDatabaseError(QStringLiteral("Oracle form not supported on SQLite: %1").arg(form));
}

std::vector<DriverStatement> TranslateOracleToSqlite(const QString& text, const QStringList& parameters) {
    Toks toks = Trimmed(ToToks(text));
    if (toks.empty())
        return {};
    if (IsWord(toks.front(), "BEGIN"))
        return TranslateBlock(toks, parameters);
    if (IsWord(toks.front(), "SET") && toks.size() > 2 && IsWord(toks[NextSignificant(toks, 1)], "ROLE"))
        return {};
    if (IsSymbol(toks.back(), ";")) {
        toks.pop_back();
        toks = Trimmed(std::move(toks));
    }
    if (toks.size() == 1 && IsWord(toks.front(), "COMMIT"))
        return {{DriverStatement::Kind::Commit, {}, {}, {}, {}}};
    std::vector<DriverStatement> result;
    result.push_back(TranslateStatement(std::move(toks), parameters));
    return result;
}

} // namespace platform::sql
