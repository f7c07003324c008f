/*
 * Manages one SQL connection, opened here or attached from a host, with the datasets, idle
 * statements and transaction state that depend on it. Internal work reaches the connection through
 * connection(), which opens it on demand and settles a transaction end that happened outside this
 * class. Driver differences go to a dialect that is created and dropped with the connection.
 * Commit, Rollback, Close and outside ends all lead to transactionEnded, which runs the queued
 * actions with the outcome. Teardown keeps an order: datasets close, statements go, then the
 * connection is released.
 */
#include "platform/data/Database.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/Query.h"

#include <QAbstractEventDispatcher>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <mutex>

namespace platform {

namespace {

// Function-local, so a static Database can register in whatever order source files are
// initialised, and the mutex outlives it.
std::mutex& registryMutex() {
    static std::mutex instance;
    return instance;
}

std::vector<Database*>& registry() {
    static std::vector<Database*> instance;
    return instance;
}

// When set, Find returns this database on the thread for whatever name is asked.
thread_local Database* threadDatabase = nullptr;

// Prepared statements a connection keeps for texts that run again.
constexpr size_t kIdleStatements = 64;

// Qt keeps connections by name for the whole process, and adding a name again replaces the earlier
// connection. The counter is atomic because several threads may open at once.
QString NewConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("plant_database_%1").arg(++counter);
}

} // namespace

Database::Database(QString databaseName) : name_(std::move(databaseName)) {
    std::lock_guard lock(registryMutex());
    registry().push_back(this);
}

Database::~Database() {
    try {
        Close();
    } catch (...) {
        // closing never fails the destruction
    }
    // Works on a copy, so that a query may unregister itself during the loop.
    for (Query* query : std::vector<Query*>(dataSets_))
        query->forgetDatabase();
    // Taken only after Close: the mutex is not recursive, and an action run by Close may call
    // Find.
    std::lock_guard lock(registryMutex());
    std::erase(registry(), this);
}

Database* Database::Find(const QString& databaseName) {
    if (threadDatabase)
        return threadDatabase;
    // Among databases with equal names, the one registered first is found.
    std::lock_guard lock(registryMutex());
    for (Database* database : registry())
        if (database->name_.compare(databaseName, Qt::CaseInsensitive) == 0)
            return database;
    return nullptr;
}

Database& Database::ByName(const QString& databaseName) {
    if (Database* database = Find(databaseName))
        return *database;
    throw EDatabaseError(QStringLiteral("Database '%1' not found").arg(databaseName));
}

void Database::SetDatabaseName(const QString& databaseName) {
    name_ = databaseName;
}

QString Database::ParamValue(const QString& name) const {
    for (const QString& line : params_) {
        // Only the first "=" separates, so "CONNECT OPTIONS=A=1" gives "A=1". The first line with
        // the name wins, and blanks are not trimmed.
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && QStringView(line).left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return {};
}

void Database::Attach(const QSqlDatabase& host) {
    if (attached_ || connection_.isValid())
        Close();
    if (!host.isOpen())
        throw EDatabaseError(QStringLiteral("The host's database connection is not open"));
    // Kept after Detach, so that Open can later make a connection of its own with the same driver.
    driverName_ = host.driverName();
    setConnection(host, false);
    attached_ = true;
}

void Database::Detach() {
    if (!attached_)
        return;
    // An end already noted reaches the queued actions with its real outcome; any still queued
    // after the connection is dropped are told false.
    transactionEndedOutside();
    CloseDataSets();
    dropConnection();
    transactionEnded(false);
}

void Database::Open() {
    if (Connected())
        return;
    if (driverName_.isEmpty())
        throw EDatabaseError(QStringLiteral("Database '%1' has no driver to connect with").arg(name_));
    ownConnectionName_ = NewConnectionName();
    QSqlDatabase own = QSqlDatabase::addDatabase(driverName_, ownConnectionName_);
    own.setConnectOptions(ParamValue(QStringLiteral("CONNECT OPTIONS")));
    own.setDatabaseName(ParamValue(QStringLiteral("SERVER NAME")));
    own.setUserName(ParamValue(QStringLiteral("USER NAME")));
    own.setPassword(ParamValue(QStringLiteral("PASSWORD")));
    if (!own.open()) {
        const QString text = own.lastError().databaseText().isEmpty() ? own.lastError().text()
                                                                      : own.lastError().databaseText();
        // The handle must be let go before removeDatabase, which expects the connection to be no
        // longer in use.
        own = QSqlDatabase();
        QSqlDatabase::removeDatabase(ownConnectionName_);
        ownConnectionName_.clear();
        throw EDatabaseError(text);
    }
    try {
        setConnection(own, true);
        if (AfterConnect)
            AfterConnect(*this);
    } catch (...) {
        // A failure in the dialect's preparation or in AfterConnect also closes and removes the
        // new connection, so a failed Open leaves nothing half open.
        Close();
        throw;
    }
}

void Database::Close() {
    transactionEndedOutside();
    CloseDataSets();
    // A transaction on an attached connection is not rolled back here; it is left to the host.
    if (inTransaction_ && connection_.isValid() && !attached_) {
        try {
            Rollback();
        } catch (const Exception&) {
            inTransaction_ = false;
        }
    }
    dropConnection();
    // Does nothing if Rollback has already run the actions, since the list is then empty.
    transactionEnded(false);
}

bool Database::Connected() const {
    return connection_.isValid() && connection_.isOpen();
}

void Database::setConnection(const QSqlDatabase& connection, bool own) {
    connection_ = connection;
    dialect_ = MakeDialect(connection_.driverName());
    dialect_->prepareConnection(connection_, *this);
    dialect_->watchTransactionEnds(connection_, [this] { transactionEndNoted(); });
    (void)own;
}

void Database::dropConnection() {
    for (Query* query : dataSets_)
        query->unprepare();
    idleStatements_.clear(); // before the connection they belong to closes
    if (dialect_ && connection_.isValid())
        dialect_->releaseConnection(connection_);
    // A non-empty name marks a connection opened here. An attached one is let go but stays open
    // for its host.
    const bool own = !ownConnectionName_.isEmpty();
    if (own)
        connection_.close();
    connection_ = QSqlDatabase();
    dialect_.reset();
    attached_ = false;
    inTransaction_ = false;
    if (own) {
        QSqlDatabase::removeDatabase(ownConnectionName_);
        ownConnectionName_.clear();
    }
}

QSqlDatabase& Database::connection() {
    if (!Connected())
        Open();
    // May run queued actions before the caller gets the connection.
    transactionEndedOutside();
    return connection_;
}

SqlDialect& Database::dialect() {
    if (!dialect_)
        connection();
    return *dialect_;
}

void Database::StartTransaction() {
    if (inTransaction_)
        throw EDatabaseError(QStringLiteral("A transaction is already active"));
    dialect().beginTransaction(connection());
    // Set only once the dialect has begun the transaction, so a failed start leaves the flag off.
    inTransaction_ = true;
    if (observer_)
        observer_->transactionStarted();
}

void Database::Commit() {
    dialect().commitTransaction(connection());
    // Cleared after the commit: if that throws, the transaction still counts as active and can be
    // rolled back.
    inTransaction_ = false;
    if (observer_)
        observer_->committed();
    transactionEnded(true);
}

void Database::commitStatement() {
    dialect().commitTransaction(connection());
    if (observer_)
        observer_->committed();
    transactionEnded(true);
}

void Database::Rollback() {
    // Cleared before the attempt, unlike in Commit, so a rollback that throws leaves no
    // transaction marked as active. The queued actions then wait for the next end.
    inTransaction_ = false;
    dialect().rollbackTransaction(connection());
    if (observer_)
        observer_->rolledBack();
    transactionEnded(false);
}

bool Database::TransactionPending() {
    transactionEndedOutside();
    if (inTransaction_)
        return true;
    // Also covers writes pending on the connection that StartTransaction did not begin.
    return Connected() && dialect_ && dialect_->writesPending(connection_);
}

void Database::AtTransactionEnd(std::function<void(bool committed)> action) {
    transactionEndedOutside(); // an end noted before belongs to the actions kept before
    transactionEndActions_.push_back(std::move(action));
}

void Database::transactionEndedOutside() {
    if (!dialect_ || !connection_.isValid())
        return;
    // An empty result means no end was noted; otherwise the value tells whether it was a commit.
    const std::optional<bool> end = dialect_->takeTransactionEnd(connection_);
    if (!end)
        return;
    inTransaction_ = false;
    transactionEnded(*end);
}

// Only posts a call; the actions run later from the event loop. If the layer is used before that,
// transactionEndedOutside settles the end first and the posted call finds nothing left to do.
// endPosted_ keeps it to one queued call at a time.
void Database::transactionEndNoted() {
    if (transactionEndActions_.empty() || endPosted_)
        return;
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    if (!loop)
        return; // no event loop on this thread: the layer's next use runs them
    endPosted_ = true;
    QMetaObject::invokeMethod(
        loop,
        [this, token = std::weak_ptr<int>(threadToken_)] {
            // The token expires when the object is destroyed or LeaveThread replaces it. A call
            // queued before that must return without touching a member.
            if (!token.lock())
                return;
            endPosted_ = false;
            transactionEndedOutside();
        },
        Qt::QueuedConnection);
}

void Database::transactionEnded(bool committed) {
    if (transactionEndActions_.empty())
        return;
    // The list is moved out first, so an action that queues another one adds it for the next
    // transaction, and an action that ends a transaction cannot run this list again.
    const std::vector<std::function<void(bool)>> actions = std::move(transactionEndActions_);
    transactionEndActions_.clear();
    for (const auto& action : actions)
        action(committed);
}

QStringList Database::ConnectionParams() {
    QStringList params = params_;
    const auto fill = [&](const QString& name, const QString& value) {
        // Values already set win over the connection's. An empty line such as "USER NAME=" is
        // removed before the filled one is added, so the name does not appear twice.
        if (ParamValue(name).isEmpty() && !value.isEmpty()) {
            params.erase(
                std::remove_if(params.begin(), params.end(),
                               [&](const QString& line) {
                                   return line.section(u'=', 0, 0).compare(name, Qt::CaseInsensitive) == 0;
                               }),
                params.end());
            params << name + u'=' + value;
        }
    };
    if (Connected()) {
        fill(QStringLiteral("SERVER NAME"), connection_.databaseName());
        fill(QStringLiteral("USER NAME"), connection_.userName());
        fill(QStringLiteral("PASSWORD"), connection_.password());
    }
    return params;
}

// Remembers the previous database so that scopes nest. A scope must end on the thread that created
// it, inner scopes first.
ThreadDatabaseScope::ThreadDatabaseScope(Database& database) : previous_(threadDatabase) {
    threadDatabase = &database;
}

ThreadDatabaseScope::~ThreadDatabaseScope() {
    threadDatabase = previous_;
}

void Database::CloseDataSets() {
    // A copy, as closing a query may change dataSets_.
    const std::vector<Query*> open = dataSets_;
    for (Query* query : open)
        query->Close();
}

// Call on the thread giving the connection up, then EnterThread on the one taking it: Qt lets an
// object be pushed away only from its own thread, and one without a thread be pulled in. The
// dialect is told before the driver leaves and after it arrives, so both times the driver belongs
// to the calling thread.
void Database::LeaveThread() {
    transactionEndedOutside();
    threadToken_ = std::make_shared<int>(0); // what this thread's event loop still holds does nothing
    endPosted_ = false;
    if (connection_.isValid() && connection_.driver()) {
        if (dialect_)
            dialect_->threadChanged(connection_, false);
        connection_.driver()->moveToThread(nullptr);
    }
}

void Database::EnterThread() {
    if (connection_.isValid() && connection_.driver()) {
        connection_.driver()->moveToThread(QThread::currentThread());
        if (dialect_)
            dialect_->threadChanged(connection_, true);
    }
}

void Database::registerDataSet(Query* query) {
    dataSets_.push_back(query);
}

void Database::unregisterDataSet(Query* query) {
    std::erase(dataSets_, query);
}

void Database::beforeWrite() {
    dialect().beginWrites(connection());
}

void Database::afterWrite(const QSqlQuery& statement, bool succeeded) {
    // Uses the members directly: connection() would open a new connection if the write had lost
    // this one.
    if (Connected() && dialect_)
        dialect_->afterWrites(connection_, statement, succeeded);
}

QString Database::failureText(const QSqlError& error) {
    return dialect().failureText(connection(), error);
}

// Searches from the newest and takes the statement out of the list, so two queries with the same
// text never share one. Gives nullptr when none is idle.
std::unique_ptr<QSqlQuery> Database::takeStatement(const QString& text) {
    for (auto it = idleStatements_.rbegin(); it != idleStatements_.rend(); ++it) {
        if (it->text != text)
            continue;
        std::unique_ptr<QSqlQuery> statement = std::move(it->statement);
        // A reverse iterator's base() is one element further on, so next(it).base() points at the
        // very element found.
        idleStatements_.erase(std::next(it).base());
        return statement;
    }
    return nullptr;
}

void Database::keepStatement(const QString& text, std::unique_ptr<QSqlQuery> statement) {
    if (!statement || !Connected())
        return;
    // Frees the result set but keeps the statement prepared for its next run.
    statement->finish();
    // With 64 statements kept, the one idle the longest, at the front, makes room for the new one.
    if (idleStatements_.size() >= kIdleStatements)
        idleStatements_.erase(idleStatements_.begin());
    idleStatements_.push_back({text, std::move(statement)});
}

} // namespace platform
