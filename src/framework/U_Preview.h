#pragma once

#include "framework/C_Global_Form5.h"

class QComboBox;
class QLabel;

namespace platform::banded {
class BandedReport;
class ReportViewer;
} // namespace platform::banded

namespace platform {
class TNumEdit;
}

namespace plant {

// The preview window: a report page by page with paging, zoom and print.
class TF_Preview : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* owner = nullptr);

    platform::banded::ReportViewer* ppViewer1;
    QFrame* Panel1;
    QLabel* L_Status;
    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QLabel* Label2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    platform::TNumEdit* NumEdit1;
    QLabel* Label3;
    QComboBox* AdrockComboBox1;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* Sair1;

    // Shows the report modally.
    void Execute(platform::banded::BandedReport& report);
    // The pages have been made for this showing.
    bool Executed() const { return executed_; }

    void NumEdit1Enter();
    void NumEdit1Exit();
    void AdrockComboBox1Change();

protected:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildMenu();
    // The keys of the page box: paging and scrolling. True when the key was used.
    bool pageKey(int key, Qt::KeyboardModifiers modifiers);
    void pageUp();
    void pageDown();

    bool executed_ = false;
};

// The preview window in use.
extern TF_Preview* F_Preview;

} // namespace plant
