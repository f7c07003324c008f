/*
 * Unpacks a zip archive held in memory and turns its spreadsheet parts into a map of cells. The
 * constructor drives it all: unzip fills members_ from the archive's central directory, and
 * readSheet runs only if that succeeded. Shared strings and style formats are parsed before the
 * sheet, because its cells refer to both by index.
 */
#include "XlsxReader.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtEndian>
#include <dlfcn.h>
#include <zlib.h>

namespace testsupport {

namespace {

// zlib is in the process through the library; its raw inflate is looked up there.
QByteArray inflateRaw(const QByteArray& compressed, qsizetype size) {
    using InitFn = int (*)(z_streamp, int, const char*, int);
    using InflateFn = int (*)(z_streamp, int);
    using EndFn = int (*)(z_streamp);
    // inflateInit2 is a macro in zlib.h, so the symbol to look up is the function behind it, which
    // also takes the version and structure size.
    auto init = reinterpret_cast<InitFn>(dlsym(RTLD_DEFAULT, "inflateInit2_"));
    auto run = reinterpret_cast<InflateFn>(dlsym(RTLD_DEFAULT, "inflate"));
    auto end = reinterpret_cast<EndFn>(dlsym(RTLD_DEFAULT, "inflateEnd"));
    if (!init || !run || !end)
        return {};
    QByteArray out(size, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Negative window bits select raw deflate without a zlib header, which is how zip members are
    // stored.
    if (init(&stream, -MAX_WBITS, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))) != Z_OK)
        return {};
    // The buffer has the full unpacked size, so one Z_FINISH call must reach the end of the
    // stream; any other result gives empty bytes.
    const int result = run(&stream, Z_FINISH);
    end(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

quint32 u32(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(data.constData() + at));
}
quint16 u16(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(data.constData() + at));
}

// A string's position in the list is the index cells use. Formatted text is split into several "t"
// runs, which are joined under their "si".
QStringList sharedStrings(const QByteArray& xml) {
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QStringLiteral("si"))
            strings << QString();
        else if (reader.isStartElement() && reader.name() == QStringLiteral("t"))
            strings.last() += reader.readElementText();
    }
    return strings;
}

// The number format of each cell style.
QStringList styleFormats(const QByteArray& xml) {
    QMap<int, QString> custom;
    QStringList formats;
    // "xf" elements also occur in cellStyleXfs, but a cell's style index counts only those inside
    // cellXfs.
    bool inCellXfs = false;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QStringLiteral("numFmt"))
            custom[reader.attributes().value(QStringLiteral("numFmtId")).toInt()] =
                reader.attributes().value(QStringLiteral("formatCode")).toString();
        else if (reader.isStartElement() && reader.name() == QStringLiteral("cellXfs"))
            inCellXfs = true;
        else if (reader.isEndElement() && reader.name() == QStringLiteral("cellXfs"))
            inCellXfs = false;
        else if (inCellXfs && reader.isStartElement() && reader.name() == QStringLiteral("xf"))
            formats << custom.value(reader.attributes().value(QStringLiteral("numFmtId")).toInt());
    }
    return formats;
}

} // namespace

XlsxReader::XlsxReader(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    ok_ = unzip(file.readAll());
    if (ok_)
        readSheet();
}

bool XlsxReader::unzip(const QByteArray& data) {
    // The end record takes 22 bytes plus an optional comment, so the search runs backwards from
    // the last place it fits. Shorter data starts negative and is refused.
    qsizetype end = data.size() - 22;
    while (end >= 0 && u32(data, end) != 0x06054b50)
        --end;
    if (end < 0)
        return false;
    const int count = u16(data, end + 10);
    qsizetype at = u32(data, end + 16);
    for (int i = 0; i < count; ++i) {
        if (u32(data, at) != 0x02014b50)
            return false;
        const int method = u16(data, at + 10);
        const qsizetype compressed = u32(data, at + 20);
        const qsizetype size = u32(data, at + 24);
        const int nameLength = u16(data, at + 28);
        const qsizetype local = u32(data, at + 42);
        const QString name = QString::fromUtf8(data.mid(at + 46, nameLength));
        // The local header has its own name and extra lengths, and its extra field may differ from
        // the central one. With local 0, a 15-character name and no extra field, the data starts
        // at 45.
        const qsizetype start = local + 30 + u16(data, local + 26) + u16(data, local + 28);
        const QByteArray raw = data.mid(start, compressed);
        // Method 0 is stored as is. A member that fails to inflate is kept as empty bytes and
        // leaves the result true.
        members_[name] = method == 0 ? raw : inflateRaw(raw, size);
        at += 46 + nameLength + u16(data, at + 30) + u16(data, at + 32);
    }
    return true;
}

void XlsxReader::readSheet() {
    QXmlStreamReader workbook(member(QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd() && sheetName_.isEmpty())
        if (workbook.readNext() == QXmlStreamReader::StartElement &&
            workbook.name() == QStringLiteral("sheet"))
            sheetName_ = workbook.attributes().value(QStringLiteral("name")).toString();
    const QStringList strings = sharedStrings(member(QStringLiteral("xl/sharedStrings.xml")));
    const QStringList formats = styleFormats(member(QStringLiteral("xl/styles.xml")));
    QXmlStreamReader sheet(member(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString reference;
    Cell cell;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == QStringLiteral("c")) {
            reference = sheet.attributes().value(QStringLiteral("r")).toString();
            cell = {};
            cell.type = sheet.attributes().hasAttribute(QStringLiteral("t"))
                            ? sheet.attributes().value(QStringLiteral("t")).toString()
                            : QStringLiteral("n");
            // A missing style attribute converts to 0, the first cell style.
            const int style = sheet.attributes().value(QStringLiteral("s")).toInt();
            cell.format = formats.value(style);
        } else if (sheet.isStartElement() && sheet.name() == QStringLiteral("v")) {
            cell.value = sheet.readElementText();
            // For shared text the element holds an index: "2" becomes the third string.
            if (cell.type == QStringLiteral("s"))
                cell.value = strings.value(cell.value.toInt());
            // Storing happens at the value element, so a cell with only a style gets no entry.
            cells_[reference] = cell;
        }
    }
}

} // namespace testsupport
