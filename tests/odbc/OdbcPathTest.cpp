// The path to the plant's Oracle database, proved through unixODBC against SQLite's ODBC
// driver: texts go verbatim, the host's connection is used as it is.
#include "core/U_VORKA.h"
#include "platform/base/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Query.h"
#include "support/StatementLog.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using platform::Database;
using platform::EDatabaseError;
using platform::FieldType;
using platform::Query;

namespace {

// Gives each test a new SQLite file behind the QODBC driver, opened as the host's connection, with
// a library Database named Odbc_Base attached to it. Queries find that Database by its name.
// CLAUSULA_IN exists both in the main schema and in VORKA, so a write that lands in the wrong
// schema can be seen.
class OdbcPathTest : public ::testing::Test {
protected:
    // Declared first because the paths below are built from it, and members are initialised in
    // order of declaration.
    QTemporaryDir dir;
    QString file = QDir(dir.path()).filePath(QStringLiteral("plant.db"));
    QString vorkaFile = QDir(dir.path()).filePath(QStringLiteral("vorka.db"));
    QString connectionString = QStringLiteral("DRIVER={SQLite3};Database=") + file;
    QSqlDatabase host;
    std::unique_ptr<Database> database;
    testsupport::StatementLog log;

    // A skip or a failed ASSERT returns from here at once, and TearDown still runs, so it has to
    // cope with a host that was never opened.
    void SetUp() override {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
            GTEST_SKIP() << "QODBC driver not installed";
        host = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("odbc_host"));
        host.setDatabaseName(connectionString);
        ASSERT_TRUE(host.open()) << host.lastError().text().toStdString();
        QSqlQuery create(host);
        ASSERT_TRUE(create.exec(QStringLiteral("CREATE TABLE CLAUSULA_IN (CHAVE INTEGER, NUMERO DOUBLE, "
                                               "DATA TIMESTAMP, CARACTER VARCHAR(100))")))
            << create.lastError().text().toStdString();
        // Comes before the second CREATE TABLE, which needs the schema name VORKA to be known on
        // this connection.
        AttachVorka(host);
        ASSERT_TRUE(
            create.exec(QStringLiteral("CREATE TABLE VORKA.CLAUSULA_IN (CHAVE INTEGER, NUMERO DOUBLE, "
                                       "DATA TIMESTAMP, CARACTER VARCHAR(100))")))
            << create.lastError().text().toStdString();
        database = std::make_unique<Database>(QStringLiteral("Odbc_Base"));
        database->Attach(host);
        log.observe(*database);
    }

    void TearDown() override {
        // The library's Database goes first, while the connection it is attached to is still open
        // and the log that observes it still exists.
        database.reset();
        if (host.isValid()) {
            // Drops whatever the test left uncommitted before the connection closes.
            host.rollback();
            host.close();
        }
        // Qt wants no handle left on a connection when it is removed, so the member is replaced by
        // an empty one first.
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("odbc_host"));
        if (QSqlDatabase::contains(QStringLiteral("odbc_other"))) {
            // The false keeps Qt from opening the connection just to close it. The temporary
            // handle is gone before the removal on the next line.
            QSqlDatabase::database(QStringLiteral("odbc_other"), false).close();
            QSqlDatabase::removeDatabase(QStringLiteral("odbc_other"));
        }
    }

    // The plant's schema VORKA, a database file of its own.
    void AttachVorka(QSqlDatabase& connection) {
        // SQLite attaches a file to one connection only, so each new session has to repeat this.
        QSqlQuery attach(connection);
        ASSERT_TRUE(attach.exec(QStringLiteral("ATTACH DATABASE '%1' AS VORKA").arg(vorkaFile)))
            << attach.lastError().text().toStdString();
    }

    // Another session on the same database.
    QSqlDatabase other() {
        // Opened at the first call and reused afterwards, so a test keeps talking to the same
        // second session.
        if (QSqlDatabase::contains(QStringLiteral("odbc_other")))
            return QSqlDatabase::database(QStringLiteral("odbc_other"));
        QSqlDatabase connection =
            QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("odbc_other"));
        connection.setDatabaseName(connectionString);
        EXPECT_TRUE(connection.open()) << connection.lastError().text().toStdString();
        AttachVorka(connection);
        return connection;
    }

    // The rows of both tables as one session sees them: "m" main, "v" VORKA, key "=" text.
    static QString State(const QSqlDatabase& connection) {
        QSqlQuery q(connection);
        // Gives for example "m1=base,v5=x". IFNULL is needed because joining a null text would
        // make the whole entry null and GROUP_CONCAT would leave it out. With both tables empty
        // the result is null, which reads as an empty string. A failed query returns its error
        // text, so it cannot pass for empty tables.
        if (!q.exec(QStringLiteral("SELECT GROUP_CONCAT(V, ',') FROM (SELECT 'm' || CHAVE || '=' || "
                                   "IFNULL(CARACTER, '') V FROM CLAUSULA_IN UNION ALL SELECT 'v' || CHAVE || "
                                   "'=' || IFNULL(CARACTER, '') FROM VORKA.CLAUSULA_IN ORDER BY 1)")) ||
            !q.next())
            return QStringLiteral("error: ") + q.lastError().text();
        const QString state = q.value(0).toString();
        // Ends the select, so that its read lock on the file does not hold up a commit by the
        // other session.
        q.finish();
        return state;
    }

    // Goes straight to the host's connection and bypasses the library.
    void exec(const QString& text) {
        QSqlQuery q(host);
        ASSERT_TRUE(q.exec(text)) << q.lastError().text().toStdString();
    }

    int rows() {
        // Written in capitals although the Database is registered as Odbc_Base: the lookup by name
        // ignores case.
        Query count(QStringLiteral("ODBC_BASE"));
        count.SQL().Add(QStringLiteral("SELECT COUNT(*) N FROM CLAUSULA_IN"));
        count.Open();
        return static_cast<int>(count.Fields(0).AsInteger());
    }

    // Writes through the library with bound parameters. Outside a transaction the row waits for
    // the host's commit.
    void insert(int key, const QString& text) {
        Query q(QStringLiteral("Odbc_Base"));
        q.SQL().Add(QStringLiteral("INSERT INTO CLAUSULA_IN (CHAVE, CARACTER) VALUES (:CHAVE, :DADOS)"));
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(key);
        q.ParamByName(QStringLiteral("DADOS")).SetAsString(text);
        q.ExecSQL();
    }
};

TEST_F(OdbcPathTest, TheAttachedHostConnectionIsUsedWithoutASecondOne) {
    // Taken after the fixture has connected, so one more connection opened by the library would
    // change the count.
    const int connections = static_cast<int>(QSqlDatabase::connectionNames().size());
    ASSERT_TRUE(host.transaction());
    QSqlQuery hostInsert(host);
    ASSERT_TRUE(hostInsert.exec(QStringLiteral("INSERT INTO CLAUSULA_IN (CHAVE) VALUES (1)")));
    EXPECT_EQ(rows(), 1); // the host's uncommitted row: same connection
    ASSERT_TRUE(host.rollback());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections);
}

TEST_F(OdbcPathTest, ParametersOfEveryTypeDatesAndNullsRoundTrip) {
    const platform::TDateTime when = platform::EncodeDateTime(2024, 2, 29, 13, 45, 30, 0);
    Query insertRow(QStringLiteral("Odbc_Base"));
    insertRow.SQL().Add(QStringLiteral("INSERT INTO CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER)"));
    insertRow.SQL().Add(QStringLiteral("VALUES (:CHAVE, :NUMERO, :DATA, :CARACTER)"));
    insertRow.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(7);
    insertRow.ParamByName(QStringLiteral("NUMERO")).SetAsFloat(12.5);
    insertRow.ParamByName(QStringLiteral("DATA")).SetAsDateTime(when);
    // The quotes and the colon belong to the value: they must neither end the text nor be taken
    // for a parameter named x.
    insertRow.ParamByName(QStringLiteral("CARACTER")).SetAsString(QStringLiteral("ação ':x'"));
    insertRow.ExecSQL();
    Query nullRow(QStringLiteral("Odbc_Base"));
    nullRow.SQL().Add(
        QStringLiteral("INSERT INTO CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER) VALUES (8, :N, :D, :C)"));
    // A type without a value binds a null of that type.
    nullRow.ParamByName(QStringLiteral("N")).SetDataType(FieldType::ftFloat);
    nullRow.ParamByName(QStringLiteral("D")).SetDataType(FieldType::ftDateTime);
    nullRow.ParamByName(QStringLiteral("C")).SetDataType(FieldType::ftString);
    nullRow.ExecSQL();

    Query q(QStringLiteral("Odbc_Base"));
    q.SQL().Add(QStringLiteral(
        "SELECT CHAVE, NUMERO, DATA, CARACTER FROM CLAUSULA_IN WHERE CHAVE >= :1 ORDER BY CHAVE"));
    // The marker is called 1, but the parameter is reached by its position, which counts from 0.
    q.Params()[0].SetAsInteger(7);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    // Lower case on purpose: field names are found whatever their case.
    EXPECT_EQ(q.FieldByName(QStringLiteral("chave")).AsInteger(), 7);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("NUMERO")).AsFloat(), 12.5);
    // A date-time is a floating-point number, so it is compared to within half a second instead of
    // exactly.
    EXPECT_NEAR(q.FieldByName(QStringLiteral("DATA")).AsDateTime(), when, platform::OneSecond / 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CARACTER")).AsString(), QStringLiteral("ação ':x'"));
    q.Next();
    EXPECT_TRUE(q.FieldByName(QStringLiteral("NUMERO")).IsNull());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("DATA")).IsNull());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("CARACTER")).IsNull());
}

TEST_F(OdbcPathTest, TextsAreSentVerbatim) {
    Query q(QStringLiteral("Odbc_Base"));
    q.SQL().Add(QStringLiteral("SELECT NVL(1, 2) X FROM DUAL"));
    // SQLite knows neither NVL nor DUAL: the ODBC path does not translate.
    EXPECT_THROW(q.Open(), EDatabaseError);
    // The text is logged even though the statement failed.
    EXPECT_EQ(log.texts().last(), QStringLiteral("SELECT NVL(1, 2) X FROM DUAL"));
}

TEST_F(OdbcPathTest, ARollbackLeavesNothing) {
    database->StartTransaction();
    insert(1, QStringLiteral("a"));
    insert(2, QStringLiteral("b"));
    EXPECT_EQ(rows(), 2);
    database->Rollback();
    EXPECT_EQ(rows(), 0);
    // A new transaction must be possible after the rollback. Only its row remains, so the count is
    // 1 and not 3.
    database->StartTransaction();
    insert(3, QStringLiteral("c"));
    database->Commit();
    EXPECT_EQ(rows(), 1);
}

TEST_F(OdbcPathTest, AnOwnSecondConnectionWorks) {
    insert(5, QStringLiteral("committed"));
    // The second connection sees committed rows only; without this the query below would find
    // nothing.
    ASSERT_TRUE(host.commit());
    Database own(QStringLiteral("Odbc_Own"));
    own.SetDriverName(QStringLiteral("QODBC"));
    // For this driver the server name carries the complete ODBC connection string.
    own.SetParams({QStringLiteral("SERVER NAME=") + connectionString, QStringLiteral("USER NAME=vorka"),
                   QStringLiteral("PASSWORD=x")});
    int afterConnect = 0;
    own.AfterConnect = [&](Database&) { ++afterConnect; };
    Query q(QStringLiteral("Odbc_Own"));
    q.SQL().Add(QStringLiteral("SELECT CARACTER FROM CLAUSULA_IN WHERE CHAVE = :CHAVE"));
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(5);
    // Nothing has opened the connection before this. Opening the query connects it, which runs
    // AfterConnect once.
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("committed"));
    EXPECT_EQ(afterConnect, 1);
    EXPECT_FALSE(own.IsAttached());
    q.Close();
    own.Close();
    EXPECT_FALSE(own.Connected());
}

// As in the host's Oracle session, the library's writes outside a transaction wait for the
// session's commit: the host's rollback undoes them, and another session sees them only after
// the host's commit.
TEST_F(OdbcPathTest, WritesOutsideATransactionWaitForTheSessionsCommit) {
    struct Case {
        const char* write;
        std::function<void()> run;
        const char* after; // the tables once the write is committed
    };
    // A second library Database on the same host session, so what the library does through it
    // falls under the same rollback and commit.
    Database library(QStringLiteral("Data_Base"));
    library.Attach(host);
    // Returns a function that builds a new Query at each run, as each case runs twice. It keeps
    // only the pointer, which is enough for string literals.
    auto statement = [](const char* text) {
        return [text] {
            Query q(QStringLiteral("Odbc_Base"));
            q.SQL().SetText(QString::fromUtf8(text));
            // The DELETE case has no parameter to fill.
            if (q.ParamCount() > 0)
                q.Params()[0].SetAsString(QStringLiteral("novo"));
            q.ExecSQL();
        };
    };
    // Each expected state starts from the single row m1=base. The INSERT adds m2, the DELETE
    // leaves nothing, and InsereClausulaIn writes to the VORKA table, hence v5.
    const Case cases[] = {
        {"INSERT", statement("INSERT INTO CLAUSULA_IN (CHAVE, CARACTER) VALUES (2, :C)"), "m1=base,m2=novo"},
        {"UPDATE", statement("UPDATE CLAUSULA_IN SET CARACTER = :C WHERE CHAVE = 1"), "m1=novo"},
        {"DELETE", statement("DELETE FROM CLAUSULA_IN WHERE CHAVE = 1"), ""},
        {"InsereClausulaIn", [] { plant::InsereClausulaIn(5, QStringLiteral("x")); }, "m1=base,v5=x"},
    };
    for (const Case& c : cases) {
        // These run on the host's connection with no transaction open, so they are committed at
        // once; the other session has to see m1=base before the case starts.
        exec(QStringLiteral("DELETE FROM CLAUSULA_IN"));
        exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
        exec(QStringLiteral("INSERT INTO CLAUSULA_IN (CHAVE, CARACTER) VALUES (1, 'base')"));
        ASSERT_EQ(State(other()), QStringLiteral("m1=base")) << c.write;

        c.run();
        EXPECT_EQ(State(host), QString::fromUtf8(c.after)) << c.write << ": the session sees its write";
        EXPECT_EQ(State(other()), QStringLiteral("m1=base")) << c.write << ": committed by itself";
        ASSERT_TRUE(host.rollback()) << c.write;
        EXPECT_EQ(State(host), QStringLiteral("m1=base")) << c.write << ": not undone by the rollback";

        // The same write again, possible because the rollback removed the first one. This time it
        // is kept, and the other session must see it after the commit.
        c.run();
        ASSERT_TRUE(host.commit()) << c.write;
        EXPECT_EQ(State(other()), QString::fromUtf8(c.after)) << c.write << ": lost at the commit";
    }
}

} // namespace
