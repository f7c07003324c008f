/*
 * Builds a one-sheet workbook with libxlsxwriter, bound for the temporary name that a
 * FileReplacement supplies. The constructor makes the sheet and two date formats, the Write
 * methods fill cells, and check turns the library's error codes into EInOutError. Close must come
 * last: it ends the workbook's life, so no cell or width may be set after it.
 */
#include "framework/XlsxWorkbook.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FileReplacement.h"

#include <QFile>
#include <xlsxwriter.h>

namespace plant {

namespace {

constexpr double kDefaultWidth = 8.43;

} // namespace

XlsxWorkbook::XlsxWorkbook(const QString& fileName, const QString& sheetName)
    : fileName_(fileName), file_(std::make_unique<platform::FileReplacement>(fileName)) {
    workbook_ = workbook_new(QFile::encodeName(file_->TemporaryName()).constData());
    // A throw here skips the destructor, but workbook_ is null and file_ is destroyed as a member.
    if (!workbook_)
        throw platform::EInOutError(QStringLiteral("Não foi possível criar o arquivo %1.").arg(fileName));
    const QByteArray name = sheetName.toUtf8();
    sheet_ = workbook_add_worksheet(workbook_, name.isEmpty() ? nullptr : name.constData());
    dateFormat_ = workbook_add_format(workbook_);
    format_set_num_format(dateFormat_, "dd/mm/yyyy");
    dateTimeFormat_ = workbook_add_format(workbook_);
    format_set_num_format(dateTimeFormat_, "dd/mm/yyyy hh:mm:ss");
}

XlsxWorkbook::~XlsxWorkbook() {
    // A workbook that was not closed is dropped unwritten, and its file with it.
    if (workbook_)
        lxw_workbook_free(workbook_);
}

// The int parameter keeps lxw_error out of the header, hence the cast back.
void XlsxWorkbook::check(int error) const {
    if (error != LXW_NO_ERROR)
        throw platform::EInOutError(QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error))));
}

void XlsxWorkbook::WriteText(int row, int column, const QString& text) {
    check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                 text.toUtf8().constData(), nullptr));
}

void XlsxWorkbook::WriteNumber(int row, int column, double value) {
    check(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value,
                                 nullptr));
}

// Cells hold doubles, exact for whole numbers up to 2^53: 9007199254740993 is stored as
// 9007199254740992.
void XlsxWorkbook::WriteInteger(int row, int column, qint64 value) {
    WriteNumber(row, column, static_cast<double>(value));
}

// 45292.5 shows as 01/01/2024 12:00:00 with the time; without it only the format differs and the
// cell keeps the .5.
void XlsxWorkbook::WriteDateTime(int row, int column, platform::TDateTime value, bool withTime) {
    // The spreadsheet counts days from the same day as TDateTime (from March 1900 on).
    check(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value,
                                 withTime ? dateTimeFormat_ : dateFormat_));
}

double XlsxWorkbook::ColumnWidth(int column) const {
    return column < static_cast<int>(widths_.size()) ? widths_[static_cast<size_t>(column)] : kDefaultWidth;
}

void XlsxWorkbook::SetColumnWidth(int column, double width) {
    // Setting column 3 first grows widths_ to 4 entries, with columns 0 to 2 at 8.43.
    if (column >= static_cast<int>(widths_.size()))
        widths_.resize(static_cast<size_t>(column) + 1, kDefaultWidth);
    widths_[static_cast<size_t>(column)] = width;
    check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width,
                               nullptr));
}

void XlsxWorkbook::Close() {
    // workbook_close frees the workbook even when it fails, so workbook_ is cleared first and the
    // destructor cannot free it again.
    lxw_workbook* workbook = std::exchange(workbook_, nullptr);
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        throw platform::EInOutError(
            QStringLiteral("%1: %2").arg(fileName_, QString::fromUtf8(lxw_strerror(error))));
    file_->Commit();
}

} // namespace plant
