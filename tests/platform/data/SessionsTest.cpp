// Separate sessions on one plant database: the form's (the host's session on the UI thread), a
// label job's (its own connection on a worker thread) and another session of the UI thread (the
// webhook module's kind), each writing while the other holds an open transaction.
#include "DataTestFixture.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/SqliteSessions.h"
#include "platform/data/StandIns.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// A step of one side that the other side waits for. A wait that never ends is a fault of the
// system under test: it gives up after a minute (a guard against hanging, not a timing).
class Signal {
public:
    void raise() {
        std::lock_guard lock(mutex_);
        raised_ = true;
        changed_.notify_all();
    }
    bool raised() {
        std::lock_guard lock(mutex_);
        return raised_;
    }
    bool await() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::minutes(1), [this] { return raised_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool raised_ = false;
};

// Raises Signal when a session starts waiting for the write lock, on the thread Waiting.
class LockWaits {
public:
    LockWaits() {
        platform::sqlite::SetLockWaitListener([this] {
            ++count_;
            std::function<void()> action;
            {
                std::lock_guard lock(mutex_);
                action = action_;
            }
            if (action)
                action();
        });
    }
    ~LockWaits() { platform::sqlite::SetLockWaitListener(nullptr); }
    void onWait(std::function<void()> action) {
        std::lock_guard lock(mutex_);
        action_ = std::move(action);
    }
    int count() const { return count_; }

private:
    std::mutex mutex_;
    std::function<void()> action_;
    std::atomic<int> count_{0};
};

constexpr const char* kInsert = "INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:chave, 1)";
constexpr int kFormRow = 1;
constexpr int kOtherRow = 2;

// The parameters of a session of its own on the form's database, waiting up to WaitMs for the
// write lock.
QStringList OwnSessionParams(platform::Database& form, int waitMs) {
    QStringList params = form.ConnectionParams();
    params << QStringLiteral("CONNECT OPTIONS=QSQLITE_BUSY_TIMEOUT=%1").arg(waitMs);
    return params;
}

void Insert(const QString& databaseName, int chave) {
    platform::Query insert(databaseName);
    insert.SQL().SetText(QString::fromLatin1(kInsert));
    insert.ParamByName(QStringLiteral("chave")).SetAsInteger(chave);
    insert.ExecSQL();
}

int Count(const QString& databaseName) {
    platform::Query read(databaseName);
    read.SQL().SetText(QStringLiteral("SELECT COUNT(*) N FROM VORKA.CLAUSULA_IN"));
    read.Open();
    return read.Fields(0).AsInteger();
}

void End(platform::Database& database, bool commit) {
    if (commit)
        database.Commit();
    else
        database.Rollback();
}

// A label job's session on a worker thread: opens its own connection, runs Work on it and
// closes it, keeping the text of the error that ended it.
class LabelJob {
public:
    LabelJob(platform::Database& form, std::function<void(platform::Database&)> work)
        : params_(OwnSessionParams(form, 60000)), thread_([this, work = std::move(work)] {
              platform::Database job(QStringLiteral("label_job_session"));
              job.SetDriverName(QStringLiteral("QSQLITE"));
              job.SetParams(params_);
              try {
                  job.Open();
                  work(job);
              } catch (const platform::Exception& e) {
                  error_ = e.message();
              }
              job.Close();
              done.raise();
          }) {}
    ~LabelJob() { join(); }
    void join() {
        if (thread_.joinable())
            thread_.join();
    }
    const QString& error() const { return error_; } // after join
    Signal done;

private:
    QStringList params_;
    QString error_;
    std::thread thread_;
};

struct Outcome {
    bool formCommits;
    bool jobCommits;
};
constexpr Outcome kOutcomes[] = {{true, true}, {true, false}, {false, true}, {false, false}};

class Sessions : public DataTest {
protected:
    LockWaits waits;

    void expectRows(bool formRow, bool otherRow) {
        EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN WHERE CHAVE = ?", {kFormRow}).toInt(),
                  formRow ? 1 : 0);
        EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN WHERE CHAVE = ?", {kOtherRow}).toInt(),
                  otherRow ? 1 : 0);
    }
};

// The form's transaction reads before its first write, and a label job writes and ends its own
// transaction in between: the form's write goes through (the job waits for the form's
// transaction), and each side's rows end as its commit or rollback says.
TEST_F(Sessions, AFormTransactionThatReadsBeforeItWritesIsNotFailedByALabelJobInBetween) {
    for (const Outcome& outcome : kOutcomes) {
        SCOPED_TRACE(testing::Message()
                     << "form commits " << outcome.formCommits << ", job commits " << outcome.jobCommits);
        plant.exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
        Signal jobWaits;
        waits.onWait([&] { jobWaits.raise(); });
        database.StartTransaction();
        EXPECT_EQ(Count(QStringLiteral("Data_Base")), 0);
        LabelJob job(database, [&](platform::Database& session) {
            session.StartTransaction();
            Insert(session.DatabaseName(), kOtherRow);
            End(session, outcome.jobCommits);
        });
        // The job either waits for the form's transaction or (the fault) has written already.
        while (!jobWaits.raised() && !job.done.raised())
            std::this_thread::yield();
        QString formError;
        try {
            Insert(QStringLiteral("Data_Base"), kFormRow);
            End(database, outcome.formCommits);
        } catch (const platform::Exception& e) {
            formError = e.message();
            database.Rollback();
        }
        job.join();
        EXPECT_EQ(formError, QString()) << "the operator sees no busy error";
        EXPECT_EQ(job.error(), QString());
        expectRows(formError.isEmpty() && outcome.formCommits, outcome.jobCommits);
    }
}

// A label job holds its transaction, with a write, until the form's transaction starts waiting
// for it: the form waits (it does not fail), then reads what the job left and writes.
TEST_F(Sessions, AFormTransactionWaitsForALabelJobsOpenTransaction) {
    for (const Outcome& outcome : kOutcomes) {
        SCOPED_TRACE(testing::Message()
                     << "form commits " << outcome.formCommits << ", job commits " << outcome.jobCommits);
        plant.exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
        Signal holding, release;
        waits.onWait([&] { release.raise(); });
        LabelJob job(database, [&](platform::Database& session) {
            session.StartTransaction();
            Insert(session.DatabaseName(), kOtherRow);
            holding.raise();
            release.await();
            End(session, outcome.jobCommits);
        });
        ASSERT_TRUE(holding.await());
        QString formError;
        int seen = -1;
        try {
            database.StartTransaction();
            seen = Count(QStringLiteral("Data_Base"));
            Insert(QStringLiteral("Data_Base"), kFormRow);
            End(database, outcome.formCommits);
        } catch (const platform::Exception& e) {
            formError = e.message();
            database.Rollback();
        }
        release.raise();
        job.join();
        EXPECT_EQ(formError, QString()) << "the operator sees no busy error";
        EXPECT_EQ(seen, outcome.jobCommits ? 1 : 0) << "the form's transaction began after the job's ended";
        EXPECT_EQ(job.error(), QString());
        expectRows(formError.isEmpty() && outcome.formCommits, outcome.jobCommits);
    }
}

// Two sessions of the UI thread: while one holds a transaction with a write, the other's write is
// refused at once (its lock wait never starts: the holder cannot end while the thread waits),
// with a plain message; its reads go on. Once the holder ended, the same write goes through.
TEST_F(Sessions, ASessionOfTheSameThreadIsRefusedAtOnceWhileTheOtherHoldsItsTransaction) {
    struct Case {
        const char* name;
        bool formHolds; // else the other session holds
        bool holderCommits;
    };
    const Case cases[] = {
        {"form holds, commits", true, true},
        {"form holds, rolls back", true, false},
        {"module session holds, commits", false, true},
        {"module session holds, rolls back", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plant.exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
        platform::Database module(QStringLiteral("module_session"));
        module.SetDriverName(QStringLiteral("QSQLITE"));
        // A wait for the lock would last far longer than the test may run.
        module.SetParams(OwnSessionParams(database, 600000));
        module.Open();
        platform::Database& holder = c.formHolds ? database : module;
        platform::Database& other = c.formHolds ? module : database;
        const int holderRow = c.formHolds ? kFormRow : kOtherRow;
        const int otherRow = c.formHolds ? kOtherRow : kFormRow;
        const int waitsBefore = waits.count();

        holder.StartTransaction();
        Insert(holder.DatabaseName(), holderRow);
        try {
            other.StartTransaction();
            Insert(other.DatabaseName(), otherRow);
            ADD_FAILURE() << "the write went through while the other session held the lock";
        } catch (const platform::EDatabaseError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Gravação recusada")))
                << e.message().toStdString();
        }
        EXPECT_EQ(waits.count(), waitsBefore) << "no lock wait began";
        EXPECT_EQ(Count(other.DatabaseName()), 0) << "the other session reads what was committed";
        other.Rollback();
        End(holder, c.holderCommits);

        other.StartTransaction();
        Insert(other.DatabaseName(), otherRow);
        other.Commit();
        module.Close();
        expectRows(c.formHolds ? c.holderCommits : true, c.formHolds ? true : c.holderCommits);
    }
}

// A label job that keeps its transaction longer than a session's lock wait: that session's
// transaction fails when the wait runs out, saying so, and starts once the job has ended.
TEST_F(Sessions, AWaitForTheLockThatRunsOutFailsThatStatementAndSaysSo) {
    plant.exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
    Signal holding, release;
    LabelJob job(database, [&](platform::Database& session) {
        session.StartTransaction();
        Insert(session.DatabaseName(), kOtherRow);
        holding.raise();
        release.await();
        session.Commit();
    });
    ASSERT_TRUE(holding.await());
    platform::Database form(QStringLiteral("form_session"));
    form.SetDriverName(QStringLiteral("QSQLITE"));
    form.SetParams(OwnSessionParams(database, 200));
    const int waitsBefore = waits.count();
    try {
        form.StartTransaction();
        ADD_FAILURE() << "the transaction began while the job held the lock";
    } catch (const platform::EDatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("O banco de dados da planta ficou ocupado")))
            << e.message().toStdString();
    }
    EXPECT_EQ(waits.count(), waitsBefore + 1) << "the session waited once";
    EXPECT_FALSE(form.InTransaction());
    release.raise();
    job.join();
    EXPECT_EQ(job.error(), QString());
    form.StartTransaction();
    Insert(form.DatabaseName(), kFormRow);
    form.Commit();
    form.Close();
    expectRows(true, true);
}

// A set-up call of a session (a package procedure that writes nothing) opens no transaction that
// keeps an old read: a later read and write of the form meet a label job's commit in between and
// go through.
TEST_F(Sessions, ASetUpCallLeavesNoTransactionThatFailsTheFormsLaterWrite) {
    plant.exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
    auto setUp = query(QStringLiteral("BEGIN VORKA.PKG_VORKA.SET_EMPRESA(:empresa); END;"));
    setUp->ParamByName(QStringLiteral("empresa")).SetAsInteger(1);
    setUp->ExecSQL();
    EXPECT_FALSE(database.TransactionPending());
    EXPECT_EQ(Count(QStringLiteral("Data_Base")), 0);
    {
        LabelJob job(database, [&](platform::Database& session) {
            session.StartTransaction();
            Insert(session.DatabaseName(), kOtherRow);
            session.Commit();
        });
        job.join();
        EXPECT_EQ(job.error(), QString());
    }
    Insert(QStringLiteral("Data_Base"), kFormRow);
    database.Commit();
    expectRows(true, true);
}

// Package stand-ins whose own statements write: a procedure called by a block and a function
// called by a select, each inserting the row of its key (none for a key of 0).
void RegisterWritingStandIns() {
    const auto insert = [](platform::StandInContext& context, const QVariantList& args) {
        if (args.value(0).toInt() != 0)
            context.execute(
                QString::fromLatin1(kInsert).replace(QStringLiteral(":chave"), QStringLiteral("?")),
                {args.value(0)});
        return QVariant(args.value(0));
    };
    platform::RegisterStandIn(QStringLiteral("TESTE.PKG_SESSAO.GRAVA"), insert);
    platform::RegisterStandIn(QStringLiteral("TESTE.PKG_SESSAO.GRAVA_CHAVE"), insert, true,
                              platform::StandInWrites::Yes);
}

// A call of the form's, outside a transaction, whose stand-in writes only through its nested
// statements: the call's select has read the file before the stand-in's first write, so unless
// the call took the lock as it began, that write fails at once against a label job's open
// transaction. The call waits for the job instead, and its write is the session's, to commit.
TEST_F(Sessions, AStandInCallThatWritesWaitsForALabelJobsOpenTransaction) {
    RegisterWritingStandIns();
    struct Case {
        const char* name;
        const char* text;
        bool select; // read as a dataset, else run
    };
    const Case calls[] = {
        {"procedure of a block", "BEGIN TESTE.PKG_SESSAO.GRAVA(:chave); END;", false},
        {"function of a select", "SELECT TESTE.PKG_SESSAO.GRAVA_CHAVE(:chave) K FROM DUAL", true},
    };
    for (const Case& call : calls) {
        for (const bool jobCommits : {true, false}) {
            SCOPED_TRACE(testing::Message() << call.name << ", job commits " << jobCommits);
            plant.exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
            Signal holding, release;
            waits.onWait([&] { release.raise(); });
            const int waitsBefore = waits.count();
            LabelJob job(database, [&](platform::Database& session) {
                session.StartTransaction();
                Insert(session.DatabaseName(), kOtherRow);
                holding.raise();
                release.await();
                End(session, jobCommits);
            });
            ASSERT_TRUE(holding.await());
            QString formError;
            auto statement = query(QString::fromLatin1(call.text));
            statement->ParamByName(QStringLiteral("chave")).SetAsInteger(kFormRow);
            try {
                if (call.select)
                    statement->Open();
                else
                    statement->ExecSQL();
            } catch (const platform::Exception& e) {
                formError = e.message();
            }
            release.raise();
            job.join();
            EXPECT_EQ(formError, QString()) << "the operator sees no busy error";
            EXPECT_GT(waits.count(), waitsBefore) << "the call waited for the job";
            EXPECT_TRUE(database.TransactionPending()) << "the call's write waits for the form's commit";
            database.Commit();
            EXPECT_EQ(job.error(), QString());
            expectRows(formError.isEmpty(), jobCommits);
        }
    }
}

// Statements run as writes that end up writing nothing: the stand-in calls above when the
// stand-in writes nothing, and a write that fails as it is prepared. The transaction each began
// with the lock ends with it, so a label job writes and commits right after, and the form's later
// read and write see that commit and go through.
TEST_F(Sessions, AWriteThatWroteNothingLeavesNoTransaction) {
    RegisterWritingStandIns();
    struct Case {
        const char* text;
        bool select; // read as a dataset, else run
        bool fails;
    };
    const Case cases[] = {
        {"BEGIN TESTE.PKG_SESSAO.GRAVA(:chave); END;", false, false},
        {"SELECT TESTE.PKG_SESSAO.GRAVA_CHAVE(:chave) K FROM DUAL", true, false},
        {"INSERT INTO VORKA.TABELA_QUE_NAO_HA (CHAVE) VALUES (:chave)", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        plant.exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
        auto statement = query(QString::fromLatin1(c.text));
        statement->ParamByName(QStringLiteral("chave")).SetAsInteger(0);
        bool failed = false;
        try {
            if (c.select)
                statement->Open();
            else
                statement->ExecSQL();
        } catch (const platform::EDatabaseError&) {
            failed = true;
        }
        EXPECT_EQ(failed, c.fails);
        EXPECT_FALSE(database.TransactionPending());
        EXPECT_EQ(Count(QStringLiteral("Data_Base")), 0);
        {
            LabelJob job(database, [&](platform::Database& session) {
                session.StartTransaction();
                Insert(session.DatabaseName(), kOtherRow);
                session.Commit();
            });
            job.join();
            EXPECT_EQ(job.error(), QString());
        }
        Insert(QStringLiteral("Data_Base"), kFormRow);
        database.Commit();
        expectRows(true, true);
    }
}

// A connection of the host's own to the plant file on the application's thread, which the layer
// never opened nor attached.
class HostOwnConnection {
public:
    explicit HostOwnConnection(const QString& folder) {
        connection_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        connection_.setDatabaseName(QDir(folder).filePath(QStringLiteral("plant.db")));
        EXPECT_TRUE(connection_.open()) << connection_.lastError().text().toStdString();
    }
    ~HostOwnConnection() {
        connection_.close();
        connection_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(kName);
    }
    // Begins a transaction and writes the row of Chave in it: the connection holds the lock.
    void write(int chave) {
        ASSERT_TRUE(connection_.transaction());
        QSqlQuery insert(connection_);
        ASSERT_TRUE(insert.exec(platform::MapPlantNames(
            QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (%1, 1)").arg(chave))))
            << insert.lastError().text().toStdString();
    }
    void end(bool commit) { ASSERT_TRUE(commit ? connection_.commit() : connection_.rollback()); }

private:
    static inline const QString kName = QStringLiteral("host_own_connection");
    QSqlDatabase connection_;
};

// While a connection of the host's that the layer does not know holds the lock on the same
// thread, a session of the layer's on that thread is refused at once, whether its write is in a
// transaction of its own or in the session's; a set-up call goes through and leaves nothing
// behind. Once the host's transaction ended, the same write goes through.
TEST_F(Sessions, ASessionOfTheSameThreadIsRefusedAtOnceWhileAHostConnectionTheLayerDoesNotKnowWrites) {
    struct Case {
        const char* name;
        bool formSession; // else a session of its own of the module's kind
        bool started;     // the write in a transaction the session started
        bool hostCommits;
    };
    const Case cases[] = {
        {"form's session, started, host commits", true, true, true},
        {"form's session, session's transaction, host rolls back", true, false, false},
        {"module session, started, host rolls back", false, true, false},
        {"module session, session's transaction, host commits", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plant.exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
        platform::Database module(QStringLiteral("module_session"));
        module.SetDriverName(QStringLiteral("QSQLITE"));
        // Long enough for a wait that should not have begun to fail the test by its message.
        module.SetParams(OwnSessionParams(database, 2000));
        platform::Database& session = c.formSession ? database : module;
        session.Open();
        const int waitsBefore = waits.count();
        {
            HostOwnConnection host(plant.folder());
            host.write(kOtherRow);

            auto setUp = query(QStringLiteral("BEGIN VORKA.PKG_VORKA.SET_EMPRESA(:empresa); END;"));
            setUp->SetDatabaseName(session.DatabaseName());
            setUp->ParamByName(QStringLiteral("empresa")).SetAsInteger(1);
            EXPECT_NO_THROW(setUp->ExecSQL());
            EXPECT_FALSE(session.TransactionPending()) << "the set-up call left no transaction";
            try {
                if (c.started)
                    session.StartTransaction();
                Insert(session.DatabaseName(), kFormRow);
                ADD_FAILURE() << "the write went through while the host's connection held the lock";
            } catch (const platform::EDatabaseError& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Gravação recusada")))
                    << e.message().toStdString();
            }
            EXPECT_EQ(waits.count(), waitsBefore) << "no lock wait began";
            session.Rollback();
            host.end(c.hostCommits);
        }
        Insert(session.DatabaseName(), kFormRow);
        session.Commit();
        module.Close();
        expectRows(true, c.hostCommits);
    }
}

// The same host connection does not hold off a session of another thread for good: a label job
// waits for its transaction and writes once it ended.
TEST_F(Sessions, ALabelJobWaitsForAHostConnectionTheLayerDoesNotKnow) {
    for (const bool hostCommits : {true, false}) {
        SCOPED_TRACE(hostCommits ? "host commits" : "host rolls back");
        plant.exec(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN"));
        HostOwnConnection host(plant.folder());
        host.write(kFormRow);
        Signal jobWaits;
        waits.onWait([&] { jobWaits.raise(); });
        LabelJob job(database, [&](platform::Database& session) {
            session.StartTransaction();
            Insert(session.DatabaseName(), kOtherRow);
            session.Commit();
        });
        // The job either waits for the host's transaction or (the fault) has ended already.
        while (!jobWaits.raised() && !job.done.raised())
            std::this_thread::yield();
        host.end(hostCommits);
        job.join();
        EXPECT_EQ(job.error(), QString());
        expectRows(hostCommits, true);
    }
}

} // namespace
