/*
 * Runs SQL text on a named database and keeps the result in memory as a set of rows that can be
 * scrolled and edited. A change of the text closes the set, drops its translation and declares the
 * parameters again; Execute then translates, binds and runs the driver statements, and Fetch
 * copies the rows out. An edit lives in editBuffer_ until Post moves it into rows_. Post also
 * writes it through the update object, if there is one, unless updates are cached; then the row's
 * status marks it for ApplyUpdates, and CommitUpdates clears the marks. Moving to another row
 * first settles an open edit through CheckBrowseMode.
 */
#include "platform/data/Query.h"

#include "platform/data/DataSetObserver.h"
#include "platform/data/Database.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/SqlParameters.h"
#include "platform/data/SqlTokenizer.h"
#include "platform/data/UpdateSQL.h"
#include "platform/data/VariantConvert.h"

#include <QSqlError>
#include <QSqlRecord>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

const QString kMask = QStringLiteral("***");

// Results with no more columns than this find their fields by a scan, without an index.
constexpr size_t kFewFields = 16;

// The database's own message is preferred; QSqlError::text() mixes in the driver's wording and
// serves when the database gave none.
QString ErrorText(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QString ValueText(const Param& param) {
    if (param.IsNull())
        return QStringLiteral("<null>");
    return param.AsString();
}

// Two nulls match, and a null does not match a value. A text field or a text key makes the
// comparison one of texts, where the options count: with partialKey the key "AB" finds "ABC".
// Other pairs are compared as floating-point numbers, and the options play no part.
bool SameKey(const QVariant& value, const QVariant& key, FieldType type, LocateOptions options) {
    if (VariantIsNull(key) || VariantIsNull(value))
        return VariantIsNull(key) && VariantIsNull(value);
    if (type == FieldType::ftString || type == FieldType::ftMemo ||
        key.metaType().id() == QMetaType::QString) {
        const QString text = VariantAsString(value, type);
        const QString wanted = VariantAsString(key, FieldTypeOfVariant(key));
        const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return options.partialKey ? text.startsWith(wanted, cs) : text.compare(wanted, cs) == 0;
    }
    return VariantAsFloat(value) == VariantAsFloat(key);
}

// The session transaction of a statement that may write (Database::beforeWrite), ended again
// after it (Database::afterWrite) however the statement ends: a statement that failed, even to
// prepare, leaves no transaction of its own behind.
class WriteScope {
public:
    // If beforeWrite throws, the object was never built and its destructor does not run, so
    // afterWrite is not called for it.
    WriteScope(Database& database, bool writes) : database_(database), writes_(writes) {
        if (writes_)
            database_.beforeWrite();
    }
    // Finds writes_ still set when succeeded was not reached, that is, while an exception is
    // leaving the scope. A second exception out of a destructor would end the program, so one from
    // afterWrite is swallowed.
    ~WriteScope() {
        if (!writes_)
            return;
        try {
            database_.afterWrite(QSqlQuery(), false);
        } catch (...) {
            // the statement's own failure is the one the caller sees
        }
    }
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

    // The statement ran: its transaction ends again when it wrote nothing.
    void succeeded(const QSqlQuery& statement) {
        // The flag is cleared before the call: if afterWrite throws here, the destructor does not
        // call it a second time.
        if (std::exchange(writes_, false))
            database_.afterWrite(statement, true);
    }

private:
    Database& database_;
    bool writes_;
};

// Built at first use, so code that runs during static initialisation can already read or set it.
QString& defaultDatabaseName() {
    static QString name;
    return name;
}

} // namespace

QString Query::DefaultDatabaseName() {
    return defaultDatabaseName();
}

void Query::SetDefaultDatabaseName(const QString& databaseName) {
    defaultDatabaseName() = databaseName;
}

// The SQL text reports its changes through the captured this, so a Query must stay at one address
// for its whole life.
Query::Query(QString databaseName) : databaseName_(std::move(databaseName)), sql_([this] { SqlChanged(); }) {}

Query::~Query() {
    if (database_) {
        unprepare(); // its statement serves the next query of the same text
        database_->unregisterDataSet(this);
    }
}

// The order matters: unprepare hands the prepared statement back to database_, which must still be
// the old one. The new name is looked up by the next GetDatabase.
void Query::SetDatabaseName(const QString& databaseName) {
    Close();
    unprepare();
    if (database_) {
        database_->unregisterDataSet(this);
        database_ = nullptr;
    }
    databaseName_ = databaseName;
}

// The database is looked up late and the pointer kept while its name equals databaseName_,
// ignoring case. When the lookup gives another database, the prepared statement goes back to the
// old one and the registration moves over. The const_cast lets const callers trigger this.
Database& Query::GetDatabase() const {
    if (database_ && database_->DatabaseName().compare(databaseName_, Qt::CaseInsensitive) == 0)
        return *database_;
    Database& database = Database::ByName(databaseName_);
    if (database_ != &database) {
        auto* self = const_cast<Query*>(this);
        self->unprepare(); // prepared on the other database's connection
        if (database_)
            database_->unregisterDataSet(self);
        self->database_ = &database;
        database.registerDataSet(self);
    }
    return database;
}

// --- statement -------------------------------------------------------------------------------

void Query::SqlChanged() {
    Close();
    unprepare();
    // A text built line by line is read once: an added line declares only its own names.
    const qsizetype grownFrom = sql_.GrownFrom();
    if (grownFrom >= 0) {
        // The count is taken before Append lengthens the list, so Declare can tell old names from
        // new ones: if 2 names were known and the added line brings a third, it gets all 3 names
        // and the number 2.
        const auto declared = static_cast<int>(parameterScanner_.Scan().names.size());
        parameterScanner_.Append(QStringView(sql_.Text()).mid(grownFrom));
        params_.Declare(parameterScanner_.Scan().names, declared);
        return;
    }
    // A negative GrownFrom means the text did not simply grow, so it is scanned from its start and
    // the parameters are declared anew.
    parameterScanner_.Reset(sql_.Text());
    params_.Redeclare(parameterScanner_.Scan().names);
}

// Returned as a shared pointer because Execute holds on to its copy: the statements it walks stay
// alive even if unprepare resets translation_ in the meantime.
std::shared_ptr<const Translation> Query::translation() {
    // A plant schema registered since: the text may name its tables, translate it again.
    if (translation_ && translation_->generation != PlantSchemaGeneration())
        unprepare();
    if (!translation_)
        translation_ = GetDatabase().dialect().translate(Text());
    return translation_;
}

// Only translates the text; the driver's statement is prepared at the first run, in RunStatement.
void Query::Prepare() {
    translation();
}

void Query::UnPrepare() {
    unprepare();
}

// A lone statement is handed to the database under its driver text, from where PreparedStatement
// can take it again. That text belongs to translation_, which is therefore reset last. A statement
// that cannot be handed over is finished and destroyed.
void Query::unprepare() {
    if (prepared_ && database_ && translation_ && translation_->statements.size() == 1)
        database_->keepStatement(translation_->statements.front().text, std::move(prepared_));
    else if (prepared_)
        prepared_->finish();
    prepared_.reset();
    preparedDescribed_ = false;
    translation_.reset();
}

// Drops the pointer without calling unregisterDataSet. databaseName_ stays, so the next
// GetDatabase looks the database up again and registers anew.
void Query::forgetDatabase() {
    Close();
    unprepare();
    database_ = nullptr;
}

// An open set is left as it is and not run again. When Execute throws, state_ has not been set to
// dsBrowse and AfterOpen does not fire. An empty result has current_ at -1 and is at its beginning
// and its end at once.
void Query::Open() {
    if (Active())
        return;
    Fire(BeforeOpen);
    Execute(true);
    state_ = DataSetState::dsBrowse;
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    NotifyChanged();
    Fire(AfterOpen);
    Fire(AfterScroll);
}

// fields_ is left alone, so Field pointers outlast a close, and DefineFields can reuse the objects
// when the set is opened again with the same columns.
void Query::Close() {
    if (!Active())
        return;
    Fire(BeforeClose);
    state_ = DataSetState::dsInactive;
    rows_.clear();
    cells_.clear();
    deleted_.clear();
    editBuffer_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
    NotifyChanged();
    Fire(AfterClose);
}

// Leaves the rows, the position and the state of an open set untouched.
void Query::ExecSQL() {
    Execute(false);
}

void Query::Execute(bool wantRows) {
    Database& database = GetDatabase();
    database.connection(); // a connection of its own runs its set-up first
    // Logged before it runs, so a statement that fails is reported to the observer as well.
    Log(database);
    if (StatementObserver* observer = database.observer()) {
        // The observer may answer in the database's place: then nothing is translated or run, an
        // error in the answer is raised through Fail like a real one, and rowsAffected_ is 0.
        if (std::optional<ScriptedAnswer> answer = observer->answerFor(Text())) {
            if (answer->isError())
                Fail(answer->error);
            if (wantRows)
                Fill(*answer);
            rowsAffected_ = 0;
            return;
        }
    }
    std::shared_ptr<const Translation> current;
    // The translator's message may quote the text, so it is raised again through Fail, which masks
    // the secrets in it.
    try {
        current = translation();
    } catch (const EDatabaseError& error) {
        Fail(error.message());
    }
    rowsAffected_ = 0;
    // Fetch appends to rows_ and cells_, and a row finds its cells by their offset in cells_, so
    // both must be emptied together before the run.
    if (wantRows) {
        rows_.clear();
        cells_.clear();
        deleted_.clear();
    }
    // One text may translate to several driver statements. Only a lone one is kept in prepared_,
    // and only the last one gives rows: of three, the first two run with wantRows false. A failure
    // leaves the remaining ones unrun.
    const bool single = current->statements.size() == 1;
    for (size_t i = 0; i < current->statements.size(); ++i) {
        const bool last = i + 1 == current->statements.size();
        RunStatement(database, current->statements[i], single, wantRows && last);
    }
    // A text without any statement opens as a set without columns.
    if (wantRows && current->statements.empty())
        DefineFields({});
}

// loopRow holds the values of the enclosing cursor loop's row and is null outside a loop. A
// CursorLoop leaves early for RunCursorLoop, which calls back here once per row and body
// statement.
void Query::RunStatement(Database& database, const DriverStatement& statement, bool single, bool wantRows,
                         const QVariantList* loopRow) {
    if (statement.kind == DriverStatement::Kind::Commit) {
        database.commitStatement();
        return;
    }
    if (statement.kind == DriverStatement::Kind::CursorLoop) {
        RunCursorLoop(database, statement);
        return;
    }
    // A select that calls a package stand-in which may write is run as a write: its nested
    // writes must find the session's transaction holding the write lock already.
    WriteScope write(database, !wantRows || statement.callsWriter);
    database.dialect().beforeStatement(database.connection());
    // temporary owns a statement that is not to stay in prepared_. If a step below throws, it is
    // destroyed here and does not go back to the database; keepStatement is reached only after
    // success.
    std::unique_ptr<QSqlQuery> temporary;
    QSqlQuery* query = nullptr;
    const bool reused = single && prepared_;
    if (reused) {
        query = prepared_.get();
    } else {
        std::unique_ptr<QSqlQuery> fresh = PreparedStatement(database, statement.text);
        query = fresh.get();
        if (single) {
            prepared_ = std::move(fresh);
            preparedDescribed_ = false;
        } else
            temporary = std::move(fresh);
    }
    BindAndExec(database, *query, statement, loopRow);
    // Qt answers -1 when the number is not known; taking it as 0 keeps it from lowering the sum,
    // so 3, -1 and 2 add up to 5.
    rowsAffected_ += std::max(0, query->numRowsAffected());
    if (wantRows)
        Fetch(database, *query, single);
    // The cursor is closed before afterWrite may end the transaction, so no statement is still
    // reading at that point. Fetch has copied the rows by now.
    query->finish();
    write.succeeded(*query);
    if (temporary)
        database.keepStatement(statement.text, std::move(temporary));
}

// The caller owns the result, whether taken from the database's kept statements or freshly made.
std::unique_ptr<QSqlQuery> Query::PreparedStatement(Database& database, const QString& text) {
    if (std::unique_ptr<QSqlQuery> kept = database.takeStatement(text))
        return kept;
    auto fresh = std::make_unique<QSqlQuery>(database.connection());
    // Rows are read once from front to back, so the driver need not cache them. This must be set
    // before the statement is prepared.
    fresh->setForwardOnly(true);
    if (!fresh->prepare(text))
        Fail(ErrorText(fresh->lastError()));
    return fresh;
}

void Query::BindAndExec(Database& database, QSqlQuery& query, const DriverStatement& statement,
                        const QVariantList* loopRow) {
    const SqlDialect& dialect = database.dialect();
    // Binding k fills placeholder k. A slot from 0 up is an index into params_, -1 binds null, and
    // a lower one names a column of the loop's row. With bindings {2, -1}, placeholder 0 gets
    // params_[2] and placeholder 1 gets null. A column slot without a loopRow binds null too.
    for (size_t k = 0; k < statement.bindings.size(); ++k) {
        const int slot = statement.bindings[k];
        QVariant value;
        if (slot >= 0)
            value = dialect.bindValue(params_[slot]);
        else if (slot != -1 && loopRow)
            value = loopRow->at(CursorColumnOfBinding(slot));
        query.bindValue(static_cast<int>(k), value);
    }
    if (!query.exec()) {
        // The error is copied first, because finish resets the query's last error.
        const QSqlError error = query.lastError();
        query.finish();
        Fail(database.failureText(error));
    }
}

void Query::RunCursorLoop(Database& database, const DriverStatement& loop) {
    // The rows are read in full first: as on Oracle, the body's changes do not reach the
    // cursor's rows.
    std::vector<QVariantList> rows;
    {
        // This block ends before the body runs, so the select is finished and its write scope
        // settled by then. Body statements that write open scopes of their own in RunStatement.
        WriteScope write(database, loop.callsWriter);
        database.dialect().beforeStatement(database.connection());
        std::unique_ptr<QSqlQuery> statement = PreparedStatement(database, loop.text);
        QSqlQuery& cursor = *statement;
        BindAndExec(database, cursor, loop, nullptr);
        std::vector<int> columns;
        // Each row is stored in the order of cursorColumns, which the bindings' column numbers
        // index. For a select of A, B and cursorColumns {B, A}, columns becomes {1, 0} and a row
        // holds B, then A. A name missing from the select fails before any row is read.
        for (const QString& name : loop.cursorColumns) {
            const int index = cursor.record().indexOf(name);
            if (index < 0) {
                cursor.finish();
                Fail(QStringLiteral("%1 is not a column of the loop's select").arg(name));
            }
            columns.push_back(index);
        }
        while (cursor.next()) {
            QVariantList& row = rows.emplace_back();
            for (int column : columns)
                row.append(cursor.value(column));
        }
        cursor.finish();
        write.succeeded(cursor);
        database.keepStatement(loop.text, std::move(statement));
    }
    // The whole body runs for one row before the next row starts: 2 rows and 3 statements make 6
    // runs. single is false, so prepared_ stays out of it; each statement goes to the database
    // after its run and can be taken again for the next row.
    for (const QVariantList& row : rows)
        for (const DriverStatement& statement : loop.body)
            RunStatement(database, statement, false, false, &row);
}

// reused means that the statement is the one held in prepared_, which is also so on its first run;
// preparedDescribed_ tells whether its columns are already known.
void Query::Fetch(Database& database, QSqlQuery& query, bool reused) {
    // The columns of a prepared statement do not change between runs.
    if (!reused || !preparedDescribed_) {
        std::vector<ColumnInfo> columns = database.dialect().describe(query);
        if (reused) {
            preparedColumns_ = columns;
            preparedDescribed_ = true;
        }
        DefineFields(std::move(columns));
    } else if (FieldCount() != static_cast<int>(preparedColumns_.size())) {
        // The fields may have been defined by a scripted answer since the last run, so a differing
        // count builds them again from the kept columns.
        DefineFields(preparedColumns_);
    } else {
        // Columns the driver could not type are typed again by this run's values (below): a
        // first run without rows must not leave them text for good.
        for (size_t i = 0; i < preparedColumns_.size(); ++i)
            if (preparedColumns_[i].type == FieldType::ftUnknown)
                fields_[i]->Redefine(FieldType::ftUnknown, preparedColumns_[i].size);
    }
    const int columns = FieldCount();
    rows_.reserve(64);
    while (query.next()) {
        Row& row = rows_.emplace_back();
        // The cells of all rows lie end to end in cells_, and a row keeps just the index of its
        // first one: with 3 columns, the third row starts at 6. A row gets values of its own only
        // once it is changed.
        row.cell = static_cast<qsizetype>(cells_.size());
        for (int i = 0; i < columns; ++i)
            cells_.push_back(query.value(i));
        // Close and Open do not restart the numbering, so a bookmark from an earlier result finds
        // no row in this one.
        row.id = nextId_++;
    }
    // Columns the driver could not type (expressions) take the type of their first value.
    for (auto& field : fields_) {
        if (field->DataType() != FieldType::ftUnknown)
            continue;
        // Text is the type of a column that holds nothing but nulls. For the values null, 3, 4.5
        // the 3 decides; as an integer it would give a type too narrow for 4.5, hence the step up
        // to ftFloat.
        FieldType type = FieldType::ftString;
        for (const Row& row : rows_) {
            const QVariant& value = ValueOf(row, field->Index());
            if (!VariantIsNull(value)) {
                type = FieldTypeOfVariant(value);
                if (type == FieldType::ftInteger)
                    type = FieldType::ftFloat; // an Oracle NUMBER expression
                break;
            }
        }
        field->Redefine(type, 0);
    }
}

// Types each column by its first value that is not null, as Fetch does for untyped ones, but
// leaves integers as integers. These rows hold their values themselves instead of in cells_.
void Query::Fill(const ScriptedAnswer& answer) {
    std::vector<ColumnInfo> columns;
    for (qsizetype i = 0; i < answer.columns.size(); ++i) {
        FieldType type = FieldType::ftString;
        for (const QVariantList& row : answer.rows)
            if (i < row.size() && !VariantIsNull(row[i])) {
                type = FieldTypeOfVariant(row[i]);
                break;
            }
        columns.push_back({answer.columns[i], type, 0});
    }
    const size_t count = columns.size();
    DefineFields(std::move(columns));
    rows_.clear();
    for (const QVariantList& values : answer.rows) {
        Row row;
        row.values.resize(count);
        // Rows of uneven length are accepted: a short one is filled up with nulls, and values
        // beyond the last column are dropped.
        for (size_t i = 0; i < count && static_cast<qsizetype>(i) < values.size(); ++i)
            row.values[i] = VariantIsNull(values[static_cast<qsizetype>(i)])
                                ? QVariant()
                                : values[static_cast<qsizetype>(i)];
        row.id = nextId_++;
        rows_.push_back(std::move(row));
    }
}

// Repeated column names are numbered: X1, X1_1, X1_2.
void Query::DefineFields(std::vector<ColumnInfo> columns) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(columns.size()));
    const bool few = columns.size() <= kFewFields;
    QHash<QString, int> seen;
    for (size_t i = 0; i < columns.size(); ++i) {
        const QString& name = columns[i].name;
        // Counts the earlier columns of the same name, ignoring case, so X1 followed by x1 gives
        // X1 and x1_1. Few columns are compared pairwise; with more, seen holds the running count
        // for each upper-case name.
        int count = 0;
        if (few) {
            for (size_t k = 0; k < i; ++k)
                count += columns[k].name.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
        } else {
            const QString key = name.toUpper();
            count = seen.value(key, 0);
            seen.insert(key, count + 1);
        }
        names << (count == 0 ? name : QStringLiteral("%1_%2").arg(name).arg(count));
    }
    bool same = static_cast<int>(columns.size()) == FieldCount();
    for (size_t i = 0; same && i < columns.size(); ++i)
        same = fields_[i]->FieldName() == names[static_cast<qsizetype>(i)];
    // With the same names in the same order the Field objects are kept and only retyped, so
    // pointers from FindField survive a reopening. Otherwise they are all destroyed and built
    // anew, and such pointers end.
    if (same) {
        for (size_t i = 0; i < columns.size(); ++i)
            fields_[i]->Redefine(columns[i].type, columns[i].size);
        return;
    }
    fields_.clear();
    fieldIndex_.clear();
    for (size_t i = 0; i < columns.size(); ++i) {
        const QString& name = names[static_cast<qsizetype>(i)];
        fields_.push_back(
            std::make_unique<Field>(*this, static_cast<int>(i), name, columns[i].type, columns[i].size));
        // A few fields are found by a scan (FindField).
        if (!few && !fieldIndex_.contains(name.toUpper()))
            fieldIndex_.insert(name.toUpper(), static_cast<int>(i));
    }
}

// A secret query shows the observer neither its text nor any value; in other queries only the
// values of secret parameters are masked.
void Query::Log(Database& database) const {
    StatementObserver* observer = database.observer();
    if (!observer)
        return;
    QList<QPair<QString, QString>> values;
    for (const Param& param : params_)
        values.append({param.Name(), secret_ || param.IsSecret() ? kMask : ValueText(param)});
    observer->executed(secret_ ? kMask : Text(), values);
}

// Gathers the texts that must not appear in a message and replaces each occurrence. These are the
// values of secret parameters and, for a query that is secret as a whole, all its parameter values
// and the string literals of its text.
QString Query::Masked(QString text) const {
    QStringList secrets;
    for (const Param& param : params_)
        if ((secret_ || param.IsSecret()) && !param.IsNull())
            secrets << param.AsString();
    if (secret_) {
        const QString& sqlText = Text();
        const std::vector<sql::Token> tokens = sql::Tokenize(sqlText);
        bool afterBy = false;
        for (const sql::Token& token : tokens) {
            if (sql::IsTrivia(token))
                continue;
            const QString piece = sql::TokenText(sqlText, token).toString();
            // The token after BY is taken even if it is no string literal, as with the password in
            // IDENTIFIED BY. Each piece is added with and without its first and last character, so
            // 'abc' is masked both quoted and bare. Spaces and comments were skipped above and do
            // not part BY from its token.
            if (token.kind == sql::TokenKind::String || afterBy)
                secrets << piece << piece.mid(1, piece.size() - 2);
            afterBy = piece.compare(QLatin1String("BY"), Qt::CaseInsensitive) == 0;
        }
    }
    // Empty texts are passed over: replacing an empty text would put the mask between all the
    // characters.
    for (const QString& secret : secrets)
        if (secret.size() > 0)
            text.replace(secret, kMask);
    return text;
}

// Does not return, and callers count on that: RunCursorLoop would otherwise go on with a column
// index of -1.
void Query::Fail(const QString& databaseText) const {
    throw EDatabaseError(Masked(databaseText));
}

// --- fields ----------------------------------------------------------------------------------

Field* Query::FindField(const QString& name) const {
    // The limit must be the one DefineFields uses, since fieldIndex_ stays empty up to that many
    // fields.
    if (fields_.size() <= kFewFields) { // a short scan costs less than an upper-case copy
        for (const auto& field : fields_)
            if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0)
                return field.get();
        return nullptr;
    }
    auto found = fieldIndex_.constFind(name.toUpper());
    return found == fieldIndex_.constEnd() ? nullptr : fields_[static_cast<size_t>(*found)].get();
}

Field& Query::FieldByName(const QString& name) const {
    if (Field* field = FindField(name))
        return *field;
    throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

QStringList Query::FieldNames() const {
    QStringList names;
    for (const auto& field : fields_)
        names << field->FieldName();
    return names;
}

// During an edit the buffer is read, not the row. Without a current row the result refers to a
// static null, because a reference must outlive the call.
const QVariant& Query::CurrentValue(int index) const {
    static const QVariant null;
    if (state_ == DataSetState::dsEdit || state_ == DataSetState::dsInsert)
        return editBuffer_.at(static_cast<size_t>(index));
    if (current_ < 0 || current_ >= RecordCount())
        return null;
    return ValueOf(rows_[static_cast<size_t>(current_)], index);
}

// Gives the value from before the first change not yet committed, or the row's own value if there
// is none. A row being inserted has no former value.
QVariant Query::OriginalValue(int index) const {
    if (state_ == DataSetState::dsInsert || current_ < 0 || current_ >= RecordCount())
        return {};
    const Row& row = rows_[static_cast<size_t>(current_)];
    if (row.original)
        return (*row.original)[static_cast<size_t>(index)];
    return ValueOf(row, index);
}

void Query::SetCurrentValue(int index, QVariant value) {
    CheckEditing();
    editBuffer_[static_cast<qsizetype>(index)] = std::move(value);
    // Set for a field of any type, and also when the new value equals the old one.
    blobWritten_.at(static_cast<size_t>(index)) = true;
    modified_ = true;
    NotifyRecord(fields_[static_cast<size_t>(index)].get());
}

bool Query::BlobModified(int index) const {
    return (state_ == DataSetState::dsEdit || state_ == DataSetState::dsInsert) &&
           blobWritten_.at(static_cast<size_t>(index));
}

// --- navigation ------------------------------------------------------------------------------

void Query::CheckActive() const {
    if (!Active())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void Query::Scroll(int row) {
    // This may post a new row and lengthen rows_, so the old position and the limit for the clamp
    // are read after it. It may also throw, and then the position does not move.
    CheckBrowseMode();
    const int previous = current_;
    current_ = rows_.empty() ? -1 : std::clamp(row, 0, RecordCount() - 1);
    if (current_ != previous) {
        NotifyScrolled();
        Fire(AfterScroll);
    }
}

// AfterScroll fires even if the position stays the same, unlike in Scroll; observers are told only
// of a real move.
void Query::First() {
    CheckActive();
    CheckBrowseMode();
    const int previous = current_;
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    if (previous != current_)
        NotifyScrolled();
    Fire(AfterScroll);
}

void Query::Last() {
    CheckActive();
    CheckBrowseMode();
    const int previous = current_;
    current_ = RecordCount() - 1;
    eof_ = true;
    bof_ = rows_.empty();
    if (previous != current_)
        NotifyScrolled();
    Fire(AfterScroll);
}

void Query::Next() {
    MoveBy(1);
}

void Query::Prior() {
    MoveBy(-1);
}

void Query::MoveBy(int distance) {
    CheckActive();
    if (distance == 0)
        return;
    // Running past an end sets the flag, and Scroll keeps the row: with 5 rows and current_ at 4,
    // Next gives target 5, eof_ becomes true and current_ stays 4. That is how a loop over the
    // rows comes to its end.
    const int target = current_ + distance;
    if (target >= RecordCount()) {
        eof_ = true;
        bof_ = rows_.empty();
    } else if (target < 0) {
        bof_ = true;
        eof_ = rows_.empty();
    } else {
        bof_ = eof_ = false;
    }
    Scroll(target);
}

// Counts from 1; 0 means that there is no current row or that a new one is being inserted.
int Query::RecNo() const {
    return current_ < 0 || state_ == DataSetState::dsInsert ? 0 : current_ + 1;
}

void Query::SetRecNo(int recNo) {
    CheckActive();
    bof_ = eof_ = false;
    Scroll(recNo - 1);
}

// A bookmark is the row's id and not its position, so it still finds the row after others are
// inserted or deleted. 0 stands for no row.
Bookmark Query::GetBookmark() const {
    if (current_ < 0 || current_ >= RecordCount())
        return 0;
    return rows_[static_cast<size_t>(current_)].id;
}

bool Query::BookmarkValid(Bookmark bookmark) const {
    return bookmark != 0 &&
           std::any_of(rows_.begin(), rows_.end(), [bookmark](const Row& row) { return row.id == bookmark; });
}

void Query::GotoBookmark(Bookmark bookmark) {
    CheckActive();
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].id == bookmark) {
            bof_ = eof_ = false;
            Scroll(static_cast<int>(i));
            return;
        }
    }
    throw EDatabaseError(QStringLiteral("Record not found"));
}

// keyFields lists names parted by semicolons, each with one entry in values: "A;B" needs two. The
// rows are searched from the first one, wherever the current row is. A miss returns false and
// leaves the position, though an open edit has been settled by then.
bool Query::Locate(const QString& keyFields, const QVariantList& values, LocateOptions options) {
    CheckActive();
    CheckBrowseMode();
    std::vector<Field*> keys;
    for (const QString& name : keyFields.split(u';', Qt::SkipEmptyParts))
        keys.push_back(&FieldByName(name.trimmed()));
    if (static_cast<qsizetype>(keys.size()) != values.size())
        throw EDatabaseError(QStringLiteral("Locate needs one value per key field"));
    for (size_t i = 0; i < rows_.size(); ++i) {
        bool match = true;
        for (size_t k = 0; match && k < keys.size(); ++k)
            match = SameKey(ValueOf(rows_[i], keys[k]->Index()), values[static_cast<qsizetype>(k)],
                            keys[k]->DataType(), options);
        if (match) {
            bof_ = eof_ = false;
            Scroll(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

// Calls nest, and only the one that brings the count to 0 tells the observers. That single notice
// stands for all those dropped in between. A surplus call does nothing.
void Query::EnableControls() {
    if (disableCount_ > 0 && --disableCount_ == 0)
        NotifyChanged();
}

// A row that was changed or filled on its own has cell below 0 and holds its values itself; the
// others are copied out of cells_.
RowValues Query::ValuesOf(const Row& row) const {
    if (row.cell < 0)
        return row.values;
    const auto first = cells_.begin() + row.cell;
    return RowValues(first, first + FieldCount());
}

// A row being inserted is shown although it is not in rows_ before Post, hence the extra one.
int Query::DisplayRowCount() const {
    return RecordCount() + (state_ == DataSetState::dsInsert ? 1 : 0);
}

int Query::DisplayRowOfCurrent() const {
    if (state_ == DataSetState::dsInsert)
        return std::clamp(insertAt_, 0, RecordCount());
    return current_;
}

const QVariant& Query::DisplayValue(int displayRow, int index) const {
    if (state_ == DataSetState::dsInsert) {
        // The new row takes up one display row and shifts those after it. With insertAt_ at 2,
        // display row 2 is the buffer and display row 3 is rows_[2].
        const int at = std::clamp(insertAt_, 0, RecordCount());
        if (displayRow == at)
            return editBuffer_.at(static_cast<size_t>(index));
        if (displayRow > at)
            --displayRow;
    } else if (state_ == DataSetState::dsEdit && displayRow == current_) {
        return editBuffer_.at(static_cast<size_t>(index));
    }
    return ValueOf(rows_.at(static_cast<size_t>(displayRow)), index);
}

void Query::GotoDisplayRow(int displayRow) {
    CheckActive();
    if (displayRow == DisplayRowOfCurrent())
        return;
    if (state_ == DataSetState::dsInsert && displayRow > std::clamp(insertAt_, 0, RecordCount())) {
        // Read first, since CheckBrowseMode clears modified_. With insertAt_ at 2 and display row
        // 4 wanted, a posted row stays in the set and the target remains 4; a cancelled one
        // disappears and the target becomes 3.
        const bool posted = modified_;
        CheckBrowseMode();
        if (!posted)
            --displayRow;
    } else {
        CheckBrowseMode();
    }
    bof_ = eof_ = false;
    Scroll(displayRow);
}

// --- editing ---------------------------------------------------------------------------------

void Query::CheckEditing() const {
    if (state_ != DataSetState::dsEdit && state_ != DataSetState::dsInsert)
        throw EDatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
}

// The buffer starts as nulls for a new row or as a copy of the current one. The row itself stays
// unchanged until Post, so Cancel has only the buffer to drop.
void Query::StartEditing(DataSetState state, int insertAt) {
    state_ = state;
    insertAt_ = insertAt;
    modified_ = false;
    blobWritten_.assign(fields_.size(), false);
    if (state == DataSetState::dsInsert)
        editBuffer_.assign(fields_.size(), QVariant());
    else
        editBuffer_ = ValuesOf(rows_[static_cast<size_t>(current_)]);
    NotifyState();
}

void Query::Edit() {
    CheckActive();
    if (state_ == DataSetState::dsEdit || state_ == DataSetState::dsInsert)
        return;
    // There is no row to edit in an empty set, so editing starts a new one.
    if (rows_.empty()) {
        Insert();
        return;
    }
    Fire(BeforeEdit);
    StartEditing(DataSetState::dsEdit, current_);
    Fire(AfterEdit);
}

void Query::Insert() {
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeInsert);
    // The new row goes before the current one; in an empty set current_ is -1, and the place
    // becomes 0.
    StartEditing(DataSetState::dsInsert, std::max(current_, 0));
    if (OnNewRecord)
        OnNewRecord(*this);
    // Values set by OnNewRecord do not count as a change, so CheckBrowseMode cancels a new row
    // that was left untouched instead of posting it.
    modified_ = false;
    Fire(AfterInsert);
    NotifyScrolled();
    Fire(AfterScroll);
}

void Query::Append() {
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeInsert);
    // A place equal to the number of rows is behind the last one.
    StartEditing(DataSetState::dsInsert, RecordCount());
    if (OnNewRecord)
        OnNewRecord(*this);
    modified_ = false;
    Fire(AfterInsert);
    NotifyScrolled();
    Fire(AfterScroll);
}

void Query::Post() {
    CheckEditing();
    Fire(BeforePost);
    CheckEditing(); // the handler may have cancelled
    Row row;
    if (state_ == DataSetState::dsInsert) {
        row.values = editBuffer_;
        row.status = platform::UpdateStatus::usInserted;
        row.id = nextId_++;
        // Written before rows_ changes: if ApplyRow throws, the set stays in insert mode with its
        // buffer whole.
        if (!cachedUpdates_ && updateObject_)
            ApplyRow(row, platform::UpdateStatus::usInserted);
        if (!cachedUpdates_)
            row.status = platform::UpdateStatus::usUnmodified;
        const int at = std::clamp(insertAt_, 0, RecordCount());
        rows_.insert(rows_.begin() + at, std::move(row));
        current_ = at;
    } else {
        Row& target = rows_[static_cast<size_t>(current_)];
        Row changed = target;
        // Only the first change stores the original. With cached updates, a value going from 10 to
        // 20 and then to 30 keeps 10 as its original, which is what the update object later gets
        // as the old value.
        if (!changed.original)
            changed.original = std::make_shared<RowValues>(ValuesOf(target));
        changed.values = editBuffer_;
        // From here on the row reads its own values and no longer its place in cells_.
        changed.cell = -1;
        // A row inserted but not yet written stays usInserted when edited, so ApplyUpdates passes
        // it on as an insert with its latest values.
        if (changed.status == platform::UpdateStatus::usUnmodified)
            changed.status = platform::UpdateStatus::usModified;
        if (!cachedUpdates_) {
            if (updateObject_)
                ApplyRow(changed, platform::UpdateStatus::usModified);
            changed.original.reset();
            changed.status = platform::UpdateStatus::usUnmodified;
        }
        target = std::move(changed);
    }
    // Must be read before state_ changes. An insert alters the number of rows and calls for
    // DataSetChanged; an edit touches one record.
    const bool inserted = state_ == DataSetState::dsInsert;
    state_ = DataSetState::dsBrowse;
    editBuffer_.clear();
    modified_ = false;
    eof_ = bof_ = false;
    NotifyState();
    if (inserted)
        NotifyChanged();
    else
        NotifyRecord(nullptr);
    Fire(AfterPost);
}

void Query::Cancel() {
    if (state_ != DataSetState::dsEdit && state_ != DataSetState::dsInsert)
        return;
    Fire(BeforeCancel);
    const bool inserting = state_ == DataSetState::dsInsert;
    state_ = DataSetState::dsBrowse;
    editBuffer_.clear();
    modified_ = false;
    NotifyState();
    NotifyRecord(nullptr);
    Fire(AfterCancel);
    // Starting the insert left current_ alone but reported a scroll, so the return to the former
    // row is reported as one too.
    if (inserting) {
        NotifyScrolled();
        Fire(AfterScroll);
    }
}

// Settles an open edit: a changed one is posted, an unchanged one cancelled. An exception from
// Post passes to the caller and stops what it was about to do.
void Query::CheckBrowseMode() {
    if (state_ != DataSetState::dsEdit && state_ != DataSetState::dsInsert)
        return;
    if (modified_)
        Post();
    else
        Cancel();
}

void Query::Delete() {
    CheckActive();
    if (state_ == DataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (rows_.empty())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (state_ == DataSetState::dsEdit)
        Cancel();
    Fire(BeforeDelete);
    Row row = std::move(rows_[static_cast<size_t>(current_)]);
    if (!cachedUpdates_ && updateObject_)
        ApplyRow(row, platform::UpdateStatus::usDeleted);
    rows_.erase(rows_.begin() + current_);
    // With cached updates a row the database already has is kept in deleted_ with its position,
    // for ApplyUpdates or CancelUpdates. One that was only inserted here vanishes, as there is
    // nothing to delete in the database.
    if (cachedUpdates_ && row.status != platform::UpdateStatus::usInserted) {
        row.position = current_;
        row.status = platform::UpdateStatus::usDeleted;
        deleted_.push_back(std::move(row));
    }
    // The index stays, so the row after the deleted one becomes current; after deleting the last
    // row it is the one before.
    current_ = rows_.empty() ? -1 : std::min(current_, RecordCount() - 1);
    eof_ = rows_.empty() ? true : eof_;
    bof_ = rows_.empty() ? true : bof_;
    NotifyChanged();
    Fire(AfterDelete);
    Fire(AfterScroll);
}

// --- cached updates --------------------------------------------------------------------------

void Query::SetCachedUpdates(bool cached) {
    if (cached == cachedUpdates_)
        return;
    // Turning caching off discards the pending changes; they are not written.
    if (!cached && UpdatesPending())
        CancelUpdates();
    cachedUpdates_ = cached;
}

void Query::ApplyRow(const Row& row, platform::UpdateStatus kind) {
    if (!updateObject_)
        throw EDatabaseError(QStringLiteral("No update object to write the changes of %1").arg(name_));
    const RowValues values = ValuesOf(row);
    // A row without an original passes its present values as the old ones too.
    updateObject_->Apply(*this, values, row.original ? *row.original : values, kind);
}

// Deletions are written first, so a new row may take over the key of a deleted one. The marks stay
// set: after a failure the changes are still pending, and after success CommitUpdates must clear
// them.
void Query::ApplyUpdates() {
    CheckActive();
    CheckBrowseMode();
    if (!cachedUpdates_)
        throw EDatabaseError(QStringLiteral("Cached updates are not enabled"));
    for (const Row& row : deleted_)
        ApplyRow(row, platform::UpdateStatus::usDeleted);
    for (const Row& row : rows_)
        if (row.status != platform::UpdateStatus::usUnmodified)
            ApplyRow(row, row.status);
}

void Query::CommitUpdates() {
    deleted_.clear();
    for (Row& row : rows_) {
        row.status = platform::UpdateStatus::usUnmodified;
        row.original.reset();
    }
}

// Inserted rows are removed, changed rows get their originals back, and deleted rows return to
// their places. The current row is found again by its id; if it was an inserted one, the first row
// becomes current.
void Query::CancelUpdates() {
    if (state_ == DataSetState::dsEdit || state_ == DataSetState::dsInsert)
        Cancel();
    const Bookmark keep = GetBookmark();
    std::erase_if(rows_, [](const Row& row) { return row.status == platform::UpdateStatus::usInserted; });
    for (Row& row : rows_) {
        if (row.original) {
            row.values = *row.original;
            row.cell = -1;
        }
        row.original.reset();
        row.status = platform::UpdateStatus::usUnmodified;
    }
    // Undone from the latest deletion to the earliest, since each position was taken after the
    // deletions before it. Of A, B, C, deleting A and then B records position 0 twice; putting
    // back B and then A gives A, B, C again.
    for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
        Row row = std::move(*it);
        if (row.original) {
            row.values = *row.original;
            row.cell = -1;
        }
        row.original.reset();
        row.status = platform::UpdateStatus::usUnmodified;
        const int at = std::clamp(row.position, 0, RecordCount());
        rows_.insert(rows_.begin() + at, std::move(row));
    }
    deleted_.clear();
    current_ = rows_.empty() ? -1 : 0;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == keep)
            current_ = static_cast<int>(i);
    eof_ = bof_ = rows_.empty();
    NotifyChanged();
}

bool Query::UpdatesPending() const {
    // An insert in progress counts even if untouched, an edit only once a value was set.
    if (!deleted_.empty() || state_ == DataSetState::dsInsert ||
        (state_ == DataSetState::dsEdit && modified_))
        return true;
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const Row& row) { return row.status != platform::UpdateStatus::usUnmodified; });
}

platform::UpdateStatus Query::UpdateStatus() const {
    if (state_ == DataSetState::dsInsert)
        return platform::UpdateStatus::usInserted;
    if (current_ < 0 || current_ >= RecordCount())
        return platform::UpdateStatus::usUnmodified;
    return rows_[static_cast<size_t>(current_)].status;
}

// --- events and observers --------------------------------------------------------------------

void Query::Fire(const Event& event) {
    if (event)
        event(*this);
}

// The pointer is not owned, so an observer must be removed before it is destroyed. One added twice
// is called twice, and RemoveObserver takes out both entries.
void Query::AddObserver(DataSetObserver* observer) {
    observers_.push_back(observer);
}

void Query::RemoveObserver(DataSetObserver* observer) {
    std::erase(observers_, observer);
}

void Query::NotifyChanged() {
    if (disableCount_ > 0)
        return;
    // Walks a copy of the list, so an observer may add or remove observers during the call. One
    // removed in mid-round is still called and must live until the round ends.
    for (DataSetObserver* observer : std::vector<DataSetObserver*>(observers_))
        observer->DataSetChanged();
}

// A null field stands for the whole record, as after Post and Cancel; SetCurrentValue names the
// one that changed.
void Query::NotifyRecord(Field* field) {
    if (disableCount_ > 0)
        return;
    for (DataSetObserver* observer : std::vector<DataSetObserver*>(observers_))
        observer->RecordChanged(field);
}

void Query::NotifyScrolled() {
    if (disableCount_ > 0)
        return;
    for (DataSetObserver* observer : std::vector<DataSetObserver*>(observers_))
        observer->Scrolled();
}

void Query::NotifyState() {
    if (disableCount_ > 0)
        return;
    for (DataSetObserver* observer : std::vector<DataSetObserver*>(observers_))
        observer->StateChanged();
}

} // namespace platform
