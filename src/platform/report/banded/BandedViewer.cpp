/*
 * Draws the current page of a banded report inside a scroll area and handles its zoom, paging,
 * scrolling and printing. The inner view asks the viewer for the report, page and scale each time
 * it paints, so a change of state needs only a relayout or an update. GotoPage is where a new page
 * number is checked, stored and announced. The viewer uses the report through a plain pointer and
 * does not delete it, so the report must live until SetReport replaces it or the viewer is gone.
 */
#include "platform/report/banded/BandedViewer.h"

#include "platform/report/banded/BandedPrintDialog.h"

#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

namespace platform::banded {

class ReportViewer::PageView : public QWidget {
public:
    explicit PageView(ReportViewer& viewer) : viewer_(viewer) { setAutoFillBackground(false); }

    double pixelsPerUnit() const { return viewer_.Scale() * logicalDpiX() / kUnitsPerInch; }

    QSize pageSizePixels() const {
        if (!viewer_.report_)
            return {};
        const QSizeF units = viewer_.report_->PageSizeUnits();
        return (units * pixelsPerUnit()).toSize();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        const BandedReport* report = viewer_.report_;
        // SetReport leaves page_ at 0, so only the dark background is drawn until a page has been
        // chosen.
        if (!report || viewer_.page_ < 1 || viewer_.page_ > report->PageCount())
            return;
        const int space = viewer_.deadSpace_;
        const QRect paper(QPoint(space, space), pageSizePixels());
        painter.fillRect(paper, Qt::white);
        painter.setPen(Qt::black);
        // A one-pixel outline reaches one pixel past the rectangle's width and height; taking 1
        // off each keeps it on the paper.
        painter.drawRect(paper.adjusted(0, 0, -1, -1));
        painter.translate(paper.topLeft());
        RenderPage(report->Pages()[static_cast<size_t>(viewer_.page_ - 1)], painter, pixelsPerUnit(),
                   viewer_.Scale());
    }

private:
    ReportViewer& viewer_;
};

ReportViewer::ReportViewer(QWidget* parent, const QString& name)
    : QScrollArea(parent), view_(new PageView(*this)) {
    if (!name.isEmpty())
        setObjectName(name);
    setWidget(view_);
    // relayout sizes the view itself; a resizable widget would be stretched to the viewport
    // instead.
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::SetReport(BandedReport* report) {
    report_ = report;
    page_ = 0;
    relayout();
}

void ReportViewer::GeneratePages() {
    if (!report_)
        return;
    setStatus(QStringLiteral("Gerando páginas..."));
    report_->Prepare();
    // Page 0 makes the call below count as a change; if page 1 was already shown, GotoPage would
    // otherwise return without repainting or reporting.
    page_ = 0;
    GotoPage(1);
}

int ReportViewer::PageCount() const {
    return report_ && report_->Prepared() ? report_->PageCount() : 0;
}

void ReportViewer::GotoPage(int page) {
    const int count = PageCount();
    if (count == 0)
        return;
    // Clamping lets PriorPage and NextPage pass page_ - 1 or page_ + 1 unchecked: on page 5 of 5,
    // 6 becomes 5 and nothing happens.
    page = std::clamp(page, 1, count);
    if (page == page_)
        return;
    page_ = page;
    view_->update();
    setStatus(QStringLiteral("Página %1 de %2").arg(page_).arg(count));
    if (onPageChange)
        onPageChange();
}

// Fit modes divide the free viewport by the page's size at scale 1. With 30 pixels of dead space,
// an 860 by 660 viewport leaves 800 by 600; a page of 1000 by 1200 pixels gives 0.8 for the width
// and 0.5 for the whole page. Without a report there is no size to divide by, so the percentage
// applies.
double ReportViewer::Scale() const {
    if (!report_ || zoomSetting_ == ZoomSetting::Percentage)
        return percentage_ / 100.0;
    const QSizeF units = report_->PageSizeUnits();
    const double dpiScale = logicalDpiX() / kUnitsPerInch;
    const double width = (viewport()->width() - 2.0 * deadSpace_) / (units.width() * dpiScale);
    if (zoomSetting_ == ZoomSetting::PageWidth)
        return qMax(0.05, width);
    const double height = (viewport()->height() - 2.0 * deadSpace_) / (units.height() * dpiScale);
    return qMax(0.05, qMin(width, height));
}

void ReportViewer::SetZoomSetting(ZoomSetting setting) {
    zoomSetting_ = setting;
    relayout();
}

void ReportViewer::SetZoomPercentage(int percentage) {
    zoomSetting_ = ZoomSetting::Percentage;
    percentage_ = qMax(1, percentage);
    relayout();
}

void ReportViewer::SetDeadSpace(int pixels) {
    deadSpace_ = pixels;
    relayout();
}

void ReportViewer::relayout() {
    const QSize page = view_->pageSizePixels();
    view_->resize(page.width() + 2 * deadSpace_, page.height() + 2 * deadSpace_);
    view_->update();
}

void ReportViewer::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // A fixed percentage does not depend on the viewport, so only the fit modes need a new layout.
    if (zoomSetting_ != ZoomSetting::Percentage)
        relayout();
}

void ReportViewer::ScrollBy(int increments) {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + increments * bar->singleStep());
}

void ReportViewer::ScrollHorizontallyBy(int increments) {
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + increments * bar->singleStep());
}

void ReportViewer::ScrollToTop() {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}
void ReportViewer::ScrollToBottom() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
bool ReportViewer::AtTop() const {
    return verticalScrollBar()->value() <= verticalScrollBar()->minimum();
}
bool ReportViewer::AtBottom() const {
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void ReportViewer::Print() {
    if (!report_)
        return;
    if (!report_->Prepared())
        report_->Prepare();
    QPrinter printer(QPrinter::HighResolution);
    // The dialog is offered the full page range, which is known only once the report is prepared.
    printer.setFromTo(1, report_->PageCount());
    if (!RunPrintDialog(printer, this))
        return;
    setStatus(QStringLiteral("Imprimindo..."));
    report_->Print(printer);
    setStatus(QStringLiteral("Página %1 de %2").arg(page_).arg(PageCount()));
}

void ReportViewer::setStatus(const QString& status) {
    // The text is stored before the callback runs, so a handler that reads Status() gets the new
    // one.
    status_ = status;
    if (onStatusChange)
        onStatusChange();
}

} // namespace platform::banded
