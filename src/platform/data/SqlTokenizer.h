#pragma once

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
std::vector<Token> Tokenize(const QString& text);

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
