/*
 * Implements the Oracle functions as SQLite callbacks. SQLite calls an instance of the Call
 * template, which turns the raw arguments into variants, runs one function body and hands back its
 * result, or turns a thrown Exception into an SQL error. RegisterOracleFunctions walks
 * kDefinitions and must run on a connection before SQL there relies on these functions. The bodies
 * keep no state of their own: NEXTVAL leaves its number in the connection's session, where CURRVAL
 * finds it. Dates travel as day numbers, so a format model or unit, not the value, tells a date
 * from a number.
 */
#include "platform/data/OracleFunctions.h"

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Services.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/OracleFormats.h"
#include "platform/data/Sequences.h"
#include "platform/data/SqliteValues.h"
#include "platform/data/StandIns.h"

#include <cmath>
#include <sqlite3.h>
#include <vector>

namespace platform::sqlite {

namespace {

using Arguments = std::vector<QVariant>;
using Body = QVariant (*)(sqlite3_context*, const Arguments&);

bool IsNull(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

// A text such as '12' does not count as a number here, though NumberOf can convert it. ToDate and
// Trunc choose their branch by this test.
bool IsNumber(const QVariant& value) {
    const int id = value.metaType().id();
    return id == QMetaType::LongLong || id == QMetaType::Double;
}

QString TextOf(const QVariant& value) {
    if (value.metaType().id() == QMetaType::Double)
        return sql::OracleNumberText(value.toDouble());
    return value.toString();
}

// A text that is no number raises ORA-01722, which Call passes on as the error of the SQL
// statement.
double NumberOf(const QVariant& value) {
    return IsNumber(value) ? value.toDouble() : sql::ParseOracleNumber(value.toString());
}

// Oracle compares a number with a text by converting the text.
bool SameValue(const QVariant& a, const QVariant& b) {
    // Two nulls match, unlike with SQL's "=", and DECODE depends on it. The test comes first so
    // that a null never reaches the number parser below.
    if (IsNull(a) || IsNull(b))
        return IsNull(a) && IsNull(b);
    // 5 and '5.0' match as numbers, while the two texts '5' and '5.0' are compared as written and
    // differ.
    if (IsNumber(a) || IsNumber(b))
        return NumberOf(a) == NumberOf(b);
    return a.toString() == b.toString();
}

QVariant Nvl(sqlite3_context*, const Arguments& args) {
    return IsNull(args[0]) ? args[1] : args[0];
}

QVariant Nvl2(sqlite3_context*, const Arguments& args) {
    return IsNull(args[0]) ? args[2] : args[1];
}

// The value is args[0] and the search/result pairs start at 1. An argument left over after the
// pairs is the default: with four arguments the loop stops at i = 3 and args[3] is returned; with
// three, i = 3 is past the end and the result is null.
QVariant Decode(sqlite3_context*, const Arguments& args) {
    size_t i = 1;
    for (; i + 1 < args.size(); i += 2)
        if (SameValue(args[0], args[i]))
            return args[i + 1];
    return i < args.size() ? args[i] : QVariant();
}

QVariant ToChar(sqlite3_context*, const Arguments& args) {
    if (IsNull(args[0]))
        return {};
    if (args.size() < 2 || IsNull(args[1]))
        return TextOf(args[0]);
    const QString model = args[1].toString();
    // The model alone decides between date and number, since both arrive as numbers; without a
    // model a date comes out as its day number.
    if (sql::IsOracleDateModel(model))
        return sql::FormatOracleDate(NumberOf(args[0]), model);
    QChar decimal = u'.', group = u',';
    if (args.size() > 2 && !IsNull(args[2]) &&
        !sql::ParseNumericCharacters(args[2].toString(), decimal, group))
        throw EDatabaseError(QStringLiteral("ORA-12702: invalid NLS parameter string used in SQL function"));
    return sql::FormatOracleNumber(NumberOf(args[0]), model, decimal, group);
}

// Oracle's SUBSTR: a start of 0 is 1; a length below 1 gives null.
QVariant Substr(sqlite3_context*, const Arguments& args) {
    if (IsNull(args[0]) || IsNull(args[1]) || (args.size() > 2 && IsNull(args[2])))
        return {};
    const QString text = TextOf(args[0]);
    qsizetype start = static_cast<qsizetype>(NumberOf(args[1]));
    if (start == 0)
        start = 1;
    // A negative start counts from the end: with 5 characters, -2 becomes 5 - 2 + 1 = 4. A start
    // of -6 becomes 0 and gives null below.
    if (start < 0)
        start = text.size() + start + 1;
    if (start < 1 || start > text.size())
        return {};
    const qsizetype length = args.size() > 2 ? static_cast<qsizetype>(NumberOf(args[2])) : text.size();
    if (length < 1)
        return {};
    return text.mid(start - 1, length);
}

QVariant ToDate(sqlite3_context*, const Arguments& args) {
    if (IsNull(args[0]))
        return {};
    // A number is taken as a day number already and passes through, whatever the model.
    if (IsNumber(args[0]))
        return args[0].toDouble();
    const QString model =
        args.size() > 1 && !IsNull(args[1]) ? args[1].toString() : QStringLiteral("DD/MM/YYYY HH24:MI:SS");
    QString text = args[0].toString();
    // With no model argument, a text of at most 10 characters is read as a date without a time; a
    // longer one needs the full default model.
    if (args.size() < 2 && text.trimmed().size() <= 10)
        return sql::ParseOracleDate(text, QStringLiteral("DD/MM/YYYY"));
    return sql::ParseOracleDate(text, model);
}

QVariant ToNumber(sqlite3_context*, const Arguments& args) {
    if (IsNull(args[0]))
        return {};
    return NumberOf(args[0]);
}

QVariant TruncDate(double value, const QString& unit) {
    const QString upper = unit.toUpper();
    const DateParts date = DecodeDate(value);
    if (upper == QLatin1String("MM") || upper == QLatin1String("MONTH") || upper == QLatin1String("MON"))
        return EncodeDate(date.year, date.month, 1);
    if (upper == QLatin1String("YYYY") || upper == QLatin1String("YEAR") || upper == QLatin1String("YY"))
        return EncodeDate(date.year, 1, 1);
    if (upper == QLatin1String("DD") || upper == QLatin1String("DDD") || upper == QLatin1String("J"))
        return DateOf(value);
    throw EDatabaseError(QStringLiteral("ORA-01898: too many precision specifiers (%1)").arg(unit));
}

QVariant Trunc(sqlite3_context*, const Arguments& args) {
    if (IsNull(args[0]))
        return {};
    const double value = NumberOf(args[0]);
    // Truncation is toward zero: -2.7 gives -2. On a day number it drops the time of day.
    if (args.size() < 2)
        return std::trunc(value);
    if (IsNull(args[1]))
        return {};
    if (!IsNumber(args[1]))
        return TruncDate(value, args[1].toString());
    // For 12.567 and 2 places: 1256.7 becomes 1256, then 12.56. Negative places clear digits
    // before the point: 1234 with -2 gives 1200.
    const double scale = std::pow(10.0, static_cast<int>(args[1].toDouble()));
    return std::trunc(value * scale) / scale;
}

QVariant Pad(const Arguments& args, bool left) {
    if (IsNull(args[0]) || IsNull(args[1]))
        return {};
    const auto width = static_cast<qsizetype>(NumberOf(args[1]));
    if (width <= 0)
        return {};
    const QString text = TextOf(args[0]);
    const QString fill = args.size() > 2 ? TextOf(args[2]) : QStringLiteral(" ");
    // An empty fill must leave here, because the loop below would never reach the width.
    if (fill.isEmpty())
        return {};
    if (text.size() >= width)
        return text.left(width);
    QString padding;
    // Whole copies of the fill are added and the excess cut: 'ab' to width 7 with 'xyz' needs 5
    // characters, so 'xyzxyz' is cut to 'xyzxy'.
    while (padding.size() < width - text.size())
        padding += fill;
    padding.truncate(width - text.size());
    return left ? padding + text : text + padding;
}

QVariant Lpad(sqlite3_context*, const Arguments& args) {
    return Pad(args, true);
}
QVariant Rpad(sqlite3_context*, const Arguments& args) {
    return Pad(args, false);
}

QVariant Sysdate(sqlite3_context*, const Arguments&) {
    const TDateTime now = clock().Now();
    return std::round(now * SecsPerDay) / SecsPerDay; // Oracle dates keep whole seconds
}

QVariant User(sqlite3_context* context, const Arguments&) {
    return SessionOf(sqlite3_context_db_handle(context)).user().toUpper();
}

QVariant Concat(sqlite3_context*, const Arguments& args) {
    QString text;
    for (const QVariant& arg : args)
        if (!IsNull(arg))
            text += TextOf(arg);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Oracle folds the case of every letter; SQLite's own UPPER and LOWER fold only ASCII ones.
QVariant Upper(sqlite3_context*, const Arguments& args) {
    return IsNull(args[0]) ? QVariant() : QVariant(TextOf(args[0]).toUpper());
}

QVariant Lower(sqlite3_context*, const Arguments& args) {
    return IsNull(args[0]) ? QVariant() : QVariant(TextOf(args[0]).toLower());
}

// NEXTVAL and CURRVAL both build their session key with this, so differences in case or outer
// blanks do not separate them.
QString SequenceKey(const QString& name) {
    return name.trimmed().toUpper();
}

// A number of the sequence store (see Sequences.h), drawn outside the session's transaction.
QVariant NextVal(sqlite3_context* context, const Arguments& args) {
    sqlite3* handle = sqlite3_context_db_handle(context);
    StandInContext standIn(handle, SessionOf(handle));
    const QString key = SequenceKey(args[0].toString());
    // The key may lack its schema: 'S' also finds 'X.S'. The sort puts an exact match (1) ahead of
    // a suffix match (0).
    const QList<QVariantList> rows = standIn.queryRows(
        QStringLiteral(
            "SELECT NAME, INCREMENT_BY, LAST_VALUE FROM main.PLANT_SEQUENCE WHERE NAME = ?1 OR NAME "
            "LIKE '%.' || ?1 ORDER BY NAME = ?1 DESC LIMIT 1"),
        {key});
    if (rows.isEmpty())
        throw EDatabaseError(QStringLiteral("ORA-02289: sequence does not exist (%1)").arg(key));
    const QString name = rows[0].value(0).toString();
    const QVariant value = QVariant::fromValue(
        DrawSequence(handle, name, rows[0].value(1).toLongLong(), rows[0].value(2).toLongLong()));
    // Stored under the full name and under the name as asked, so that CURRVAL finds the number by
    // either spelling.
    standIn.session().setValue(QStringLiteral("CURRVAL ") + name, value);
    standIn.session().setValue(QStringLiteral("CURRVAL ") + key, value);
    return value;
}

QVariant CurrVal(sqlite3_context* context, const Arguments& args) {
    const QVariant value = SessionOf(sqlite3_context_db_handle(context))
                               .value(QStringLiteral("CURRVAL ") + SequenceKey(args[0].toString()));
    if (IsNull(value))
        throw EDatabaseError(
            QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session")
                .arg(SequenceKey(args[0].toString())));
    return value;
}

// The body is a template argument, so each instance is a plain function whose address SQLite can
// keep. The catch stops an Exception from unwinding through SQLite's C code.
template <Body body>
void Call(sqlite3_context* context, int argc, sqlite3_value** argv) {
    Arguments args;
    args.reserve(static_cast<size_t>(argc));
    for (int i = 0; i < argc; ++i)
        args.push_back(ValueOf(argv[i]));
    try {
        SetResult(context, body(context, args));
    } catch (const Exception& error) {
        const QByteArray text = error.message().toUtf8();
        sqlite3_result_error(context, text.constData(), static_cast<int>(text.size()));
    }
}

struct Definition {
    const char* name;
    int minArgs;
    int maxArgs; // -1: any number from minArgs on
    void (*function)(sqlite3_context*, int, sqlite3_value**);
};

const Definition kDefinitions[] = {
    {"NVL", 2, 2, Call<Nvl>},
    {"NVL2", 3, 3, Call<Nvl2>},
    {"DECODE", 3, -1, Call<Decode>},
    {"TO_CHAR", 1, 3, Call<ToChar>},
    {"SUBSTR", 2, 3, Call<Substr>},
    {"TO_DATE", 1, 2, Call<ToDate>},
    {"TO_NUMBER", 1, 2, Call<ToNumber>},
    {"TRUNC", 1, 2, Call<Trunc>},
    {"LPAD", 2, 3, Call<Lpad>},
    {"RPAD", 2, 3, Call<Rpad>},
    {"SYSDATE", 0, 0, Call<Sysdate>},
    {"USER", 0, 0, Call<User>},
    {"NEXTVAL", 1, 1, Call<NextVal>},
    {"CURRVAL", 1, 1, Call<CurrVal>},
    {"ORA_CONCAT", 1, -1, Call<Concat>},
    {"UPPER", 1, 1, Call<Upper>},
    {"LOWER", 1, 1, Call<Lower>},
};

} // namespace

void RegisterOracleFunctions(sqlite3* handle) {
    for (const Definition& definition : kDefinitions) {
        // SQLITE_DETERMINISTIC is left out: NEXTVAL and SYSDATE change between calls, and SQLite
        // may reuse the result of a deterministic function.
        const int flags = SQLITE_UTF8;
        if (definition.maxArgs < 0) {
            // -1 accepts any argument count, so minArgs is not enforced here; Decode and Concat go
            // by args.size() instead.
            sqlite3_create_function_v2(handle, definition.name, -1, flags, nullptr, definition.function,
                                       nullptr, nullptr, nullptr);
            continue;
        }
        // One registration per count lets SQLite refuse other counts, so the bodies may read their
        // first minArgs arguments unchecked.
        for (int count = definition.minArgs; count <= definition.maxArgs; ++count)
            sqlite3_create_function_v2(handle, definition.name, count, flags, nullptr, definition.function,
                                       nullptr, nullptr, nullptr);
    }
}

} // namespace platform::sqlite
