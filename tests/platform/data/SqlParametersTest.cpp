#include "platform/data/SqlParameters.h"

#include <gtest/gtest.h>

using platform::sql::ParameterScanner;
using platform::sql::ScanParameters;
using platform::sql::WithPositionalMarkers;

namespace {

struct ParameterCase {
    const char* text;
    QStringList names;
};

class ParameterScanTest : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterScanTest, DeclaresTheParametersOutsideLiteralsAndComments) {
    EXPECT_EQ(ScanParameters(QString::fromUtf8(GetParam().text)).names, GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParameterScanTest,
    ::testing::Values(ParameterCase{"SELECT * FROM T WHERE A = :A AND B = :b_2", {"A", "b_2"}},
                      ParameterCase{"SELECT X FROM T WHERE K = :1", {"1"}},
                      ParameterCase{"SELECT ':X' FROM T WHERE A = :Y", {"Y"}},
                      ParameterCase{"SELECT \"a:b\" FROM T -- :C\nWHERE A = :D /* :E */", {"D"}},
                      ParameterCase{"SELECT A::TEXT, B FROM T WHERE C = :F", {"F"}},
                      ParameterCase{"BEGIN X := 1; P(:G); END;", {"G"}},
                      ParameterCase{"SELECT 'it''s :H' FROM T WHERE A = :Chave OR B = :CHAVE", {"Chave"}},
                      ParameterCase{"UPDATE T SET A = :NOVO WHERE A = :OLD_A", {"NOVO", "OLD_A"}},
                      ParameterCase{"SELECT A FROM T WHERE D = TO_DATE(:DIA,'DD/MM/YYYY HH24:MI')",
                                    {"DIA"}}));

TEST(ParameterScan, RepeatedNamesShareOneParameterBoundAtEveryOccurrence) {
    const auto scan = ScanParameters(QStringLiteral("SELECT :a, :B, :A FROM DUAL"));
    EXPECT_EQ(scan.names, QStringList({"a", "B"}));
    EXPECT_EQ(scan.bindings, std::vector<int>({0, 1, 0}));
}

// A text read line by line declares what the whole text declares: strings, quoted names and
// comments left open by a line go on in the next.
TEST(ParameterScan, ReadingLineByLineDeclaresWhatTheWholeTextDeclares) {
    struct Case {
        QStringList lines;
        QStringList names;
        std::vector<int> bindings;
    };
    const Case cases[] = {
        {{"SELECT :A", "FROM T WHERE B = :b AND C = :a"}, {"A", "b"}, {0, 1, 0}},
        {{"SELECT 'one", ":X still text' FROM T", "WHERE A = :Y"}, {"Y"}, {0}},
        {{"SELECT \"a", ":X\" FROM T WHERE B = :Z"}, {"Z"}, {0}},
        {{"SELECT A /* :X", ":W", "*/ FROM T WHERE :V = 1"}, {"V"}, {0}},
        {{"SELECT A -- :X", ":U FROM T"}, {"U"}, {0}},
        {{"SELECT 'it''", "''s' || :T FROM DUAL"}, {"T"}, {0}},
        {{"", ":S", ""}, {"S"}, {0}},
    };
    for (const Case& c : cases) {
        ParameterScanner scanner;
        for (qsizetype n = 0; n < c.lines.size(); ++n)
            scanner.Append(n == 0 ? c.lines[n] : QStringLiteral("\n") + c.lines[n]);
        EXPECT_EQ(scanner.Scan().names, c.names) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(scanner.Scan().bindings, c.bindings) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(ScanParameters(c.lines.join(u'\n')).names, c.names) << c.lines.join(u'|').toStdString();
    }
}

TEST(ParameterScan, PositionalMarkersReplaceOnlyParameters) {
    EXPECT_EQ(
        WithPositionalMarkers(QStringLiteral("SELECT ':x', \"y:z\" FROM T WHERE A = :A -- :B\n AND C=:C")),
        QStringLiteral("SELECT ':x', \"y:z\" FROM T WHERE A = ? -- :B\n AND C=?"));
}

} // namespace
