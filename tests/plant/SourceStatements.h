#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace sourcesql {

// One SQL text found in a C++ source: where it starts and the text as the code sends it.
struct SourceStatement {
    QString file; // as given to FindStatements
    int line = 0; // of the literal that starts the text
    QString text;
};

// What a scan of one source gives: the statements written out in it, and the places where a
// statement is built from pieces the scan cannot join (a variable, a call, ".arg()"); those
// are prepared through the code that builds them instead.
struct ScanResult {
    std::vector<SourceStatement> statements;
    std::vector<SourceStatement> built; // text: the literal piece found there
};

// The SQL texts of one C++ source. A text is SQL when, after its leading comments, it starts
// with SELECT, INSERT, UPDATE, DELETE, BEGIN, WITH, DECLARE or MERGE (in any case) and goes on
// after it. Found:
//   - the lines added in order to one query's list, "x.SQL().Add(literal)" or the Add of a
//     constant of the same source defined by one literal (also the update
//     texts "ModifySQL()", "InsertSQL()", "DeleteSQL()", "RefreshSQL()", and a name set to such
//     a list, "auto& sql = x.SQL(); sql.Add(literal)"), up to the list's Clear, SetText or
//     Assign, the query's Open, ExecSQL or Close, or the end of the block that began them;
//   - a braced list of string literals (an array, or a list handed to a call) whose first
//     element is SQL, its elements joined by line breaks;
//   - any other string literal expression that is SQL: adjacent literals, literals wrapped in
//     QStringLiteral, QLatin1String or QString::fromUtf8/fromLatin1, and "+" of such literals
//     and of constants of the same source defined by one (bare or in such a wrapper).
// A text joined with anything else, a list with other elements than literals, a text with "%1"
// (filled by arg()), the first argument of a function named in Pieces (one that completes the
// text it is given) and an array named in Pieces (a piece of a text built elsewhere) are
// listed as built.
ScanResult FindStatements(const QString& file, const QString& source, const QStringList& pieces = {});

// Whether a text is SQL by the rule above.
bool IsSqlText(const QString& text);

} // namespace sourcesql
