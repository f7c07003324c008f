/*
 * Rewrites SQL text so that names qualified by a registered schema become single table names:
 * SCHEMA.TABLE turns into SCHEMA__TABLE. MapPlantNames is the entry; it answers from a cache of
 * earlier texts or runs Map, which walks the tokens and copies whatever it does not rewrite.
 * Schemas must be registered before texts that name them are mapped, as unknown qualifiers pass
 * through unchanged. The schema set and the cache are shared by the threads under one
 * reader-writer mutex.
 */
#include "platform/data/SchemaNames.h"

#include "platform/data/SqlTokenizer.h"

#include <QHash>
#include <atomic>
#include <mutex>
#include <shared_mutex>

namespace platform {

namespace {

struct Registry {
    std::shared_mutex mutex;
    QSet<QString> schemas;
    QHash<QString, QString> mapped; // raw texts already mapped, by text
    // Atomic, so that it can be read without taking the mutex.
    std::atomic<quint64> generation{0};
};

// Raw texts kept mapped; set-up texts with their values written in can be many.
constexpr qsizetype kMappedTexts = 4096;

Registry& registry() {
    static Registry instance;
    return instance;
}

// Words after a table name that start the next clause: the table has no alias of its own.
const char* const kClauseWords[] = {"WHERE",  "SET",   "JOIN",      "LEFT",      "RIGHT",  "INNER",
                                    "CROSS",  "FULL",  "NATURAL",   "ON",        "GROUP",  "ORDER",
                                    "HAVING", "UNION", "INTERSECT", "EXCEPT",    "MINUS",  "CONNECT",
                                    "START",  "LIMIT", "WINDOW",    "RETURNING", "USING",  "INDEXED",
                                    "NOT",    "OUTER", "FOR",       "VALUES",    "SELECT", "DEFAULT"};

// Words before a name that make it a table read or written by the statement.
const char* const kTablePositions[] = {"FROM", "JOIN", "UPDATE", ","};

// Words before a bare name in a schema's script that make it one of the schema's objects (a
// column may bear a table's name, so nothing else does, but "TABLE.COLUMN").
const char* const kBareTablePositions[] = {"FROM",  "JOIN", "INTO",  "UPDATE",  "ON",
                                           "TABLE", "VIEW", "INDEX", "TRIGGER", "REFERENCES"};

// Compares exactly, case included: the lists are in upper case, so callers pass upper-cased words.
bool OneOf(const QString& word, const auto& list) {
    for (const char* entry : list)
        if (word == QLatin1String(entry))
            return true;
    return false;
}

// Token navigation over one text. It keeps a reference to the text, so the text must outlive it.
// isWord and isDot accept an index past the end and answer false; upper does not check, so test
// the index first.
struct Scan {
    const QString& text;
    std::vector<sql::Token> tokens;

    QString upper(size_t i) const { return sql::TokenText(text, tokens[i]).toString().toUpper(); }
    bool isWord(size_t i) const { return i < tokens.size() && tokens[i].kind == sql::TokenKind::Word; }
    bool isDot(size_t i) const {
        return i < tokens.size() && tokens[i].kind == sql::TokenKind::Symbol &&
               sql::TokenText(text, tokens[i]) == u".";
    }
    // Index of the next token that is not trivia; at or past tokens.size() when there is none.
    size_t next(size_t i) const {
        ++i;
        while (i < tokens.size() && sql::IsTrivia(tokens[i]))
            ++i;
        return i;
    }
    size_t previous(size_t i) const {
        while (i > 0) {
            --i;
            if (!sql::IsTrivia(tokens[i]))
                return i;
        }
        return std::string::npos;
    }
};

QString Map(const QString& text, const QString& defaultSchema, const QSet<QString>& defaultNames) {
    Scan scan{text, sql::Tokenize(text)};
    QString out;
    out.reserve(text.size() + 32);
    size_t i = 0;
    while (i < scan.tokens.size()) {
        const sql::Token& token = scan.tokens[i];
        const size_t before = scan.previous(i);
        // A word after a dot is the tail of a qualified name, so it can start neither a schema nor
        // a table name and is copied as it stands.
        const bool afterDot = before != std::string::npos && scan.isDot(before);
        if (token.kind != sql::TokenKind::Word || afterDot) {
            out += sql::TokenText(text, token);
            ++i;
            continue;
        }
        const QString word = scan.upper(i);
        const size_t dot = scan.next(i);
        const size_t second = scan.next(dot);
        // Quoted identifiers are not Word tokens, so only unquoted schema and object names match
        // here.
        if (scan.isDot(dot) && scan.isWord(second) && IsPlantSchema(word)) {
            const QString object = sql::TokenText(text, scan.tokens[second]).toString();
            const size_t dot2 = scan.next(second);
            const size_t third = scan.next(dot2);
            if (scan.isDot(dot2) && scan.isWord(third)) {
                // SCHEMA.TABLE.COLUMN: the table is read under its own name.
                out += object + u'.' + sql::TokenText(text, scan.tokens[third]).toString();
                i = third + 1;
                continue;
            }
            // The object keeps its spelling and the schema is upper-cased. With PLANT1 registered,
            // "FROM plant1.Orders WHERE" becomes "FROM PLANT1__Orders AS Orders WHERE", so that
            // "Orders.ID" elsewhere in the statement still resolves.
            out += PlantObjectName(word, object);
            const size_t after = scan.next(second);
            const QString previousWord = before == std::string::npos ? QString() : scan.upper(before);
            const QString nextWord = after < scan.tokens.size() ? scan.upper(after) : QString();
            if (NeedsOwnNameAlias(previousWord, nextWord, scan.isWord(after)))
                out += QStringLiteral(" AS ") + object;
            i = second + 1;
            continue;
        }
        // Applies only when a default schema is given. Words are looked up in upper case, so
        // defaultNames must hold upper-case names. A following dot marks TABLE.COLUMN; otherwise
        // the word before decides.
        if (!defaultSchema.isEmpty() && defaultNames.contains(word) &&
            (scan.isDot(dot) ||
             (before != std::string::npos && OneOf(scan.upper(before), kBareTablePositions)))) {
            out += PlantObjectName(defaultSchema, sql::TokenText(text, token).toString());
            ++i;
            continue;
        }
        out += sql::TokenText(text, token);
        ++i;
    }
    return out;
}

} // namespace

void RegisterPlantSchema(const QString& schema) {
    const QString name = schema.trimmed().toUpper();
    {
        // Registering a known schema again stops here under the shared lock, leaving the cache and
        // the generation alone.
        std::shared_lock lock(registry().mutex);
        if (registry().schemas.contains(name))
            return;
    }
    std::unique_lock lock(registry().mutex);
    registry().schemas.insert(name);
    // Texts mapped so far were read without this schema, so their results may no longer hold.
    registry().mapped.clear();
    registry().generation.fetch_add(1);
}

quint64 PlantSchemaGeneration() {
    return registry().generation.load();
}

bool IsPlantSchema(const QString& name) {
    std::shared_lock lock(registry().mutex);
    return registry().schemas.contains(name.toUpper());
}

// Only the schema is upper-cased: ("plant1", "Orders") gives "PLANT1__Orders".
QString PlantObjectName(const QString& schema, const QString& object) {
    return schema.toUpper() + QStringLiteral("__") + object;
}

// Expects both words in upper case. "FROM S.T WHERE" needs the alias; "FROM S.T X" has one, X, and
// "INSERT INTO S.T" takes none, as INTO is not a table position. AS is not a clause word, so "FROM
// S.T AS X" is left alone too. An empty next word means the end of the text.
bool NeedsOwnNameAlias(const QString& previous, const QString& next, bool nextIsWord) {
    if (!OneOf(previous, kTablePositions))
        return false;
    if (next.isEmpty())
        return true;
    if (nextIsWord)
        return OneOf(next, kClauseWords);
    return next == QLatin1String(",") || next == QLatin1String(")") || next == QLatin1String(";");
}

QString MapPlantNames(const QString& sqliteText, const QString& defaultSchema,
                      const QSet<QString>& defaultNames) {
    // These results bypass the cache: its key is the text alone, while they also depend on the
    // default schema and its names.
    if (!defaultSchema.isEmpty())
        return Map(sqliteText, defaultSchema.toUpper(), defaultNames);
    {
        std::shared_lock lock(registry().mutex);
        if (registry().schemas.isEmpty())
            return sqliteText;
        const auto found = registry().mapped.constFind(sqliteText);
        if (found != registry().mapped.constEnd())
            return *found;
    }
    // Runs with no lock held, because Map calls IsPlantSchema, which takes the same mutex, and a
    // thread must not lock it twice.
    const QString mapped = Map(sqliteText, {}, {});
    std::unique_lock lock(registry().mutex);
    // A full cache is emptied as a whole, which bounds its size without tracking use.
    if (registry().mapped.size() >= kMappedTexts)
        registry().mapped.clear();
    registry().mapped.insert(sqliteText, mapped);
    return mapped;
}

} // namespace platform
