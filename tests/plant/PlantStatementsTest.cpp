// Every SQL text the library sends is translated and prepared on a freshly built plant database,
// so that a form the adapter refuses, or a table or column the embedded schema lacks, fails here
// with the place of the text in the sources instead of at a station.
#include "BuiltStatements.h"
#include "SourceStatements.h"
#include "plant/PlantStandIns.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/StandIns.h"
#include "support/PlantDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

namespace {

using sourcesql::FindStatements;
using sourcesql::SourceStatement;

// Functions that complete the text they are given, and arrays that are pieces of a text built
// elsewhere (their texts are listed in BuiltTexts).
const QStringList kPieces{QStringLiteral("InsereItemRecepcao"), QStringLiteral("kCabecalhoColunas")};

// --- the scanner ----------------------------------------------------------------------------

struct ScanCase {
    const char* name;
    const char* source;
    QStringList statements; // "line|text"
    QStringList built;      // "line|text"
};

// The findings as "line|text", sorted, one per line.
std::string Rendered(const std::vector<SourceStatement>& found) {
    QStringList lines;
    for (const SourceStatement& s : found)
        lines << QString::number(s.line) + u'|' + s.text;
    lines.sort();
    return lines.join(QStringLiteral("\n--\n")).toStdString();
}

std::string Rendered(QStringList lines) {
    lines.sort();
    return lines.join(QStringLiteral("\n--\n")).toStdString();
}

TEST(SourceStatements, FindsTheTextsAsTheCodeSendsThem) {
    const ScanCase cases[] = {
        {"lines added to one query, up to its open",
         "void f() {\n  q.SQL().Add(QStringLiteral(\"SELECT A\"));\n  if (x)\n"
         "    q.SQL().Add(QStringLiteral(\"  FROM T\"));\n  q.Open();\n"
         "  q.SQL().Add(QStringLiteral(\"DELETE T\"));\n}\n",
         {"2|SELECT A\n  FROM T", "6|DELETE T"},
         {}},
        {"two queries interleaved, an update object and an arrow",
         "void f() {\n  a.SQL().Add(\"select 1\"); b->SQL().Add(u\"UPDATE T\");\n"
         "  a.SQL().Add(\" from dual\"); b->SQL().Add(\" SET X = :X\");\n"
         "  u.ModifySQL().Add(QLatin1String(\"update t set a = :a where k = :OLD_k\"));\n}\n",
         {"2|select 1\n from dual", "2|UPDATE T\n SET X = :X", "4|update t set a = :a where k = :OLD_k"},
         {}},
        {"adjacent literals, a comment first, escapes and raw strings",
         "auto s = QStringLiteral(\"/*PRG #1*/ SELECT \\\"A\\\"\\n\" \"FROM T\");\n"
         "auto r = R\"(BEGIN p(1); END;)\";\n",
         {"1|/*PRG #1*/ SELECT \"A\"\nFROM T", "2|BEGIN p(1); END;"},
         {}},
        {"an array of lines and a list of lines handed to a call",
         "const char* const kSql[] = {\n  \"SELECT A\",\n  (\"  FROM \" \"T\"),\n};\nvoid f() { linhas(q, "
         "{\"DELETE T\", \" WHERE A = 1\"}); }\n"
         "const char* const kWords[] = {\"Selecione\", \"Atualize\", \"SELECT\"};\n"
         "const char* const kBloco[] = {\"BEGIN /*PRG #1*/\", \"  p(1);\", \"END;\"};\n",
         {"2|SELECT A\n  FROM T", "5|DELETE T\n WHERE A = 1", "7|BEGIN /*PRG #1*/\n  p(1);\nEND;"},
         {}},
        {"a constant of the source joined with +",
         "const QString kCond = QStringLiteral(\" WHERE A = 1\");\n"
         "void f() { g(QStringLiteral(\"SELECT A FROM T\") + kCond); }\n",
         {"2|SELECT A FROM T WHERE A = 1"},
         {}},
        {"constants added to a query's list and wrapped in a join",
         "const QString kTag = QStringLiteral(\"/*PRG #1*/\");\nconst char kCond[] = \" AND B = 2\";\n"
         "void f() {\n  q.SQL().Add(kTag);\n  q.SQL().Add(QStringLiteral(\"select a from t\"));\n"
         "  q.Open();\n  g(QStringLiteral(\"DELETE T WHERE A = 1\") + QString::fromLatin1(kCond) + "
         "QStringLiteral(\" AND C = 3\"));\n"
         "  h(QStringLiteral(\"DELETE U WHERE \") + kCond.trimmed());\n}\n",
         {"4|/*PRG #1*/\nselect a from t", "7|DELETE T WHERE A = 1 AND B = 2 AND C = 3"},
         {"8|DELETE U WHERE "}},
        {"built texts",
         "void f() {\n  g(QStringLiteral(\"SELECT A FROM T WHERE \") + cond);\n"
         "  g(QStringLiteral(\"SELECT %1 FROM T\").arg(c));\n"
         "  q.SQL().Add(QStringLiteral(\"SELECT A\"));\n  q.SQL().Add(linha);\n  q.Open();\n"
         "  InsereItemRecepcao(QStringLiteral(\"INSERT INTO T\"), {{\"A\", 1}});\n}\n",
         {},
         {"2|SELECT A FROM T WHERE ", "3|SELECT %1 FROM T", "4|SELECT A", "7|INSERT INTO T"}},
        {"a name set to a query's list",
         "void f() {\n  if (x) {\n    auto& sql = q->SQL();\n    sql.Add(QStringLiteral(\"SELECT A\"));\n"
         "    sql.Add(QStringLiteral(\"  FROM T\"));\n  }\n  q->Open();\n}\n",
         {"4|SELECT A\n  FROM T"},
         {}},
        {"lists with other elements, texts with arg markers, pieces",
         "const char* const kCabecalhoColunas[] = {\"SELECT A,\"};\n"
         "void f() {\n  existe({QStringLiteral(\"SELECT A\"), c ? QStringLiteral(\" FROM T\") : "
         "QStringLiteral(\" FROM U\")});\n"
         "  g({\"UPDATE %1T SET A = 1\", true});\n}\n",
         {},
         {"1|SELECT A,", "3|SELECT A", "4|UPDATE %1T SET A = 1"}},
        {"texts that are not SQL, and comments",
         "// q.SQL().Add(\"SELECT X\");\n/* \"DELETE Y\" */\nm(\"Selecione o produto\");\n"
         "m(\"Updated\"); char c = '\"'; int n = 1'000; m(\"SELECT /*x*/\");\n",
         {},
         {}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const sourcesql::ScanResult found =
            FindStatements(QStringLiteral("x.cpp"), QString::fromUtf8(c.source), kPieces);
        EXPECT_EQ(Rendered(found.statements), Rendered(c.statements));
        EXPECT_EQ(Rendered(found.built), Rendered(c.built));
    }
}

// --- the library's texts --------------------------------------------------------------------

// The plant database's own set-up and stand-ins speak SQLite; the rest is the system's Oracle
// SQL. The data layer's texts are its words and its own set-up, checked by its tests.
bool IsSqliteText(const QString& relative) {
    return relative.startsWith(QLatin1String("src/plant/"));
}
bool IsScanned(const QString& relative) {
    return !relative.startsWith(QLatin1String("src/platform/data/"));
}

std::vector<SourceStatement> LibraryStatements(std::vector<SourceStatement>& built) {
    const QDir root(QStringLiteral(PLANT_SOURCE_DIR));
    std::vector<SourceStatement> statements;
    QDirIterator it(root.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!IsScanned(root.relativeFilePath(path)))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << path.toStdString();
        sourcesql::ScanResult found =
            FindStatements(root.relativeFilePath(path), QString::fromUtf8(file.readAll()), kPieces);
        statements.insert(statements.end(), found.statements.begin(), found.statements.end());
        built.insert(built.end(), found.built.begin(), found.built.end());
    }
    return statements;
}

// A fresh plant database with the library's connection set-up and the plant's stand-ins.
class PlantStatements : public ::testing::Test {
protected:
    testsupport::PlantDatabase plant;
    std::unique_ptr<platform::SqlDialect> dialect = platform::MakeDialect(QStringLiteral("QSQLITE"));

    void SetUp() override {
        plant::RegisterPlantStandIns();
        plant.database();
        platform::InstallStandIns(platform::SqliteHandleOf(plant.host()));
    }

    // The reason the text cannot run, empty when every statement of it prepares.
    QString Check(const QString& text, bool sqlite) {
        std::vector<platform::DriverStatement> statements;
        if (sqlite) {
            // Run as the stand-ins run them: plant names mapped to the database's tables.
            statements.push_back(
                {platform::DriverStatement::Kind::Sql, platform::MapPlantNames(text), {}, {}, {}});
        } else {
            try {
                statements = dialect->translate(text)->statements;
            } catch (const platform::EDatabaseError& error) {
                return error.message();
            }
        }
        return Prepare(statements);
    }

    QString Prepare(const std::vector<platform::DriverStatement>& statements) {
        for (const platform::DriverStatement& statement : statements) {
            if (statement.kind == platform::DriverStatement::Kind::Commit)
                continue;
            QSqlQuery query(plant.host());
            if (!query.prepare(statement.text))
                return query.lastError().databaseText() + QStringLiteral("\n  as run: ") + statement.text;
            if (QString body = Prepare(statement.body); !body.isEmpty())
                return body;
        }
        return {};
    }
};

TEST_F(PlantStatements, EveryTextOfTheSourcesPrepares) {
    std::vector<SourceStatement> built;
    const std::vector<SourceStatement> statements = LibraryStatements(built);
    bool lookupFound = false;
    for (const SourceStatement& s : statements) {
        lookupFound = lookupFound || s.text.contains(QLatin1String("ROWIDTOCHAR(o.rowid) = :linha"));
        const QString reason = Check(s.text, IsSqliteText(s.file));
        if (!reason.isEmpty())
            ADD_FAILURE_AT(qPrintable(s.file), s.line) << reason.toStdString() << "\n"
                                                       << s.text.toStdString();
    }
    if (qEnvironmentVariableIsSet("PLANT_LIST_BUILT_SQL"))
        for (const SourceStatement& b : built)
            std::cout << b.file.toStdString() << ':' << b.line << ": "
                      << b.text.left(70).simplified().toStdString() << '\n';
    // The scan reads the sources it should: a text known to be there is among its findings.
    EXPECT_TRUE(lookupFound);
}

TEST_F(PlantStatements, EveryBuiltTextPreparesAsItsCodeBuildsIt) {
    for (const builtsql::BuiltText& b : builtsql::BuiltTexts()) {
        const QString reason = Check(b.text, IsSqliteText(QString::fromLatin1(b.origin)));
        if (!reason.isEmpty())
            ADD_FAILURE_AT(b.origin, 0) << b.variant << ": " << reason.toStdString() << "\n"
                                        << b.text.toStdString();
    }
}

// Sources whose built texts are not SQL run on the plant database, each with the reason.
struct NotPlantSql {
    const char* file;
    const char* reason;
};
// None yet: every built text of the library runs on the plant database.
const std::vector<NotPlantSql> kNotPlantSql = {};

bool IsNotPlantSql(const QString& file) {
    return std::any_of(kNotPlantSql.begin(), kNotPlantSql.end(),
                       [&](const NotPlantSql& exception) { return file == QLatin1String(exception.file); });
}

// A text built in pieces is prepared only through its builder: a source where the scan finds
// one and no builder of it is registered fails, at the place of the text.
TEST(PlantBuiltStatements, EverySourceThatBuildsTextsHasItsBuildersRegistered) {
    const QDir root(QStringLiteral(PLANT_SOURCE_DIR));
    QSet<QString> registered;
    for (const builtsql::BuiltText& b : builtsql::BuiltTexts())
        registered.insert(QString::fromLatin1(b.origin));
    // A builder is registered under the source it lives in.
    for (const QString& origin : registered)
        EXPECT_TRUE(QFile::exists(root.filePath(origin))) << origin.toStdString() << " is no source";
    std::vector<SourceStatement> built;
    LibraryStatements(built);
    for (const SourceStatement& b : built)
        if (!registered.contains(b.file) && !IsNotPlantSql(b.file))
            ADD_FAILURE_AT(qPrintable(b.file), b.line)
                << "a text built here has no builder in tests/plant/BuiltStatements*.cpp:\n"
                << b.text.toStdString();
    // Every exception still names a source that builds texts.
    for (const NotPlantSql& exception : kNotPlantSql) {
        EXPECT_TRUE(
            std::any_of(built.begin(), built.end(),
                        [&](const SourceStatement& b) { return b.file == QLatin1String(exception.file); }))
            << exception.file << " builds no text any more";
    }
}

} // namespace
