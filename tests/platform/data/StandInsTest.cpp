// The statements a package stand-in runs on its connection are prepared once and kept between
// calls; what the stand-ins read, write and fail with stays what a fresh statement gives, and a
// connection with kept statements still closes, whoever closes it.
#include "platform/data/StandIns.h"

#include "DataTestFixture.h"
#include "platform/data/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <sqlite3.h>

using platform::EDatabaseError;
using platform::StandInContext;

namespace {

// The descriptors of this process open on File (resolved), as the kernel lists them.
int OpenDescriptorsOf(const QString& file) {
    const QString target = QFileInfo(file).canonicalFilePath();
    int count = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : descriptors.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        if (QFileInfo(descriptors.filePath(entry)).symLinkTarget() == target)
            ++count;
    return count;
}

// Tells when SQLite has freed a connection: its function's data is destroyed then.
class ClosedFlag {
public:
    explicit ClosedFlag(sqlite3* handle) {
        sqlite3_create_function_v2(handle, "TEST__CLOSED_FLAG", 0, SQLITE_UTF8, &closed_, Nothing, nullptr,
                                   nullptr, [](void* data) { *static_cast<bool*>(data) = true; });
    }
    bool closed() const { return closed_; }

private:
    static void Nothing(sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_null(context); }
    bool closed_ = false;
};

int LiveStatementsOf(sqlite3* handle) {
    int count = 0;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(handle, nullptr); statement;
         statement = sqlite3_next_stmt(handle, statement))
        ++count;
    return count;
}

class StandInStatementsTest : public DataTest {
protected:
    // The expression's value through the layer, or the text it failed with.
    QString valueOrFailure(const QString& expression) {
        try {
            const QVariant value = select(expression);
            return value.isNull() ? QStringLiteral("<null>") : value.toString();
        } catch (const EDatabaseError& error) {
            return error.message();
        }
    }
};

// The first of the rows from a key on: the statement is left before its end, so a statement kept
// without being reset would still read the table (and hold it against being dropped).
QVariant FirstFrom(StandInContext& context, const QVariantList& args) {
    return context.queryValue(QStringLiteral("SELECT VALOR FROM CACHE_T WHERE CHAVE >= ? ORDER BY CHAVE"),
                              {args.value(0)});
}

TEST_F(StandInStatementsTest, EachCallReadsTheTableAsItIsThen) {
    plant.standIn(QStringLiteral("TESTE.PKG_CACHE.PRIMEIRO"), FirstFrom);
    const QString call = QStringLiteral("teste.pkg_cache.primeiro(1)");
    EXPECT_TRUE(valueOrFailure(call).contains(QStringLiteral("no such table: CACHE_T")))
        << valueOrFailure(call).toStdString();

    plant.exec(QStringLiteral("CREATE TABLE CACHE_T (CHAVE INTEGER PRIMARY KEY, VALOR TEXT)"));
    plant.exec(QStringLiteral("INSERT INTO CACHE_T VALUES (1, 'a'), (2, 'b')"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(valueOrFailure(call), QStringLiteral("a"));
        EXPECT_EQ(valueOrFailure(QStringLiteral("teste.pkg_cache.primeiro(2)")), QStringLiteral("b"));
        EXPECT_EQ(valueOrFailure(QStringLiteral("teste.pkg_cache.primeiro(3)")), QStringLiteral("<null>"));
    }

    database.StartTransaction();
    plant.exec(QStringLiteral("UPDATE CACHE_T SET VALOR = 'z' WHERE CHAVE = 1"));
    EXPECT_EQ(valueOrFailure(call), QStringLiteral("z"));
    database.Rollback();
    EXPECT_EQ(valueOrFailure(call), QStringLiteral("a"));

    plant.exec(QStringLiteral("DROP TABLE CACHE_T"));
    EXPECT_TRUE(valueOrFailure(call).contains(QStringLiteral("no such table: CACHE_T")))
        << valueOrFailure(call).toStdString();

    // Created again with its columns elsewhere: the value is read from where it is now.
    plant.exec(QStringLiteral("CREATE TABLE CACHE_T (VALOR TEXT, EXTRA INTEGER, CHAVE INTEGER)"));
    plant.exec(QStringLiteral("INSERT INTO CACHE_T VALUES ('c', 0, 1)"));
    EXPECT_EQ(valueOrFailure(call), QStringLiteral("c"));
}

TEST_F(StandInStatementsTest, AValueNotGivenIsNullEvenWhenAnEarlierCallGaveIt) {
    plant.standIn(QStringLiteral("TESTE.PKG_CACHE.PAR"),
                  [](StandInContext& context, const QVariantList& args) {
                      return context.queryValue(
                          QStringLiteral("SELECT IFNULL(?1, 'null') || '/' || IFNULL(?2, 'null')"), args);
                  });
    const struct {
        const char* call;
        const char* expected;
    } cases[] = {{"teste.pkg_cache.par('x', 'y')", "x/y"},
                 {"teste.pkg_cache.par('x')", "x/null"},
                 {"teste.pkg_cache.par", "null/null"},
                 {"teste.pkg_cache.par(NULL, 'w')", "null/w"}};
    for (const auto& c : cases)
        EXPECT_EQ(valueOrFailure(QString::fromUtf8(c.call)), QString::fromUtf8(c.expected)) << c.call;
}

TEST_F(StandInStatementsTest, AStatementThatFailedRunsAgainForTheNextCall) {
    plant.exec(QStringLiteral("CREATE TABLE CACHE_T (CHAVE INTEGER PRIMARY KEY, VALOR TEXT)"));
    plant.standIn(QStringLiteral("TESTE.PKG_CACHE.GRAVA"),
                  [](StandInContext& context, const QVariantList& args) {
                      context.execute(QStringLiteral("INSERT INTO CACHE_T (CHAVE, VALOR) VALUES (?, 'g')"),
                                      {args.value(0)});
                      return QVariant(1);
                  });
    EXPECT_EQ(valueOrFailure(QStringLiteral("teste.pkg_cache.grava(1)")), QStringLiteral("1"));
    const QString again = valueOrFailure(QStringLiteral("teste.pkg_cache.grava(1)"));
    EXPECT_TRUE(again.contains(QStringLiteral("UNIQUE constraint failed: CACHE_T.CHAVE")))
        << again.toStdString();
    EXPECT_EQ(valueOrFailure(QStringLiteral("teste.pkg_cache.grava(2)")), QStringLiteral("1"));
    EXPECT_EQ(
        plant.value(QStringLiteral("SELECT GROUP_CONCAT(CHAVE) FROM (SELECT CHAVE FROM CACHE_T ORDER BY 1)"))
            .toString(),
        QStringLiteral("1,2"));
}

// A stand-in whose statement calls the stand-in itself again: each level runs the same text
// while the level above it is still running it.
TEST_F(StandInStatementsTest, ANestedCallOfTheSameTextLeavesTheOuterOneRunning) {
    plant.standIn(
        QStringLiteral("TESTE.PKG_CACHE.NIVEL"), [](StandInContext& context, const QVariantList& args) {
            const int level = args.value(0).toInt();
            if (level <= 0)
                return QVariant(QStringLiteral("0"));
            return context.queryValue(QStringLiteral("SELECT ?1 || '/' || TESTE__PKG_CACHE__NIVEL(?2) "
                                                     "FROM (SELECT 1 UNION ALL SELECT 2) ORDER BY 1"),
                                      {level, level - 1});
        });
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(valueOrFailure(QStringLiteral("teste.pkg_cache.nivel(3)")), QStringLiteral("3/2/1/0"));
        EXPECT_EQ(valueOrFailure(QStringLiteral("teste.pkg_cache.nivel(1)")), QStringLiteral("1/0"));
    }
}

TEST_F(StandInStatementsTest, TheLayersCloseOfItsOwnConnectionFreesIt) {
    plant.standIn(QStringLiteral("TESTE.PKG_CACHE.PRIMEIRO"), FirstFrom);
    plant.exec(QStringLiteral("CREATE TABLE CACHE_T (CHAVE INTEGER PRIMARY KEY, VALOR TEXT)"));
    plant.exec(QStringLiteral("INSERT INTO CACHE_T VALUES (1, 'a')"));

    platform::Database own(QStringLiteral("Kept_Statements_Base"));
    own.SetDriverName(QStringLiteral("QSQLITE"));
    own.SetParams(database.ConnectionParams());
    own.Open();
    const ClosedFlag flag(platform::SqliteHandleOf(own.connection()));
    {
        platform::Query q(QStringLiteral("Kept_Statements_Base"));
        q.SQL().SetText(QStringLiteral("SELECT teste.pkg_cache.primeiro(1) X FROM DUAL"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("a"));
        q.Close();
    }
    ASSERT_FALSE(flag.closed());
    own.Close();
    EXPECT_TRUE(flag.closed());
}

// A host's connection of its own, closed by the host through its driver while the stand-ins have
// statements kept on it.
TEST(StandInStatementsHostTest, TheHostsCloseOfItsConnectionClosesTheFile) {
    platform::RegisterStandIn(QStringLiteral("TESTE.PKG_HOST.SOMA"), [](StandInContext& context,
                                                                        const QVariantList& args) {
        // Many texts: more than a connection keeps.
        qint64 sum = 0;
        for (int i = 0; i < args.value(0).toInt(); ++i)
            sum += context.queryValue(QStringLiteral("SELECT ? + %1 FROM HOST_T").arg(i), {1}).toLongLong();
        return QVariant(sum);
    });
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("host.db"));
    {
        QSqlDatabase host = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kept_host"));
        host.setDatabaseName(file);
        ASSERT_TRUE(host.open());
        sqlite3* handle = platform::SqliteHandleOf(host);
        platform::InstallStandIns(handle);
        const ClosedFlag flag(handle);
        {
            QSqlQuery q(host);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE HOST_T (X INTEGER)")));
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO HOST_T VALUES (0)")));
            for (int n : {100, 3}) {
                ASSERT_TRUE(q.exec(QStringLiteral("SELECT TESTE__PKG_HOST__SOMA(%1)").arg(n)))
                    << q.lastError().text().toStdString();
                ASSERT_TRUE(q.next());
                EXPECT_EQ(q.value(0).toLongLong(), n + n * (n - 1) / 2); // (1 + 0) + ... + (1 + n - 1)
            }
        }
        // The host's statements are gone: what is left on the connection is the stand-ins',
        // some tens at most.
        const int kept = LiveStatementsOf(handle);
        EXPECT_GT(kept, 0);
        EXPECT_LT(kept, 100);
        ASSERT_GT(OpenDescriptorsOf(file), 0);
        host.close();
        EXPECT_FALSE(host.lastError().isValid()) << host.lastError().text().toStdString();
        EXPECT_TRUE(flag.closed());
        EXPECT_EQ(OpenDescriptorsOf(file), 0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kept_host"));
    platform::UnregisterStandIn(QStringLiteral("TESTE.PKG_HOST.SOMA"));
    EXPECT_TRUE(QFile::remove(file));
}

} // namespace
