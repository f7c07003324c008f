/*
 * Turns bands of printables into pages of drawing operations, then replays those pages on a
 * printer or into a PDF. Prepare runs a Paginator, which walks the data source, keeps a vertical
 * position on the current page and appends each band's operations to the last entry of pages_.
 * Print and ExportPdf prepare only when no pages have been made yet, so a later change to the
 * bands or data shows up only after another call to Prepare.
 */
#include "platform/report/banded/BandedReport.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FileReplacement.h"
#include "platform/base/Services.h"
#include "platform/report/banded/BandedPdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace platform::banded {

void Band::Remove(const Printable* item) {
    std::erase_if(items_, [item](const auto& owned) { return owned.get() == item; });
}

Printable* Band::Find(const QString& name) const {
    for (const auto& item : items_)
        if (item->Name() == name)
            return item.get();
    return nullptr;
}

// The first enabled item seeds the maximum with its own edge, so a lone item ending at -5 gives -5
// and not 0.
std::optional<double> Band::RightmostEdge() const {
    std::optional<double> edge;
    for (const auto& item : items_)
        if (item->enabled)
            edge = std::max(edge.value_or(item->Right()), item->Right());
    return edge;
}

// The set height is a minimum: items can make the band taller, never shorter.
double Band::NeededHeight(const PlaceContext& context) const {
    double needed = height;
    for (const auto& item : items_)
        if (item->enabled)
            needed = std::max(needed, item->NeededHeight(context));
    return needed;
}

void Band::Place(const PlaceContext& context, double left, double top, std::vector<PageOp>& ops) const {
    for (const auto& item : items_)
        if (item->enabled)
            item->Place(context, left, top, ops);
}

// Lays the bands out page by page.
class BandedReport::Paginator {
public:
    // Reads page size, margins and footer once, so they must be final before the paginator is
    // built.
    explicit Paginator(BandedReport& report) : report_(report) {
        context_.bandWidth = report.BandWidth();
        context_.reportTitle = report.title;
        context_.printed = clock().Now();
        context_.data = report.dataSource;
        const QSizeF size = report.PageSizeUnits();
        pageSize_ = size;
        bottom_ = size.height() - report.margins.bottom();
        footer_ = usable(report.FindBand(BandType::PageFooter));
    }

    void Run() {
        startPage();
        placeDetails();
        if (Band* summary = usable(report_.FindBand(BandType::Summary)))
            place(*summary, true);
        endPage(true);
    }

private:
    static Band* usable(Band* band) { return band && band->enabled ? band : nullptr; }

    void placeDetails() {
        Band* detail = usable(report_.FindBand(BandType::Detail));
        if (!detail) {
            placeSubDetails();
            return;
        }
        ReportDataSource* data = report_.dataSource;
        if (!data) {
            place(*detail, true);
            placeSubDetails();
            return;
        }
        // An empty data source places neither the detail nor its sub-details. Sub-details follow
        // each row even when the detail's beforePrint left the detail itself out.
        for (bool more = data->First(); more; more = data->Next()) {
            place(*detail, true);
            placeSubDetails();
        }
    }

    void placeSubDetails() {
        for (const auto& band : report_.bands_)
            if (band->Type() == BandType::SubDetail && band->enabled)
                place(*band, true);
    }

    // The page must be in pages_ before any header is placed, because place writes to the last
    // page. The page number is the new count, so it starts at 1.
    void startPage() {
        report_.pages_.push_back({pageSize_, {}});
        context_.pageNumber = static_cast<int>(report_.pages_.size());
        y_ = report_.margins.top();
        bodyPlaced_ = false;
        Band* header = usable(report_.FindBand(BandType::PageHeader));
        if (header && (context_.pageNumber > 1 || report_.firstPageHeader))
            place(*header, false);
        if (Band* title = usable(report_.FindBand(BandType::Title)); title && context_.pageNumber == 1)
            place(*title, false);
        if (Band* columns = usable(report_.FindBand(BandType::ColumnHeader)))
            place(*columns, false);
    }

    // Called when a page is full and once more after the summary; only that last call passes true,
    // which lets lastPageFooter drop the footer.
    void endPage(bool last) {
        if (!footer_ || (last && !report_.lastPageFooter))
            return;
        bool print = true;
        if (footer_->beforePrint)
            footer_->beforePrint(*footer_, print);
        // Anchored to the bottom margin by its set height, the same height that place keeps free,
        // and y_ is left alone.
        if (print)
            footer_->Place(context_, report_.margins.left(), bottom_ - footer_->height,
                           report_.pages_.back().ops);
    }

    double footerHeight() const { return footer_ ? footer_->height : 0; }

    // Body bands break to a new page when they do not fit above the footer; a band taller
    // than an empty page is placed anyway, so that the report always ends.
    void place(Band& band, bool body) {
        bool print = true;
        if (band.beforePrint)
            band.beforePrint(band, print);
        if (!print)
            return;
        // Measured after beforePrint, since the callback may change the items or the height.
        const double height = band.NeededHeight(context_);
        // With bottom_ at 1000, a footer of 100 and y_ at 850, a height of 50 ends exactly at 900
        // and stays, while 60 breaks. Footer space is kept on every page, even where the footer is
        // then left out.
        if (body && bodyPlaced_ && y_ + height > bottom_ - footerHeight()) {
            endPage(false);
            startPage();
        }
        band.Place(context_, report_.margins.left(), y_, report_.pages_.back().ops);
        y_ += height;
        bodyPlaced_ = bodyPlaced_ || body;
    }

    BandedReport& report_;
    PlaceContext context_;
    QSizeF pageSize_;
    Band* footer_ = nullptr;
    double bottom_ = 0;
    double y_ = 0;
    bool bodyPlaced_ = false;
};

BandedReport::BandedReport() = default;
BandedReport::~BandedReport() = default;

Band& BandedReport::AddBand(BandType type, const QString& name, double height) {
    bands_.push_back(std::make_unique<Band>(type, name, height));
    return *bands_.back();
}

// Returns the first band added of that type, so further detail or header bands are not laid out;
// only sub-details are all visited.
Band* BandedReport::FindBand(BandType type) const {
    for (const auto& band : bands_)
        if (band->Type() == type)
            return band.get();
    return nullptr;
}

Band* BandedReport::FindBand(const QString& name) const {
    for (const auto& band : bands_)
        if (band->Name() == name)
            return band.get();
    return nullptr;
}

// A point is 1/72 inch, so 144 points become twice kUnitsPerInch. Landscape swaps width and
// height.
QSizeF BandedReport::PageSizeUnits() const {
    const QSizeF points = pageSize.size(QPageSize::Point);
    const QSizeF units(points.width() * kUnitsPerInch / 72.0, points.height() * kUnitsPerInch / 72.0);
    return orientation == QPageLayout::Landscape ? units.transposed() : units;
}

double BandedReport::BandWidth() const {
    return PageSizeUnits().width() - margins.left() - margins.right();
}

void BandedReport::Prepare() {
    pages_.clear();
    if (beforePrint)
        beforePrint(*this);
    // Built after the callback, so changes it makes to bands, margins or data source count.
    Paginator(*this).Run();
    prepared_ = true;
}

namespace {

void paintPages(const std::vector<PreparedPage>& pages, QPagedPaintDevice& device, QPainter& painter,
                int firstPage, int lastPage, double resolution) {
    for (int index = firstPage; index <= lastPage; ++index) {
        // The painter already starts on a fresh page, so a break is needed only between pages.
        if (index > firstPage)
            device.newPage();
        RenderPage(pages[static_cast<size_t>(index)], painter, resolution / kUnitsPerInch, 1.0);
    }
}

} // namespace

void BandedReport::Print(QPrinter& printer) {
    if (!prepared_)
        Prepare();
    // Positions in the prepared pages already include the report's margins, so the device must add
    // none.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(pageSize, orientation, QMarginsF()));
    int first = 0;
    int last = PageCount() - 1;
    if (printer.fromPage() > 0) {
        // The dialog counts pages from 1. For five pages, a range of 3 to 9 gives indexes 2 to 4;
        // an unset end page means the last one. Preparation makes at least one page, so the clamp
        // bounds are valid.
        first = std::clamp(printer.fromPage() - 1, 0, last);
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() - 1 : last, first, last);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw EInOutError(QStringLiteral("Não foi possível imprimir o relatório."));
    paintPages(pages_, printer, painter, first, last, printer.resolution());
    painter.end();
}

void BandedReport::ExportPdf(const QString& fileName) {
    if (!prepared_)
        Prepare();
    if (standardPdfFonts)
        if (const auto pdf = StandardFontPdf(pages_, title, pageSize, orientation)) {
            WriteFileReplacing(fileName, *pdf);
            return;
        }
    // Built in memory first, so a failure while drawing leaves the target file untouched.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(600);
        writer.setTitle(title);
        writer.setPageLayout(QPageLayout(pageSize, orientation, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            throw EInOutError(QStringLiteral("Não foi possível criar o arquivo %1.").arg(fileName));
        paintPages(pages_, writer, painter, 0, PageCount() - 1, writer.resolution());
        // Ending the painter completes the document, which must happen before the buffer is read.
        painter.end();
    }
    WriteFileReplacing(fileName, pdf.data());
}

} // namespace platform::banded
