#include "platform/data/StandIns.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/SqliteValues.h"

#include <QHash>
#include <atomic>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <unordered_map>

namespace platform {

namespace {

struct Registry {
    std::mutex mutex;
    QHash<QString, std::shared_ptr<StandInFunction>> functions; // by upper-case qualified name
    std::atomic<int> version = 0;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// One per connection; freed by SQLite when the connection closes (destructor of the
// sentinel function below).
struct ConnectionRecord {
    sqlite3* handle = nullptr;
    StandInSession session;
    int installedVersion = -1;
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

sqlite3_stmt* PrepareOn(sqlite3* handle, const QString& sql, const QVariantList& values) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &statement, nullptr) !=
        SQLITE_OK)
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(handle)));
    for (int i = 0; i < values.size(); ++i)
        sqlite::Bind(statement, i + 1, values[i]);
    return statement;
}

} // namespace

void StandInContext::execute(const QString& sql, const QVariantList& values) {
    sqlite3_stmt* statement = PrepareOn(handle_, sql, values);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(handle_)));
}

QVariant StandInContext::queryValue(const QString& sql, const QVariantList& values) {
    sqlite3_stmt* statement = PrepareOn(handle_, sql, values);
    QVariant result;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        result = sqlite::ValueOf(sqlite3_column_value(statement, 0));
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(handle_)));
    return result;
}

QString StandInFunctionName(const QString& qualifiedName) {
    return qualifiedName.trimmed().toUpper().replace(u'.', QStringLiteral("__"));
}

void RegisterStandIn(const QString& qualifiedName, StandInFunction function, bool replace) {
    std::lock_guard lock(registry().mutex);
    if (!replace && registry().functions.contains(qualifiedName.trimmed().toUpper()))
        return;
    registry().functions.insert(qualifiedName.trimmed().toUpper(),
                                std::make_shared<StandInFunction>(std::move(function)));
    ++registry().version;
}

bool IsStandInRegistered(const QString& qualifiedName) {
    std::lock_guard lock(registry().mutex);
    return registry().functions.contains(qualifiedName.trimmed().toUpper());
}

StandInFunction RegisteredStandIn(const QString& qualifiedName) {
    std::lock_guard lock(registry().mutex);
    const auto found = registry().functions.constFind(qualifiedName.trimmed().toUpper());
    return found == registry().functions.constEnd() ? StandInFunction() : **found;
}

void UnregisterStandIn(const QString& qualifiedName) {
    std::lock_guard lock(registry().mutex);
    registry().functions.remove(qualifiedName.trimmed().toUpper());
    ++registry().version;
}

void InstallStandIns(sqlite3* handle) {
    ConnectionRecord& record = RecordOf(handle);
    std::lock_guard lock(registry().mutex);
    if (record.installedVersion == registry().version)
        return;
    for (auto it = registry().functions.cbegin(); it != registry().functions.cend(); ++it) {
        const QByteArray name = StandInFunctionName(it.key()).toUtf8();
        auto* data = new FunctionData{it.value(), &record};
        const int rc = sqlite3_create_function_v2(handle, name.constData(), -1, SQLITE_UTF8, data,
                                                  CallStandIn, nullptr, nullptr, DestroyFunctionData);
        if (rc != SQLITE_OK)
            qWarning("stand-in %s: %s", name.constData(), sqlite3_errmsg(handle));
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
