/*
 * Checks the database component: lookup by name, parameters, attaching to a connection the host
 * owns, connecting on its own, and above all when writes become permanent. The layer works on the
 * host's session, so what one side leaves uncommitted the other sees and can end. Tests that need
 * a second session open a Database of their own on the same plant file. Counts are read back
 * through the fixture's plant, not through the query under test.
 */
#include "DataTestFixture.h"
#include "platform/data/DatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <functional>
#include <thread>
#include <vector>

using platform::Database;
using platform::EDatabaseError;

namespace {

TEST_F(DataTest, DatabasesAreFoundByNameWithoutRegardToCase) {
    EXPECT_EQ(Database::Find(QStringLiteral("data_base")), &database);
    EXPECT_EQ(&Database::ByName(QStringLiteral("DATA_BASE")), &database);
    EXPECT_EQ(Database::Find(QStringLiteral("outra")), nullptr);
    EXPECT_THROW(Database::ByName(QStringLiteral("outra")), EDatabaseError);
}

TEST(DatabaseParams, ValuesAreReadByNameWithoutRegardToCase) {
    Database database(QStringLiteral("Params_Test"));
    database.SetParams(
        {QStringLiteral("SERVER NAME=plant"), QStringLiteral("DEFAULT COMPANY=3"), QStringLiteral("EMPTY=")});
    EXPECT_EQ(database.ParamValue(QStringLiteral("default company")), QStringLiteral("3"));
    EXPECT_EQ(database.ParamValue(QStringLiteral("EMPTY")), QString());
    // An empty value and a missing name both read as an empty text, so a caller cannot tell them
    // apart by this method.
    EXPECT_EQ(database.ParamValue(QStringLiteral("MISSING")), QString());
}

TEST_F(DataTest, AnAttachedDatabaseRunsInTheHostsSessionWithoutAfterConnect) {
    int afterConnect = 0;
    database.AfterConnect = [&](Database&) { ++afterConnect; };
    // The fixture attached the database before the handler was set, so it has to be attached anew
    // for the handler to have a chance to run.
    database.Detach();
    database.Attach(plant.host());
    // The host's transaction keeps the next row uncommitted. Another session would not see it, so
    // finding it proves that the query runs in the host's own.
    plant.exec(QStringLiteral("BEGIN"));
    plant.exec(QStringLiteral(
        "INSERT INTO VORKA.VORKA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 1, '2')"));
    auto q = query(QStringLiteral("select name, c_value from vorka.vorka_session where name like '*BDE*%'"));
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1); // the host's uncommitted row: same session
    plant.exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(afterConnect, 0);
}

TEST_F(DataTest, DetachLeavesTheHostsConnectionOpen) {
    auto q = query(QStringLiteral("SELECT 1 FROM DUAL"));
    q->Open();
    database.Detach();
    EXPECT_FALSE(q->Active());
    EXPECT_TRUE(plant.host().isOpen());
    EXPECT_FALSE(database.Connected());
}

TEST_F(DataTest, ARollbackLeavesNothing) {
    database.StartTransaction();
    EXPECT_TRUE(database.InTransaction());
    auto insert =
        query(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, CARACTER) VALUES (:CHAVE, :DADOS)"));
    insert->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(1);
    insert->ParamByName(QStringLiteral("DADOS")).SetAsString(QStringLiteral("abc"));
    insert->ExecSQL();
    database.Rollback();
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN")).toInt(), 0);
    EXPECT_EQ(plant.log().rollbacks(), 1);
}

TEST_F(DataTest, WritesOutsideATransactionWaitForTheSessionsCommit) {
    auto insert = query(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 5)"));
    insert->ExecSQL();
    // InTransaction() tells of a started transaction, not of held writes: it is false here, yet
    // the rollback below still removes the row.
    EXPECT_FALSE(database.InTransaction());
    database.Rollback();
    EXPECT_EQ(plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN")).toInt(), 0);
    insert->ExecSQL();
    // The DELETE matches nothing; the block is there for its COMMIT, which also makes the earlier
    // insert of key 2 permanent. The rollback that follows has nothing left to undo, so one row
    // stays.
    auto block =
        query(QStringLiteral("BEGIN\n  DELETE VORKA.CLAUSULA_IN WHERE CHAVE = 99;\n  COMMIT;\nEND;"));
    block->ExecSQL();
    database.Rollback();
    EXPECT_EQ(plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN")).toInt(), 1);
    EXPECT_EQ(plant.log().commits(), 1);
}

TEST_F(DataTest, ACommitInsideAStartedTransactionLeavesItOpenForTheLaterWrites) {
    database.StartTransaction();
    auto block =
        query(QStringLiteral("BEGIN INSERT INTO VORKA.CLAUSULA_IN (CHAVE) VALUES (1); COMMIT; END;"));
    block->ExecSQL();
    EXPECT_TRUE(database.InTransaction());
    auto later = query(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE) VALUES (2)"));
    later->ExecSQL();
    database.Rollback();
    // The block's own row was committed inside the transaction and stays; the later row, written
    // after that COMMIT, went with the rollback.
    EXPECT_EQ(plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN")).toInt(), 1);
    database.StartTransaction();
    later->ExecSQL();
    // The COMMIT in the block falls between two other writes. The final Commit() keeps the last
    // one too, so three rows join the one from the first half and make 4.
    block->ExecSQL();
    later->ExecSQL();
    database.Commit();
    EXPECT_EQ(plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN")).toInt(), 4);
}

TEST_F(DataTest, CloseDataSetsClosesEveryQueryOfTheDatabase) {
    auto a = query(QStringLiteral("SELECT 1 FROM DUAL"));
    auto b = query(QStringLiteral("SELECT 2 FROM DUAL"));
    a->Open();
    b->Open();
    database.CloseDataSets();
    EXPECT_FALSE(a->Active());
    EXPECT_FALSE(b->Active());
}

// Adds a second Database that opens its own connection to the plant's file, with a handler that
// prepares the session in three steps: role, language settings, company. Nothing connects in
// SetUp; a query's Open() does.
class OwnConnectionTest : public DataTest {
protected:
    Database own{QStringLiteral("Own_Base")};
    testsupport::StatementLog ownLog;

    void SetUp() override {
        own.SetDriverName(QStringLiteral("QSQLITE"));
        own.SetParams(
            {QStringLiteral("SERVER NAME=") + QDir(plant.folder()).filePath(QStringLiteral("plant.db")),
             QStringLiteral("USER NAME=vorka"), QStringLiteral("PASSWORD=segredo"),
             QStringLiteral("DEFAULT COMPANY=3")});
        // Observed before the connection exists, so that the log also holds the statements of
        // AfterConnect.
        ownLog.observe(own);
        own.AfterConnect = [](Database& db) {
            platform::Query role(db.DatabaseName());
            // Must be set before the statement runs: it makes the log show *** in place of the
            // text, which contains a password.
            role.SetSecret(true);
            role.SQL().Add(QStringLiteral("SET ROLE VORKA_USER IDENTIFIED BY segredo-do-papel"));
            role.ExecSQL();
            platform::Query nls(db.DatabaseName());
            nls.SQL().Add(QStringLiteral("BEGIN VORKA.SET_NLS_PARAMETERS; END;"));
            nls.ExecSQL();
            platform::Query company(db.DatabaseName());
            company.SQL().Add(QStringLiteral("BEGIN VORKA.PKG_VORKA.SET_EMPRESA(:empresa); END;"));
            // The company comes from the connection's own parameters, so DEFAULT COMPANY=3 is what
            // Get_Empresa returns later.
            company.ParamByName(QStringLiteral("empresa"))
                .SetAsFloat(db.ParamValue(QStringLiteral("DEFAULT COMPANY")).toDouble());
            company.ExecSQL();
        };
    }
};

TEST_F(OwnConnectionTest, ConnectsFromItsParametersAndRunsAfterConnect) {
    // The name differs in case from Own_Base and must still find it.
    platform::Query q(QStringLiteral("OWN_BASE"));
    q.SQL().Add(QStringLiteral("SELECT VORKA.PKG_VORKA.Get_Empresa EMPRESA, USER U FROM DUAL"));
    q.Open(); // connects on demand
    EXPECT_TRUE(own.Connected());
    EXPECT_FALSE(own.IsAttached());
    EXPECT_EQ(q.FieldByName(QStringLiteral("EMPRESA")).AsInteger(), 3);
    EXPECT_EQ(q.FieldByName(QStringLiteral("U")).AsString(), QStringLiteral("VORKA"));
    EXPECT_EQ(ownLog.texts().first(), QStringLiteral("***"));
    // The word looked for is the connection's password and also the start of the role's, so one
    // search covers both.
    EXPECT_FALSE(ownLog.dump().contains(QStringLiteral("segredo")));
    // the host's session is another session
    EXPECT_EQ(plant.session().value(QStringLiteral("EMPRESA")), QVariant());
}

TEST_F(OwnConnectionTest, SeesCommittedDataOfTheSchemas) {
    // Runs outside a transaction, so the row is committed at once and the second connection can
    // read it.
    plant.exec(
        QStringLiteral("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Matriz')"));
    platform::Query q(QStringLiteral("Own_Base"));
    q.SQL().Add(QStringLiteral("SELECT RAZAO_SOCIAL FROM VORKA_FIS.EMPRESA"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("Matriz"));
}

TEST_F(OwnConnectionTest, AFailingAfterConnectFailsTheConnection) {
    // Makes the second of the handler's three statements fail. The error must come out of Open(),
    // the connection must not stay open, and the third statement, SET_EMPRESA, must not be sent.
    ownLog.scriptError(QStringLiteral("SET_NLS_PARAMETERS"), QStringLiteral("ORA-06550: falha"));
    platform::Query q(QStringLiteral("Own_Base"));
    q.SQL().Add(QStringLiteral("SELECT 1 FROM DUAL"));
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(own.Connected());
    EXPECT_TRUE(ownLog.matching(QStringLiteral("SET_EMPRESA")).empty());
}

} // namespace

namespace {

// Byte strings from the database are text in the plant's ANSI code page, Windows-1252.
TEST_F(DataTest, ByteStringsReadAsWindows1252) {
    struct Case {
        const char* bytes; // SQLite blob literal
        const char* text;
    };
    // The bytes are ones where the code pages differ or where UTF-8 would fail: 80 is the euro
    // sign in Windows-1252 but a control character in Latin-1, and 93 and 94 are the curly quotes.
    const Case cases[] = {{"X'80'", "€"}, {"X'93416794'", "“Ag”"}, {"X'E7E3'", "çã"}, {"X'8A9F'", "ŠŸ"}};
    for (const Case& c : cases) {
        auto q = query(QStringLiteral("SELECT %1 X FROM DUAL").arg(QString::fromLatin1(c.bytes)));
        q->Open();
        EXPECT_EQ(q->Fields(0).AsString(), QString::fromUtf8(c.text)) << c.bytes;
    }
}

} // namespace

// Pending work of the session: a started transaction, or writes held for the session's commit.
// Actions wait for its end: true at a commit (also a COMMIT statement), false at a rollback or
// a detach; each runs once.
TEST_F(DataTest, TransactionEndActionsRunOnceAtTheEndOfThePendingWork) {
    struct Case {
        const char* name;
        // When false, the pending work consists of the insert alone, with no StartTransaction()
        // before it.
        bool started;
        std::function<void(platform::Database&)> end;
        bool committed;
    };
    const Case cases[] = {
        {"commit", true, [](platform::Database& d) { d.Commit(); }, true},
        {"rollback", true, [](platform::Database& d) { d.Rollback(); }, false},
        {"writes committed", false, [](platform::Database& d) { d.Commit(); }, true},
        {"COMMIT statement", false,
         [](platform::Database& d) {
             platform::Query block(d.DatabaseName());
             block.SQL().SetText(QStringLiteral("BEGIN COMMIT; END;"));
             block.ExecSQL();
         },
         true},
        {"detach", true, [](platform::Database& d) { d.Detach(); }, false},
    };
    // The cases share one database, so each has to begin with nothing pending. The detach case
    // must stay last: after it the database has no host connection for another case to write on.
    for (const Case& c : cases) {
        platform::Database& db = plant.database();
        EXPECT_FALSE(db.TransactionPending()) << c.name;
        if (c.started)
            db.StartTransaction();
        auto insert = query(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE) VALUES (3)"));
        insert->ExecSQL();
        EXPECT_TRUE(db.TransactionPending()) << c.name;
        std::vector<bool> ends;
        db.AtTransactionEnd([&](bool committed) { ends.push_back(committed); });
        c.end(db);
        EXPECT_EQ(ends, std::vector<bool>{c.committed}) << c.name;
        if (db.IsAttached()) {
            // A further commit must find no action left. After the detach case there is no
            // connection to commit on, so it is skipped.
            db.Commit();
            EXPECT_EQ(ends.size(), 1u) << c.name;
        }
    }
}

// The host ends the session's transaction itself, with QSqlDatabase::commit() or rollback() on
// its connection: the actions kept for that end run once, with how it ended, at the event loop's
// next turn or at the layer's next use of the database, whichever comes first. They run outside
// the end: an action that writes on a session of its own (which it cannot while the host's
// transaction holds the lock) goes through.
TEST_F(DataTest, TransactionEndActionsRunWhenTheHostEndsTheTransactionItself) {
    struct Case {
        const char* name;
        bool startedByLayer; // else the host began it
        bool commit;
        bool eventLoop; // else the layer's next use
    };
    const Case cases[] = {
        {"layer's transaction, host commits, event loop", true, true, true},
        {"host's transaction, host rolls back, event loop", false, false, true},
        {"host's transaction, host commits, next use", false, true, false},
        {"layer's transaction, host rolls back, next use", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the rows with keys 3 and 4 that the case before left, or the counts below would
        // add up over the cases.
        plant.exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
        if (c.startedByLayer)
            database.StartTransaction();
        else
            ASSERT_TRUE(plant.host().transaction());
        query(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (3, 1)"))->ExecSQL();
        ASSERT_TRUE(database.TransactionPending());
        std::vector<bool> ends;
        QString actionError;
        // The action opens a second connection to the same file and writes there. SQLite allows
        // one writer at a time, so the insert succeeds only if the host's transaction has already
        // let go of its lock.
        database.AtTransactionEnd([&](bool committed) {
            ends.push_back(committed);
            platform::Database own(QStringLiteral("own_session"));
            own.SetDriverName(QStringLiteral("QSQLITE"));
            own.SetParams(database.ConnectionParams());
            try {
                platform::Query insert(QStringLiteral("own_session"));
                insert.SQL().SetText(
                    QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (4, 1)"));
                insert.ExecSQL();
                // Writes wait for their session's commit, so without this line row 4 would not be
                // there to count.
                own.Commit();
            } catch (const platform::Exception& e) {
                // The error is kept as text and compared with an empty one after the end, so a
                // failed write shows its message in the test.
                actionError = e.message();
            }
        });
        // The host's connection is ended directly, past the layer, which therefore has to notice
        // the end by itself.
        ASSERT_TRUE(c.commit ? plant.host().commit() : plant.host().rollback());
        // The two ways to notice: a turn of the event loop, or a call to the layer. In the second
        // case TransactionPending() is that call, so it must stand before ends is checked.
        if (c.eventLoop)
            QCoreApplication::processEvents();
        else
            EXPECT_FALSE(database.TransactionPending());
        EXPECT_EQ(ends, std::vector<bool>{c.commit});
        EXPECT_EQ(actionError, QString());
        EXPECT_FALSE(database.InTransaction()) << "the transaction is over";
        // Row 3 belongs to the host's transaction and shares its fate. Row 4 was committed on the
        // action's own session, so it is there after a rollback too.
        EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN WHERE CHAVE = 3").toInt(),
                  c.commit ? 1 : 0);
        EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN WHERE CHAVE = 4").toInt(), 1);
        // Nothing runs twice, and the next transaction's end is its own.
        database.StartTransaction();
        // No action was registered for this transaction, so ends must keep its single entry, even
        // after another turn of the event loop.
        database.Commit();
        QCoreApplication::processEvents();
        EXPECT_EQ(ends.size(), 1u);
    }
}

// On a thread inside a scope every name finds the scope's database; other threads do not.
TEST_F(DataTest, ThreadScopeResolvesEveryName) {
    // Never connected: the test is about which object a name leads to, and an unknown name such as
    // "any name" would otherwise give null.
    platform::Database worker(QStringLiteral("worker_connection"));
    platform::Database* seen[3] = {};
    std::thread thread([&] {
        platform::ThreadDatabaseScope scope(worker);
        seen[0] = platform::Database::Find(QStringLiteral("Data_Base"));
        seen[1] = platform::Database::Find(QStringLiteral("any name"));
    });
    // Joining before seen is read makes the thread's two writes visible here and keeps the threads
    // from touching the array at the same time.
    thread.join();
    seen[2] = platform::Database::Find(QStringLiteral("Data_Base"));
    EXPECT_EQ(seen[0], &worker);
    EXPECT_EQ(seen[1], &worker);
    EXPECT_EQ(seen[2], &database);
}

// A connection of its own to the host's plant database: the host's file as the server name.
TEST_F(DataTest, ConnectionParamsNameTheHostsFile) {
    const QStringList params = database.ConnectionParams();
    // Takes the server name from ConnectionParams() only if the attached database has no SERVER
    // NAME parameter itself; if it had one, the text would stay empty and the check below would
    // fail. section(u'=', 1) gives what follows the first equals sign, and value(0) gives an empty
    // text when no entry matches.
    const QString server = database.ParamValue(QStringLiteral("SERVER NAME")).isEmpty()
                               ? params.filter(QStringLiteral("SERVER NAME=")).value(0).section(u'=', 1)
                               : QString();
    EXPECT_TRUE(server.endsWith(QStringLiteral("plant.db"))) << server.toStdString();
    platform::Database own(QStringLiteral("own_from_params"));
    own.SetDriverName(QStringLiteral("QSQLITE"));
    own.SetParams(params);
    plant.exec(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (7, 1)"));
    platform::Query read(QStringLiteral("own_from_params"));
    read.SQL().SetText(QStringLiteral("SELECT COUNT(*) N FROM VORKA.CLAUSULA_IN WHERE CHAVE = 7"));
    // Connects on demand with the parameters taken over. Counting the row that the host has just
    // committed proves that both connections use the same file.
    read.Open();
    EXPECT_EQ(read.Fields(0).AsInteger(), 1);
}
