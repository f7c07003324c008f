#pragma once

#include "platform/report/banded/BandedItems.h"
#include "platform/report/banded/BandedPage.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;

namespace platform::banded {

enum class BandType { PageHeader, Title, ColumnHeader, Detail, SubDetail, Summary, PageFooter };

// A horizontal strip of the report with its printables.
class Band {
public:
    Band(BandType type, QString name, double height) : height(height), type_(type), name_(std::move(name)) {}
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandType Type() const { return type_; }
    const QString& Name() const { return name_; }
    double height;
    bool enabled = true;
    // Runs before each printing of the band; clearing Print leaves the band out this time.
    std::function<void(Band& band, bool& print)> beforePrint;

    template <class T>
    T& Add(const QString& name) {
        items_.push_back(std::make_unique<T>(name));
        return static_cast<T&>(*items_.back());
    }
    // Removes and frees an item of the band.
    void Remove(const Printable* item);
    Printable* Find(const QString& name) const;
    const std::vector<std::unique_ptr<Printable>>& Items() const { return items_; }
    // The right edge of the rightmost enabled printable, or nullopt when it holds none.
    std::optional<double> RightmostEdge() const;

    double NeededHeight(const PlaceContext& context) const;
    void Place(const PlaceContext& context, double left, double top, std::vector<PageOp>& ops) const;

private:
    BandType type_;
    QString name_;
    std::vector<std::unique_ptr<Printable>> items_;
};

// A banded report: page header on every page (on the first when FirstPageHeader), title on
// the first page, column header under the page header, the detail band once per row of the
// data source (once when there is none), after each detail the sub-detail bands in the order
// they were added (once when there is no detail band), the summary after the last row and the
// page footer at the bottom of every page (of the last when LastPageFooter).
class BandedReport {
public:
    BandedReport();
    ~BandedReport();
    BandedReport(const BandedReport&) = delete;
    BandedReport& operator=(const BandedReport&) = delete;

    QString title;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(MillimetresToUnits(10), MillimetresToUnits(10), MillimetresToUnits(10),
                                  MillimetresToUnits(10));
    bool firstPageHeader = true;
    bool lastPageFooter = true;
    ReportDataSource* dataSource = nullptr;
    // Runs once before the pages are made.
    std::function<void(BandedReport& report)> beforePrint;

    Band& AddBand(BandType type, const QString& name, double height);
    Band* FindBand(BandType type) const;
    Band* FindBand(const QString& name) const;

    // The page in units under the current orientation, and the width of the bands on it.
    QSizeF PageSizeUnits() const;
    double BandWidth() const;

    // Makes the pages from the data source.
    void Prepare();
    bool Prepared() const { return prepared_; }
    const std::vector<PreparedPage>& Pages() const { return pages_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }

    // Prints the prepared pages (preparing them first when needed); the printer's page
    // range, when set, chooses the pages.
    void Print(QPrinter& printer);
    // Writes the report to a PDF file, whole or not at all (see FileReplacement): a file that
    // cannot be written raises EInOutError and leaves the file it would have replaced. Texts
    // in Arial, Helvetica or Liberation Sans refer to the standard Helvetica faces (see
    // StandardFontPdf); a report with any other text goes through Qt's writer, which embeds
    // its fonts.
    void ExportPdf(const QString& fileName);
    // False makes ExportPdf always use Qt's writer (the benchmarks compare the two).
    static inline bool standardPdfFonts = true;

private:
    class Paginator;

    std::vector<std::unique_ptr<Band>> bands_;
    std::vector<PreparedPage> pages_;
    bool prepared_ = false;
};

} // namespace platform::banded
