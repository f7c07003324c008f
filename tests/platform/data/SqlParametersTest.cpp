#include "platform/data/SqlParameters.h"

#include <gtest/gtest.h>

using platform::sql::ParameterKey;
using platform::sql::ParameterScanner;
using platform::sql::SameParameter;
using platform::sql::ScanParameters;
using platform::sql::SetPieceCacheCapacity;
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
// comments left open by a line go on in the next. Lines the thread has read before are not read
// again, so each text is read three times: first, again from what was remembered, and with
// nothing remembered; a remembered line read in another state (":X ..." inside and outside a
// string) and a memory that fills up and starts over change nothing.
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
        {{":X still text' FROM T", ":X still text' FROM T"}, {"X"}, {0}}, // the second inside a string
        {{"SELECT :Chave", "\n:CHAVE FROM T"}, {"Chave"}, {0, 0}},
        // Many names: found through an index once there are more than a few.
        {{"SELECT :A1, :A2, :A3, :A4, :A5, :A6, :A7, :A8, :A9, :A10, :A11, :A12, :A13, :A14, :A15, :A16,",
          ":a17, :A18 FROM T WHERE :a3 = :A19 AND :A18 = :a1"},
         {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12", "A13", "A14", "A15",
          "A16", "a17", "A18", "A19"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 2, 18, 17, 0}},
    };
    for (const int capacity : {1024, 1024, 0, 3}) {
        SetPieceCacheCapacity(capacity);
        for (const Case& c : cases) {
            ParameterScanner scanner;
            for (qsizetype n = 0; n < c.lines.size(); ++n)
                scanner.Append(n == 0 ? c.lines[n] : QStringLiteral("\n") + c.lines[n]);
            const std::string trace =
                c.lines.join(u'|').toStdString() + " capacity " + std::to_string(capacity);
            EXPECT_EQ(scanner.Scan().names, c.names) << trace;
            EXPECT_EQ(scanner.Scan().bindings, c.bindings) << trace;
            EXPECT_EQ(ScanParameters(c.lines.join(u'\n')).names, c.names) << trace;
        }
    }
    SetPieceCacheCapacity(1024);
}

// Parameter names that differ only in case are one, for letters outside ASCII too.
TEST(ParameterScan, NamesAreOneWithoutRegardToCase) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {{"Chave", "CHAVE", true},
                 {"a_1", "A_1", true},
                 {"DATA", "DATÁ", false},
                 {"AÇÃO", "ação", true},
                 {"STRASSE", "straße", false},
                 {"X", "Y", false},
                 {"CODIGO", "CODIGO_EMPRESA", false},
                 {"ação", "AÇÃOX", false}};
    for (const auto& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(ParameterKey(a) == ParameterKey(b), c.same) << c.a << " " << c.b;
        EXPECT_EQ(SameParameter(a, b), c.same) << c.a << " " << c.b;
    }
}

TEST(ParameterScan, PositionalMarkersReplaceOnlyParameters) {
    EXPECT_EQ(
        WithPositionalMarkers(QStringLiteral("SELECT ':x', \"y:z\" FROM T WHERE A = :A -- :B\n AND C=:C")),
        QStringLiteral("SELECT ':x', \"y:z\" FROM T WHERE A = ? -- :B\n AND C=?"));
}

} // namespace
