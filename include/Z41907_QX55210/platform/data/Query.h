#pragma once

#include "Z41907_QX55210/platform/base/Export.h"
#include "Z41907_QX55210/platform/data/Field.h"
#include "Z41907_QX55210/platform/data/Params.h"
#include "Z41907_QX55210/platform/data/SqlDialect.h"
#include "Z41907_QX55210/platform/data/SqlParameters.h"
#include "Z41907_QX55210/platform/data/SqlStrings.h"

#include <QHash>
#include <QSqlQuery>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Database;
class DataSetObserver;
class UpdateSQL;
struct ScriptedAnswer;

enum class DataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum class UpdateStatus { usUnmodified, usModified, usInserted, usDeleted };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

// The values of one record, by field index.
using RowValues = std::vector<QVariant>;

// Identifies a record of an open dataset; 0 is no record.
using Bookmark = qint64;

// A query on a database found by name: SQL text as lines, ":name" and ":1" parameters
// (parsed by the layer, bound by type), the rows of its result with fields by name
// (without regard to case), navigation, editing (edit and insert states, Post, Cancel,
// Delete), cached updates written through an update object, and the dataset events.
//
// Opening reads the whole result. Reopening with an unchanged text reuses the translated and
// prepared statement.
class Z41907_QX55210_EXPORT Query {
public:
    using Event = std::function<void(Query&)>;

    // A query on DatabaseName; without one, on the program's default database.
    explicit Query(QString databaseName = DefaultDatabaseName());
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // The database a query names when it is given none: empty until the program sets it (the
    // library sets its own alias when it starts). Set on the UI thread before queries are made.
    static QString DefaultDatabaseName();
    static void SetDefaultDatabaseName(const QString& databaseName);

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& databaseName);
    Database& GetDatabase() const;

    // --- statement ---
    SqlStrings& SQL() { return sql_; }
    const SqlStrings& SQL() const { return sql_; }
    const QString& Text() const { return sql_.Text(); }
    platform::Params& Params() { return params_; }
    const platform::Params& Params() const { return params_; }
    Param& ParamByName(const QString& name) { return params_.ParamByName(name); }
    int ParamCount() const { return params_.Count(); }

    // A secret statement (a password in its text or values) is logged as "***" and its
    // failures never repeat its text or values.
    void SetSecret(bool secret) { secret_ = secret; }
    bool Secret() const { return secret_; }

    void Prepare();
    void UnPrepare();
    bool Prepared() const { return translation_ != nullptr; }
    void Open();
    void Close();
    bool Active() const { return state_ != DataSetState::dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    // Runs a statement without a result set (DML, anonymous blocks).
    void ExecSQL();
    int RowsAffected() const { return rowsAffected_; }

    // --- fields ---
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    Field& Fields(int index) const { return *fields_.at(static_cast<size_t>(index)); }
    Field* FindField(const QString& name) const;
    // Raises EDatabaseError "Field 'name' not found".
    Field& FieldByName(const QString& name) const;
    QStringList FieldNames() const;

    // --- navigation ---
    void First();
    void Next();
    void Prior();
    void Last();
    void MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    bool IsEmpty() const { return rows_.empty() && state_ != DataSetState::dsInsert; }
    int RecNo() const; // 1-based; 0 without a current record
    void SetRecNo(int recNo);
    Bookmark GetBookmark() const;
    void GotoBookmark(Bookmark bookmark);
    bool BookmarkValid(Bookmark bookmark) const;
    // Key fields separated by ";", one value per key field.
    bool Locate(const QString& keyFields, const QVariantList& values, LocateOptions options = {});
    void DisableControls() { ++disableCount_; }
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // --- editing ---
    DataSetState State() const { return state_; }
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Posts a pending edit that changed something, cancels one that did not.
    void CheckBrowseMode();
    bool Modified() const { return modified_; }

    // --- cached updates ---
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool cached);
    UpdateSQL* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(UpdateSQL* updateObject) { updateObject_ = updateObject; }
    // Writes every cached change through the update object (deletions first, then the rows
    // in their order). A failure raises the database's error and keeps the whole cache.
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();
    bool UpdatesPending() const;
    platform::UpdateStatus UpdateStatus() const;

    // --- events ---
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    Event BeforePost, AfterPost, BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete, AfterScroll, OnNewRecord;

    // --- rows as grids show them: the records, with the record being inserted at its place ---
    int DisplayRowCount() const;
    int DisplayRowOfCurrent() const; // -1 without a current record
    const QVariant& DisplayValue(int displayRow, int index) const;
    // Makes the record shown at DisplayRow current (posting or cancelling a pending edit).
    void GotoDisplayRow(int displayRow);

    // --- used by fields, data sources and the database ---
    const QVariant& CurrentValue(int index) const;
    QVariant OriginalValue(int index) const;
    void SetCurrentValue(int index, QVariant value);
    bool BlobModified(int index) const;
    void AddObserver(DataSetObserver* observer);
    void RemoveObserver(DataSetObserver* observer);
    // Forgets the driver statement (the connection is going away).
    void unprepare();
    // The database object is being destroyed.
    void forgetDatabase();

private:
    // A fetched row keeps its values in cells_ (one block for the whole result); a row changed
    // or added since keeps its own.
    struct Row {
        qsizetype cell = -1; // first value in cells_, -1 when the row has its own values
        RowValues values;
        std::shared_ptr<RowValues> original; // values before the cached change
        platform::UpdateStatus status = platform::UpdateStatus::usUnmodified;
        Bookmark id = 0;
        int position = 0; // where a deleted row stood
    };

    void SqlChanged();
    std::shared_ptr<const Translation> translation();
    void Execute(bool wantRows);
    void RunStatement(Database& database, const DriverStatement& statement, bool single, bool wantRows,
                      const QVariantList* loopRow = nullptr);
    void RunCursorLoop(Database& database, const DriverStatement& loop);
    // A statement of the database's connection prepared for Text: one the database kept, or a
    // new one.
    std::unique_ptr<QSqlQuery> PreparedStatement(Database& database, const QString& text);
    // Binds the parameters (and the loop row's columns) and runs the prepared statement.
    void BindAndExec(Database& database, QSqlQuery& query, const DriverStatement& statement,
                     const QVariantList* loopRow);
    void Log(Database& database) const;
    void Fill(const ScriptedAnswer& answer);
    void Fetch(Database& database, QSqlQuery& query, bool reused);
    void DefineFields(std::vector<ColumnInfo> columns);
    [[noreturn]] void Fail(const QString& databaseText) const;
    QString Masked(QString text) const;

    void CheckActive() const;
    void CheckEditing() const;
    void StartEditing(DataSetState state, int insertAt);
    void ApplyRow(const Row& row, platform::UpdateStatus kind);
    void Scroll(int row);
    void Fire(const Event& event);
    void NotifyChanged();
    void NotifyRecord(Field* field);
    void NotifyScrolled();
    void NotifyState();

    QString name_;
    QString databaseName_;
    Database* database_ = nullptr; // where this query is registered
    SqlStrings sql_;
    sql::ParameterScanner parameterScanner_; // the parameters of sql_'s text
    platform::Params params_;
    bool secret_ = false;
    std::shared_ptr<const Translation> translation_;
    std::unique_ptr<QSqlQuery> prepared_;
    std::vector<ColumnInfo> preparedColumns_; // described at the first run of prepared_
    bool preparedDescribed_ = false;
    int rowsAffected_ = 0;

    std::vector<std::unique_ptr<Field>> fields_;
    QHash<QString, int> fieldIndex_; // upper-case name -> index

    const QVariant& ValueOf(const Row& row, int index) const {
        return row.cell >= 0 ? cells_[static_cast<size_t>(row.cell + index)]
                             : row.values[static_cast<size_t>(index)];
    }
    RowValues ValuesOf(const Row& row) const;

    std::vector<QVariant> cells_;
    std::vector<Row> rows_;
    std::vector<Row> deleted_;
    Bookmark nextId_ = 1;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;

    DataSetState state_ = DataSetState::dsInactive;
    RowValues editBuffer_;
    std::vector<bool> blobWritten_;
    int insertAt_ = 0;
    bool modified_ = false;

    bool cachedUpdates_ = false;
    UpdateSQL* updateObject_ = nullptr;
    int disableCount_ = 0;
    std::vector<DataSetObserver*> observers_;
};

} // namespace platform
