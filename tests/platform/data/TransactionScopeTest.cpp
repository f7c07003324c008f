#include "platform/data/TransactionScope.h"

#include "DataTestFixture.h"

#include <functional>
#include <stdexcept>

namespace {

using platform::TransactionScope;

// What the session holds when the scope begins.
enum class Caller { Nothing, StartedTransaction, PendingWrites };

// A transaction of its own when the session has nothing pending; the caller's work is left to
// the caller whatever way the scope's work ends. Rows are counted after the session's remaining
// work is rolled back, so only what was committed is left.
TEST_F(DataTest, TransactionScopeEndsOnlyItsOwnTransaction) {
    struct Case {
        const char* name;
        Caller caller;
        // The work inside the scope, after its insert; may end the scope or throw.
        std::function<void(platform::Database&, TransactionScope&)> ending;
        bool throws;
        bool owns;
        int commits;
        int rollbacks;
        int rowsLeft;
    };
    const auto commit = [](platform::Database&, TransactionScope& s) { s.Commit(); };
    const auto fail = [](platform::Database&, TransactionScope&) { throw std::runtime_error("falhou"); };
    const auto leave = [](platform::Database&, TransactionScope&) {};
    const auto rollbackThenCommit = [](platform::Database&, TransactionScope& s) {
        s.Rollback();
        s.Commit();
    };
    const auto committedByTheWork = [](platform::Database& d, TransactionScope& s) {
        d.Commit();
        s.Commit();
    };
    const Case cases[] = {
        {"own, committed", Caller::Nothing, commit, false, true, 1, 0, 1},
        {"own, exception", Caller::Nothing, fail, true, true, 0, 1, 0},
        {"own, left without commit", Caller::Nothing, leave, false, true, 0, 1, 0},
        {"own, rolled back early", Caller::Nothing, rollbackThenCommit, false, true, 0, 1, 0},
        {"own, ended by the work", Caller::Nothing, committedByTheWork, false, true, 1, 0, 1},
        {"caller's transaction, commit", Caller::StartedTransaction, commit, false, false, 0, 0, 0},
        {"caller's transaction, exception", Caller::StartedTransaction, fail, true, false, 0, 0, 0},
        {"caller's transaction, rollback", Caller::StartedTransaction, rollbackThenCommit, false, false, 0, 0,
         0},
        {"caller's writes, commit", Caller::PendingWrites, commit, false, false, 0, 0, 0},
        {"caller's writes, exception", Caller::PendingWrites, fail, true, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.caller == Caller::StartedTransaction)
            database.StartTransaction();
        if (c.caller == Caller::PendingWrites)
            query(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE) VALUES (1)"))->ExecSQL();
        plant.log().clear();
        bool thrown = false;
        try {
            TransactionScope scope(database);
            EXPECT_EQ(scope.Owns(), c.owns);
            query(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE) VALUES (2)"))->ExecSQL();
            c.ending(database, scope);
        } catch (const std::runtime_error& e) {
            thrown = true;
            EXPECT_STREQ(e.what(), "falhou");
        }
        EXPECT_EQ(thrown, c.throws);
        EXPECT_EQ(plant.log().commits(), c.commits) << plant.log().dump().toStdString();
        EXPECT_EQ(plant.log().rollbacks(), c.rollbacks) << plant.log().dump().toStdString();
        // The caller's transaction is still open, with the scope's work in it.
        if (c.caller == Caller::StartedTransaction) {
            EXPECT_TRUE(database.InTransaction());
        }
        if (c.caller != Caller::Nothing) {
            EXPECT_TRUE(database.TransactionPending());
            const int rowsOfTheSession = c.caller == Caller::PendingWrites ? 2 : 1;
            EXPECT_EQ(plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN")).toInt(),
                      rowsOfTheSession);
        }
        database.Rollback();
        EXPECT_EQ(plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN")).toInt(), c.rowsLeft);
        plant.value(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
    }
}

} // namespace
