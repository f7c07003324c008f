/*
 * Shows one page of a text report in a scroll area and prints the whole report on request.
 * SetReport, GotoPage and SetZoom change the state and then call relayout, which sizes the inner
 * PageView and schedules its repaint. The view keeps no state of its own: it reads report, page
 * and zoom from the viewer whenever it paints.
 */
#include "platform/report/TextReportViewer.h"

#include "platform/report/TextReportOutput.h"
#include "platform/report/banded/BandedPrintDialog.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace platform {

// The page at the viewer's zoom: white paper, the cells drawn by the text-page renderer.
class TextReportViewer::PageView : public QWidget {
public:
    explicit PageView(TextReportViewer& viewer) : QWidget(&viewer), viewer_(viewer) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (viewer_.PageCount() == 0)
            return;
        // The zoom is applied to the painter, so DrawTextPage still computes its grid and fonts
        // for the unzoomed resolution and everything scales together.
        painter.scale(viewer_.zoom_, viewer_.zoom_);
        DrawTextPage(painter, *viewer_.report_, viewer_.page_);
    }

private:
    TextReportViewer& viewer_;
};

// PageView only stores the reference here, as the viewer's later members are not yet initialised.
// setWidget hands the view to the scroll area, which leaves its size to relayout.
TextReportViewer::TextReportViewer(QWidget* parent, const QString& name)
    : QScrollArea(parent), view_(new PageView(*this)) {
    setObjectName(name);
    setWidget(view_);
    setAlignment(Qt::AlignHCenter);
    setBackgroundRole(QPalette::Dark);
}

// The report is not owned. The QPointer turns null when the report is destroyed, and PageCount
// then returns 0.
void TextReportViewer::SetReport(const TextReport* report) {
    report_ = report;
    page_ = PageCount() > 0 ? 1 : 0;
    relayout();
}

void TextReportViewer::GotoPage(int page) {
    // The empty case comes first because std::clamp needs a lower bound that does not exceed the
    // upper one.
    page_ = PageCount() == 0 ? 0 : std::clamp(page, 1, PageCount());
    relayout();
}

void TextReportViewer::SetZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    relayout();
}

void TextReportViewer::relayout() {
    if (PageCount() == 0) {
        view_->resize(0, 0);
        return;
    }
    const TextPageSetup& setup = report_->Setup();
    const TextPage& page = report_->Paginas().at(static_cast<size_t>(page_ - 1));
    // The added half inch is the two quarter-inch margins that DrawTextPage leaves. 80 columns at
    // 10 per inch on a 96 dpi screen at zoom 1 make 8.5 * 96 = 816 pixels.
    const double inchesWide =
        double(std::max(setup.columns, page.ColumnCount())) / CharactersPerInch(setup.pitch) + 0.5;
    const double inchesHigh =
        double(std::max(setup.lines, page.LineCount())) / LinesPerInch(setup.spacing) + 0.5;
    view_->resize(static_cast<int>(inchesWide * logicalDpiX() * zoom_),
                  static_cast<int>(inchesHigh * logicalDpiY() * zoom_));
    // Moving to a page of the same size does not resize the view, so the repaint has to be
    // requested.
    view_->update();
}

bool TextReportViewer::Print() {
    if (PageCount() == 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!banded::RunPrintDialog(printer, this))
        return false;
    PrintTextReport(*report_, printer);
    return true;
}

} // namespace platform
