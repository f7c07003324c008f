#include "platform/data/StandIns.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/SqliteValues.h"

#include <QHash>
#include <QSet>
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

struct Registry {
    std::mutex mutex;
    QHash<QString, std::shared_ptr<StandInFunction>> functions; // by upper-case qualified name
    QHash<QString, std::shared_ptr<TableStandIn>> tables;       // by upper-case qualified name
    QSet<QString> writers;                                      // functions that may write
    std::atomic<int> version = 0;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// The statements the stand-ins run on one connection, each prepared once and kept between
// calls: at most kKeptStatements texts, the least recently used finalised first when another
// comes. A statement in use is out of the cache, so that a nested call of the same text (a
// stand-in run by the statement of another call of itself) prepares one of its own. Used only by
// the thread that runs the connection's statements.
class StatementCache {
public:
    static constexpr qsizetype kKeptStatements = 32;

    StatementCache() = default;
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    ~StatementCache() { clear(); }

    // The kept statement of Sql (the stand-in's text, before its plant names are mapped), taken
    // out of the cache, or nullptr. Kept statements of texts mapped under other plant schemas are
    // dropped first.
    sqlite3_stmt* take(const QString& sql) {
        dropIfSchemasChanged();
        const auto found = bySql_.find(sql);
        if (found == bySql_.end())
            return nullptr;
        sqlite3_stmt* statement = found.value()->statement;
        order_.erase(found.value());
        bySql_.erase(found);
        return statement;
    }

    // The cache's contents now; a statement taken in an earlier epoch is not kept again.
    quint64 epoch() const { return epoch_; }

    // Keeps Statement (reset, its values cleared) for the next run of Sql, unless it was taken
    // before the cache was last cleared or the text is kept already: then it is finalised.
    void keep(const QString& sql, sqlite3_stmt* statement, quint64 takenIn) {
        dropIfSchemasChanged();
        if (takenIn != epoch_ || bySql_.contains(sql)) {
            sqlite3_finalize(statement);
            return;
        }
        if (order_.size() >= kKeptStatements) {
            bySql_.remove(order_.back().sql);
            sqlite3_finalize(order_.back().statement);
            order_.pop_back();
        }
        order_.push_front({sql, statement});
        bySql_.insert(sql, order_.begin());
    }

    // Finalises every kept statement (the connection closes, or what its texts name changed).
    void clear() {
        for (const Entry& entry : order_)
            sqlite3_finalize(entry.statement);
        order_.clear();
        bySql_.clear();
        ++epoch_;
    }

private:
    struct Entry {
        QString sql;
        sqlite3_stmt* statement;
    };

    void dropIfSchemasChanged() {
        const quint64 generation = PlantSchemaGeneration();
        if (generation != schemaGeneration_) {
            clear();
            schemaGeneration_ = generation;
        }
    }

    std::list<Entry> order_; // most recently kept first
    QHash<QString, std::list<Entry>::iterator> bySql_;
    quint64 epoch_ = 0;
    quint64 schemaGeneration_ = PlantSchemaGeneration();
};

// One per connection; freed by SQLite when the connection closes (destructor of the
// sentinel function below).
struct ConnectionRecord {
    sqlite3* handle = nullptr;
    StandInSession session;
    int installedVersion = -1;
    // The table stand-ins installed on the connection, by SQLite name.
    QHash<QByteArray, std::shared_ptr<TableStandIn>> tables;
    StatementCache statements;
};

std::mutex& connectionsMutex() {
    static std::mutex instance;
    return instance;
}

std::unordered_map<sqlite3*, ConnectionRecord*>& connections() {
    static std::unordered_map<sqlite3*, ConnectionRecord*> instance;
    return instance;
}

void DestroyRecord(void* data) {
    auto* record = static_cast<ConnectionRecord*>(data);
    {
        std::lock_guard lock(connectionsMutex());
        connections().erase(record->handle);
    }
    delete record;
}

void SentinelFunction(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_null(context);
}

// SQLite tells of a connection's close before it checks for statements left unfinalised: the
// kept statements go then, whoever closes the connection (this layer, or the host through its
// driver), so that the close succeeds and frees the connection.
int OnConnectionEvent(unsigned event, void* context, void*, void*) {
    if (event == SQLITE_TRACE_CLOSE)
        static_cast<ConnectionRecord*>(context)->statements.clear();
    return 0;
}

ConnectionRecord& RecordOf(sqlite3* handle) {
    {
        std::lock_guard lock(connectionsMutex());
        auto found = connections().find(handle);
        if (found != connections().end())
            return *found->second;
    }
    auto* record = new ConnectionRecord;
    record->handle = handle;
    {
        std::lock_guard lock(connectionsMutex());
        connections()[handle] = record;
    }
    sqlite3_create_function_v2(handle, "PLANT__SESSION", 0, SQLITE_UTF8, record, SentinelFunction, nullptr,
                               nullptr, DestroyRecord);
    sqlite3_trace_v2(handle, SQLITE_TRACE_CLOSE, OnConnectionEvent, record);
    return *record;
}

struct FunctionData {
    std::shared_ptr<StandInFunction> function;
    ConnectionRecord* record;
};

void CallStandIn(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto* data = static_cast<FunctionData*>(sqlite3_user_data(context));
    QVariantList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << sqlite::ValueOf(argv[i]);
    try {
        StandInContext standIn(data->record->handle, data->record->session);
        sqlite::SetResult(context, (*data->function)(standIn, arguments));
    } catch (const Exception& error) {
        const QByteArray text = error.message().toUtf8();
        sqlite3_result_error(context, text.constData(), static_cast<int>(text.size()));
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

void DestroyFunctionData(void* data) {
    delete static_cast<FunctionData*>(data);
}

// --- table stand-ins: eponymous virtual tables, one per stand-in, read as table-valued
// functions "NAME(args)"; each argument is a hidden column after the result columns.

struct TableModuleData {
    std::shared_ptr<TableStandIn> standIn;
    ConnectionRecord* record;
};

struct TableVtab {
    sqlite3_vtab base{};
    TableModuleData* data = nullptr;
};

struct TableCursor {
    sqlite3_vtab_cursor base{};
    QVariantList arguments;
    QList<QVariantList> rows;
    qsizetype row = 0;
};

void DestroyTableModuleData(void* data) {
    delete static_cast<TableModuleData*>(data);
}

int ColumnCountOf(const sqlite3_vtab* vtab) {
    return static_cast<int>(reinterpret_cast<const TableVtab*>(vtab)->data->standIn->columns.size());
}

void SetVtabError(sqlite3_vtab* vtab, const QString& text) {
    sqlite3_free(vtab->zErrMsg);
    vtab->zErrMsg = sqlite3_mprintf("%s", text.toUtf8().constData());
}

int TableConnect(sqlite3* handle, void* aux, int, const char* const*, sqlite3_vtab** out, char** error) {
    auto* data = static_cast<TableModuleData*>(aux);
    QStringList columns = data->standIn->columns;
    for (int i = 0; i < data->standIn->argumentCount; ++i)
        columns << QStringLiteral("PLANT__ARGUMENT%1 HIDDEN").arg(i + 1);
    const QByteArray declaration =
        (QStringLiteral("CREATE TABLE x(") + columns.join(QStringLiteral(", ")) + u')').toUtf8();
    const int rc = sqlite3_declare_vtab(handle, declaration.constData());
    if (rc != SQLITE_OK) {
        *error = sqlite3_mprintf("%s", sqlite3_errmsg(handle));
        return rc;
    }
    auto* vtab = new TableVtab;
    vtab->data = data;
    *out = &vtab->base;
    return SQLITE_OK;
}

int TableDisconnect(sqlite3_vtab* vtab) {
    sqlite3_free(vtab->zErrMsg);
    delete reinterpret_cast<TableVtab*>(vtab);
    return SQLITE_OK;
}

// Every argument must be given: the statement's values of the hidden columns are the
// arguments, passed to the filter in argument order.
int TableBestIndex(sqlite3_vtab* vtab, sqlite3_index_info* info) {
    const int columns = ColumnCountOf(vtab);
    const int arguments = reinterpret_cast<TableVtab*>(vtab)->data->standIn->argumentCount;
    int given = 0;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& constraint = info->aConstraint[i];
        const int argument = constraint.iColumn - columns;
        if (argument < 0 || constraint.op != SQLITE_INDEX_CONSTRAINT_EQ)
            continue;
        if (!constraint.usable)
            return SQLITE_CONSTRAINT;
        info->aConstraintUsage[i].argvIndex = argument + 1;
        info->aConstraintUsage[i].omit = 1;
        ++given;
    }
    if (given != arguments) {
        SetVtabError(vtab, QStringLiteral("%1 argument(s) given, %2 expected").arg(given).arg(arguments));
        return SQLITE_ERROR;
    }
    info->estimatedCost = 1;
    return SQLITE_OK;
}

int TableOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
    *out = &(new TableCursor)->base;
    return SQLITE_OK;
}

int TableClose(sqlite3_vtab_cursor* cursor) {
    delete reinterpret_cast<TableCursor*>(cursor);
    return SQLITE_OK;
}

int TableFilter(sqlite3_vtab_cursor* base, int, const char*, int argc, sqlite3_value** argv) {
    auto* cursor = reinterpret_cast<TableCursor*>(base);
    auto* vtab = reinterpret_cast<TableVtab*>(base->pVtab);
    cursor->arguments.clear();
    for (int i = 0; i < argc; ++i)
        cursor->arguments << sqlite::ValueOf(argv[i]);
    cursor->row = 0;
    try {
        StandInContext standIn(vtab->data->record->handle, vtab->data->record->session);
        cursor->rows = vtab->data->standIn->rows(standIn, cursor->arguments);
    } catch (const Exception& error) {
        cursor->rows.clear();
        SetVtabError(&vtab->base, error.message());
        return SQLITE_ERROR;
    } catch (const std::exception& error) {
        cursor->rows.clear();
        SetVtabError(&vtab->base, QString::fromUtf8(error.what()));
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

int TableNext(sqlite3_vtab_cursor* base) {
    ++reinterpret_cast<TableCursor*>(base)->row;
    return SQLITE_OK;
}

int TableEof(sqlite3_vtab_cursor* base) {
    const auto* cursor = reinterpret_cast<TableCursor*>(base);
    return cursor->row >= cursor->rows.size();
}

int TableColumn(sqlite3_vtab_cursor* base, sqlite3_context* context, int column) {
    const auto* cursor = reinterpret_cast<TableCursor*>(base);
    const int columns = ColumnCountOf(base->pVtab);
    sqlite::SetResult(context, column < columns ? cursor->rows[cursor->row].value(column)
                                                : cursor->arguments.value(column - columns));
    return SQLITE_OK;
}

int TableRowid(sqlite3_vtab_cursor* base, sqlite3_int64* rowid) {
    *rowid = reinterpret_cast<TableCursor*>(base)->row + 1;
    return SQLITE_OK;
}

// Eponymous only (no xCreate): the table exists under the module's name and cannot be created.
sqlite3_module MakeTableModule() {
    sqlite3_module module{};
    module.xConnect = TableConnect;
    module.xBestIndex = TableBestIndex;
    module.xDisconnect = TableDisconnect;
    module.xOpen = TableOpen;
    module.xClose = TableClose;
    module.xFilter = TableFilter;
    module.xNext = TableNext;
    module.xEof = TableEof;
    module.xColumn = TableColumn;
    module.xRowid = TableRowid;
    return module;
}

const sqlite3_module kTableModule = MakeTableModule();

// A statement of a stand-in's text on its connection, with its values bound: the connection's
// kept one, or prepared now. Handed back to the cache reset when done with; a statement that
// failed is finalised instead (fail).
class StatementInUse {
public:
    StatementInUse(sqlite3* handle, const QString& sql, const QVariantList& values)
        : handle_(handle), sql_(sql), cache_(RecordOf(handle).statements) {
        statement_ = cache_.take(sql_);
        epoch_ = cache_.epoch();
        if (!statement_)
            statement_ = PrepareOn(handle_, sql_);
        for (int i = 0; i < values.size(); ++i)
            sqlite::Bind(statement_, i + 1, values[i]);
    }
    StatementInUse(const StatementInUse&) = delete;
    StatementInUse& operator=(const StatementInUse&) = delete;
    ~StatementInUse() {
        if (!statement_)
            return;
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        cache_.keep(sql_, statement_, epoch_);
    }

    sqlite3_stmt* get() const { return statement_; }

    // The statement failed: it is finalised, and the connection's text of the failure raised.
    [[noreturn]] void fail() {
        sqlite3_finalize(std::exchange(statement_, nullptr));
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(handle_)));
    }

private:
    // A text that does not prepare raises SQLite's text and is not kept.
    static sqlite3_stmt* PrepareOn(sqlite3* handle, const QString& sql) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray text = MapPlantNames(sql).toUtf8();
        if (sqlite3_prepare_v3(handle, text.constData(), static_cast<int>(text.size()),
                               SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(handle)));
        return statement;
    }

    sqlite3* handle_;
    const QString& sql_;
    StatementCache& cache_;
    quint64 epoch_ = 0;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace

void StandInContext::execute(const QString& sql, const QVariantList& values) {
    StatementInUse statement(handle_, sql, values);
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        statement.fail();
}

QVariant StandInContext::queryValue(const QString& sql, const QVariantList& values) {
    StatementInUse statement(handle_, sql, values);
    QVariant result;
    const int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW)
        result = sqlite::ValueOf(sqlite3_column_value(statement.get(), 0));
    else if (rc != SQLITE_DONE)
        statement.fail();
    return result;
}

QList<QVariantList> StandInContext::queryRows(const QString& sql, const QVariantList& values) {
    StatementInUse statement(handle_, sql, values);
    QList<QVariantList> rows;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        QVariantList row;
        const int columns = sqlite3_column_count(statement.get());
        for (int i = 0; i < columns; ++i)
            row << sqlite::ValueOf(sqlite3_column_value(statement.get(), i));
        rows << row;
    }
    if (rc != SQLITE_DONE)
        statement.fail();
    return rows;
}

QString StandInFunctionName(const QString& qualifiedName) {
    return qualifiedName.trimmed().toUpper().replace(u'.', QStringLiteral("__"));
}

void RegisterStandIn(const QString& qualifiedName, StandInFunction function, bool replace,
                     StandInWrites writes) {
    std::lock_guard lock(registry().mutex);
    const QString key = qualifiedName.trimmed().toUpper();
    if (!replace && registry().functions.contains(key))
        return;
    registry().functions.insert(key, std::make_shared<StandInFunction>(std::move(function)));
    if (writes == StandInWrites::Yes)
        registry().writers.insert(key);
    else
        registry().writers.remove(key);
    ++registry().version;
}

bool IsStandInRegistered(const QString& qualifiedName) {
    std::lock_guard lock(registry().mutex);
    return registry().functions.contains(qualifiedName.trimmed().toUpper());
}

bool StandInMayWrite(const QString& qualifiedName) {
    std::lock_guard lock(registry().mutex);
    return registry().writers.contains(qualifiedName.trimmed().toUpper());
}

void RegisterTableStandIn(const QString& qualifiedName, TableStandIn standIn, bool replace) {
    std::lock_guard lock(registry().mutex);
    if (!replace && registry().tables.contains(qualifiedName.trimmed().toUpper()))
        return;
    registry().tables.insert(qualifiedName.trimmed().toUpper(),
                             std::make_shared<TableStandIn>(std::move(standIn)));
    ++registry().version;
}

bool IsTableStandInRegistered(const QString& qualifiedName) {
    std::lock_guard lock(registry().mutex);
    return registry().tables.contains(qualifiedName.trimmed().toUpper());
}

StandInFunction RegisteredStandIn(const QString& qualifiedName) {
    std::lock_guard lock(registry().mutex);
    const auto found = registry().functions.constFind(qualifiedName.trimmed().toUpper());
    return found == registry().functions.constEnd() ? StandInFunction() : **found;
}

void UnregisterStandIn(const QString& qualifiedName) {
    std::lock_guard lock(registry().mutex);
    registry().functions.remove(qualifiedName.trimmed().toUpper());
    registry().writers.remove(qualifiedName.trimmed().toUpper());
    registry().tables.remove(qualifiedName.trimmed().toUpper());
    ++registry().version;
}

void InstallStandIns(sqlite3* handle) {
    ConnectionRecord& record = RecordOf(handle);
    std::lock_guard lock(registry().mutex);
    if (record.installedVersion == registry().version)
        return;
    // A kept statement may name a stand-in replaced now.
    record.statements.clear();
    for (auto it = registry().functions.cbegin(); it != registry().functions.cend(); ++it) {
        const QByteArray name = StandInFunctionName(it.key()).toUtf8();
        auto* data = new FunctionData{it.value(), &record};
        const int rc = sqlite3_create_function_v2(handle, name.constData(), -1, SQLITE_UTF8, data,
                                                  CallStandIn, nullptr, nullptr, DestroyFunctionData);
        if (rc != SQLITE_OK)
            qWarning("stand-in %s: %s", name.constData(), sqlite3_errmsg(handle));
    }
    for (auto it = registry().tables.cbegin(); it != registry().tables.cend(); ++it) {
        const QByteArray name = StandInFunctionName(it.key()).toUtf8();
        if (record.tables.value(name) == it.value())
            continue; // a module is replaced only when its registration changed
        record.tables.insert(name, it.value());
        auto* data = new TableModuleData{it.value(), &record};
        if (sqlite3_create_module_v2(handle, name.constData(), &kTableModule, data, DestroyTableModuleData) !=
            SQLITE_OK)
            qWarning("table stand-in %s: %s", name.constData(), sqlite3_errmsg(handle));
    }
    record.installedVersion = registry().version;
}

int StandInsVersion() {
    return registry().version.load();
}

StandInSession& SessionOf(sqlite3* handle) {
    return RecordOf(handle).session;
}

} // namespace platform
