// The data access layer against raw QSqlQuery on the same SQLite plant database: opening and
// fetching 10,000 rows, and 10,000 parameterised single-row lookups. Then costs that must grow
// with the size of the text, not faster: translating a SELECT with many outer-joined tables,
// many "||" expressions, many ORDER BY items or many distinct parameters; building a
// statement line by line with a parameter per line; loading an ini file of many keys.
#include "plant/PlantSchema.h"
#include "platform/base/IniFile.h"
#include "platform/data/Database.h"
#include "platform/data/OracleToSqlite.h"
#include "platform/data/Query.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/SqlParameters.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;

const QString kFetchSql = QStringLiteral("SELECT CHAVE, NUMERO, DATA, CARACTER FROM VORKA.CLAUSULA_IN");
const QString kLookupRaw = QStringLiteral("SELECT CARACTER FROM VORKA.CLAUSULA_IN WHERE CHAVE = ?");
const QString kLookupLayer = QStringLiteral("SELECT CARACTER FROM VORKA.CLAUSULA_IN WHERE CHAVE = :CHAVE");

// One plant database with 10,000 rows for the whole run.
struct Fixture {
    Fixture() {
        static int argc = 1;
        static char name[] = "bench_data_layer";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app = std::make_unique<QCoreApplication>(argc, argv);
        plant::BuildPlantDatabase(dir.path());
        host = plant::OpenPlantDatabase(dir.path(), QStringLiteral("bench_host"));
        database.Attach(host); // the plant's SQL functions, which the schema's triggers use
        QSqlQuery fill(host);
        fill.exec(QStringLiteral("BEGIN"));
        fill.prepare(platform::MapPlantNames(QStringLiteral(
            "INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER) VALUES (?, ?, ?, ?)")));
        for (int i = 0; i < kRows; ++i) {
            fill.bindValue(0, i);
            fill.bindValue(1, i * 1.5);
            fill.bindValue(2, 45000.0 + i / 24.0);
            fill.bindValue(3, QStringLiteral("linha %1").arg(i));
            if (!fill.exec())
                qFatal("cannot fill the benchmark table: %s", qPrintable(fill.lastError().text()));
        }
        fill.exec(QStringLiteral("COMMIT"));
    }

    std::unique_ptr<QCoreApplication> app;
    QTemporaryDir dir;
    QSqlDatabase host;
    platform::Database database{QStringLiteral("Data_Base")};
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_RawFetch(benchmark::State& state) {
    QSqlQuery query(fixture().host);
    query.setForwardOnly(true);
    if (!query.prepare(platform::MapPlantNames(kFetchSql)))
        state.SkipWithError("the raw fetch does not prepare");
    for (auto _ : state) {
        query.exec();
        double sum = 0;
        int rows = 0;
        while (query.next()) {
            sum += query.value(0).toDouble() + query.value(1).toDouble() + query.value(2).toDouble();
            rows += query.value(3).toString().size();
        }
        query.finish();
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_RawFetch)->Unit(benchmark::kMillisecond);

void BM_LayerFetch(benchmark::State& state) {
    fixture();
    platform::Query query;
    query.SQL().Add(kFetchSql);
    for (auto _ : state) {
        query.Open();
        double sum = 0;
        int rows = 0;
        platform::Field& key = query.Fields(0);
        platform::Field& number = query.Fields(1);
        platform::Field& date = query.Fields(2);
        platform::Field& text = query.Fields(3);
        for (; !query.Eof(); query.Next()) {
            sum += key.AsFloat() + number.AsFloat() + date.AsDateTime();
            rows += text.AsString().size();
        }
        query.Close();
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_LayerFetch)->Unit(benchmark::kMillisecond);

void BM_RawLookups(benchmark::State& state) {
    QSqlQuery query(fixture().host);
    query.setForwardOnly(true);
    query.prepare(platform::MapPlantNames(kLookupRaw));
    for (auto _ : state) {
        int length = 0;
        for (int i = 0; i < kRows; ++i) {
            query.bindValue(0, i);
            query.exec();
            if (query.next())
                length += query.value(0).toString().size();
            query.finish();
        }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_RawLookups)->Unit(benchmark::kMillisecond);

void BM_LayerLookups(benchmark::State& state) {
    fixture();
    platform::Query query;
    query.SQL().Add(kLookupLayer);
    platform::Param& key = query.ParamByName(QStringLiteral("CHAVE"));
    for (auto _ : state) {
        int length = 0;
        for (int i = 0; i < kRows; ++i) {
            key.SetAsInteger(i);
            query.Open();
            length += query.FieldByName(QStringLiteral("CARACTER")).AsString().size();
            query.Close();
        }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_LayerLookups)->Unit(benchmark::kMillisecond);

// --- growth with the size of the text ---------------------------------------------------------

void Translate(benchmark::State& state, const QString& text) {
    const QStringList parameters = platform::sql::ScanParameters(text).names;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::sql::TranslateOracleToSqlite(text, parameters));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}

// SELECT T0.ID FROM T T0, T T1, ... WHERE T1.ID(+) = T0.ID AND T2.ID(+) = T1.ID ...
void BM_TranslateOuterJoinedTables(benchmark::State& state) {
    QStringList from{QStringLiteral("T T0")}, where;
    for (int n = 1; n <= state.range(0); ++n) {
        from << QStringLiteral("T T%1").arg(n);
        where << QStringLiteral("T%1.ID(+) = T%2.ID").arg(n).arg(n - 1);
    }
    Translate(state, QStringLiteral("SELECT T0.ID FROM ") + from.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")));
}
BENCHMARK(BM_TranslateOuterJoinedTables)->RangeMultiplier(4)->Range(64, 4096)->Complexity();

// SELECT A || 'x' || B C0, A || 'x' || B C1, ... FROM T
void BM_TranslateConcatenations(benchmark::State& state) {
    QStringList columns;
    for (int n = 0; n < state.range(0); ++n)
        columns << QStringLiteral("A || 'x' || NVL(B, C) C%1").arg(n);
    Translate(state,
              QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM T"));
}
BENCHMARK(BM_TranslateConcatenations)->RangeMultiplier(4)->Range(64, 16384)->Complexity();

// SELECT A FROM T ORDER BY C0, C1 DESC, ...
void BM_TranslateOrderByItems(benchmark::State& state) {
    QStringList items;
    for (int n = 0; n < state.range(0); ++n)
        items << (n % 2 ? QStringLiteral("C%1 DESC") : QStringLiteral("C%1")).arg(n);
    Translate(state, QStringLiteral("SELECT A FROM T ORDER BY ") + items.join(QStringLiteral(", ")));
}
BENCHMARK(BM_TranslateOrderByItems)->RangeMultiplier(4)->Range(64, 16384)->Complexity();

// SELECT A FROM T WHERE A IN (:P0, :P1, ...)
void BM_TranslateDistinctParameters(benchmark::State& state) {
    QStringList markers;
    for (int n = 0; n < state.range(0); ++n)
        markers << QStringLiteral(":P%1").arg(n);
    Translate(state, QStringLiteral("SELECT A FROM T WHERE A IN (") + markers.join(QStringLiteral(", ")) +
                         QStringLiteral(")"));
}
BENCHMARK(BM_TranslateDistinctParameters)->RangeMultiplier(4)->Range(64, 16384)->Complexity();

// A statement built as the screens build theirs: one line at a time, a parameter per line set
// as soon as its line is added.
void BM_BuildStatementLineByLine(benchmark::State& state) {
    for (auto _ : state) {
        platform::Query query;
        query.SQL().Add(QStringLiteral("SELECT CHAVE FROM VORKA.CLAUSULA_IN WHERE 1 = 1"));
        for (int n = 0; n < state.range(0); ++n) {
            query.SQL().Add(QStringLiteral("   OR CHAVE = :CHAVE%1").arg(n));
            query.ParamByName(QStringLiteral("CHAVE%1").arg(n)).SetAsInteger(n);
        }
        benchmark::DoNotOptimize(query.ParamCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildStatementLineByLine)->RangeMultiplier(4)->Range(64, 16384)->Complexity();

// An ini file of many keys in a few sections.
void BM_LoadIniFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PORT.INI"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the benchmark ini file");
        for (int n = 0; n < state.range(0); ++n) {
            if (n % 1000 == 0)
                file.write(QStringLiteral("[Secao%1]\r\n").arg(n / 1000).toLatin1());
            file.write(QStringLiteral("Chave%1=Valor %1\r\n").arg(n).toLatin1());
        }
    }
    for (auto _ : state) {
        platform::IniFile ini(path);
        benchmark::DoNotOptimize(ini.SectionExists(QStringLiteral("Secao0")));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadIniFile)->RangeMultiplier(4)->Range(256, 65536)->Complexity();

} // namespace
