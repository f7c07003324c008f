#pragma once

#include "Z41907_QX55210/platform/base/Export.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace platform::sql {

enum class TokenKind {
    Space,            // blanks and line breaks
    LineComment,      // -- up to the end of the line
    BlockComment,     // /* ... */
    Word,             // identifier or keyword, unquoted
    QuotedIdentifier, // "..."
    String,           // '...' with '' inside
    Number,
    Parameter, // :name or :1 (the text includes the colon)
    Symbol,    // operators and punctuation, one token each ("||", "::", ":=", "<=", "(+)" ...)
};

struct Token {
    TokenKind kind;
    qsizetype begin;
    qsizetype length;
};

// Splits an SQL text into tokens that cover it completely, in order. Unterminated strings,
// quoted identifiers and comments run to the end of the text.
Z41907_QX55210_EXPORT std::vector<Token> Tokenize(const QString& text);

// Where a text leaves the tokenizing at its end: between tokens, or inside a string, quoted
// identifier or comment that it leaves open.
enum class OpenToken { None, String, QuotedIdentifier, BlockComment, LineComment };

// The tokens of Text read as the continuation of a text that ended in Start (the open token
// goes on as the first token of Text), and in End the state Text ends in. The two texts must
// not split a two-character token or delimiter between them (a line break at the start of
// Text never does).
Z41907_QX55210_EXPORT std::vector<Token> Tokenize(QStringView text, OpenToken start, OpenToken* end);

inline QStringView TokenText(const QString& text, const Token& token) {
    return QStringView(text).mid(token.begin, token.length);
}

// The name of a parameter token, without its colon.
inline QStringView ParameterName(const QString& text, const Token& token) {
    return QStringView(text).mid(token.begin + 1, token.length - 1);
}

inline bool IsTrivia(const Token& token) {
    return token.kind == TokenKind::Space || token.kind == TokenKind::LineComment ||
           token.kind == TokenKind::BlockComment;
}

} // namespace platform::sql
