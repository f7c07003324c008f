#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace testsupport {

// Reads back a spreadsheet file for the tests: the zip members and the cells of the first
// sheet with their types.
class XlsxReader {
public:
    struct Cell {
        QString type;   // "s" shared text, "n" number, "str" inline text ...
        QString value;  // the text (shared strings resolved) or the number as written
        QString format; // the number format of the cell's style, empty for the general one
    };

    explicit XlsxReader(const QString& fileName);

    bool ok() const { return ok_; }
    QByteArray member(const QString& name) const { return members_.value(name); }
    QString sheetName() const { return sheetName_; }
    // Cells by reference ("A1").
    const QMap<QString, Cell>& cells() const { return cells_; }
    Cell cell(const QString& reference) const { return cells_.value(reference); }

private:
    bool unzip(const QByteArray& data);
    void readSheet();

    bool ok_ = false;
    QMap<QString, QByteArray> members_;
    QString sheetName_;
    QMap<QString, Cell> cells_;
};

} // namespace testsupport
