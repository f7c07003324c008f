/*
 * Builds a small bank return file from fixed-width records and, separately, turns a return file
 * into report lines through the collection classes. The two halves share nothing but the file's
 * path, so the report also works on a return written elsewhere.
 */
#include "DemoCollection.h"

#include "boletos/blBancoRegistro.h"
#include "boletos/blCobranca.h"
#include "platform/base/Exceptions.h"

#include <QDir>
#include <QFile>

namespace host {

namespace {

// Texts laid at their columns (from 1) of a record.
struct Field {
    int column;
    const char* text;
};

// Starts from 400 background characters and overwrites each text in place, so the length stays 400
// as long as every text ends by column 400. Columns count from 1 and string positions from 0:
// "00001001" at column 63 replaces positions 62 to 69, which are columns 63 to 70.
QString Record(QChar background, std::initializer_list<Field> fields) {
    QString record(400, background);
    for (const Field& f : fields) {
        const QString text = QString::fromLatin1(f.text);
        record.replace(f.column - 1, text.size(), text);
    }
    return record;
}

// A detail of the return: the company's account, the title's numbers, occurrence and amounts.
QString Detail(const char* ourNumber, const char* occurrence, const char* amount, const char* interest,
               const char* creditDate) {
    // The zero background makes columns without a text read as zeros. Arguments must have their
    // full width, since they are not padded: a 13-digit amount at column 153 fills up to column
    // 165.
    return Record(u'0', {{1, "1"},
                         {2, "02"},
                         {4, "12345678000195"},
                         {18, "0123"},
                         {24, "56789"},
                         {29, "0"},
                         {38, "NF 4711                  "},
                         {63, ourNumber},
                         {83, "109"},
                         {109, occurrence},
                         {153, amount},
                         {174, "01"},
                         {267, interest},
                         {296, creditDate},
                         {325, "ACOUGUE BOI GORDO LTDA        "}});
}

} // namespace

QString WriteDemoReturnFile(const QString& folder) {
    const QStringList lines = {
        Record(u' ', {{1, "02RETORNO01COBRANCA"},
                      {47, "FRIGODEMO LTDA"},
                      {77, "341"},
                      {95, "150324"},
                      {109, "00042"}}),
        Detail("00001001", "06", "0000000245090", "0000000001250", "160324"),
        Detail("00001002", "03", "0000000098000", "0000000000000", "000000"),
        Record(u' ', {{1, "9"}}),
    };
    const QString path = QDir(folder).filePath(QStringLiteral("retorno_cobranca.ret"));
    QFile file(path);
    // A failed open short-circuits the write, and both failures raise with the file's own error
    // text. The join puts CR LF only between records, so the last one gets its own.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n") < 0)
        throw platform::Exception(QStringLiteral("%1 not written: %2").arg(path, file.errorString()));
    return path;
}

QStringList CollectionReport(const QString& returnFile) {
    // The bank classes are registered before the collection object exists and reads the file.
    plant::boletos::registerBankClasses();
    plant::boletos::TblCobranca collection;
    collection.NomeArquivo = returnFile;
    if (!collection.LerRetorno())
        throw platform::Exception(QStringLiteral("%1 holds no return").arg(returnFile));
    return collection.Relatorio();
}

} // namespace host
