#pragma once

#include "platform/data/SqlDialect.h"
#include "platform/data/SqlTokenizer.h"

#include <QString>
#include <functional>
#include <vector>

namespace platform::sql {

// A token with its own text, for rewriting.
struct Tok {
    TokenKind kind;
    QString text;
};
using Toks = std::vector<Tok>;

// Turns one Oracle text of the system into the SQLite statements that do the same on the
// plant database:
//   - schemas are attached databases, so "SCHEMA.TABLE" stays; DUAL is a table of one row;
//   - NVL, NVL2, DECODE, TO_CHAR, TO_DATE, TO_NUMBER, TRUNC, LPAD, RPAD are functions of the
//     connection; SYSDATE and USER become calls; "seq.NEXTVAL" becomes NEXTVAL('SEQ');
//   - package functions and procedures ("SCHEMA.PKG.NAME") become calls of their registered
//     stand-ins; "TABLE(SCHEMA.PKG.NAME(args))" reads the rows of its registered table
//     stand-in (the table-valued function "SCHEMA__PKG__NAME(args)"); "DELETE t WHERE" gets
//     its FROM; "(+)" outer joins become LEFT JOINs; "a || b" keeps Oracle's null-as-empty
//     rule; '' is NULL; "/" divides as numbers; ORDER BY puts nulls where Oracle does (last
//     ascending, first descending); a table's "alias.ROWID" is SQLite's row id of the row and
//     "ROWIDTOCHAR(alias.ROWID)" its text;
//   - an anonymous block "BEGIN ... END;" of calls, DML, NULL and COMMIT becomes its
//     statements in order; "COMMIT" commits through the database; "SET ROLE" has nothing to
//     do on SQLite; a cursor loop "FOR reg IN (SELECT ...) LOOP ... END LOOP;" whose body is
//     such statements runs its body once per row of the select, "reg.column" bound to the
//     row's value.
// Unquoted names are upper-cased, as Oracle names result columns. Anything outside this set
// raises EDatabaseError naming the form.
std::vector<DriverStatement> TranslateOracleToSqlite(const QString& text, const QStringList& parameters);

// The outer-join rewrite on its own (used by the translator): each SELECT whose WHERE holds
// "(+)" gets its optional tables as LEFT JOINs with those conditions.
void RewriteOuterJoins(Toks& toks);

// Helpers shared by the rewriting steps.
bool IsWord(const Tok& tok, const char* word);
bool IsSymbol(const Tok& tok, const char* symbol);
// Index of the parenthesis that closes the one at Open, or toks.size().
size_t MatchingParen(const Toks& toks, size_t open);
[[noreturn]] void Unsupported(const QString& form);

} // namespace platform::sql
