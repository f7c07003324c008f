/*
 * Exercises platform::Query as a dataset: its text and parameters, opening, navigation, field
 * types, edit states and cached updates. Lines added to SQL() declare parameters, ParamByName
 * gives them values, and Open or ExecSQL sends the statement, which plant.log() records with its
 * values. QueryTest stores three companies as the common starting data, and CachedUpdatesTest adds
 * a table that writes back through an UpdateSQL object. Cached changes go through Edit, Append or
 * Delete, with Post after an edit or insert, then ApplyUpdates inside a transaction, Commit, and
 * CommitUpdates to empty the cache.
 */
#include "DataTestFixture.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/UpdateSQL.h"

using platform::DataSetState;
using platform::EDatabaseError;
using platform::FieldType;
using platform::UpdateStatus;

namespace {

class QueryTest : public DataTest {
protected:
    void SetUp() override {
        // Many expected values rest on these rows. In code order the record number equals the
        // code, there are three records, and each name mixes upper and lower case so that searches
        // with and without regard to case give different answers.
        plant.exec(QStringLiteral("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES "
                                  "(1, 'Matriz'), (2, 'Filial'), (3, 'Terceira')"));
    }
    // Returns the query already open. The ORDER BY is what lets tests speak of record 2 as Filial.
    std::unique_ptr<platform::Query> companies() {
        auto q = query(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORKA_FIS.EMPRESA\n"
                                      "ORDER BY CODIGO_EMPRESA"));
        q->Open();
        return q;
    }
};

TEST_F(QueryTest, TheTextIsTheLinesJoinedByLineBreaks) {
    platform::Query q;
    q.SQL().Add(QStringLiteral("SELECT 1"));
    q.SQL().Add(QStringLiteral("FROM DUAL"));
    EXPECT_EQ(q.Text(), QStringLiteral("SELECT 1\nFROM DUAL"));
    q.Open();
    // The log keeps the text as the query gave it, with its line break, so tests can look for
    // statements in their Oracle form.
    EXPECT_EQ(plant.log().texts().last(), QStringLiteral("SELECT 1\nFROM DUAL"));
}

// A statement built line by line, each line with its own parameter, declares each line's
// parameters as it goes and runs with the values set between the lines.
TEST_F(QueryTest, ParametersDeclaredLineByLineKeepTheirValues) {
    platform::Query q;
    q.SQL().Add(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORKA_FIS.EMPRESA"));
    // The comment opens on this line and closes on the next one, so the reading of parameters has
    // to remember between two Adds that it is inside a comment. Otherwise :NAO would be declared.
    q.SQL().Add(QStringLiteral("WHERE CODIGO_EMPRESA IN (:C1, /* :NAO"));
    q.ParamByName(QStringLiteral("c1")).SetAsInteger(1);
    q.SQL().Add(QStringLiteral("*/ :C2,"));
    q.ParamByName(QStringLiteral("C2")).SetAsInteger(3);
    q.SQL().Add(QStringLiteral(":c1, :C3)"));
    q.ParamByName(QStringLiteral("C3")).SetAsInteger(2);
    // The later :c1 is the same parameter as :C1 and adds no name; the first spelling stays. Its
    // value 1 has to survive the lines added after it.
    EXPECT_EQ(q.Params().Names(), QStringList({"C1", "C2", "C3"}));
    EXPECT_EQ(q.Params().FindParam(QStringLiteral("NAO")), nullptr);
    EXPECT_EQ(q.ParamByName(QStringLiteral("C1")).AsInteger(), 1);
    q.SQL().Add(QStringLiteral("ORDER BY CODIGO_EMPRESA DESC"));
    q.Open();
    EXPECT_EQ(q.Text(), QStringLiteral("SELECT CODIGO_EMPRESA FROM VORKA_FIS.EMPRESA\n"
                                       "WHERE CODIGO_EMPRESA IN (:C1, /* :NAO\n*/ :C2,\n:c1, :C3)\n"
                                       "ORDER BY CODIGO_EMPRESA DESC"));
    QStringList codes;
    for (; !q.Eof(); q.Next())
        codes << q.Fields(0).AsString();
    EXPECT_EQ(codes, QStringList({"3", "2", "1"}));
    // Any other change reads the text again.
    q.SQL().Set(1, QStringLiteral("WHERE CODIGO_EMPRESA IN (:C2, :C4)"));
    // Both deletions use index 2. The first takes the line with :C2 and moves the one with :c1 and
    // :C3 up into its place, and the second takes that one. C2 is then declared only by the line
    // just set, yet keeps its value 3.
    q.SQL().Delete(2);
    q.SQL().Delete(2);
    EXPECT_EQ(q.Params().Names(), QStringList({"C2", "C4"}));
    EXPECT_EQ(q.ParamByName(QStringLiteral("C2")).AsInteger(), 3);
}

TEST_F(QueryTest, FieldsByNameWithoutRegardToCaseAndTheirTypes) {
    auto q = companies();
    EXPECT_EQ(q->FieldCount(), 2);
    EXPECT_EQ(q->FieldByName(QStringLiteral("razao_social")).AsString(), QStringLiteral("Matriz"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("Codigo_Empresa")).DataType(), FieldType::ftFloat);
    EXPECT_EQ(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).DataType(), FieldType::ftString);
    // The longest stored name has eight letters, so a size of 100 can only come from the column's
    // declaration and not from the values.
    EXPECT_EQ(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Size(), 100);
    // The two lookups differ on a missing name: FindField answers with a null pointer that the
    // caller must check, while FieldByName throws.
    EXPECT_EQ(q->FindField(QStringLiteral("NADA")), nullptr);
    EXPECT_THROW(q->FieldByName(QStringLiteral("NADA")), EDatabaseError);
}

TEST_F(QueryTest, NullReadsAsEmptyAndZero) {
    // The empty literal is null as in Oracle, so both columns are null. Reading them as text or
    // number gives an empty text or 0 without an error, which leaves IsNull as the way to tell a
    // null from a real zero.
    auto q = query(QStringLiteral("SELECT CAST(NULL AS NUMBER) N, '' T FROM DUAL"));
    q->Open();
    EXPECT_TRUE(q->Fields(0).IsNull());
    EXPECT_EQ(q->Fields(0).AsString(), QString());
    EXPECT_EQ(q->Fields(0).AsInteger(), 0);
    EXPECT_EQ(q->Fields(1).AsFloat(), 0.0);
    EXPECT_TRUE(q->Fields(1).IsNull());
}

TEST_F(QueryTest, NavigationSetsBofAndEofAsTheSystemLoopsExpect) {
    auto q = companies();
    EXPECT_TRUE(q->Bof());
    EXPECT_FALSE(q->Eof());
    QStringList seen;
    while (!q->Eof()) {
        seen << q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
        q->Next();
    }
    EXPECT_EQ(seen, QStringList({"Matriz", "Filial", "Terceira"}));
    // The Next that sets Eof does not leave the last record, so its fields can still be read after
    // the loop. That is also why the following Prior lands on record 2 and not on 3.
    EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 3);
    q->Prior();
    EXPECT_EQ(q->RecNo(), 2);
    q->First();
    // There is no record before the first, so this Prior cannot move and must leave Bof set. Last,
    // in turn, sets Eof at once, without a further Next.
    q->Prior();
    EXPECT_TRUE(q->Bof());
    q->Last();
    EXPECT_TRUE(q->Eof());
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_FALSE(q->IsEmpty());
}

TEST_F(QueryTest, AnEmptyResultIsBofAndEof) {
    auto q = query(QStringLiteral("SELECT * FROM VORKA.CLAUSULA_IN"));
    q->Open();
    EXPECT_TRUE(q->IsEmpty());
    EXPECT_TRUE(q->Eof());
    EXPECT_TRUE(q->Bof());
    // The columns are known even when no row came, so a grid or an insert can work on an empty
    // result.
    EXPECT_EQ(q->FieldCount(), 4);
}

TEST_F(QueryTest, BookmarksAndLocate) {
    auto q = companies();
    q->Next();
    // The bookmark is taken on record 2 and stays usable while the query moves. After Close and
    // Open it is no longer valid, even though the same rows come back, so a bookmark must not be
    // kept across a reopen.
    const platform::Bookmark filial = q->GetBookmark();
    q->Last();
    ASSERT_TRUE(q->BookmarkValid(filial));
    q->GotoBookmark(filial);
    EXPECT_EQ(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("Filial"));
    EXPECT_TRUE(q->Locate(QStringLiteral("CODIGO_EMPRESA"), {3}));
    EXPECT_EQ(q->RecNo(), 3);
    // Without options the comparison regards case and needs the whole value, so 'matriz' does not
    // find 'Matriz'. With both options set, the beginning 'matr' is enough.
    EXPECT_FALSE(q->Locate(QStringLiteral("RAZAO_SOCIAL"), {QStringLiteral("matriz")}));
    EXPECT_TRUE(q->Locate(QStringLiteral("RAZAO_SOCIAL"), {QStringLiteral("matr")}, {true, true}));
    EXPECT_EQ(q->RecNo(), 1);
    q->Close();
    q->Open();
    EXPECT_FALSE(q->BookmarkValid(filial));
}

TEST_F(QueryTest, ParametersOfEveryTypeAreBoundByType) {
    // These columns have no table behind them, so what comes back depends only on how each
    // parameter was bound. The date is a leap day with a time, which checks both parts of the
    // value.
    auto q = query(QStringLiteral("SELECT :S S, :I I, :F F, :D D, :N N FROM DUAL"));
    q->ParamByName(QStringLiteral("s")).SetAsString(QStringLiteral("texto"));
    q->ParamByName(QStringLiteral("i")).SetAsInteger(42);
    q->ParamByName(QStringLiteral("f")).SetAsFloat(12.5);
    q->ParamByName(QStringLiteral("d")).SetAsDateTime(platform::EncodeDateTime(2024, 2, 29, 6, 30, 0, 0));
    q->ParamByName(QStringLiteral("n")).Clear();
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("S")).AsString(), QStringLiteral("texto"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("I")).AsInteger(), 42);
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("F")).AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("D")).AsDateTime(),
                     platform::EncodeDateTime(2024, 2, 29, 6, 30, 0, 0));
    EXPECT_TRUE(q->FieldByName(QStringLiteral("N")).IsNull());
    // The log writes values as text and marks a null as <null>, so it can be told from an empty
    // string.
    const auto logged = plant.log().entries().back();
    EXPECT_EQ(logged.value(QStringLiteral("S")), QStringLiteral("texto"));
    EXPECT_EQ(logged.value(QStringLiteral("N")), QStringLiteral("<null>"));
}

// A statement with many parameters and result columns (more than a few, found through an index)
// finds each of them without regard to case, whether the text came whole or line by line.
TEST_F(QueryTest, ManyParametersAndColumnsAreFoundWithoutRegardToCase) {
    constexpr int kNames = 20;
    QStringList columns;
    for (int n = 1; n <= kNames; ++n)
        columns << QStringLiteral(":P%1 C%1").arg(n);
    // Both ways of building the text must give the same parameters and columns: one pass sets it
    // in one go, the other adds it in lines, split after the tenth column.
    for (const bool lineByLine : {false, true}) {
        platform::Query q(QStringLiteral("Data_Base"));
        if (lineByLine) {
            q.SQL().Add(QStringLiteral("SELECT ") + columns.mid(0, 10).join(QStringLiteral(", ")) + u',');
            q.SQL().Add(columns.mid(10).join(QStringLiteral(", ")) + QStringLiteral(", :p20 C20"));
        } else {
            q.SQL().SetText(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                            QStringLiteral(", :p20 C20"));
        }
        q.SQL().Add(QStringLiteral("FROM DUAL"));
        // The extra ":p20 C20" repeats a parameter in lower case and a column name. The parameters
        // therefore stay at 20, while the result has 21 columns.
        ASSERT_EQ(q.ParamCount(), kNames);
        for (int n = 1; n <= kNames; ++n)
            q.ParamByName(QStringLiteral("p%1").arg(n)).SetAsInteger(100 + n);
        EXPECT_EQ(q.Params().FindParam(QStringLiteral("P21")), nullptr);
        q.Open();
        ASSERT_EQ(q.FieldCount(), kNames + 1);
        for (int n = 1; n <= kNames; ++n)
            EXPECT_EQ(q.FieldByName(QStringLiteral("c%1").arg(n)).AsInteger(), 100 + n) << n << lineByLine;
        // The second C20 was renamed to C20_1 and reads the same parameter, so its value is 100 +
        // 20.
        EXPECT_EQ(q.FieldByName(QStringLiteral("c20_1")).AsInteger(), 120); // the repeated column
        EXPECT_EQ(q.FindField(QStringLiteral("C21")), nullptr);
    }
}

// A text run again by another query runs on the statement the first one prepared: each query
// still reads its own values, two queries of one text open at once each keep their rows, and a
// connection that closed and opened again prepares anew.
TEST_F(QueryTest, AStatementRunAgainServesEveryQueryOfItsText) {
    const QString text =
        QStringLiteral("SELECT RAZAO_SOCIAL FROM VORKA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :C");
    // The query is destroyed when the lambda returns, which frees its statement. The next call
    // with the same text can then take it over and must see only its own code.
    const auto name = [&](int code) {
        auto q = query(text);
        q->ParamByName(QStringLiteral("C")).SetAsInteger(code);
        q->Open();
        return q->Fields(0).AsString();
    };
    EXPECT_EQ(name(1), QStringLiteral("Matriz"));
    EXPECT_EQ(name(2), QStringLiteral("Filial"));
    auto first = query(text);
    auto second = query(text);
    first->ParamByName(QStringLiteral("C")).SetAsInteger(3);
    second->ParamByName(QStringLiteral("C")).SetAsInteger(1);
    // Both queries are open at once on one text. If they shared a single running statement,
    // opening the second would disturb the rows of the first.
    first->Open();
    second->Open();
    EXPECT_EQ(first->Fields(0).AsString(), QStringLiteral("Terceira"));
    EXPECT_EQ(second->Fields(0).AsString(), QStringLiteral("Matriz"));
    // The queries are released before the connection they ran on is detached.
    first.reset();
    second.reset();
    database.Detach();
    database.Attach(plant.host());
    // The name is changed after the reconnection, so the result 'Nova' proves a fresh read and not
    // rows left over from before.
    plant.exec(QStringLiteral("UPDATE VORKA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Nova' WHERE CODIGO_EMPRESA = 2"));
    EXPECT_EQ(name(2), QStringLiteral("Nova"));
    // A statement that failed leaves nothing behind for the next run of its text.
    auto failing = query(QStringLiteral("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (:C)"));
    // Code 1 exists already and breaks the key. The same query then runs with 4 and has to
    // succeed, so the failed run must have been reset completely.
    failing->ParamByName(QStringLiteral("C")).SetAsInteger(1);
    EXPECT_THROW(failing->ExecSQL(), EDatabaseError);
    failing->ParamByName(QStringLiteral("C")).SetAsInteger(4);
    failing->ExecSQL();
    EXPECT_EQ(name(4), QString());
}

// Expression columns have no declared type and take the type of their values. A query reopened
// on its prepared statement types them again at every open: a first open without rows (a grid
// of a receiving that has no boxes yet) must not leave a sum as text for the next opens, where
// its display format would no longer apply.
TEST_F(QueryTest, ExpressionColumnsAreTypedByTheValuesOfEachOpen) {
    // An aggregate without GROUP BY always gives one row, even over no rows at all. HAVING
    // COUNT(*) > 0 removes it, which is how :C = 0 opens empty. For :C = 2 the sum is 3, times 1.5
    // gives 4.5, shown as 4,500.
    auto q = query(QStringLiteral("SELECT SUM(CODIGO_EMPRESA) * 1.5 S, UPPER(MAX(RAZAO_SOCIAL)) R "
                                  "FROM VORKA_FIS.EMPRESA WHERE CODIGO_EMPRESA <= :C HAVING COUNT(*) > 0"));
    const struct {
        int ate;
        bool linhas;
        const char* soma;
        const char* razao;
    } aberturas[] = {
        {0, false, "", ""},
        {2, true, "4,500", "MATRIZ"},
        {0, false, "", ""},
        {1, true, "1,500", "MATRIZ"},
    };
    // Empty and filled opens alternate on one query, so a type kept from the open before would
    // show at the next step.
    for (const auto& a : aberturas) {
        SCOPED_TRACE(a.ate);
        q->Close();
        q->ParamByName(QStringLiteral("C")).SetAsInteger(a.ate);
        q->Open();
        ASSERT_EQ(!q->IsEmpty(), a.linhas);
        q->Fields(0).SetDisplayFormat(QStringLiteral("0.000"));
        if (a.linhas) {
            EXPECT_EQ(q->Fields(0).DataType(), FieldType::ftFloat);
            EXPECT_EQ(q->Fields(1).DataType(), FieldType::ftString);
        }
        EXPECT_EQ(q->Fields(0).DisplayText(), QString::fromLatin1(a.soma));
        EXPECT_EQ(q->Fields(1).DisplayText(), QString::fromLatin1(a.razao));
    }
}

TEST_F(QueryTest, DatesAreStoredAsDayNumbersAndReadBack) {
    auto insert =
        query(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN ( CHAVE , \nDATA )\nVALUES ( :CHAVE , :DADOS )"));
    insert->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(7);
    insert->ParamByName(QStringLiteral("DADOS")).SetAsDateTime(platform::EncodeDate(2024, 1, 31));
    insert->ExecSQL();
    // The declared column type makes this field a date although the stored value is a number. A
    // day without a time is also written as text without one.
    auto q = query(QStringLiteral("SELECT DATA FROM VORKA.CLAUSULA_IN WHERE CHAVE = 7"));
    q->Open();
    EXPECT_EQ(q->Fields(0).DataType(), FieldType::ftDateTime);
    EXPECT_DOUBLE_EQ(q->Fields(0).AsDateTime(), platform::EncodeDate(2024, 1, 31));
    EXPECT_EQ(q->Fields(0).AsString(), QStringLiteral("31/01/2024"));
}

TEST_F(QueryTest, TypedBindingRefusesAValueItCannotHold) {
    platform::Param param(QStringLiteral("LOTE"));
    // The refusal comes when the value is set, not when a statement runs, so the caller still
    // knows which input was wrong.
    EXPECT_THROW(param.SetTypedValue(FieldType::ftInteger, QStringLiteral("abc")), platform::EConvertError);
    // The halves are chosen to show the rule: 2.5 goes down to 2 and 3.5 up to 4, both to the even
    // neighbour. Ordinary rounding would give 3 for the first.
    param.SetTypedValue(FieldType::ftInteger, 2.5);
    EXPECT_EQ(param.AsInteger(), 2); // rounded half to even, as Delphi does
    param.SetTypedValue(FieldType::ftInteger, 3.5);
    EXPECT_EQ(param.AsInteger(), 4);
    param.SetTypedValue(FieldType::ftFloat, QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(param.AsFloat(), 12.5);
    param.SetTypedValue(FieldType::ftDateTime, QStringLiteral("31/12/2024"));
    EXPECT_DOUBLE_EQ(param.AsDateTime(), platform::EncodeDate(2024, 12, 31));
}

TEST_F(QueryTest, ChangingTheTextKeepsTheValuesOfParametersItStillDeclares) {
    platform::Query q;
    q.SQL().SetText(QStringLiteral("SELECT :A, :B FROM DUAL"));
    q.ParamByName(QStringLiteral("A")).SetAsInteger(1);
    q.ParamByName(QStringLiteral("B")).SetAsInteger(2);
    q.SQL().SetText(QStringLiteral("SELECT :b, :c FROM DUAL"));
    // :b is the B declared before, so it keeps that spelling and its value 2. c is new and starts
    // as null, and A is gone, so asking for it throws.
    EXPECT_EQ(q.Params().Names(), QStringList({"B", "c"}));
    EXPECT_EQ(q.ParamByName(QStringLiteral("b")).AsInteger(), 2);
    EXPECT_TRUE(q.ParamByName(QStringLiteral("c")).IsNull());
    EXPECT_THROW(q.ParamByName(QStringLiteral("A")), EDatabaseError);
}

TEST_F(QueryTest, RepeatedColumnNamesAreNumbered) {
    auto q = query(QStringLiteral("SELECT 'a' X1, 'b' X1, 'c' X1, 'd' X2 FROM DUAL"));
    q->Open();
    // The first X1 keeps its name and the repeats count from 1. Each column can then be reached by
    // name, and X2 is left alone.
    EXPECT_EQ(q->FieldNames(), QStringList({"X1", "X1_1", "X1_2", "X2"}));
    EXPECT_EQ(q->FieldByName(QStringLiteral("X1_2")).AsString(), QStringLiteral("c"));
}

TEST_F(QueryTest, DatabaseErrorsCarryTheDatabasesText) {
    auto q = query(QStringLiteral("SELECT NADA FROM VORKA.CONFIG_VORKA"));
    try {
        q->Open();
        FAIL();
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("no such column: NADA"))) << error.what();
    }
    // A failed Open must leave the query closed, or a caller that catches the error would go on to
    // read a result that does not exist.
    EXPECT_FALSE(q->Active());
}

TEST_F(QueryTest, ScriptedAnswersReplaceTheDatabaseForOneStatement) {
    // A scripted answer is tied to a piece of the statement's text and is used up by the first
    // match. The reopen below therefore reads the three stored companies again.
    plant.log().scriptRows(QStringLiteral("FROM VORKA_FIS.EMPRESA"), {QStringLiteral("CODIGO_EMPRESA")},
                           {{QVariant(9)}});
    auto q = companies();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->Fields(0).AsInteger(), 9);
    q->Close();
    q->Open();
    EXPECT_EQ(q->RecordCount(), 3);
    plant.log().scriptError(QStringLiteral("DELETE"),
                            QStringLiteral("ORA-02292: integrity constraint violated"));
    auto del = query(QStringLiteral("DELETE VORKA_FIS.EMPRESA"));
    EXPECT_THROW(del->ExecSQL(), EDatabaseError);
    // The count is still 3, so the scripted error took the place of the DELETE and did not come
    // after it had run.
    EXPECT_EQ(plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA_FIS.EMPRESA")).toInt(), 3);
}

TEST_F(QueryTest, SecretStatementsAndPasswordsNeverReachTheLogOrTheErrorText) {
    auto role = query(QStringLiteral("SET ROLE VORKA_USER IDENTIFIED BY segredo123"));
    // The mark has to be set before ExecSQL, since the statement is logged when it runs. Here the
    // secret is part of the text itself, where no parameter name could give it away.
    role->SetSecret(true);
    role->ExecSQL();
    // This query is not marked as secret: the value has to be hidden because its parameter is
    // called PASSWORD. USUARIO must still appear, so the log stays useful.
    auto pass = query(QStringLiteral("SELECT :USUARIO U FROM DUAL WHERE :PASSWORD IS NOT NULL"));
    pass->ParamByName(QStringLiteral("USUARIO")).SetAsString(QStringLiteral("joao"));
    pass->ParamByName(QStringLiteral("PASSWORD")).SetAsString(QStringLiteral("senha456"));
    pass->Open();
    // The scripted error repeats the secret on purpose, since a database may quote the statement
    // it refuses. The text must be masked before the exception reaches the caller.
    plant.log().scriptError(QStringLiteral("SET ROLE"),
                            QStringLiteral("ORA-01979: missing or invalid password "
                                           "for role 'VORKA_USER' segredo123"));
    try {
        role->ExecSQL();
        FAIL();
    } catch (const EDatabaseError& error) {
        EXPECT_FALSE(error.message().contains(QStringLiteral("segredo123"))) << error.what();
    }
    const QString dump = plant.log().dump();
    EXPECT_FALSE(dump.contains(QStringLiteral("segredo123"))) << dump.toStdString();
    EXPECT_FALSE(dump.contains(QStringLiteral("senha456"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("USUARIO=joao"))) << dump.toStdString();
}

TEST_F(QueryTest, EventsRunInTheDatasetsOrder) {
    auto q = query(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORKA_FIS.EMPRESA ORDER BY 1"));
    QStringList events;
    q->AfterOpen = [&](platform::Query&) { events << "AfterOpen"; };
    q->AfterScroll = [&](platform::Query&) { events << "AfterScroll"; };
    // The new record is already in insert state when this event runs, so fields can be given their
    // defaults. AfterScroll follows it and sees those defaults.
    q->OnNewRecord = [&](platform::Query& d) {
        events << "OnNewRecord";
        d.FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QStringLiteral("Nova"));
    };
    q->BeforePost = [&](platform::Query&) { events << "BeforePost"; };
    q->AfterPost = [&](platform::Query&) { events << "AfterPost"; };
    q->BeforeDelete = [&](platform::Query&) { events << "BeforeDelete"; };
    // With cached updates, Post and Delete change only the rows in memory, so this query needs no
    // update object.
    q->SetCachedUpdates(true);
    q->Open();
    q->Append();
    q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(4);
    q->Post();
    q->Delete();
    // Opening, appending and deleting each end in AfterScroll because the current record changes;
    // posting does not move and raises none.
    EXPECT_EQ(events, QStringList({"AfterOpen", "AfterScroll", "OnNewRecord", "AfterScroll", "BeforePost",
                                   "AfterPost", "BeforeDelete", "AfterScroll"}));
}

TEST_F(QueryTest, FieldsAreWrittenOnlyInEditOrInsertState) {
    auto q = companies();
    // A dataset that was only opened is in browse state and refuses the write. Edit has to come
    // first.
    EXPECT_THROW(q->Fields(1).SetAsString(QStringLiteral("x")), EDatabaseError);
    q->SetCachedUpdates(true);
    q->Edit();
    EXPECT_EQ(q->State(), DataSetState::dsEdit);
    q->Fields(1).SetAsString(QStringLiteral("Matriz Nova"));
    // OldValue still gives the value from before the edit while the new one is in place. Cancel
    // puts it back, and since nothing was posted, no update is pending.
    EXPECT_EQ(q->Fields(1).OldValue().toString(), QStringLiteral("Matriz"));
    q->Cancel();
    EXPECT_EQ(q->Fields(1).AsString(), QStringLiteral("Matriz"));
    EXPECT_FALSE(q->UpdatesPending());
}

class CachedUpdatesTest : public QueryTest {
protected:
    // Declared before table, so it is destroyed after it: table holds a pointer to this object.
    platform::UpdateSQL update;
    std::unique_ptr<platform::Query> table;

    void SetUp() override {
        // The companies have to be stored before table opens, or it would start empty.
        QueryTest::SetUp();
        update.InsertSQL().SetText(QStringLiteral("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, "
                                                  "RAZAO_SOCIAL) VALUES (:CODIGO_EMPRESA, :RAZAO_SOCIAL)"));
        // The OLD_ prefix takes the value from before the edit. The key itself can change, so the
        // WHERE must look for the old code while SET writes the new one.
        update.ModifySQL().SetText(
            QStringLiteral("UPDATE VORKA_FIS.EMPRESA SET CODIGO_EMPRESA = :CODIGO_EMPRESA,\n"
                           "RAZAO_SOCIAL = :RAZAO_SOCIAL WHERE CODIGO_EMPRESA = "
                           ":OLD_CODIGO_EMPRESA"));
        update.DeleteSQL().SetText(
            QStringLiteral("DELETE VORKA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA"));
        table =
            query(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORKA_FIS.EMPRESA ORDER BY 1"));
        table->SetCachedUpdates(true);
        table->SetUpdateObject(&update);
        table->Open();
    }
    // Reads through a query of its own, so it shows what the database holds and not the rows
    // waiting in table's cache. Each row comes back as code=name.
    QStringList stored() {
        auto q = query(QStringLiteral(
            "SELECT CODIGO_EMPRESA || '=' || RAZAO_SOCIAL FROM VORKA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
        q->Open();
        QStringList result;
        for (; !q->Eof(); q->Next())
            result << q->Fields(0).AsString();
        return result;
    }
};

TEST_F(CachedUpdatesTest, ChangesWaitInTheCacheUntilApplied) {
    table->Edit();
    table->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(10);
    table->Post();
    EXPECT_EQ(table->UpdateStatus(), UpdateStatus::usModified);
    table->Next();
    table->Delete();
    table->Append();
    table->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(5);
    table->FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QStringLiteral("Quinta"));
    table->Post();
    EXPECT_TRUE(table->UpdatesPending());
    EXPECT_EQ(stored(), QStringList({"1=Matriz", "2=Filial", "3=Terceira"}));

    // The order counts. ApplyUpdates writes the changes inside the transaction, Commit makes them
    // lasting, and only then does CommitUpdates drop them from the cache; emptied earlier, the
    // cache could not be used again after a failure.
    database.StartTransaction();
    table->ApplyUpdates();
    database.Commit();
    table->CommitUpdates();
    EXPECT_FALSE(table->UpdatesPending());
    EXPECT_EQ(stored(), QStringList({"3=Terceira", "5=Quinta", "10=Matriz"}));
    const auto modify = plant.log().matching(QStringLiteral("UPDATE VORKA_FIS.EMPRESA"));
    ASSERT_EQ(modify.size(), 1u);
    // The row was changed from code 1 to 10, and the log shows both values going to the database
    // under their own names.
    EXPECT_EQ(modify[0].value(QStringLiteral("OLD_CODIGO_EMPRESA")), QStringLiteral("1"));
    EXPECT_EQ(modify[0].value(QStringLiteral("CODIGO_EMPRESA")), QStringLiteral("10"));
}

TEST_F(CachedUpdatesTest, AFailedApplyKeepsTheCacheForARetryOrCancel) {
    table->Append();
    table->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1); // duplicate key
    table->FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QStringLiteral("Repetida"));
    table->Post();
    database.StartTransaction();
    EXPECT_THROW(table->ApplyUpdates(), EDatabaseError);
    // The rollback undoes whatever the failed apply had written, but leaves the cache alone. The
    // table still shows four records, three stored and one pending, so the user can correct it or
    // give up.
    database.Rollback();
    EXPECT_TRUE(table->UpdatesPending());
    EXPECT_EQ(table->RecordCount(), 4);

    table->CancelUpdates();
    EXPECT_FALSE(table->UpdatesPending());
    EXPECT_EQ(table->RecordCount(), 3);
    EXPECT_EQ(stored(), QStringList({"1=Matriz", "2=Filial", "3=Terceira"}));
}

TEST_F(CachedUpdatesTest, CancelUpdatesPutsEveryRowBack) {
    table->Edit();
    table->FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QStringLiteral("Mudada"));
    table->Post();
    table->Last();
    table->Delete();
    // A single call undoes both the posted edit and the deletion, and the deleted row comes back
    // in its old place at the end.
    table->CancelUpdates();
    QStringList rows;
    for (table->First(); !table->Eof(); table->Next())
        rows << table->Fields(1).AsString();
    EXPECT_EQ(rows, QStringList({"Matriz", "Filial", "Terceira"}));
}

TEST_F(CachedUpdatesTest, WithoutCachedUpdatesEachPostAndDeleteWritesAtOnce) {
    // The table is closed before the mode changes and opened again after it. From then on each
    // Post and Delete runs its UpdateSQL statement at once and leaves nothing pending.
    table->Close();
    table->SetCachedUpdates(false);
    table->Open();
    table->Edit();
    table->FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QStringLiteral("Sede"));
    table->Post();
    EXPECT_EQ(stored(), QStringList({"1=Sede", "2=Filial", "3=Terceira"}));
    table->Last();
    table->Delete();
    EXPECT_EQ(stored(), QStringList({"1=Sede", "2=Filial"}));
    EXPECT_FALSE(table->UpdatesPending());
}

TEST_F(CachedUpdatesTest, AnUpdateObjectOfCommentsWritesNothing) {
    platform::UpdateSQL comments;
    // A text that holds only a comment counts as no statement, so applying the insert must neither
    // fail nor reach the database.
    comments.InsertSQL().SetText(QStringLiteral("/* nada */"));
    // WHERE 1 = 0 gives the columns without rows, which makes the query a list kept in memory.
    // RPAD sets how wide each text column is.
    auto criteria =
        query(QStringLiteral("SELECT RPAD(' ',2) CONECTOR, RPAD(' ',30) CAMPO FROM DUAL WHERE 1 = 0"));
    criteria->SetCachedUpdates(true);
    criteria->SetUpdateObject(&comments);
    criteria->Open();
    criteria->Append();
    criteria->FieldByName(QStringLiteral("CONECTOR")).SetAsString(QStringLiteral("E"));
    criteria->Post();
    const int before = static_cast<int>(plant.log().entries().size());
    // The log must not grow during this call, and the appended row must still be there afterwards.
    criteria->ApplyUpdates();
    EXPECT_EQ(static_cast<int>(plant.log().entries().size()), before);
    EXPECT_EQ(criteria->FieldByName(QStringLiteral("CONECTOR")).AsString(), QStringLiteral("E"));
}

} // namespace

// A field whose name holds blanks or accents is reached by a quoted parameter name; the same
// text inside a literal is not a parameter.
TEST_F(QueryTest, QuotedParameterNamesTakeFieldsWithBlanks) {
    platform::Query lista;
    lista.SQL().Add(
        QStringLiteral("SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL FROM VORKA_FIS.EMPRESA"));
    lista.SQL().Add(QStringLiteral("WHERE CODIGO_EMPRESA = 2"));
    platform::UpdateSQL update;
    // The quoted name is used twice and takes the same field both times, once in the new text and
    // once in the WHERE. 'Filial', a blank and the code 2 give 'Filial 2'.
    update.ModifySQL().Add(
        QStringLiteral("UPDATE VORKA_FIS.EMPRESA SET RAZAO_SOCIAL = :RAZAO_SOCIAL || ' ' || "
                       ":\"Código Empresa\" WHERE CODIGO_EMPRESA = :\"Código Empresa\""));
    lista.SetCachedUpdates(true);
    lista.SetUpdateObject(&update);
    lista.Open();
    lista.Edit();
    lista.FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QStringLiteral("Filial"));
    lista.Post();
    lista.ApplyUpdates();
    lista.CommitUpdates();
    EXPECT_EQ(
        plant.value(QStringLiteral("SELECT RAZAO_SOCIAL FROM VORKA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2")),
        QVariant(QStringLiteral("Filial 2")));
    platform::Query q;
    q.SQL().Add(QStringLiteral("SELECT :\"Um Nome\" A, ':\"texto\"' B FROM DUAL"));
    // The quotes mark where the name ends and are not part of it, so ParamByName is called without
    // them and again without regard to case.
    EXPECT_EQ(q.Params().Names(), QStringList{QStringLiteral("Um Nome")});
    q.ParamByName(QStringLiteral("um nome")).SetAsString(QStringLiteral("x"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("A")).AsString(), QStringLiteral("x"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("B")).AsString(), QStringLiteral(":\"texto\""));
}
