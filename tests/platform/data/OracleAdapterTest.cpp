#include "DataTestFixture.h"
#include "platform/base/DateTime.h"
#include "platform/base/Services.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/OracleToSqlite.h"
#include "platform/data/StandIns.h"

using platform::EDatabaseError;

namespace {

// One row of the expression table. QVariant lets the expected side be a number, a text or nothing,
// and since the comparison goes through text, 25 matches both an integer and a real result: a case
// cannot tell those two types apart.
struct ExpressionCase {
    const char* expression;
    QVariant expected; // compared as text; null for null
};

class OracleExpressionTest : public DataTest, public ::testing::WithParamInterface<ExpressionCase> {};

TEST_P(OracleExpressionTest, GivesOraclesResult) {
    // The accented cases need fromUtf8: read as Latin-1, each accented letter would arrive as two
    // characters and UPPER or LOWER would be tested on the wrong text.
    const QVariant value = select(QString::fromUtf8(GetParam().expression));
    // Null is checked on its own because a null QVariant also gives an empty text. Without this
    // branch, SUBSTR('abc', 2, 0) would pass with an empty string, where Oracle's result is null.
    if (GetParam().expected.isNull())
        EXPECT_TRUE(value.isNull()) << value.toString().toStdString();
    else
        EXPECT_EQ(value.toString(), GetParam().expected.toString()) << GetParam().expression;
}

INSTANTIATE_TEST_SUITE_P(
    Functions, OracleExpressionTest,
    ::testing::Values(
        ExpressionCase{"NVL(NULL, 5)", 5}, ExpressionCase{"NVL('', 'b')", "b"},
        ExpressionCase{"NVL2(1, 'y', 'n')", "y"}, ExpressionCase{"NVL2(NULL, 'y', 'n')", "n"},
        ExpressionCase{"DECODE(NULL, NULL, 'null matches', 'no')", "null matches"},
        ExpressionCase{"DECODE(2, 1, 'one', 2, 'two', 'other')", "two"},
        ExpressionCase{"DECODE(3, 1, 'one', 2, 'two', 'other')", "other"},
        ExpressionCase{"DECODE(3, 1, 'one')", QVariant()},
        ExpressionCase{"DECODE('2', 2, 'text meets number')", "text meets number"},
        ExpressionCase{"LPAD('7', 3, '0')", "007"}, ExpressionCase{"LPAD('12345', 3)", "123"},
        ExpressionCase{"RPAD('ab', 4)", "ab  "}, ExpressionCase{"RPAD('ab', 5, 'xy')", "abxyx"},
        ExpressionCase{"TO_NUMBER('12.5') * 2", 25},
        ExpressionCase{"TO_CHAR(TO_DATE('31/12/2024 13:45:10', 'DD/MM/YYYY HH24:MI:SS'), "
                       "'YYYY-MM-DD HH24:MI:SS')",
                       "2024-12-31 13:45:10"},
        ExpressionCase{"TO_CHAR(TRUNC(TO_DATE('15/03/2024 18:00', 'DD/MM/YYYY HH24:MI')), "
                       "'DD/MM/YYYY HH24:MI')",
                       "15/03/2024 00:00"},
        ExpressionCase{"TO_CHAR(TRUNC(TO_DATE('15/03/2024', 'DD/MM/YYYY'), 'MM'), 'DD/MM/YYYY')",
                       "01/03/2024"},
        ExpressionCase{"TRUNC(-2.7)", -2}, ExpressionCase{"TRUNC(2.789, 2)", 2.78},
        ExpressionCase{"TO_CHAR(12.5)", "12.5"}, ExpressionCase{"TO_CHAR(7, '000')", " 007"},
        ExpressionCase{"TO_CHAR(7, 'FM000')", "007"},
        ExpressionCase{"TO_CHAR(1234.5, 'FM999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''')", "1.234,50"},
        ExpressionCase{"TRIM(TO_CHAR(0.5, '990D0', 'NLS_NUMERIC_CHARACTERS='',.'''))", "0,5"},
        ExpressionCase{"SUBSTR('abcdef', 0, 2)", "ab"}, ExpressionCase{"SUBSTR('abcdef', -2)", "ef"},
        ExpressionCase{"SUBSTR('abc', 2, 0)", QVariant()}, ExpressionCase{"5 / 2", 2.5},
        ExpressionCase{"'a' || NULL || 'b'", "ab"}, ExpressionCase{"NULL || NULL", QVariant()},
        ExpressionCase{"'%' || UPPER('x') || '%'", "%X%"}, ExpressionCase{"'n' || 12", "n12"},
        ExpressionCase{"''", QVariant()}, ExpressionCase{"(('a' || 'b') || 'c') || 'd'", "abcd"},
        ExpressionCase{"'x' || CASE WHEN 1 = 1 THEN 'y' || 'z' END", "xyz"},
        ExpressionCase{"CASE WHEN 1 = 1 THEN 'y' END || 'z'", "yz"},
        ExpressionCase{"NVL(NULL, 'a' || 'b') || LPAD('c', 2, 'd' || 'e')", "abdc"},
        ExpressionCase{"'a' || -1 || - -2", "a-12"}, ExpressionCase{"UPPER('ação')", "AÇÃO"},
        ExpressionCase{"LOWER('ÁGUA Ç')", "água ç"}, ExpressionCase{"UPPER(NULL)", QVariant()},
        ExpressionCase{"UPPER(1.5)", "1.5"},
        ExpressionCase{"CASE WHEN 'abc' LIKE 'A%' THEN 'insensitive' ELSE 'case-sensitive' END",
                       "case-sensitive"}));

TEST_F(DataTest, TextsDateOfTheDayIsADayNumber) {
    // Day numbers count from 30/12/1899, so 31/12/1899 is 1 and 01/01/1900 is 2. The exact 2.0
    // also shows that a format without a time gives midnight, with no fraction.
    EXPECT_DOUBLE_EQ(select(QStringLiteral("TO_DATE('01/01/1900', 'DD/MM/YYYY')")).toDouble(), 2.0);
}

TEST_F(DataTest, SysdateIsTheClockToTheSecond) {
    const double before = platform::clock().Now();
    const double sysdate = select(QStringLiteral("SYSDATE")).toDouble();
    // The clock is read before the statement runs and SYSDATE has no fraction of a second, so
    // equality would fail now and then. The tolerance covers both differences.
    EXPECT_NEAR(sysdate, before, 2 * platform::OneSecond);
}

TEST_F(DataTest, UserIsTheSessionsUserInUpperCase) {
    // The name is stored in lower case so that the fold to upper case shows in the result. The
    // query then uses the same word twice: the bare user has to become the session's value, while
    // the quoted "USER" has to stay a column name that FieldByName can find.
    plant.session().setValue(QStringLiteral("USER"), QStringLiteral("operador"));
    auto q = query(QStringLiteral("select user \"USER\" from dual"));
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("USER")).AsString(), QStringLiteral("OPERADOR"));
}

TEST_F(DataTest, SequencesGiveTheirNextValueWithOrWithoutSchema) {
    // The order of these calls matters, since each nextval advances the sequence. The values 1, 2
    // and 3 across three spellings show that they share one counter; a separate counter for the
    // name without schema would give 1 on the third call. The final currval reads 3 again without
    // advancing.
    EXPECT_EQ(select(QStringLiteral("vorka.sq_log_leitura_etiqueta.nextval")).toInt(), 1);
    EXPECT_EQ(select(QStringLiteral("VORKA.SQ_LOG_LEITURA_ETIQUETA.NEXTVAL")).toInt(), 2);
    EXPECT_EQ(select(QStringLiteral("sq_log_leitura_etiqueta.nextval")).toInt(), 3);
    EXPECT_EQ(select(QStringLiteral("vorka.sq_log_leitura_etiqueta.currval")).toInt(), 3);
}

TEST_F(DataTest, AMissingSequenceIsADatabaseError) {
    // A sequence that does not exist must fail as it does in Oracle. Starting a new counter at 1
    // for an unknown name would hide a misspelled sequence.
    EXPECT_THROW(select(QStringLiteral("VORKA.SQ_NAO_EXISTE.NEXTVAL")), EDatabaseError);
}

TEST_F(DataTest, DeleteWithoutFromAndSchemasAsAttachedDatabases) {
    // Two rows are stored so that a lost WHERE shows: it would report 2 affected rows and leave
    // none, instead of 1 and 1. SQLite accepts no DELETE without FROM, so that word has to be
    // added, while the schema prefix can stay because SQLite reads it as the name of an attached
    // database.
    plant.exec(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 10), (2, 20)"));
    auto q = query(QStringLiteral("DELETE VORKA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q->ParamByName(QStringLiteral("Chave")).SetAsInteger(1);
    q->ExecSQL();
    EXPECT_EQ(q->RowsAffected(), 1);
    EXPECT_EQ(plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN")).toInt(), 1);
}

TEST_F(DataTest, OuterJoinsKeepRowsWithoutPartner) {
    // Only the first API gets a resource in the next insert. OUTRA stays without a partner and is
    // the row that an inner join would lose.
    plant.exec(QStringLiteral("INSERT INTO VORKA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) "
                              "VALUES (1, 'PROTHEUS', 'http://x'), "
                              "(2, 'OUTRA', NULL)"));
    plant.exec(
        QStringLiteral("INSERT INTO VORKA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                       "NOME_RECURSO, STORED_PROCEDURE) VALUES (10, 1, 'RECEPCAOPRODUTO', 'P1')"));
    // Both conditions marked (+) belong to the join, the one against a constant too. Left in the
    // WHERE, IR.NOME_RECURSO = 'RECEPCAOPRODUTO' would compare null with a text for OUTRA and drop
    // it, leaving one record instead of two.
    auto q = query(QStringLiteral("SELECT IA.NOME, IR.NOME_RECURSO\n"
                                  "  FROM VORKA_MAT.INTEGRACAO_API IA, VORKA_MAT.INTEGRACAO_RECURSO IR\n"
                                  " WHERE IR.ID_INTEGRACAO_API(+) = IA.ID_INTEGRACAO_API\n"
                                  "   AND IR.NOME_RECURSO(+) = 'RECEPCAOPRODUTO'\n"
                                  " ORDER BY IA.ID_INTEGRACAO_API"));
    q->Open();
    ASSERT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME_RECURSO")).AsString(), QStringLiteral("RECEPCAOPRODUTO"));
    q->Next();
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("OUTRA"));
    EXPECT_TRUE(q->FieldByName(QStringLiteral("NOME_RECURSO")).IsNull());
}

TEST(OracleTranslation, OuterJoinBecomesLeftJoinWithItsConditions) {
    // The optional table leaves the FROM list and is joined after the plain ones, so T3 moves
    // ahead of T2. The two (+) conditions go into the ON clause, although another condition stands
    // between them, and only C.K = A.K remains in the WHERE.
    const auto statements = platform::sql::TranslateOracleToSqlite(
        QStringLiteral(
            "select a.x, b.y from t1 a, t2 b, t3 c where a.k = b.k(+) and c.k = a.k and b.z(+) = 1"),
        {});
    // ASSERT stops the test here when the count is wrong, because the next lines index the list
    // and would read past its end.
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(
        statements[0].text.simplified(),
        QStringLiteral("SELECT A.X, B.Y FROM T1 A, T3 C LEFT JOIN T2 B ON ( A.K = B.K ) AND ( B.Z = 1) WHERE "
                       "C.K = A.K"));
}

TEST(OracleTranslation, AnonymousBlocksBecomeTheirStatements) {
    // The translation has to know the procedure's name, since a call of an unregistered one is
    // refused. The body returns nothing useful because this test translates the block without
    // running it.
    platform::RegisterStandIn(QStringLiteral("TESTE.PKG.PROC"),
                              [](platform::StandInContext&, const QVariantList&) { return QVariant(); });
    const auto statements = platform::sql::TranslateOracleToSqlite(
        QStringLiteral(" BEGIN /*PRG #314*/ \n   teste.pkg.proc(:id); \n   NULL;\n   COMMIT; \n END; "),
        {QStringLiteral("id")});
    // Three statements give two entries. The call becomes a SELECT of a function whose name has __
    // for each dot, with :id turned into a ? placeholder; NULL leaves nothing behind; and COMMIT
    // is marked by its kind, so that the caller can commit through the database object.
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0].text.simplified(), QStringLiteral("SELECT TESTE__PKG__PROC(?)"));
    EXPECT_EQ(statements[1].kind, platform::DriverStatement::Kind::Commit);
}

TEST(OracleTranslation, TheRoleStatementHasNothingToDo) {
    // SQLite has no roles, so the result is an empty list. Callers must take that as a statement
    // that succeeds without running anything, not as a failure.
    EXPECT_TRUE(
        platform::sql::TranslateOracleToSqlite(QStringLiteral("SET ROLE VORKA_USER IDENTIFIED BY x"), {})
            .empty());
}

// Each parameter pairs a statement that cannot be translated with a piece of text that its error
// message must contain.
class UnsupportedFormTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(UnsupportedFormTest, FailsNamingTheForm) {
    try {
        platform::sql::TranslateOracleToSqlite(QString::fromUtf8(GetParam().first), {});
        // Reached only when no exception came. FAIL records the failure and returns, while an
        // exception of another type passes the catch below and fails the test as well.
        FAIL() << "translated " << GetParam().first;
    } catch (const EDatabaseError& error) {
        // Only the name of the form is required, so the wording around it may change. The name
        // matters because it tells the reader of the error which part of a long statement has to
        // be rewritten.
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(GetParam().second))) << error.what();
    }
}

// These statements have to fail instead of being passed on half translated. An unknown package
// member is reported by its use: function in a SELECT, procedure in a block, variable before :=.
// The broken || cases cover the search for an operand on both sides, which must end in an error
// when it meets the end of the text, a dangling dot or an unmatched parenthesis. A (+) condition
// beside OR is refused, since moving it into a join would change which rows the OR lets through.
INSTANTIATE_TEST_SUITE_P(
    Forms, UnsupportedFormTest,
    ::testing::Values(std::pair{"SELECT A FROM T WHERE ROWNUM = 1", "ROWNUM"},
                      std::pair{"SELECT A FROM T CONNECT BY PRIOR A = B", "CONNECT"},
                      std::pair{"SELECT A FROM TABLE(PKG.F(1))", "TABLE()"},
                      std::pair{"SELECT X.PKG_DESCONHECIDO.F(1) FROM DUAL", "function X.PKG_DESCONHECIDO.F"},
                      std::pair{"BEGIN X.PKG_DESCONHECIDO.P(1); END;", "procedure X.PKG_DESCONHECIDO.P"},
                      std::pair{"BEGIN IF 1 = 1 THEN NULL; END IF; END;", "IF"},
                      std::pair{"SELECT A FROM T1 A, T2 B WHERE A.K = B.K(+) OR A.X = 1", "OR"},
                      std::pair{"SELECT A FROM T WHERE X = 1 FOR UPDATE", "FOR UPDATE"},
                      std::pair{"a||b.", "|| before a name ending with ."},
                      std::pair{"G||(", "|| before a ( without its )"},
                      std::pair{"SELECT A || B.", "|| before a name ending with ."},
                      std::pair{"SELECT A ||", "|| without an operand after it"},
                      std::pair{"SELECT X) || A FROM DUAL", "|| after a ) without its ("},
                      std::pair{"SELECT 1 + .A || B FROM DUAL", "|| after a name beginning with ."},
                      std::pair{"SELECT A || CASE WHEN 1 = 1 THEN 2 FROM DUAL", "CASE without END"},
                      std::pair{"SELECT A.X(+) FROM A, B WHERE A.ID = B.ID", "(+) outside the WHERE"},
                      std::pair{"SELECT A.X FROM A, B WHERE A.ID = B.ID ORDER BY B.X(+)",
                                "(+) outside the WHERE"},
                      std::pair{"SELECT A.X FROM A WHERE A.ID = C.ID(+)", "(+) on C, which is not in FROM"},
                      std::pair{"BEGIN X.PKG_DESCONHECIDO.V := 1; END;", "variable X.PKG_DESCONHECIDO.V"},
                      std::pair{"UPDATE T SET A := 1", ":="}, std::pair{"SELECT ROWID FROM T", "ROWID"},
                      std::pair{"SELECT A FROM T WHERE ROWIDTOCHAR(ROWID) = :R", "ROWIDTOCHAR of anything"},
                      std::pair{"SELECT ROWIDTOCHAR(T.A || 'x') FROM T", "ROWIDTOCHAR of anything"},
                      std::pair{"SELECT ROWIDTOCHAR FROM T", "ROWIDTOCHAR without its argument"}));

// A row's id read as text finds the same row again, and only it, also when its table is
// joined to another.
TEST_F(DataTest, ARowIdReadAsTextReadsItsRowBack) {
    // Two rows share the key 5, so CHAVE cannot tell them apart and only the row id can. The row
    // with 6 must stay out of the list.
    plant.exec(
        QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (5, 10), (5, 20), (6, 30)"));
    // ORDER BY c.numero puts the id of the row with 10 at index 0 and that of the row with 20 at
    // index 1, which the loop below relies on. With a second table in the FROM, the id has to come
    // from the row of c.
    auto ids =
        query(QStringLiteral("SELECT c.numero, ROWIDTOCHAR(c.rowid) \"ROWID\" FROM vorka.clausula_in c, "
                             "dual d WHERE c.chave = 5 ORDER BY c.numero"));
    ids->Open();
    QStringList rowIds;
    for (; !ids->Eof(); ids->Next())
        rowIds << ids->FieldByName(QStringLiteral("ROWID")).AsString();
    ASSERT_EQ(rowIds.size(), 2);
    EXPECT_NE(rowIds[0], rowIds[1]);
    const QString back =
        QStringLiteral("SELECT o.numero FROM vorka.clausula_in o WHERE ROWIDTOCHAR(o.rowid) = :linha");
    for (int row = 0; row < 2; ++row) {
        auto q = query(back);
        q->ParamByName(QStringLiteral("linha")).SetAsString(rowIds[row]);
        q->Open();
        EXPECT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->Fields(0).AsInteger(), row == 0 ? 10 : 20);
    }
    auto none = query(back);
    // An id that belongs to no row here must give an empty result, not a conversion error and not
    // a match with some row.
    none->ParamByName(QStringLiteral("linha")).SetAsString(QStringLiteral("AAAR3sAAEAAAACXAAA"));
    none->Open();
    EXPECT_TRUE(none->IsEmpty());
}

// A package variable set inside a block is a call of the stand-in of its name, with the value.
TEST_F(DataTest, PackageVariablesAreSetThroughTheirStandIns) {
    // The assigned value arrives as the first argument. args.value(0) gives an empty QVariant when
    // the list is empty, where args[0] would fail.
    plant.standIn(QStringLiteral("TESTE.PKG_VAR.V_MOTIVO"),
                  [](platform::StandInContext& context, const QVariantList& args) {
                      context.session().setValue(QStringLiteral("V_MOTIVO"), args.value(0));
                      return QVariant();
                  });
    auto block = query(QStringLiteral("BEGIN\n  teste.pkg_var.v_motivo := :motivo || '!';\n  NULL;\nEND;"));
    block->ParamByName(QStringLiteral("motivo")).SetAsString(QStringLiteral("05-falha"));
    block->ExecSQL();
    EXPECT_EQ(plant.session().value(QStringLiteral("V_MOTIVO")).toString(), QStringLiteral("05-falha!"));
}

// Oracle's null ordering is added to every item of an ORDER BY list that has none.
TEST(OracleTranslation, EveryOrderByItemGetsOraclesNullOrdering) {
    struct Case {
        const char* oracle;
        const char* sqlite;
    };
    // Oracle sorts nulls as the largest values and SQLite as the smallest, so both directions need
    // an explicit word: LAST when ascending, FIRST when descending. C keeps the order it states.
    // The comma inside NVL(A, 1) must not split the item, and the inner ORDER BY ends at its own
    // closing parenthesis.
    const Case cases[] = {
        {"SELECT A FROM T ORDER BY A", "SELECT A FROM T ORDER BY A NULLS LAST"},
        {"SELECT A FROM T ORDER BY A, B DESC, C NULLS FIRST, D",
         "SELECT A FROM T ORDER BY A NULLS LAST, B DESC NULLS FIRST, C NULLS FIRST, D NULLS LAST"},
        {"SELECT A FROM T ORDER BY NVL(A, 1) DESC , B\n",
         "SELECT A FROM T ORDER BY NVL(A, 1) DESC NULLS FIRST , B NULLS LAST"},
        {"SELECT X FROM (SELECT A X FROM T ORDER BY A DESC) ORDER BY X",
         "SELECT X FROM (SELECT A X FROM T ORDER BY A DESC NULLS FIRST) ORDER BY X NULLS LAST"},
    };
    for (const Case& c : cases) {
        const auto statements = platform::sql::TranslateOracleToSqlite(QString::fromUtf8(c.oracle), {});
        ASSERT_EQ(statements.size(), 1u);
        EXPECT_EQ(statements[0].text.simplified(), QString::fromUtf8(c.sqlite)) << c.oracle;
    }
}

// Chained outer joins: a table joined through another optional one is joined after it,
// whatever the order of the FROM list.
TEST_F(DataTest, OuterJoinsThroughAnOptionalTableFollowIt) {
    // With A.CHAVE = 1 there are two chains. NUMERO 2 leads to the row with CHAVE 2, whose NUMERO
    // 3 leads to the row with CHAVE 3 and its 'c'. NUMERO 9 finds no B, so B.NUMERO is null and C
    // finds nothing either.
    plant.exec(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES "
                              "(1, 2, 'a'), (1, 9, 'z'), (2, 3, 'b'), (3, NULL, 'c')"));
    // The second list names C before B and the third names A last. Joins written in list order
    // would make C's condition use B before B is joined.
    const char* const fromLists[] = {"VORKA.CLAUSULA_IN A, VORKA.CLAUSULA_IN B, VORKA.CLAUSULA_IN C",
                                     "VORKA.CLAUSULA_IN A, VORKA.CLAUSULA_IN C, VORKA.CLAUSULA_IN B",
                                     "VORKA.CLAUSULA_IN C, VORKA.CLAUSULA_IN B, VORKA.CLAUSULA_IN A"};
    for (const char* from : fromLists) {
        auto q =
            query(QStringLiteral("SELECT A.NUMERO, B.NUMERO NB, C.CARACTER FROM %1\n"
                                 "WHERE C.CHAVE(+) = B.NUMERO AND B.CHAVE(+) = A.NUMERO AND A.CHAVE = 1\n"
                                 "ORDER BY A.NUMERO")
                      .arg(QString::fromUtf8(from)));
        q->Open();
        ASSERT_EQ(q->RecordCount(), 2) << from;
        EXPECT_EQ(q->FieldByName(QStringLiteral("NB")).AsInteger(), 3) << from;
        EXPECT_EQ(q->FieldByName(QStringLiteral("CARACTER")).AsString(), QStringLiteral("c")) << from;
        q->Next();
        EXPECT_EQ(q->FieldByName(QStringLiteral("NUMERO")).AsInteger(), 9) << from;
        EXPECT_TRUE(q->FieldByName(QStringLiteral("NB")).IsNull()) << from;
        EXPECT_TRUE(q->FieldByName(QStringLiteral("CARACTER")).IsNull()) << from;
    }
}

// The default search compares the column in upper case with the typed text in upper case:
// accented letters fold in the database as they do in the program.
TEST_F(DataTest, UpperCaseSearchesFindAccentedText) {
    // SQLite's own UPPER folds only the letters A to Z, so 'Comercialização' would keep its small
    // ç and ã and never match a pattern that QString::toUpper has folded in full.
    plant.exec(QStringLiteral("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES "
                              "(1, 'Comercialização Ltda'), (2, 'Outra'), (3, 'ÁGUA BOA')"));
    struct Case {
        const char* typed;
        int found;
    };
    // The first two patterns become the same text once folded and must find the same row. Each
    // pattern fits exactly one company, so the single record also shows that the others were
    // filtered out.
    const Case cases[] = {{"%ção%", 1}, {"%ÇÃO%", 1}, {"%água%", 3}, {"%outra%", 2}};
    for (const Case& c : cases) {
        auto q = query(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORKA_FIS.EMPRESA\n"
                                      "WHERE UPPER(RAZAO_SOCIAL) LIKE :VALOR"));
        q->ParamByName(QStringLiteral("VALOR")).SetAsString(QString::fromUtf8(c.typed).toUpper());
        q->Open();
        ASSERT_EQ(q->RecordCount(), 1) << c.typed;
        EXPECT_EQ(q->Fields(0).AsInteger(), c.found) << c.typed;
    }
}

TEST_F(DataTest, PackageStandInsRunOnTheSession) {
    // Setting and reading are two separate statements, so the value has to live in the session
    // between them and not in the block that set it.
    auto set = query(QStringLiteral("BEGIN VORKA.PKG_VORKA.SET_EMPRESA(:empresa); END;"));
    set->ParamByName(QStringLiteral("empresa")).SetAsFloat(3);
    set->ExecSQL();
    EXPECT_EQ(select(QStringLiteral("VORKA.PKG_VORKA.Get_Empresa")).toInt(), 3);
    // The right is written straight into the session under the name that follows get_ in the
    // function. NO_INSERT is not set here and comes out as 0 through NVL.
    plant.session().setValue(QStringLiteral("NO_UPDATE"), 1);
    auto rights = query(QStringLiteral("SELECT NVL(vorka.pkg_vorka.get_NO_INSERT,0) NO_INSERT, "
                                       "NVL(vorka.pkg_vorka.get_NO_UPDATE,0) NO_UPDATE, "
                                       "NVL(vorka.pkg_vorka.get_NO_DELETE,0) NO_DELETE from DUAL"));
    rights->Open();
    EXPECT_EQ(rights->FieldByName(QStringLiteral("NO_INSERT")).AsInteger(), 0);
    EXPECT_EQ(rights->FieldByName(QStringLiteral("NO_UPDATE")).AsInteger(), 1);
}

TEST_F(DataTest, AStandInRegisteredLaterIsInstalledBeforeTheNextStatement) {
    platform::RegisterStandIn(QStringLiteral("TESTE.PKG_LATE.DOBRO"),
                              [](platform::StandInContext&, const QVariantList& args) {
                                  return QVariant(args.value(0).toDouble() * 2);
                              });
    EXPECT_EQ(select(QStringLiteral("teste.pkg_late.dobro(21)")).toInt(), 42);
}

TEST_F(DataTest, AStandInForOneTestGivesBackThePlantsOwn) {
    {
        // The inner scope makes the second plant's destructor run before the last select. Its
        // database has a name of its own, so that the query below reaches it and not the
        // fixture's.
        testsupport::PlantDatabase other;
        other.database(QStringLiteral("Other_Base"));
        other.standIn(QStringLiteral("VORKA.PKG_VORKA.GET_EMPRESA"),
                      [](platform::StandInContext&, const QVariantList&) { return QVariant(77); });
        platform::Query q(QStringLiteral("Other_Base"));
        q.SQL().Add(QStringLiteral("select VORKA.PKG_VORKA.Get_Empresa EMPRESA from dual"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInteger(), 77);
    }
    // The fixture's function answers 1 again. If the replacement outlived its plant, this would
    // read 77 and later tests would depend on the order in which they run.
    EXPECT_EQ(select(QStringLiteral("VORKA.PKG_VORKA.Get_Empresa")).toInt(), 1);
}

TEST_F(DataTest, AStandInsErrorIsTheStatementsError) {
    platform::RegisterStandIn(QStringLiteral("TESTE.PKG_ERR.FALHA"),
                              [](platform::StandInContext&, const QVariantList&) -> QVariant {
                                  throw EDatabaseError(QStringLiteral("ORA-20001: falhou"));
                              });
    auto q = query(QStringLiteral("BEGIN TESTE.PKG_ERR.FALHA; END;"));
    try {
        q->ExecSQL();
        FAIL();
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("ORA-20001: falhou"))) << error.what();
    }
}

TEST_F(DataTest, ErrorMessageStandInGivesTheUsersText) {
    auto q = query(QStringLiteral("select vorka.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    // The parameter's name is the digit 1, and it is set here by position. The function takes off
    // the ORA-20001 prefix but has to keep the line break and the second line, which are part of
    // the user's text.
    q->Params()[0].SetAsString(QStringLiteral("ORA-20001: Registro duplicado\nlinha 2"));
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("mensagem")).AsString(),
              QStringLiteral("Registro duplicado\nlinha 2"));
}

} // namespace

namespace {

TEST_F(DataTest, NullsSortAsOracleSortsThem) {
    // Without the added null ordering SQLite would give 2, 3, 1. Oracle's order is 3, 1, 2, with
    // the company without a name at the end.
    plant.exec(QStringLiteral("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES "
                              "(1, 'B'), (2, NULL), (3, 'A')"));
    auto q = query(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORKA_FIS.EMPRESA ORDER BY RAZAO_SOCIAL"));
    q->Open();
    QStringList ascending;
    for (; !q->Eof(); q->Next())
        ascending << q->Fields(0).AsString();
    EXPECT_EQ(ascending, QStringList({"3", "1", "2"}));
    // The same query object gets a new text and opens again. Descending order turns the nulls to
    // the front, and the 1 after it must still be read as a column position.
    q->SQL().SetText(
        QStringLiteral("SELECT CODIGO_EMPRESA FROM VORKA_FIS.EMPRESA ORDER BY RAZAO_SOCIAL DESC, 1"));
    q->Open();
    EXPECT_EQ(q->Fields(0).AsInteger(), 2);
}

TEST_F(DataTest, TextValuesInsertedIntoTheInListAreConvertedToTheColumnsType) {
    // The same parameter :DADOS is bound as text both times, so only the target column can decide
    // the conversion. '12,5' must become 12.5 with its decimal comma understood; left as text,
    // SQLite would add it up as 12.
    auto insert = query(
        QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )"));
    insert->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(1);
    insert->ParamByName(QStringLiteral("DADOS")).SetAsString(QStringLiteral("12,5"));
    insert->ExecSQL();
    insert->SQL().SetText(
        QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN ( CHAVE , \nDATA )\nVALUES ( :CHAVE , :DADOS )"));
    insert->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(1);
    insert->ParamByName(QStringLiteral("DADOS")).SetAsString(QStringLiteral("31/01/2024"));
    insert->ExecSQL();
    // Here the text is a literal in the statement, so the conversion cannot depend on parameter
    // binding alone. It also carries a time, which must survive as the fraction of the day.
    plant.exec(
        QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, DATA) VALUES (2, '01/02/2024 12:00:00')"));
    // The two inserts left two rows with CHAVE 1, each with one of the columns null. SUM and MAX
    // skip nulls, so one record shows both values.
    auto q =
        query(QStringLiteral("SELECT SUM(NUMERO) N, MAX(DATA) D FROM VORKA.CLAUSULA_IN WHERE CHAVE = 1"));
    q->Open();
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("N")).AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("D")).AsDateTime(), platform::EncodeDate(2024, 1, 31));
    EXPECT_DOUBLE_EQ(
        plant.value(QStringLiteral("SELECT DATA FROM VORKA.CLAUSULA_IN WHERE CHAVE = 2")).toDouble(),
        platform::EncodeDateTime(2024, 2, 1, 12, 0, 0, 0));
}

TEST_F(DataTest, ACommitStatementCommitsThroughTheDatabase) {
    auto insert = query(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE) VALUES (3)"));
    insert->ExecSQL();
    auto commit = query(QStringLiteral("COMMIT"));
    commit->ExecSQL();
    // A COMMIT that never reached the database object would let this rollback remove the row, and
    // the count below would be 0. The log then confirms that exactly one commit took place.
    database.Rollback();
    EXPECT_EQ(plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN")).toInt(), 1);
    EXPECT_EQ(plant.log().commits(), 1);
}

} // namespace

namespace {

TEST_F(DataTest, ABlockOfDmlAndCommitBindsEachStatementsParameters) {
    plant.session().setValue(QStringLiteral("USER"), QStringLiteral("operador"));
    // The insert mixes bound values with translated ones: nextval, trim(user) and sysdate take no
    // parameter, so the four named ones must land in the right places. The commit after it takes
    // none, and binding must not expect any there.
    auto block = query(QStringLiteral("begin\n"
                                      "  insert into vorka.log_leitura_etiqueta (id_log_leitura_etiqueta, "
                                      "usuario, data, terminal, codbar, chave,\n"
                                      "    processo) values (vorka.sq_log_leitura_etiqueta.nextval, "
                                      "trim(user), sysdate, :terminal, :codbar,\n"
                                      "    :chave, :processo);\n"
                                      "  commit;\n"
                                      "end;"));
    block->ParamByName(QStringLiteral("terminal")).SetAsString(QStringLiteral("ESTACAO01"));
    block->ParamByName(QStringLiteral("codbar")).SetAsString(QStringLiteral("789"));
    block->ParamByName(QStringLiteral("chave")).SetAsString(QStringLiteral("15"));
    block->ParamByName(QStringLiteral("processo")).SetAsString(QStringLiteral("RECEPCAO"));
    block->ExecSQL();
    database.Rollback(); // committed by the block
    auto q = query(
        QStringLiteral("SELECT ID_LOG_LEITURA_ETIQUETA, USUARIO, TERMINAL, CODBAR, CHAVE, PROCESSO, DATA "
                       "FROM VORKA.LOG_LEITURA_ETIQUETA"));
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID_LOG_LEITURA_ETIQUETA")).AsInteger(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("USUARIO")).AsString(), QStringLiteral("OPERADOR"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("TERMINAL")).AsString(), QStringLiteral("ESTACAO01"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("PROCESSO")).AsString(), QStringLiteral("RECEPCAO"));
    // By the day numbering used here, 45000 falls in March 2023. The check leaves the exact time
    // open while still refusing a missing date.
    EXPECT_GT(q->FieldByName(QStringLiteral("DATA")).AsDateTime(), 45000.0);
}

TEST_F(DataTest, EachDistinctTextIsTranslatedOnceAndReused) {
    auto first = query(QStringLiteral("SELECT NVL(:A, 0) X FROM DUAL"));
    // The first query only prepares, with no value set. The second must still read its own 4, so
    // what the two share can hold the translated text but no values.
    first->Prepare();
    auto second = query(QStringLiteral("SELECT NVL(:A, 0) X FROM DUAL"));
    second->ParamByName(QStringLiteral("A")).SetAsInteger(4);
    second->Open();
    EXPECT_EQ(second->Fields(0).AsInteger(), 4);
    // Comparing the pointers shows that both texts give the very same translation object, which
    // equal contents alone would not prove.
    EXPECT_EQ(database.dialect().translate(first->Text()).get(),
              database.dialect().translate(second->Text()).get());
}

} // namespace

namespace {

// A pipelined function read as a table: its rows for the arguments, the last argument echoed
// back so that the bound value (a null, a date) can be checked.
class TableFunctionTest : public DataTest {
protected:
    // Registration and removal both use this constant, so they cannot come to name different
    // functions.
    static constexpr const char* kName = "TESTE.PKG_TABELA.LINHAS";
    TableFunctionTest() {
        platform::RegisterTableStandIn(
            QString::fromLatin1(kName),
            {{QStringLiteral("CODIGO NUMBER"), QStringLiteral("NOME VARCHAR2(20)"),
              QStringLiteral("DATA DATE"), QStringLiteral("ECO VARCHAR2(20)")},
             3,
             [](platform::StandInContext& context, const QVariantList& args) -> QList<QVariantList> {
                 // A negative count makes the function throw, which lets a test follow an error
                 // from inside a table read to the statement that caused it.
                 if (args.value(0).toInt() < 0)
                     throw EDatabaseError(QStringLiteral("ORA-20002: quantidade negativa"));
                 QList<QVariantList> rows;
                 // For a count of 2 this gives codes 10 and 20, then the extra row from DUAL with
                 // code 1 and nulls. For 0 the loop adds nothing and only the extra row remains.
                 for (int i = 1; i <= args.value(0).toInt(); ++i)
                     rows << QVariantList{i * 10, QStringLiteral("linha %1").arg(i), args.value(1),
                                          args.value(2).isNull() ? QVariant(QStringLiteral("nulo"))
                                                                 : args.value(2)};
                 // The stand-in reads the connection it runs on.
                 rows << QVariantList{
                     context.queryValue(QStringLiteral("SELECT COUNT(*) FROM main.DUAL")), {}, {}, {}};
                 return rows;
             }});
    }
    // Removing the function here keeps it from reaching tests on other fixtures that run later in
    // the same program.
    ~TableFunctionTest() override { platform::UnregisterStandIn(QString::fromLatin1(kName)); }
};

TEST_F(TableFunctionTest, ReadsTheStandInsRowsWithItsArgumentsBound) {
    // The condition T.CODIGO > 5 drops the extra row with code 1, so two records remain, and the
    // descending order puts 20 first. DOBRO checks that a column of the function can be used in an
    // expression beside T.*.
    auto q = query(QStringLiteral("SELECT T.*, T.CODIGO * 2 DOBRO\n"
                                  "  FROM TABLE(teste.pkg_tabela.linhas(:qtde, :data, :eco)) T\n"
                                  " WHERE T.CODIGO > 5\n"
                                  " ORDER BY T.CODIGO DESC"));
    // The null case must arrive in the function as a null, which it answers with 'nulo'. The same
    // query object runs both cases, so the second must not see the first one's text.
    const struct {
        QVariant eco;
        const char* esperado;
    } casos[] = {{QStringLiteral("texto"), "texto"}, {QVariant(), "nulo"}};
    for (const auto& c : casos) {
        q->Close();
        q->ParamByName(QStringLiteral("qtde")).SetAsInteger(2);
        // The quarter of a day is 06:00 and shows that the time is not cut off. It is also exact
        // in binary, so no rounding gets in the way of the comparison.
        q->ParamByName(QStringLiteral("data")).SetAsDateTime(46008.25);
        q->ParamByName(QStringLiteral("eco")).SetValue(c.eco);
        q->Open();
        ASSERT_EQ(q->RecordCount(), 2);
        EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO")).AsInteger(), 20);
        EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("linha 2"));
        // The value is only a day number, so the date type has to come from the declaration DATA
        // DATE.
        EXPECT_EQ(q->FieldByName(QStringLiteral("DATA")).DataType(), platform::FieldType::ftDateTime);
        EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("DATA")).AsDateTime(), 46008.25);
        EXPECT_EQ(q->FieldByName(QStringLiteral("ECO")).AsString(), QString::fromLatin1(c.esperado));
        EXPECT_EQ(q->FieldByName(QStringLiteral("DOBRO")).AsInteger(), 40);
        q->Next();
        EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO")).AsInteger(), 10);
    }
    // Without the WHERE the connection's own row comes last: the stand-in ran on this connection.
    auto todas = query(QStringLiteral("SELECT CODIGO FROM TABLE(TESTE.PKG_TABELA.LINHAS(0, NULL, NULL))"));
    todas->Open();
    ASSERT_EQ(todas->RecordCount(), 1);
    EXPECT_EQ(todas->Fields(0).AsInteger(), 1);
}

TEST_F(TableFunctionTest, FailuresAreTheStatementsErrors) {
    // The three failures arise at different points: inside the function, in the number of
    // arguments, and for a name that is not registered as a table function. All of them must reach
    // the caller as EDatabaseError.
    const struct {
        const char* sql;
        const char* erro;
    } casos[] = {
        {"SELECT * FROM TABLE(TESTE.PKG_TABELA.LINHAS(-1, NULL, NULL))", "ORA-20002: quantidade negativa"},
        {"SELECT * FROM TABLE(TESTE.PKG_TABELA.LINHAS(1, NULL))", "2 argument(s) given, 3 expected"},
        {"SELECT * FROM TABLE(TESTE.PKG_TABELA.OUTRA(1))", "TABLE()"},
    };
    for (const auto& c : casos) {
        auto q = query(QString::fromLatin1(c.sql));
        try {
            q->Open();
            // ADD_FAILURE, unlike FAIL, does not return, so the remaining cases still run.
            ADD_FAILURE() << c.sql;
        } catch (const EDatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.erro))) << error.what();
        }
    }
}

} // namespace
