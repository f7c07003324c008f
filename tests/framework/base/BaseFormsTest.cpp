/*
 * Checks the keyboard rules of two base forms and the text function that sorts a query by a
 * clicked title. The form tests send key events straight to a widget and then look at focus, text,
 * current cell or modal result; the two forms differ on purpose-built cases, Enter in a memo and
 * Escape. Controls supplies a shown, active form for the focus checks, while ScriptedModals acts
 * inside ShowModal. The TitleOrder tests need no form, as OrderByColumn takes a list of SQL lines
 * and returns a new one.
 */
#include "framework/C_Filter5.h"
#include "framework/C_Form5.h"
#include "framework/TitleOrder.h"
#include "support/ScriptedModals.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// sendEvent delivers the key before it returns, so a caller can check the effect on the next line.
void press(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
}

void pressEnter(QWidget* target) {
    press(target, Qt::Key_Return, QStringLiteral("\r"));
}

// A form with two edits, a memo and a grid of three columns, shown and active.
template <class FormType>
struct Controls {
    // Must stay the first member: members are initialised in declaration order and the widgets
    // below take form.ClientArea() as their parent, which also makes the form their owner. Qt's
    // default tab order follows creation, so focus goes from first to memo, second and grid.
    FormType form;
    QLineEdit* first = new QLineEdit(form.ClientArea());
    QPlainTextEdit* memo = new QPlainTextEdit(form.ClientArea());
    QLineEdit* second = new QLineEdit(form.ClientArea());
    QTableView* grid = new QTableView(form.ClientArea());
    QStandardItemModel model{2, 3};

    Controls() {
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(memo),
                           static_cast<QWidget*>(second), static_cast<QWidget*>(grid)})
            form.ClientLayout()->addWidget(w);
        grid->setModel(&model);
        form.show();
        // A widget reports hasFocus() only in the active window, so the form is activated and the
        // pending events are handled before a test sets the focus.
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }
};

} // namespace

TEST(SingleForm5, EnterMovesFocusButIsLeftToAMemo) {
    Controls<TF_Single_Form5> c;
    c.first->setFocus();
    pressEnter(c.first);
    EXPECT_TRUE(c.memo->hasFocus());
    pressEnter(c.memo);
    EXPECT_TRUE(c.memo->hasFocus());
    EXPECT_EQ(c.memo->toPlainText(), QStringLiteral("\n"));
}

// The grid has three columns: from column 1 Enter goes to 2, then back to 0 in the same row. The
// focus stays in the grid, unlike Enter in an edit.
TEST(SingleForm5, EnterInAGridMovesToTheNextColumnAndWraps) {
    Controls<TF_Single_Form5> c;
    c.grid->setFocus();
    c.grid->setCurrentIndex(c.model.index(1, 1));
    pressEnter(c.grid);
    EXPECT_EQ(c.grid->currentIndex().column(), 2);
    pressEnter(c.grid);
    EXPECT_EQ(c.grid->currentIndex().column(), 0);
    EXPECT_EQ(c.grid->currentIndex().row(), 1);
    EXPECT_TRUE(c.grid->hasFocus());
}

TEST(SingleForm5, EscapeClosesTheForm) {
    TF_Single_Form5 form;
    auto* edit = new QLineEdit(form.ClientArea());
    form.ClientLayout()->addWidget(edit);
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        press(edit, Qt::Key_Escape, QStringLiteral("\x1b"));
        return platform::mrNone;
    });
    EXPECT_EQ(form.ShowModal(), platform::mrCancel);
}

// The reverse of TF_Single_Form5 on both keys: Enter leaves the memo without adding a line, and
// Escape keeps the form open, so a button has to end it.
TEST(Filter5, EnterInAMemoMovesOnAndEscapeDoesNothing) {
    Controls<TFilter5> c;
    c.memo->setFocus();
    pressEnter(c.memo);
    EXPECT_TRUE(c.second->hasFocus());
    EXPECT_TRUE(c.memo->toPlainText().isEmpty());

    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        press(c.second, Qt::Key_Escape, QStringLiteral("\x1b"));
        EXPECT_TRUE(c.form.isVisible());
        c.form.SpeedButton2->click();
        return platform::mrNone;
    });
    EXPECT_EQ(c.form.ShowModal(), platform::mrOk);
}

TEST(Filter5, CancelButtonEndsWithCancel) {
    TFilter5 form;
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        form.SpeedButton1->click();
        return platform::mrNone;
    });
    EXPECT_EQ(form.ShowModal(), platform::mrCancel);
}

// The second call starts from the output of the first. It drops ORDER BY "A" with its marker and
// does not add a second WHERE marker, so the list stays at four lines.
TEST(TitleOrder, EachClickReplacesTheOrdering) {
    const QStringList text = {QStringLiteral("SELECT * FROM (SELECT A, B FROM T)")};
    QStringList ordered = OrderByColumn(text, QStringLiteral("A"), WhereMarkerRule::Always);
    ordered = OrderByColumn(ordered, QStringLiteral("B\"X"), WhereMarkerRule::Always);
    EXPECT_EQ(ordered, (QStringList{text.front(), kWhereMarker, kOrderByMarker,
                                    QStringLiteral("ORDER BY \"B\"\"X\"")}));
}

// The text already has a WHERE marker, so WhenMissing adds none and the filter lines after it
// stay. Only the order marker and the ORDER BY line are appended: four lines become six.
TEST(TitleOrder, ListVariantKeepsAFilterAndAddsADirection) {
    const QStringList filtered = {QStringLiteral("SELECT * FROM (SELECT A FROM T)"), kWhereMarker,
                                  QStringLiteral("WHERE "), QStringLiteral("\"A\" = :P1")};
    const QStringList ordered =
        OrderByColumn(filtered, QStringLiteral("A"), WhereMarkerRule::WhenMissing, QStringLiteral("DESC"));
    const QStringList expected =
        filtered + QStringList{kOrderByMarker, QStringLiteral("ORDER BY \"A\" DESC")};
    EXPECT_EQ(ordered, expected);
}

TEST(TitleOrder, AMarkerOnTheFirstLineDoesNotCount) {
    const QStringList text = {kOrderByMarker + QStringLiteral(" SELECT 1 FROM DUAL")};
    EXPECT_EQ(LastMarkerLine(text, kOrderByMarker), -1);
    EXPECT_EQ(OrderByColumn(text, QStringLiteral("X"), WhereMarkerRule::Always).size(), 4);
}
