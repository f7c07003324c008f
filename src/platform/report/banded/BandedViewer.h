#pragma once

#include "platform/report/banded/BandedReport.h"

#include <QScrollArea>
#include <functional>

namespace platform::banded {

// Shows the pages of a banded report one at a time, with zoom, paging and scrolling.
class ReportViewer : public QScrollArea {
    Q_OBJECT
public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    explicit ReportViewer(QWidget* parent = nullptr, const QString& name = {});
    ~ReportViewer() override;

    void SetReport(BandedReport* report);
    BandedReport* Report() const { return report_; }
    // Makes the report's pages and shows the first.
    void GeneratePages();

    int PageCount() const;
    int AbsolutePageNo() const { return page_; } // 1-based; 0 before the pages are made
    void GotoPage(int page);
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(page_ - 1); }
    void NextPage() { GotoPage(page_ + 1); }
    void LastPage() { GotoPage(PageCount()); }

    ZoomSetting Zoom() const { return zoomSetting_; }
    void SetZoomSetting(ZoomSetting setting);
    void SetZoomPercentage(int percentage);
    // The scale in use: 1 is the page at its printed size.
    double Scale() const;

    // Space around the page, in pixels.
    int DeadSpace() const { return deadSpace_; }
    void SetDeadSpace(int pixels);

    // Scrolling of the page shown, by the scroll bar's single step.
    void ScrollBy(int increments);
    void ScrollHorizontallyBy(int increments);
    void ScrollToTop();
    void ScrollToBottom();
    bool AtTop() const;
    bool AtBottom() const;

    QString Status() const { return status_; }
    // Runs the print dialog and prints the report.
    void Print();

    std::function<void()> onPageChange;
    std::function<void()> onStatusChange;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class PageView;

    void relayout();
    void setStatus(const QString& status);

    BandedReport* report_ = nullptr;
    PageView* view_;
    int page_ = 0;
    ZoomSetting zoomSetting_ = ZoomSetting::PageWidth;
    int percentage_ = 100;
    int deadSpace_ = 30;
    QString status_;
};

} // namespace platform::banded
