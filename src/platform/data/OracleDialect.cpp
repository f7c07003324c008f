// The path to the plant's Oracle database (QODBC): every text is sent as the system wrote it;
// only the parameters become the driver's positional markers. Writes wait for a commit, as in
// the host's Oracle session: before a write the connection leaves the driver's autocommit.
#include "platform/data/DatabaseError.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/SqlParameters.h"
#include "platform/data/TranslationCache.h"
#include "platform/data/VariantConvert.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <sql.h>
#include <sqlext.h>

namespace platform {

namespace {

std::vector<DriverStatement> Verbatim(const QString& text, const QStringList&) {
    if (sql::IsEmptyStatement(text))
        return {};
    DriverStatement statement;
    statement.text = sql::WithPositionalMarkers(text);
    statement.bindings = sql::ScanParameters(text).bindings;
    return {statement};
}

QMetaType NullTypeOf(FieldType type) {
    switch (type) {
    case FieldType::ftInteger:
    case FieldType::ftSmallint:
    case FieldType::ftWord:
        return QMetaType(QMetaType::Int);
    case FieldType::ftFloat:
    case FieldType::ftCurrency:
    case FieldType::ftBCD:
        return QMetaType(QMetaType::Double);
    case FieldType::ftDate:
    case FieldType::ftTime:
    case FieldType::ftDateTime:
        return QMetaType(QMetaType::QDateTime);
    case FieldType::ftBlob:
        return QMetaType(QMetaType::QByteArray);
    default:
        return QMetaType(QMetaType::QString);
    }
}

// True while an ODBC connection commits each statement by itself (the driver's autocommit,
// Qt's default). A connection of another driver answers false: its own mode is kept.
bool CommitsEachStatement(const QSqlDatabase& connection) {
    const QVariant handle = connection.driver()->handle();
    if (handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return false;
    const auto hdbc = *static_cast<const SQLHANDLE*>(handle.constData());
    SQLULEN mode = SQL_AUTOCOMMIT_ON;
    if (!SQL_SUCCEEDED(SQLGetConnectAttr(hdbc, SQL_ATTR_AUTOCOMMIT, &mode, 0, nullptr)))
        return true;
    return mode == SQL_AUTOCOMMIT_ON;
}

class OracleDialect final : public SqlDialect {
public:
    std::shared_ptr<const Translation> translate(const QString& text) override { return cache().get(text); }

    QVariant bindValue(const Param& param) const override {
        if (param.IsNull())
            return QVariant(NullTypeOf(param.DataType()));
        if (IsDateTimeType(param.DataType()))
            return ToQDateTime(param.AsDateTime());
        return param.Value();
    }

    std::vector<ColumnInfo> describe(const QSqlQuery& query) const override {
        const QSqlRecord record = query.record();
        std::vector<ColumnInfo> columns;
        for (int i = 0; i < record.count(); ++i) {
            const QSqlField field = record.field(i);
            FieldType type = FieldTypeOfVariant(QVariant(field.metaType()));
            if (type == FieldType::ftUnknown)
                type = FieldType::ftString;
            columns.push_back(
                {field.name(), type, type == FieldType::ftString ? static_cast<int>(field.length()) : 0});
        }
        return columns;
    }

    void prepareConnection(QSqlDatabase&, const Database&) override {}

    void beginTransaction(QSqlDatabase& connection) override { Check(connection, connection.transaction()); }
    void commitTransaction(QSqlDatabase& connection) override { Check(connection, connection.commit()); }
    void rollbackTransaction(QSqlDatabase& connection) override { Check(connection, connection.rollback()); }
    // The driver's transaction (autocommit off) lasts until the session's next commit or
    // rollback, whoever makes it: the library, a COMMIT of a block, or the host.
    void beginWrites(QSqlDatabase& connection) override {
        if (CommitsEachStatement(connection))
            Check(connection, connection.transaction());
    }

private:
    static void Check(QSqlDatabase& connection, bool ok) {
        if (!ok)
            throw EDatabaseError(connection.lastError().databaseText());
    }

    static TranslationCache& cache() {
        static TranslationCache instance(Verbatim);
        return instance;
    }
};

} // namespace

std::unique_ptr<SqlDialect> MakeOracleDialect() {
    return std::make_unique<OracleDialect>();
}

} // namespace platform
