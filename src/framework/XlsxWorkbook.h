#pragma once

#include "platform/base/DateTime.h"

#include <QString>
#include <memory>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace platform {
class FileReplacement;
}

namespace plant {

// A spreadsheet file of one sheet with typed cells (rows and columns from 0). Nothing is under
// the file's name until Close has written the whole file (see FileReplacement); errors raise
// EInOutError and a workbook destroyed without Close (after a failing cell, say) leaves no
// file and the one it would have replaced untouched. An empty sheet name gives the default.
class XlsxWorkbook {
public:
    XlsxWorkbook(const QString& fileName, const QString& sheetName);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    void WriteText(int row, int column, const QString& text);
    void WriteNumber(int row, int column, double value);
    void WriteInteger(int row, int column, qint64 value);
    // A date cell ("dd/mm/yyyy") or a date-time cell ("dd/mm/yyyy hh:mm:ss").
    void WriteDateTime(int row, int column, platform::TDateTime value, bool withTime);

    // Column widths in characters; unset columns have the spreadsheet's default.
    double ColumnWidth(int column) const;
    void SetColumnWidth(int column, double width);

    // Writes the file.
    void Close();

private:
    void check(int error) const;

    QString fileName_;
    std::unique_ptr<platform::FileReplacement> file_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* dateFormat_ = nullptr;
    lxw_format* dateTimeFormat_ = nullptr;
    std::vector<double> widths_;
};

} // namespace plant
