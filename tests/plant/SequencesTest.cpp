// Sequences of the embedded database behave as the plant's Oracle ones: a number is handed out
// once, a rollback does not give it back, and drawing writes nothing in the drawing session.
#include "platform/data/Sequences.h"

#include "platform/data/Query.h"
#include "support/PlantDatabase.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Each call builds a query of its own on the named session and opens it once, so one call draws
// one number.
qint64 Draw(const QString& database, const char* sequence) {
    platform::Query q(database);
    q.SQL().Add(QStringLiteral("SELECT %1.NEXTVAL N FROM DUAL").arg(QLatin1String(sequence)));
    q.Open();
    return q.FieldByName(QStringLiteral("N")).AsInteger();
}

// The set and the previous value live across all four steps, so a number given back by the
// rollback in the second step would show up as a repeat in the third.
TEST(Sequences, ANumberIsNeverHandedOutTwiceNorGivenBackByARollback) {
    testsupport::PlantDatabase plant;
    platform::Database& session = plant.database();
    QSet<qint64> seen;
    const auto take = [&](qint64 value) {
        EXPECT_FALSE(seen.contains(value)) << value << " handed out twice";
        // The value is recorded even when the check fails, so one repeat does not stop the rest of
        // the draws.
        seen.insert(value);
        return value;
    };
    struct Step {
        const char* what;
        bool inTransaction;
        bool commit;
    };
    const Step steps[] = {
        {"outside a transaction", false, false},
        {"in a transaction rolled back", true, false},
        {"in a transaction committed", true, true},
        {"after the rollback", false, false},
    };
    qint64 previous = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.inTransaction)
            session.StartTransaction();
        // More than one block, so that a reservation happens inside the transaction too.
        for (qint64 i = 0; i < platform::kSequenceCache + 3; ++i) {
            const qint64 value = take(Draw(QStringLiteral("Data_Base"), "VORKA_PCP.SQ_LOTE_ENTRADA"));
            // Stricter than the check for repeats: numbers must rise from step to step. Gaps are
            // accepted, since a value need not be the previous one plus one.
            EXPECT_GT(value, previous);
            previous = value;
        }
        if (step.inTransaction) {
            if (step.commit)
                session.Commit();
            else
                session.Rollback();
        }
        // Drawing wrote nothing in the session: no transaction is left waiting for a commit.
        EXPECT_FALSE(session.TransactionPending());
    }
    // After all the draws of the four steps the row in the plant database still reads 0, so the
    // running count must be kept elsewhere.
    EXPECT_EQ(
        plant.value("SELECT LAST_VALUE FROM main.PLANT_SEQUENCE WHERE NAME = 'VORKA_PCP.SQ_LOTE_ENTRADA'")
            .toLongLong(),
        0)
        << "the definition is not written by a draw";
    // The draws must have left a file at the path derived from that of the database file.
    EXPECT_TRUE(
        QFile::exists(platform::SequenceFileOf(QDir(plant.folder()).filePath(QStringLiteral("plant.db")))));
}

TEST(Sequences, TwoSessionsDrawDistinctNumbersWhileOneHoldsItsTransaction) {
    testsupport::PlantDatabase plant;
    platform::Database& host = plant.database();
    // A second session on the same database file, under its own name so that Draw can reach it by
    // that name.
    platform::Database own(QStringLiteral("Own_Session"));
    own.SetDriverName(QStringLiteral("QSQLITE"));
    own.SetParams(
        {QStringLiteral("SERVER NAME=") + QDir(plant.folder()).filePath(QStringLiteral("plant.db"))});
    host.StartTransaction();
    // The column is set to itself, so the lock is taken without changing any data.
    plant.exec("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET SERIE = SERIE"); // the host holds the write lock
    QSet<qint64> seen;
    // The sessions take turns, giving 100 draws in all. Distinct values are asked for, but no
    // order between the sessions.
    for (int i = 0; i < 50; ++i) {
        for (const char* database : {"Data_Base", "Own_Session"}) {
            const qint64 value = Draw(QString::fromLatin1(database), "VORKA_VEN.SQ_ITEM_RECEPCAO_PRODUTO");
            EXPECT_FALSE(seen.contains(value)) << value;
            seen.insert(value);
        }
    }
    host.Rollback();
    own.Close();
}

TEST(Sequences, ALastValueSetAnewRestartsTheSequenceAfterIt) {
    testsupport::PlantDatabase plant;
    plant.database();
    // Drawing once before the update makes sure the new value reaches a sequence already in use by
    // this session, where 2 would otherwise follow.
    const qint64 first = Draw(QStringLiteral("Data_Base"), "VORKA_PCP.SQ_NUMERO_CAIXA");
    EXPECT_EQ(first, 1);
    plant.exec("UPDATE main.PLANT_SEQUENCE SET LAST_VALUE = 500 WHERE NAME = 'VORKA_PCP.SQ_NUMERO_CAIXA'");
    EXPECT_EQ(Draw(QStringLiteral("Data_Base"), "VORKA_PCP.SQ_NUMERO_CAIXA"), 501);
    EXPECT_EQ(Draw(QStringLiteral("Data_Base"), "VORKA_PCP.SQ_NUMERO_CAIXA"), 502);
    // Read back through the fixture, the sequence reports the last number drawn, not the 500
    // written to its row.
    EXPECT_EQ(plant.sequence(QStringLiteral("VORKA_PCP.SQ_NUMERO_CAIXA")), 502);
}

} // namespace
