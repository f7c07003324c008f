/*
 * Shows a banded report in a maximised modal window with paging, zoom and printing. Execute gives
 * the report to ppViewer1 and blocks; FormShow clears executed_ and focuses NumEdit1, and that
 * focus event, caught by eventFilter, generates the pages once per showing. After that the
 * buttons, menu items and keys drive the viewer, while its callbacks write the page number and
 * status back to NumEdit1 and L_Status. The page keys work only while NumEdit1 has the focus, so
 * the zoom list returns it there.
 */
#include "framework/U_Preview.h"

#include "platform/report/banded/BandedViewer.h"
#include "platform/ui/Application.h"
#include "platform/ui/NumEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant {

using platform::banded::ReportViewer;

TF_Preview* F_Preview = nullptr;

namespace {

// The zoom list: its items and what each sets.
struct ZoomItem {
    // percentage is read only when setting is Percentage; the 0 in the other entries has no
    // effect.
    const char* text;
    ReportViewer::ZoomSetting setting;
    int percentage;
};
// The position here is also the index in AdrockComboBox1, so entries can be added or moved in this
// table alone. The first must stay the page width, which the constructor sets and FormShow
// displays.
constexpr ZoomItem kZoomItems[] = {
    {"Largura da Página", ReportViewer::ZoomSetting::PageWidth, 0},
    {"Página Inteira", ReportViewer::ZoomSetting::WholePage, 0},
    {"Tamanho Normal", ReportViewer::ZoomSetting::Percentage, 100},
    {"10%", ReportViewer::ZoomSetting::Percentage, 10},
    {"25%", ReportViewer::ZoomSetting::Percentage, 25},
    {"50%", ReportViewer::ZoomSetting::Percentage, 50},
    {"75%", ReportViewer::ZoomSetting::Percentage, 75},
    {"100%", ReportViewer::ZoomSetting::Percentage, 100},
    {"150%", ReportViewer::ZoomSetting::Percentage, 150},
};

// PageUp and PageDown scroll ten steps at a time, where an arrow key scrolls one.
constexpr int kPageScrollIncrements = 10;

} // namespace

TF_Preview::TF_Preview(QWidget* owner) : TF_Global_Form5(owner, QStringLiteral("F_Preview")) {
    SetCaption(QStringLiteral("Visualização"));
    ppViewer1 = new ReportViewer(ClientArea(), QStringLiteral("ppViewer1"));
    ppViewer1->SetDeadSpace(30);
    ppViewer1->SetZoomSetting(ReportViewer::ZoomSetting::PageWidth);
    Panel1 = new QFrame(ClientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    L_Status = new QLabel(QStringLiteral("..."), Panel1);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    auto* statusLayout = new QHBoxLayout(Panel1);
    statusLayout->setContentsMargins(4, 2, 4, 2);
    statusLayout->addWidget(L_Status);
    ClientLayout()->setContentsMargins(0, 0, 0, 0);
    ClientLayout()->addWidget(ppViewer1, 1);
    ClientLayout()->addWidget(Panel1);
    // Creates NumEdit1 and AdrockComboBox1, so it must run before the handlers below are attached
    // to them.
    buildToolbar();
    buildMenu();
    SetKeyPreview(true);
    setWindowState(Qt::WindowMaximized);

    // Keeps the number in step however the page was changed, so leaving the field later does not
    // jump back to an old page.
    ppViewer1->onPageChange = [this] { NumEdit1->SetValue(ppViewer1->AbsolutePageNo()); };
    ppViewer1->onStatusChange = [this] { L_Status->setText(ppViewer1->Status()); };
    // Entering the field is noticed through eventFilter, leaving it through OnExit.
    NumEdit1->installEventFilter(this);
    NumEdit1->OnExit = [this](platform::TNumEdit*) { NumEdit1Exit(); };
    // activated comes only from the operator's choice, so the setCurrentIndex call in FormShow
    // does not change the zoom.
    connect(AdrockComboBox1, &QComboBox::activated, this,
            [this] { platform::Guarded([this] { AdrockComboBox1Change(); }); });
}

void TF_Preview::buildToolbar() {
    B_Sair = AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Imprime = AddButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                          QStringLiteral("Imprimir o relatório"));
    AddDivider(QStringLiteral("ToolButton1"));
    Label2 = new QLabel(QStringLiteral("Paginação"), ToolBar1);
    Label2->setObjectName(QStringLiteral("Label2"));
    ToolBar1->addWidget(Label2);
    // button holds the address of the member pointer, so the loop below can store each new button
    // in its own field.
    struct Paging {
        QToolButton** button;
        const char* name;
        const char* caption;
        const char* hint;
        void (ReportViewer::*move)();
    };
    const Paging paging[] = {
        {&SpeedButton3, "SpeedButton3", "|<", "Primeira página", &ReportViewer::FirstPage},
        {&SpeedButton4, "SpeedButton4", "<", "Página anterior", &ReportViewer::PriorPage},
        {&SpeedButton5, "SpeedButton5", ">", "Próxima página", &ReportViewer::NextPage},
        {&SpeedButton6, "SpeedButton6", ">|", "Última página", &ReportViewer::LastPage},
    };
    for (const Paging& p : paging) {
        *p.button =
            AddButton(QString::fromLatin1(p.name), QString::fromLatin1(p.caption), QString::fromUtf8(p.hint));
        (*p.button)->setMinimumSize(26, 26);
        // move is captured by value because the paging table is local and gone by the time a
        // button is clicked.
        Click(*p.button, [this, move = p.move] { (ppViewer1->*move)(); });
    }
    NumEdit1 = new platform::TNumEdit(ToolBar1, QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->SetDecimals(0);
    NumEdit1->SetValue(1);
    NumEdit1->setMaximumWidth(60);
    ToolBar1->addWidget(NumEdit1);
    Label3 = new QLabel(QStringLiteral("Zoom"), ToolBar1);
    Label3->setObjectName(QStringLiteral("Label3"));
    ToolBar1->addWidget(Label3);
    AdrockComboBox1 = new QComboBox(ToolBar1);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    for (const ZoomItem& item : kZoomItems)
        AdrockComboBox1->addItem(QString::fromUtf8(item.text));
    ToolBar1->addWidget(AdrockComboBox1);
    Click(B_Sair, [this] { Close(); });
    Click(B_Imprime, [this] { ppViewer1->Print(); });
}

// Imprime1 and Sair1 click the toolbar buttons, so each action has one implementation.
// Irparapgina1 and Zoom1 only move the focus; the page jump follows on Enter or when the field is
// left.
void TF_Preview::buildMenu() {
    PopupMenu1 = AddPopupMenu(QStringLiteral("PopupMenu1"));
    Imprime1 = AddMenuItem(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("Imprime"),
                           QKeySequence(Qt::CTRL | Qt::Key_P), [this] { B_Imprime->click(); });
    Irparapgina1 = AddMenuItem(PopupMenu1, QStringLiteral("Irparapgina1"),
                               QStringLiteral("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G),
                               [this] { NumEdit1->setFocus(Qt::ShortcutFocusReason); });
    Zoom1 = AddMenuItem(PopupMenu1, QStringLiteral("Zoom1"), QStringLiteral("Zoom"),
                        QKeySequence(Qt::CTRL | Qt::Key_Z),
                        [this] { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); });
    Sair1 = AddMenuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("Sair"),
                        QKeySequence(Qt::Key_Escape), [this] { B_Sair->click(); });
}

// The viewer receives the report's address, so the report must live at least until ShowModal
// returns. No pages are generated here; that waits for the focus on NumEdit1.
void TF_Preview::Execute(platform::banded::BandedReport& report) {
    ppViewer1->SetReport(&report);
    ShowModal();
}

void TF_Preview::FormShow() {
    // Must be cleared before the focus moves: NumEdit1Enter can run during setFocus, and a flag
    // left from the last showing would stop it generating the new report's pages.
    executed_ = false;
    AdrockComboBox1->setCurrentIndex(0);
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

// The focus returns here after each zoom choice, and the flag keeps that from generating the pages
// again.
void TF_Preview::NumEdit1Enter() {
    if (executed_)
        return;
    ppViewer1->GeneratePages();
    // Set last, so if generation throws, the next focus tries again.
    executed_ = true;
}

// Does nothing until the pages exist. It also serves the Enter key, which jumps without leaving
// the field.
void TF_Preview::NumEdit1Exit() {
    if (executed_)
        ppViewer1->GotoPage(static_cast<int>(NumEdit1->Value()));
}

void TF_Preview::AdrockComboBox1Change() {
    const int index = AdrockComboBox1->currentIndex();
    // currentIndex is -1 when nothing is selected, and the zoom then stays as it is. Index 6, for
    // example, sets 75 percent.
    if (index >= 0 && index < static_cast<int>(std::size(kZoomItems))) {
        const ZoomItem& item = kZoomItems[index];
        if (item.setting == ReportViewer::ZoomSetting::Percentage)
            ppViewer1->SetZoomPercentage(item.percentage);
        else
            ppViewer1->SetZoomSetting(item.setting);
    }
    // Gives the page keys back to the viewer, since FormKeyDown handles them only with the focus
    // here.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

// The event is passed on to the base class, so NumEdit1 still receives its focus normally.
bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NumEdit1 && event->type() == QEvent::FocusIn)
        platform::Guarded([this] { NumEdit1Enter(); });
    return TF_Global_Form5::eventFilter(watched, event);
}

void TF_Preview::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    TF_Global_Form5::FormKeyDown(key, modifiers);
    // The base class goes first, and a key it set to 0 is left alone. With the focus on the zoom
    // list, the arrow keys stay with the list.
    if (key != 0 && focusWidget() == NumEdit1 && pageKey(key, modifiers))
        key = 0;
}

// Scrolls within the page until its top is reached, then goes to the page before. At the top of
// page 3 it shows the bottom of page 2, so reading continues upwards without a gap; on page 1 it
// only scrolls.
void TF_Preview::pageUp() {
    if (!ppViewer1->AtTop() || ppViewer1->AbsolutePageNo() <= 1) {
        ppViewer1->ScrollBy(-kPageScrollIncrements);
        return;
    }
    ppViewer1->PriorPage();
    ppViewer1->ScrollToBottom();
}

// The mirror of pageUp: at the bottom of page 2 of 5 it shows the top of page 3, while on page 5
// it only scrolls.
void TF_Preview::pageDown() {
    if (!ppViewer1->AtBottom() || ppViewer1->AbsolutePageNo() >= ppViewer1->PageCount()) {
        ppViewer1->ScrollBy(kPageScrollIncrements);
        return;
    }
    ppViewer1->NextPage();
    ppViewer1->ScrollToTop();
}

// Returns true for a key it handled, which tells FormKeyDown to clear it; other keys, such as
// digits, go on to the number field.
bool TF_Preview::pageKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit();
        return true;
    case Qt::Key_PageUp:
        pageUp();
        return true;
    case Qt::Key_PageDown:
        pageDown();
        return true;
    case Qt::Key_Home:
        // Home alone stays on the current page; with Ctrl it goes to the first one. End works the
        // same way towards the last page.
        control ? ppViewer1->FirstPage() : ppViewer1->ScrollToTop();
        return true;
    case Qt::Key_End:
        control ? ppViewer1->LastPage() : ppViewer1->ScrollToBottom();
        return true;
    case Qt::Key_Up:
        ppViewer1->ScrollBy(-1);
        return true;
    case Qt::Key_Down:
        ppViewer1->ScrollBy(1);
        return true;
    case Qt::Key_Left:
        ppViewer1->ScrollHorizontallyBy(-1);
        return true;
    case Qt::Key_Right:
        ppViewer1->ScrollHorizontallyBy(1);
        return true;
    default:
        return false;
    }
}

} // namespace plant
