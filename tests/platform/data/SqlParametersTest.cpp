#include "platform/data/SqlParameters.h"

#include <gtest/gtest.h>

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

TEST(ParameterScan, PositionalMarkersReplaceOnlyParameters) {
    EXPECT_EQ(
        WithPositionalMarkers(QStringLiteral("SELECT ':x', \"y:z\" FROM T WHERE A = :A -- :B\n AND C=:C")),
        QStringLiteral("SELECT ':x', \"y:z\" FROM T WHERE A = ? -- :B\n AND C=?"));
}

} // namespace
