/*
 * Shows a three-page report in the preview and checks paging by keys, the page box and the zoom
 * list. Pages feeds the report with numbered rows, and ThreePages gives it a band so tall that
 * each row fills a page. Execute runs the preview modally, so the key presses and checks happen in
 * the queued handler. The keys are sent to the page box, which passes them on to the viewer.
 */
#include "framework/U_Preview.h"
#include "platform/report/banded/BandedReport.h"
#include "platform/report/banded/BandedViewer.h"
#include "platform/ui/NumEdit.h"
#include "support/ScriptedModals.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace plant;
using namespace platform::banded;

namespace {

// A report of Pages pages: one detail band as tall as a page body.
class Pages : public ReportDataSource {
public:
    explicit Pages(int count) : count_(count) {}
    // Rows count from 1. With three rows First gives row 1, Next goes on to 2 and 3 and returns
    // false at 4. With a count of 0 First is already false.
    bool First() override { return (row_ = 1) <= count_; }
    bool Next() override { return ++row_ <= count_; }
    QString DisplayText(const QString&) const override { return QString::number(row_); }

private:
    int count_;
    int row_ = 0;
};

struct ThreePages {
    BandedReport report;
    Pages rows{3};
    ThreePages() {
        report.dataSource = &rows;
        // The report keeps the address of rows, so the two have to stay together while it is
        // shown.
        Band& detail = report.AddBand(BandType::Detail, QStringLiteral("Detalhe"), 900);
        detail.Add<DataText>(QStringLiteral("Numero")).fieldName = QStringLiteral("N");
    }
};

// The text stays empty for keys that type no character; Enter and Escape get theirs from the
// caller.
void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST(Preview, PagesWithTheKeysOfThePageBox) {
    ThreePages pages;
    TF_Preview preview;
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        // A widget gets the focus only in the active window, so the window comes first.
        QApplication::setActiveWindow(&preview);
        preview.NumEdit1->setFocus();
        EXPECT_TRUE(preview.Executed());
        EXPECT_EQ(preview.ppViewer1->PageCount(), 3);
        EXPECT_EQ(preview.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        // Page Down scrolls within page 1, then at its bottom goes to page 2 from the top.
        for (int i = 0; i < 400 && preview.ppViewer1->AbsolutePageNo() == 1; ++i)
            press(preview.NumEdit1, Qt::Key_PageDown);
        // The limit of 400 presses ends the loop if the page never turns, and the failure then
        // shows here.
        EXPECT_EQ(preview.ppViewer1->AbsolutePageNo(), 2);
        EXPECT_TRUE(preview.ppViewer1->AtTop());
        EXPECT_EQ(preview.NumEdit1->Value(), 2);
        // End alone goes to the bottom of the current page. With Ctrl, Home and End go to the
        // first and the last page of the report.
        press(preview.NumEdit1, Qt::Key_End);
        EXPECT_TRUE(preview.ppViewer1->AtBottom());
        press(preview.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(preview.ppViewer1->AbsolutePageNo(), 3);
        EXPECT_TRUE(preview.ppViewer1->AtTop());
        // Going back from the top of page 3 lands at the bottom of page 2, the mirror image of
        // Page Down.
        press(preview.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(preview.ppViewer1->AbsolutePageNo(), 2);
        EXPECT_TRUE(preview.ppViewer1->AtBottom());
        press(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(preview.ppViewer1->AbsolutePageNo(), 1);
        press(preview.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(preview.ppViewer1->AbsolutePageNo(), 3);
        // A page typed in the box is shown on Enter.
        preview.NumEdit1->setText(QStringLiteral("2"));
        press(preview.NumEdit1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        EXPECT_EQ(preview.ppViewer1->AbsolutePageNo(), 2);
        // Escape closes the preview itself, so the handler has no result to add.
        press(preview.NumEdit1, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        return platform::mrNone;
    });
    preview.Execute(pages.report);
    EXPECT_FALSE(preview.isVisible());
}

TEST(Preview, ZoomListSetsTheViewerAndFocusesThePageBox) {
    ThreePages pages;
    TF_Preview preview;
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        QApplication::setActiveWindow(&preview);
        preview.AdrockComboBox1->setCurrentIndex(5);
        // The change handler is called directly once the index is set. Entry 5 is fifty percent, a
        // scale of 0.5, and entry 1 is the whole page.
        preview.AdrockComboBox1Change();
        EXPECT_EQ(preview.ppViewer1->Zoom(), ReportViewer::ZoomSetting::Percentage);
        EXPECT_DOUBLE_EQ(preview.ppViewer1->Scale(), 0.5);
        // The page box takes the paging keys, so it needs the focus back after a zoom is chosen.
        EXPECT_TRUE(preview.NumEdit1->hasFocus());
        preview.AdrockComboBox1->setCurrentIndex(1);
        preview.AdrockComboBox1Change();
        EXPECT_EQ(preview.ppViewer1->Zoom(), ReportViewer::ZoomSetting::WholePage);
        return platform::mrCancel;
    });
    preview.Execute(pages.report);
}
