/*
 * Finds the SQL texts in C++ source and reports each with its file and line, either as a complete
 * statement or as a text the code builds further. The source is cut into tokens, neighbouring and
 * wrapped literals are merged, and a scanner then looks for patterns in the token list. The
 * scanner first collects named constants and aliases, then follows braces and query calls in
 * order, and last looks at the literals that are left. A flag per token keeps a literal taken by
 * one pattern from being reported again by another. This is pattern matching on tokens, not
 * parsing: types and scopes of names are not resolved.
 */
#include "SourceStatements.h"

#include <QHash>
#include <QRegularExpression>
#include <map>
#include <optional>

namespace sourcesql {

namespace {

// --- C++ tokens -----------------------------------------------------------------------------

enum class Kind { Name, Text, Symbol };

// The line is where the token starts, so a raw string over several lines carries its first one.
// Comparing the kind as well as the text keeps a literal "{" apart from a brace of the code.
struct Token {
    Kind kind;
    QString text; // a Text's value, decoded
    int line;
};

// Digits count as well, so numbers come out as Name tokens.
bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// The value of the escape at source[i] (just after the backslash); i ends after it.
QString Escape(const QString& source, qsizetype& i) {
    // The index must be on an existing character. It moves past it here, so the single-character
    // cases need no step of their own.
    const QChar c = source[i++];
    switch (c.unicode()) {
    case 'n':
        return QStringLiteral("\n");
    case 't':
        return QStringLiteral("\t");
    case 'r':
        return QStringLiteral("\r");
    case '0':
        return QString(QChar(0));
    case 'x': {
        // Takes as many hex digits as follow: for \x41; the index ends on the semicolon and the
        // value is the character A.
        qsizetype end = i;
        while (end < source.size() && QStringLiteral("0123456789abcdefABCDEF").contains(source[end]))
            ++end;
        const QString hex = source.mid(i, end - i);
        i = end;
        return QString(QChar(hex.toUInt(nullptr, 16)));
    }
    // Covers the escaped quote and the escaped backslash, which stand for themselves.
    default:
        return QString(c);
    }
}

std::vector<Token> Tokenize(const QString& source) {
    std::vector<Token> tokens;
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = source.size();
    // Needed wherever the index jumps over a stretch that may hold line breaks, as block comments
    // and raw strings do; otherwise all later findings would carry too low a line.
    auto countLines = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (source[k] == u'\n')
                ++line;
    };
    while (i < n) {
        const QChar c = source[i];
        if (c == u'\n') {
            ++line;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (source.mid(i, 2) == QLatin1String("//")) {
            while (i < n && source[i] != u'\n')
                ++i;
        } else if (source.mid(i, 2) == QLatin1String("/*")) {
            // A comment that is not closed runs to the end of the source.
            const qsizetype end = source.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            countLines(i, stop);
            i = stop;
        } else if (c == u'#' && (tokens.empty() || tokens.back().line != line)) {
            // A preprocessor line (with its continuations).
            while (i < n && source[i] != u'\n') {
                // Steps onto the escaped line break, and the step below passes it. Without this
                // the loop would stop there and the continued line would be read as code.
                if (source[i] == u'\\' && i + 1 < n && source[i + 1] == u'\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
        } else if (IsNameChar(c)) {
            qsizetype end = i;
            while (end < n && IsNameChar(source[end]))
                ++end;
            const QString word = source.mid(i, end - i);
            const bool rawPrefix = word == QLatin1String("R") || word == QLatin1String("u8R") ||
                                   word == QLatin1String("uR") || word == QLatin1String("LR") ||
                                   word == QLatin1String("UR");
            const bool prefix = word == QLatin1String("u8") || word == QLatin1String("u") ||
                                word == QLatin1String("U") || word == QLatin1String("L");
            if (end < n && source[end] == u'"' && rawPrefix) {
                // The closing mark is rebuilt from the opening one: for R"x(SELECT 1)x" the text
                // between quote and parenthesis is x, so the search is for )x" and the value is
                // SELECT 1. Escapes are left undecoded, as in any raw string.
                const qsizetype open = source.indexOf(u'(', end);
                const QString delimiter = u')' + source.mid(end + 1, open - end - 1) + u'"';
                const qsizetype close = source.indexOf(delimiter, open);
                tokens.push_back({Kind::Text, source.mid(open + 1, close - open - 1), line});
                countLines(i, close);
                i = close + delimiter.size();
            } else if (end < n && source[end] == u'"' && prefix) {
                // The prefix yields no token, so a prefixed literal looks like a plain one to the
                // later stages.
                i = end; // the literal itself comes next
            } else {
                // A character literal after a digit is a digit separator.
                tokens.push_back({Kind::Name, word, line});
                i = end;
                // For 1'000 the token is just 1 and the rest is skipped. Read as an opening quote,
                // the separator would swallow code up to the next single quote.
                while (i < n && source[i] == u'\'' && word.front().isDigit() && i + 1 < n &&
                       source[i + 1].isLetterOrNumber()) {
                    ++i;
                    while (i < n && IsNameChar(source[i]))
                        ++i;
                }
            }
        } else if (c == u'"') {
            QString value;
            ++i;
            while (i < n && source[i] != u'"') {
                // Handling the backslash first keeps an escaped quote from ending the literal.
                if (source[i] == u'\\') {
                    ++i;
                    value += Escape(source, i);
                } else {
                    value += source[i++];
                }
            }
            ++i;
            tokens.push_back({Kind::Text, value, line});
        } else if (c == u'\'') {
            ++i;
            while (i < n && source[i] != u'\'') {
                if (source[i] == u'\\')
                    ++i;
                ++i;
            }
            ++i;
            // The content is replaced by a fixed symbol. Skipping it matters for '"', whose quote
            // would otherwise open a string.
            tokens.push_back({Kind::Symbol, QStringLiteral("'c'"), line});
        } else {
            // Only these two pairs become one token, because the receiver and access checks
            // compare them whole. Other operators are split, so += gives + and =.
            const QString two = source.mid(i, 2);
            if (two == QLatin1String("->") || two == QLatin1String("::")) {
                tokens.push_back({Kind::Symbol, two, line});
                i += 2;
            } else {
                tokens.push_back({Kind::Symbol, QString(c), line});
                ++i;
            }
        }
    }
    return tokens;
}

// An index past the end gives false, which lets callers look several tokens ahead without checking
// the size. Without a text, the kind alone decides.
bool Is(const std::vector<Token>& t, size_t i, Kind kind, const char* text = nullptr) {
    return i < t.size() && t[i].kind == kind && (!text || t[i].text == QLatin1String(text));
}
bool IsSym(const std::vector<Token>& t, size_t i, const char* text) {
    return Is(t, i, Kind::Symbol, text);
}

// Adjacent literals, and literals in QStringLiteral(...), QLatin1String(...), QString(...),
// QString::fromUtf8(...), QString::fromLatin1(...), become one Text token.
std::vector<Token> JoinLiterals(const std::vector<Token>& t) {
    static const QStringList wrappers{QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"),
                                      QStringLiteral("QLatin1StringView"), QStringLiteral("QString"),
                                      QStringLiteral("QByteArrayLiteral")};
    static const QStringList factories{QStringLiteral("fromUtf8"), QStringLiteral("fromLatin1")};
    std::vector<Token> out;
    for (size_t i = 0; i < t.size();) {
        // This value means no wrapper was found at this token.
        size_t open = std::string::npos;
        if (t[i].kind == Kind::Name && wrappers.contains(t[i].text) && IsSym(t, i + 1, "("))
            open = i + 1;
        else if (Is(t, i, Kind::Name, "QString") && IsSym(t, i + 1, "::") && i + 2 < t.size() &&
                 factories.contains(t[i + 2].text) && IsSym(t, i + 3, "("))
            open = i + 3;
        size_t k = open == std::string::npos ? i : open + 1;
        // Just one token is copied here, even after a wrapper name, so whatever stands inside the
        // parentheses gets its own turn.
        if (!Is(t, k, Kind::Text)) {
            out.push_back(t[i]);
            ++i;
            continue;
        }
        // QStringLiteral("SELECT " "A") is five tokens and becomes the single text SELECT A, on
        // the line of its first literal.
        Token joined{Kind::Text, QString(), t[k].line};
        while (Is(t, k, Kind::Text))
            joined.text += t[k++].text;
        if (open != std::string::npos) {
            // The joined text is dropped and the index moves by one. The literals inside are met
            // again on later turns and joined there without the wrapper.
            if (!IsSym(t, k, ")")) { // a wrapper with more than a literal: keep it as it is
                out.push_back(t[i]);
                ++i;
                continue;
            }
            ++k;
        }
        out.push_back(joined);
        i = k;
    }
    return out;
}

// --- statements -----------------------------------------------------------------------------

const QStringList kSqlMethods{QStringLiteral("SQL"), QStringLiteral("ModifySQL"), QStringLiteral("InsertSQL"),
                              QStringLiteral("DeleteSQL"), QStringLiteral("RefreshSQL")};
// Calls that end a statement. Lines added to the same query afterwards start a new one.
const QStringList kEnders{QStringLiteral("Open"), QStringLiteral("ExecSQL"), QStringLiteral("Close")};

// The receiver chain ending just before index End ("q", "f.q", "Q_Empresa->"): the names,
// dots and arrows before it, as one key.
QString Receiver(const std::vector<Token>& t, size_t end) {
    // Walks backwards and stops at the first token that cannot belong to the chain. In "x =
    // a.b().SQL()", with End on the last dot, it collects (), b, the dot and a, and stops at =,
    // giving "a.b()". A call with arguments also ends the walk, as only empty parentheses are
    // stepped over.
    QString key;
    size_t k = end;
    while (k > 0) {
        const Token& before = t[k - 1];
        if (before.kind == Kind::Name || before.text == QLatin1String(".") ||
            before.text == QLatin1String("->") || before.text == QLatin1String("*")) {
            key.prepend(before.text);
            --k;
        } else if (before.text == QLatin1String(")") && k >= 2 && t[k - 2].text == QLatin1String("(")) {
            key.prepend(QStringLiteral("()"));
            k -= 2;
        } else {
            break;
        }
    }
    return key;
}

bool IsAccess(const Token& token) {
    return token.text == QLatin1String(".") || token.text == QLatin1String("->");
}

// Holds the tokens of one source and the state of one scan. Query lines are gathered in runs, one
// per receiver and list method, and a run becomes a finding when its query is opened, executed,
// closed or refilled, or when the block it began in ends.
class Scanner {
public:
    Scanner(QString file, std::vector<Token> tokens, QStringList pieces)
        : file_(std::move(file)), t_(std::move(tokens)), pieces_(std::move(pieces)) {}

    ScanResult Scan() {
        // Both must come before the main pass, which looks names up in them. Since they cover the
        // whole source first, a constant may also stand below its use.
        FindConstants();
        FindAliases();
        // One flag per token, set when a literal has been accounted for.
        std::vector<bool> used(t_.size(), false);
        int depth = 0;
        for (size_t i = 0; i < t_.size(); ++i) {
            if (IsSym(t_, i, "{")) {
                ++depth;
                TakeArray(i, used);
            } else if (IsSym(t_, i, "}")) {
                --depth;
                // The depth is lowered first, so runs begun inside the block just closed are
                // finished, while a run begun outside it goes on. A run started at depth 2 ends
                // when the depth falls to 1.
                FlushDeeperThan(depth);
            }
            TakeSqlCall(i, depth, used);
        }
        // Finishes what is still open, including runs begun at depth 0.
        FlushDeeperThan(-1);
        // Has to follow the pass above: before it, the lines of a query would still be unflagged,
        // and each one that looks like SQL would be reported by itself.
        for (size_t i = 0; i < t_.size(); ++i)
            if (t_[i].kind == Kind::Text && !used[i])
                TakeExpression(i, used);
        // The result is moved out, so a scanner serves for one scan.
        return std::move(result_);
    }

private:
    // Depth and line are those of the first Add. The built flag is set once an argument is neither
    // a literal nor a known constant, and it stays set.
    struct Lines {
        int depth;
        int line;
        QStringList lines;
        bool built = false;
    };

    // "const QString kName = QStringLiteral(...);" and "const char kName[] = "...";".
    void FindConstants() {
        // Wrapped literals are single Text tokens by now, so one pattern covers both forms. Names
        // are kept without their scope, and a later match of the same name replaces the earlier
        // one.
        for (size_t i = 0; i + 2 < t_.size(); ++i) {
            if (t_[i].kind != Kind::Name)
                continue;
            size_t eq = i + 1;
            if (IsSym(t_, eq, "[") && IsSym(t_, eq + 1, "]"))
                eq += 2;
            if (IsSym(t_, eq, "=") && Is(t_, eq + 1, Kind::Text) && IsSym(t_, eq + 2, ";"))
                constants_.insert(t_[i].text, t_[eq + 1].text);
        }
    }

    // A braced list of literals whose first element is SQL: an array "name[] = {...}" or a
    // list handed to a call "f(q, {...})". An element may be a parenthesised literal.
    bool TakeArray(size_t i, std::vector<bool>& used) {
        if (!IsSym(t_, i, "{"))
            return false;
        QStringList lines;
        std::vector<size_t> indexes;
        size_t k = i + 1;
        // Leaves k on the token that ended the list, which decides below whether the list is
        // complete. After a trailing comma that is still the closing brace.
        for (;;) {
            const bool parenthesised =
                IsSym(t_, k, "(") && Is(t_, k + 1, Kind::Text) && IsSym(t_, k + 2, ")");
            const size_t literal = parenthesised ? k + 1 : k;
            if (!Is(t_, literal, Kind::Text))
                break;
            lines << t_[literal].text;
            indexes.push_back(literal);
            k = literal + (parenthesised ? 2 : 1);
            if (!IsSym(t_, k, ","))
                break;
            ++k;
        }
        // The elements are judged joined, so a keyword alone on the first line counts when more
        // follows. An ordinary code block gives no lines and is left here, with nothing flagged.
        if (lines.isEmpty() || !IsSqlText(lines.join(u'\n')))
            return false;
        // A list with other elements than literals, or named as a piece, is built.
        const bool piece = i >= 4 && IsSym(t_, i - 1, "=") && IsSym(t_, i - 2, "]") &&
                           ((IsSym(t_, i - 3, "[") && pieces_.contains(t_[i - 4].text)) ||
                            (i >= 5 && IsSym(t_, i - 4, "[") && pieces_.contains(t_[i - 5].text)));
        // In {"UPDATE T SET A = 1", true} the loop stops at true instead of the brace, so the text
        // is built. The piece test above looks back from the brace for name[] = or name[3] =.
        const bool built = !IsSym(t_, k, "}") || piece || lines.join(u'\n').contains(QLatin1String("%1"));
        for (size_t index : indexes)
            used[index] = true;
        (built ? result_.built : result_.statements)
            .push_back({file_, t_[indexes.front()].line, lines.join(u'\n')});
        return true;
    }

    // "auto& sql = q.SQL();": sql stands for the query's list.
    void FindAliases() {
        for (size_t i = 0; i + 5 < t_.size(); ++i) {
            if (!(t_[i].kind == Kind::Name && IsSym(t_, i + 1, "=")))
                continue;
            size_t k = i + 2;
            // Runs to the end of the statement, and the test below then reads backwards from the
            // semicolon. A brace on the way gives up the match.
            while (k < t_.size() && !IsSym(t_, k, ";") && !IsSym(t_, k, "{") && !IsSym(t_, k, "}"))
                ++k;
            // For "auto& sql = q->SQL();" this stores sql as "q.SQL", the same form of key
            // TakeSqlCall builds, so lines added through either name join one run.
            if (k >= 4 && IsSym(t_, k, ";") && IsSym(t_, k - 1, ")") && IsSym(t_, k - 2, "(") &&
                kSqlMethods.contains(t_[k - 3].text) && IsAccess(t_[k - 4]))
                aliases_.insert(t_[i].text, Receiver(t_, k - 4) + u'.' + t_[k - 3].text);
        }
    }

    // "x.SQL().Add(...)", "x.SQL().Clear()", "x.SQL().SetText(...)", "x.Open()", ...
    void TakeSqlCall(size_t i, int depth, std::vector<bool>& used) {
        if (!(t_[i].kind == Kind::Name && i > 0 && IsAccess(t_[i - 1])))
            return;
        // The dot or arrow itself is left out of the key, so q.SQL() and q->SQL() name the same
        // list.
        const QString receiver = Receiver(t_, i - 1);
        // Through an alias the name at i is already the list's method, so its argument starts two
        // tokens on.
        if (aliases_.contains(receiver) && IsSym(t_, i + 1, "(")) {
            TakeListCall(aliases_.value(receiver), i, i + 2, depth, used);
            return;
        }
        if (kEnders.contains(t_[i].text) && IsSym(t_, i + 1, "(")) {
            // A query has several lists, and each may have a run open. Flushing a key without a
            // run does nothing.
            for (const QString& method : kSqlMethods)
                Flush(receiver + u'.' + method);
            return;
        }
        // Matches the name, an empty pair of parentheses, an access, a method name and its opening
        // parenthesis. From SQL at i, the method is at i + 4 and its first argument at i + 6.
        if (!(kSqlMethods.contains(t_[i].text) && IsSym(t_, i + 1, "(") && IsSym(t_, i + 2, ")") &&
              i + 3 < t_.size() && IsAccess(t_[i + 3]) && Is(t_, i + 4, Kind::Name) && IsSym(t_, i + 5, "(")))
            return;
        TakeListCall(receiver + u'.' + t_[i].text, i + 4, i + 6, depth, used);
    }

    // The call at index Call on the list of Key, its first argument at Argument.
    void TakeListCall(const QString& key, size_t call, size_t argument, int depth, std::vector<bool>& used) {
        const QString name = t_[call].text;
        // The old content ends here. A literal passed to such a call is not flagged, so the last
        // pass of Scan can still find it as an expression.
        if (name == QLatin1String("Clear") || name == QLatin1String("SetText") ||
            name == QLatin1String("Assign")) {
            Flush(key);
            return;
        }
        if (name != QLatin1String("Add"))
            return;
        auto found = runs_.find(key);
        // The run starts even if this first argument is a variable, so its line is that of the
        // first Add and not of the first literal.
        if (found == runs_.end())
            found = runs_.emplace(key, Lines{depth, t_[call].line, {}}).first;
        Lines& run = found->second;
        size_t end = argument;
        // The closing parenthesis must follow at once, or the literal is just the start of a
        // longer expression.
        if (Is(t_, argument, Kind::Text) && IsSym(t_, argument + 1, ")")) {
            run.lines << t_[argument].text;
            used[argument] = true;
        } else if (const std::optional<QString> constant = ConstantAt(argument, end);
                   constant && IsSym(t_, end, ")")) {
            run.lines << *constant;
        } else {
            // For Add(linha) no line is stored, but the run counts as built: SELECT A followed by
            // linha is reported as a built SELECT A.
            run.built = true;
            if (Is(t_, argument, Kind::Text))
                used[argument] = true;
        }
    }

    void Flush(const QString& key) {
        auto found = runs_.find(key);
        if (found == runs_.end())
            return;
        Add(found->second);
        // With the run gone, the next Add on this key starts afresh with its own depth and line.
        runs_.erase(found);
    }

    void FlushDeeperThan(int depth) {
        for (auto it = runs_.begin(); it != runs_.end();) {
            if (it->second.depth > depth) {
                Add(it->second);
                // Erasing returns the next entry, so the iterator stays valid without a step of
                // its own.
                it = runs_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Add(const Lines& run) {
        // Lines added only from variables come from a list found on its own (or from the
        // caller); a run whose literals are not SQL is a piece of a text built elsewhere.
        if (run.lines.isEmpty())
            return;
        if (!IsSqlText(run.lines.join(u'\n'))) {
            if (run.built && IsSqlText(run.lines.front()))
                result_.built.push_back({file_, run.line, run.lines.join(u'\n')});
            return;
        }
        (run.built ? result_.built : result_.statements).push_back({file_, run.line, run.lines.join(u'\n')});
    }

    // The value of a constant of the source named at index At, on its own or wrapped as a
    // literal would be ("QString::fromLatin1(kName)"); End is set just after it. Nothing when
    // the name is no such constant, or is called or accessed.
    std::optional<QString> ConstantAt(size_t at, size_t& end) const {
        static const QStringList wrappers{QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"),
                                          QStringLiteral("QLatin1StringView"), QStringLiteral("QString")};
        static const QStringList factories{QStringLiteral("fromUtf8"), QStringLiteral("fromLatin1")};
        // The wrappers are still separate tokens here, because JoinLiterals merges them just
        // around literals. In QString::fromLatin1(kName) the name is four tokens after the start
        // and the closing parenthesis five.
        size_t name = at;
        size_t close = 0; // the wrapper's closing parenthesis, 0 for a bare name
        if (Is(t_, at, Kind::Name) && wrappers.contains(t_[at].text) && IsSym(t_, at + 1, "(")) {
            name = at + 2;
            close = at + 3;
        } else if (Is(t_, at, Kind::Name, "QString") && IsSym(t_, at + 1, "::") && at + 2 < t_.size() &&
                   factories.contains(t_[at + 2].text) && IsSym(t_, at + 3, "(")) {
            name = at + 4;
            close = at + 5;
        }
        if (!Is(t_, name, Kind::Name) || !constants_.contains(t_[name].text))
            return std::nullopt;
        // A wrapped name must be closed right away, and a bare one must not be called or accessed:
        // kCond.trimmed() may differ from the stored text, so it is no constant. End keeps its
        // value in these cases.
        if (close != 0 ? !IsSym(t_, close, ")") : (IsSym(t_, name + 1, "(") || IsSym(t_, name + 1, ".")))
            return std::nullopt;
        end = close != 0 ? close + 1 : name + 1;
        return constants_.value(t_[name].text);
    }

    // A literal SQL text on its own, or "+" of literals and constants.
    void TakeExpression(size_t i, std::vector<bool>& used) {
        // The literal must look like SQL by itself. One that merely continues a text is covered by
        // the loop below when it is joined to such a start.
        if (!IsSqlText(t_[i].text))
            return;
        used[i] = true;
        QString text = t_[i].text;
        // With + or % in front, the text begins earlier, in something not read here.
        bool built = i > 0 && (IsSym(t_, i - 1, "+") || IsSym(t_, i - 1, "%"));
        // The first argument of a call that completes the text itself.
        if (i >= 2 && IsSym(t_, i - 1, "(") && t_[i - 2].kind == Kind::Name &&
            pieces_.contains(t_[i - 2].text))
            built = true;
        size_t k = i + 1;
        // "DELETE T WHERE A = 1" + QString::fromLatin1(kCond) + " AND C = 3" is followed to its
        // end and stays complete when kCond is known.
        while (!built && IsSym(t_, k, "+")) {
            size_t end = k + 1;
            if (Is(t_, k + 1, Kind::Text)) {
                text += t_[k + 1].text;
                used[k + 1] = true;
                k += 2;
            } else if (const std::optional<QString> constant = ConstantAt(k + 1, end)) {
                text += *constant;
                k = end;
            } else {
                // An unknown operand ends the loop. The text keeps what was read before it, so
                // "SELECT A FROM T WHERE " + cond is reported as built up to WHERE and a space.
                built = true;
                k += 2;
            }
        }
        if (IsSym(t_, k, ".") && Is(t_, k + 1, Kind::Name, "arg"))
            built = true;
        // An operator left over, or a %1 marker in the text, means the literal alone is not what
        // gets sent.
        if (IsSym(t_, k, "%") || IsSym(t_, k, "+") || text.contains(QLatin1String("%1")))
            built = true;
        (built ? result_.built : result_.statements).push_back({file_, t_[i].line, text});
    }

    QString file_;
    std::vector<Token> t_;
    QStringList pieces_;
    QHash<QString, QString> constants_;
    QHash<QString, QString> aliases_;
    // Open runs by receiver and method, such as "q.SQL". Scan empties it before its last pass.
    std::map<QString, Lines> runs_;
    // Findings stand in the order they were completed, with lone expressions last, so not by line.
    ScanResult result_;
};

} // namespace

bool IsSqlText(const QString& text) {
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression start(
        QStringLiteral("^\\s*(SELECT|INSERT|UPDATE|DELETE|BEGIN|WITH|DECLARE|MERGE)[\\s(]+\\S"),
        QRegularExpression::CaseInsensitiveOption);
    // A comment becomes a space, not nothing, so that the words on either side of it stay apart.
    return start.match(QString(text).replace(comment, QStringLiteral(" "))).hasMatch();
}

// Every call uses a new scanner, so constants and aliases of one source are unknown in the next.
ScanResult FindStatements(const QString& file, const QString& source, const QStringList& pieces) {
    return Scanner(file, JoinLiterals(Tokenize(source)), pieces).Scan();
}

} // namespace sourcesql
