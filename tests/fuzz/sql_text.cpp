// The Oracle-to-SQLite translator and the parameter scanner on any text: each form either
// translates or is refused with an error; nothing crashes or runs away.
#include "FuzzInput.h"
#include "platform/data/OracleToSqlite.h"
#include "platform/data/SqlParameters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const QString text = QString::fromUtf8(in.Rest());
    QStringList parameters;
    fuzz::Refusable([&] {
        const auto scan = platform::sql::ScanParameters(text);
        (void)scan;
    });
    fuzz::Refusable([&] { (void)platform::sql::WithPositionalMarkers(text); });
    fuzz::Refusable([&] { (void)platform::sql::IsEmptyStatement(text); });
    fuzz::Refusable([&] { (void)platform::sql::TranslateOracleToSqlite(text, parameters); });
    return 0;
}
