/*
 * Runs the tokenizer over short SQL texts and checks two things for each: the token texts joined
 * in order give back the input, and the tokens that are not trivia have the expected kinds in
 * order.
 */
#include "platform/data/SqlTokenizer.h"

#include <gtest/gtest.h>

using platform::sql::TokenKind;

namespace {

struct TokenCase {
    const char* text;
    std::vector<TokenKind> kinds; // significant tokens only
};

class TokenizerTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenizerTest, CoversTheTextWithTheRightKinds) {
    const QString text = QString::fromUtf8(GetParam().text);
    const auto tokens = platform::sql::Tokenize(text);
    QString joined;
    std::vector<TokenKind> kinds;
    for (const auto& token : tokens) {
        // Trivia is joined too, before the filter below; otherwise spaces and comments would be
        // missing from the comparison with the text.
        joined += platform::sql::TokenText(text, token);
        if (!platform::sql::IsTrivia(token))
            kinds.push_back(token.kind);
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(kinds, GetParam().kinds);
}

// Multi-character operators count as one Symbol: "a.b(+) = :c" gives a, ., b, (+), =, :c, six
// kinds. An unclosed string is still a String, and an unclosed comment is trivia, so its list is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, TokenizerTest,
    ::testing::Values(TokenCase{"a.b(+) = :c",
                                {TokenKind::Word, TokenKind::Symbol, TokenKind::Word, TokenKind::Symbol,
                                 TokenKind::Symbol, TokenKind::Parameter}},
                      TokenCase{"'it''s' || \"Código Empresa\"",
                                {TokenKind::String, TokenKind::Symbol, TokenKind::QuotedIdentifier}},
                      TokenCase{"x := 1.5e3 -- fim", {TokenKind::Word, TokenKind::Symbol, TokenKind::Number}},
                      TokenCase{"/* a */ b::c <> d",
                                {TokenKind::Word, TokenKind::Symbol, TokenKind::Word, TokenKind::Symbol,
                                 TokenKind::Word}},
                      TokenCase{"'sem fim", {TokenKind::String}}, TokenCase{"/* sem fim", {}}));

} // namespace
