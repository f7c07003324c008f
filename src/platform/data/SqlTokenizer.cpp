/*
 * Splits SQL text into tokens that follow one another without gaps, so joining them gives the text
 * back. Scanner::Run first finishes a string, quoted identifier or comment left open by an earlier
 * text, then Next picks the kind of each token by its first characters. Nothing is rejected: an
 * unclosed token runs to the end of the text, and open_ then tells the caller which state to start
 * the following text in.
 */
#include "platform/data/SqlTokenizer.h"

namespace platform::sql {

namespace {

bool IsWordStart(QChar c) {
    return c.isLetter() || c == u'_';
}
// Digits, "$" and "#" may continue a word but not start one: "A$1" is one word, "$1" a symbol and
// a number.
bool IsWordPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

class Scanner {
public:
    Scanner(QStringView text, OpenToken start) : text_(text), open_(start) {}

    std::vector<Token> Run() {
        std::vector<Token> tokens;
        // An empty text makes no token and leaves the open state as it was, so it can stand
        // between two pieces.
        if (pos_ < text_.size() && open_ != OpenToken::None)
            tokens.push_back(Continue());
        while (pos_ < text_.size())
            tokens.push_back(Next());
        return tokens;
    }

    // Open at the end of the text (None for an empty text that continues nothing).
    OpenToken Open() const { return open_; }

private:
    // Gives a null character past the end, which fits none of the tests here, so lookahead needs
    // no bounds check.
    QChar At(qsizetype i) const { return i < text_.size() ? text_[i] : QChar(); }

    Token Make(TokenKind kind, qsizetype begin) const { return {kind, begin, pos_ - begin}; }

    // The open token of the text before, going on from the start of this one.
    Token Continue() {
        switch (open_) {
        case OpenToken::String:
            return Quoted(u'\'', TokenKind::String, true);
        case OpenToken::QuotedIdentifier:
            return Quoted(u'"', TokenKind::QuotedIdentifier, true);
        case OpenToken::BlockComment:
            return BlockComment(0);
        // Only LineComment is left here, since Run does not call this for None.
        default:
            return LineComment();
        }
    }

    // The line break is left for the next token. A continued comment whose text begins with a line
    // break therefore gives a token of length 0.
    Token LineComment() {
        const qsizetype begin = pos_;
        while (pos_ < text_.size() && text_[pos_] != u'\n')
            ++pos_;
        open_ = pos_ < text_.size() ? OpenToken::None : OpenToken::LineComment;
        return Make(TokenKind::LineComment, begin);
    }

    Token BlockComment(qsizetype searchFrom) {
        const qsizetype begin = pos_;
        const qsizetype end = text_.indexOf(QStringLiteral("*/"), searchFrom);
        pos_ = end < 0 ? text_.size() : end + 2;
        open_ = end < 0 ? OpenToken::BlockComment : OpenToken::None;
        return Make(TokenKind::BlockComment, begin);
    }

    Token Next() {
        // Cleared for every token, so that after the last one it tells only whether that one
        // stayed open.
        open_ = OpenToken::None;
        const qsizetype begin = pos_;
        const QChar c = text_[pos_];
        if (c.isSpace()) {
            while (pos_ < text_.size() && text_[pos_].isSpace())
                ++pos_;
            return Make(TokenKind::Space, begin);
        }
        // Comments are tested before symbols, which would otherwise take "-" and "/" one at a
        // time.
        if (c == u'-' && At(pos_ + 1) == u'-')
            return LineComment();
        if (c == u'/' && At(pos_ + 1) == u'*')
            return BlockComment(pos_ + 2);
        if (c == u'\'' || c == u'"')
            return Quoted(c, c == u'\'' ? TokenKind::String : TokenKind::QuotedIdentifier, false);
        if (IsWordStart(c)) {
            while (pos_ < text_.size() && IsWordPart(text_[pos_]))
                ++pos_;
            return Make(TokenKind::Word, begin);
        }
        if (c.isDigit() || (c == u'.' && At(pos_ + 1).isDigit()))
            return NumberToken();
        if (c == u':')
            return Colon();
        return SymbolToken();
    }

    Token Quoted(QChar quote, TokenKind kind, bool continued) {
        const qsizetype begin = pos_;
        // A continued token starts in its content, with no opening quote to step over.
        if (!continued)
            ++pos_;
        open_ = kind == TokenKind::String ? OpenToken::String : OpenToken::QuotedIdentifier;
        while (pos_ < text_.size()) {
            if (text_[pos_] == quote) {
                // A doubled quote is content and does not end the token: 'it''s' is one string.
                if (At(pos_ + 1) == quote) {
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                open_ = OpenToken::None;
                break;
            }
            ++pos_;
        }
        return Make(kind, begin);
    }

    Token NumberToken() {
        const qsizetype begin = pos_;
        while (At(pos_).isDigit())
            ++pos_;
        // A period followed by another is left for the ".." symbol: "1..5" reads as 1, "..", 5.
        if (At(pos_) == u'.' && At(pos_ + 1) != u'.') {
            ++pos_;
            while (At(pos_).isDigit())
                ++pos_;
        }
        // The exponent is taken only when digits follow: "1.5e-3" is one number, while "1e" is the
        // number 1 and the word e.
        if ((At(pos_) == u'e' || At(pos_) == u'E') &&
            (At(pos_ + 1).isDigit() ||
             ((At(pos_ + 1) == u'+' || At(pos_ + 1) == u'-') && At(pos_ + 2).isDigit()))) {
            pos_ += 2;
            while (At(pos_).isDigit())
                ++pos_;
        }
        return Make(TokenKind::Number, begin);
    }

    // ":name", ":1" and ':"a name"' (a field name with blanks) are parameters; "::" and ":="
    // are symbols.
    Token Colon() {
        const qsizetype begin = pos_++;
        const QChar next = At(pos_);
        if (next == u':' || next == u'=') {
            ++pos_;
            return Make(TokenKind::Symbol, begin);
        }
        if (next == u'"') {
            const qsizetype close = text_.indexOf(u'"', pos_ + 1);
            // The quoted name must be closed and not empty. Otherwise the colon becomes a symbol
            // by itself and the quote starts the next token.
            if (close > pos_ + 1) {
                pos_ = close + 1;
                return Make(TokenKind::Parameter, begin);
            }
        }
        // Tests for a word part, not a word start, so that ":1" is a parameter too.
        if (IsWordPart(next)) {
            while (pos_ < text_.size() && IsWordPart(text_[pos_]))
                ++pos_;
            return Make(TokenKind::Parameter, begin);
        }
        return Make(TokenKind::Symbol, begin);
    }

    Token SymbolToken() {
        static const char* const pairs[] = {"||", "<=", ">=", "<>", "!=", "^=", "=>", ".."};
        const qsizetype begin = pos_;
        // Oracle's outer join mark is kept as one symbol, but only when written without blanks.
        if (text_[pos_] == u'(' && At(pos_ + 1) == u'+' && At(pos_ + 2) == u')') {
            pos_ += 3;
            return Make(TokenKind::Symbol, begin);
        }
        // Pairs are tried before single characters, so "a<=b" gives "<=" and not "<" and "=".
        for (const char* pair : pairs) {
            if (text_[pos_] == QLatin1Char(pair[0]) && At(pos_ + 1) == QLatin1Char(pair[1])) {
                pos_ += 2;
                return Make(TokenKind::Symbol, begin);
            }
        }
        ++pos_;
        return Make(TokenKind::Symbol, begin);
    }

    QStringView text_;
    qsizetype pos_ = 0;
    OpenToken open_;
};

} // namespace

std::vector<Token> Tokenize(const QString& text) {
    return Scanner(text, OpenToken::None).Run();
}

// Pass the End of one piece as the Start of the next to read a text in pieces; End may be null
// when that state is not needed.
std::vector<Token> Tokenize(QStringView text, OpenToken start, OpenToken* end) {
    Scanner scanner(text, start);
    std::vector<Token> tokens = scanner.Run();
    if (end)
        *end = text.isEmpty() ? start : scanner.Open();
    return tokens;
}

} // namespace platform::sql
