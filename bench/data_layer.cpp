// The data access layer against raw QSqlQuery on the same SQLite plant database: opening and
// fetching 10,000 rows, and 10,000 parameterised single-row lookups.
#include "platform/data/Database.h"
#include "platform/data/PlantSchema.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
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
        platform::BuildPlantDatabase(dir.path());
        host = platform::OpenPlantDatabase(dir.path(), QStringLiteral("bench_host"));
        database.Attach(host); // the plant's SQL functions, which the schema's triggers use
        QSqlQuery fill(host);
        fill.exec(QStringLiteral("BEGIN"));
        fill.prepare(QStringLiteral(
            "INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER) VALUES (?, ?, ?, ?)"));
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
    query.prepare(kFetchSql);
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
    query.prepare(kLookupRaw);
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

} // namespace

BENCHMARK_MAIN();
