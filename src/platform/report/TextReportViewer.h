#pragma once

#include "platform/report/TextReport.h"

#include <QPointer>
#include <QScrollArea>

namespace platform {

// Shows the pages of a text-mode report one at a time on screen, at a zoom, for the host's
// preview; prints them through the print dialog.
class TextReportViewer : public QScrollArea {
    Q_OBJECT
public:
    explicit TextReportViewer(QWidget* parent = nullptr, const QString& name = {});

    void SetReport(const TextReport* report);
    const TextReport* Report() const { return report_; }

    int PageCount() const { return report_ ? report_->Pagina() : 0; }
    int PageNo() const { return page_; } // 1-based; 0 without pages
    // Shows a page; numbers outside the pages are brought within them.
    void GotoPage(int page);
    void NextPage() { GotoPage(page_ + 1); }
    void PriorPage() { GotoPage(page_ - 1); }

    // 1 is the page at its printed size on a screen of the widget's resolution.
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);

    // Runs the print dialog and prints every page; false when the operator cancelled.
    bool Print();

private:
    class PageView;
    void relayout();

    QPointer<const TextReport> report_;
    PageView* view_;
    int page_ = 0;
    double zoom_ = 1;
};

} // namespace platform
