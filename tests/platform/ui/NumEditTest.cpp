/*
 * Tests a numeric line edit that uses a comma for decimals and points for thousands. Key presses
 * are sent straight to the widget, and the tests look at the resulting text, caret, selection and
 * number of beeps. The Window fixture adds a second control, since the range check and the change
 * of display format happen when the focus leaves the edit. The last tests cover two edits that are
 * both out of range, and setting a value again.
 */
#include "platform/ui/NumEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using platform::TNumEdit;

namespace {

class CountingNumEdit : public TNumEdit {
public:
    using TNumEdit::TNumEdit;
    int beeps = 0;

protected:
    // Counts instead of sounding, so a refused key or value can be checked.
    void Beep() override { ++beeps; }
};

// Handles digits, the three signs and the letters A to Z, in either case; 'c' gives Key_A + 2.
// Other characters would give a meaningless key code.
int keyOf(QChar c) {
    if (c.isDigit())
        return Qt::Key_0 + c.digitValue();
    switch (c.unicode()) {
    case ',':
        return Qt::Key_Comma;
    case '.':
        return Qt::Key_Period;
    case '-':
        return Qt::Key_Minus;
    default:
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    }
}

void type(QWidget& target, const QString& keys) {
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, keyOf(c), Qt::NoModifier, QString(c));
        // Delivered at once, so the text can be checked without running the event loop.
        QApplication::sendEvent(&target, &press);
    }
}

// Unlike type, takes modifiers and the text apart from the key, as control combinations carry a
// control character.
void pressKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
}

// A window with the edit and a second control, shown and active so that focus moves.
struct Window {
    QWidget window;
    // Owned by the window, like the other control, and deleted with it.
    CountingNumEdit* edit = new CountingNumEdit(&window, QStringLiteral("NumEdit1"));
    QLineEdit* other = new QLineEdit(&window);

    Window() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        // A widget gets the keyboard focus only in the active window, so this comes before
        // setFocus.
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        edit->setFocus();
        QApplication::processEvents();
    }
};

} // namespace

TEST(NumEdit, ParsesDigitsAndTheFirstSeparator) {
    const struct {
        const char* text;
        // Points are skipped and only the first comma counts, so "12,3,4" reads as 12.34; a lone
        // minus gives 0.
        double value;
    } cases[] = {{"1.234,56", 1234.56}, {"-0,5", -0.5}, {"-", 0}, {"12,3,4", 12.34}, {"", 0}, {" 7 ", 7}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TNumEdit::ParseValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(NumEdit, TextEqualToTheNameReadsAsZero) {
    TNumEdit edit(nullptr, QStringLiteral("NumEdit1"));
    // The name ends in a digit, so the zero does not come from a lack of digits.
    edit.setText(QStringLiteral("NumEdit1"));
    EXPECT_EQ(edit.Value(), 0);
}

TEST(NumEdit, TypingBeyondTheDecimalsBeeps) {
    Window w;
    w.edit->clear();
    // Two decimals are allowed by default: 3 and 4 fill them, and 5 is refused with the only beep.
    type(*w.edit, QStringLiteral("12,345"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("12,34"));
    EXPECT_EQ(w.edit->beeps, 1);
}

TEST(NumEdit, PointTypesTheSeparatorAndZeroDecimalsRefuseIt) {
    Window w;
    w.edit->clear();
    type(*w.edit, QStringLiteral("3.5"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("3,5"));
    w.edit->SetDecimals(0);
    w.edit->clear();
    type(*w.edit, QStringLiteral("4,"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("4"));
    // The one beep belongs to the comma refused with zero decimals; the point typed earlier made
    // none.
    EXPECT_EQ(w.edit->beeps, 1);
}

TEST(NumEdit, DigitInsideFullDecimalsPushesTheLastOneOut) {
    Window w;
    w.edit->setText(QStringLiteral("12,34"));
    // The caret stands right after the comma: 9 goes in before the 3, and the 4 falls off to keep
    // two decimals.
    w.edit->setCursorPosition(3);
    type(*w.edit, QStringLiteral("9"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("12,93"));
}

TEST(NumEdit, SeparatorJumpsOverAnExistingOneOrCutsExtraDigits) {
    Window w;
    w.edit->setText(QStringLiteral("12,34"));
    // The comma is at index 2, so typing another one only moves the caret to 3, just past it.
    w.edit->setCursorPosition(1);
    type(*w.edit, QStringLiteral(","));
    EXPECT_EQ(w.edit->text(), QStringLiteral("12,34"));
    EXPECT_EQ(w.edit->cursorPosition(), 3);

    w.edit->setText(QStringLiteral("12345"));
    // A comma after the 1 would leave four decimals, 2345, so the last two are cut.
    w.edit->setCursorPosition(1);
    type(*w.edit, QStringLiteral(","));
    EXPECT_EQ(w.edit->text(), QStringLiteral("1,23"));
}

TEST(NumEdit, MinusTogglesTheSignKeepingTheCaret) {
    Window w;
    w.edit->setText(QStringLiteral("15"));
    // The caret is between 1 and 5. It moves by one with the added or removed sign, so it stays
    // between the same digits.
    w.edit->setCursorPosition(1);
    type(*w.edit, QStringLiteral("-"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("-15"));
    EXPECT_EQ(w.edit->cursorPosition(), 2);
    type(*w.edit, QStringLiteral("-"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("15"));
    EXPECT_EQ(w.edit->cursorPosition(), 1);

    w.edit->clear();
    // With no number there is no sign to toggle, and the edit stays empty.
    type(*w.edit, QStringLiteral("-"));
    EXPECT_EQ(w.edit->text(), QString());
}

TEST(NumEdit, NothingButTheSignBeforeANegativeNumber) {
    Window w;
    w.edit->setText(QStringLiteral("-15"));
    // In front of the minus, where a digit would give "7-15".
    w.edit->setCursorPosition(0);
    type(*w.edit, QStringLiteral("7"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("-15"));
    EXPECT_EQ(w.edit->beeps, 1);
}

TEST(NumEdit, RefusesLettersButKeepsBackspaceAndClipboardKeys) {
    Window w;
    w.edit->setText(QStringLiteral("12,34"));
    // The caret is before the 4, so Backspace takes out the 3.
    w.edit->setCursorPosition(4);
    type(*w.edit, QStringLiteral("a"));
    EXPECT_EQ(w.edit->beeps, 1);
    pressKey(*w.edit, Qt::Key_Backspace);
    EXPECT_EQ(w.edit->text(), QStringLiteral("12,4"));
    // Ctrl+A is refused like a letter and beeps, whereas Ctrl+C below leaves the count at 2.
    pressKey(*w.edit, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    EXPECT_EQ(w.edit->beeps, 2);
    w.edit->selectAll();
    pressKey(*w.edit, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    EXPECT_EQ(w.edit->beeps, 2);
}

TEST(NumEdit, ShowsSeparatorsOnlyWithoutFocus) {
    Window w;
    w.edit->SetValue(1234.5);
    // The edit has the focus here, so the text is the plain form for typing; the point appears
    // once the focus has gone.
    EXPECT_EQ(w.edit->DisplayText(), QStringLiteral("1234,50"));
    w.other->setFocus();
    EXPECT_EQ(w.edit->DisplayText(), QStringLiteral("1.234,50"));
    w.edit->SetShowSeparator(false);
    EXPECT_EQ(w.edit->DisplayText(), QStringLiteral("1234,50"));
}

TEST(NumEdit, OutOfRangeKeepsTheFocusAndCallsTheEventEachTime) {
    Window w;
    w.edit->SetMinValue(0);
    w.edit->SetMaxValue(300);
    int calls = 0;
    int exits = 0;
    w.edit->OnOutOfRange = [&](TNumEdit* sender) {
        EXPECT_EQ(sender, w.edit);
        ++calls;
    };
    w.edit->OnExit = [&](TNumEdit*) { ++exits; };
    w.edit->setText(QStringLiteral("350"));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // No events are run before the checks: the edit must have the focus back by the time
        // setFocus returns, with its text selected for retyping.
        w.other->setFocus();
        EXPECT_TRUE(w.edit->hasFocus());
        EXPECT_EQ(calls, attempt);
        EXPECT_EQ(w.edit->selectedText(), w.edit->text());
    }
    // OnExit is kept for a real departure, so the two refused attempts do not count.
    EXPECT_EQ(exits, 0);
    w.edit->setText(QStringLiteral("299"));
    w.other->setFocus();
    EXPECT_TRUE(w.other->hasFocus());
    EXPECT_EQ(exits, 1);
}

TEST(NumEdit, EitherBoundSetAppliesBoth) {
    Window w;
    // Only the minimum is set, yet 6 is out of range: the maximum applies too, at its default,
    // which is below 6.
    w.edit->SetMinValue(5);
    w.edit->setText(QStringLiteral("6"));
    EXPECT_FALSE(w.edit->InRange());
    w.other->setFocus();
    EXPECT_TRUE(w.edit->hasFocus());
    // No OnOutOfRange handler is set here, and the refusal beeps.
    EXPECT_EQ(w.edit->beeps, 1);
}

TEST(NumEdit, TwoEditsOutOfRangeDoNotPassTheFocusToEachOther) {
    QWidget window;
    auto* first = new CountingNumEdit(&window, QStringLiteral("NumEdit1"));
    auto* second = new CountingNumEdit(&window, QStringLiteral("NumEdit2"));
    auto* layout = new QVBoxLayout(&window);
    int firstCalls = 0;
    int secondCalls = 0;
    int secondExits = 0;
    for (CountingNumEdit* edit : {first, second}) {
        layout->addWidget(edit);
        edit->SetMinValue(1);
        edit->SetMaxValue(300);
        // Zero is below the minimum of 1, so both edits start out of range and each would hold the
        // focus if its check ran.
        edit->SetValue(0);
    }
    first->OnOutOfRange = [&](TNumEdit*) { ++firstCalls; };
    second->OnOutOfRange = [&](TNumEdit*) { ++secondCalls; };
    second->OnExit = [&](TNumEdit*) { ++secondExits; };
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    first->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(first->hasFocus());

    for (int attempt = 1; attempt <= 2; ++attempt) {
        pressKey(*first, Qt::Key_Tab);
        // Lets any posted focus change settle, so that a second check or a bounce between the
        // edits would show in the counts.
        QApplication::processEvents();
        EXPECT_TRUE(first->hasFocus()) << "attempt " << attempt;
        EXPECT_EQ(firstCalls, attempt) << "one check per attempt to leave";
        EXPECT_EQ(first->selectedText(), first->text());
    }
    EXPECT_EQ(secondCalls, 0) << "the second edit's check never runs while the first takes the focus back";
    EXPECT_EQ(second->beeps, 0);
    EXPECT_EQ(secondExits, 0);

    // Once the first holds a value in range, the focus moves on and stays on the second.
    first->setText(QStringLiteral("12"));
    pressKey(*first, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(second->hasFocus());
    // Still 2 from the loop: leaving with 12 in range does not call the event.
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(secondCalls, 0);
}

TEST(NumEdit, TheSameValueSetAgainLeavesTheEditAsSettingItDoes) {
    // Whatever the operator did to the edit, setting its value (the same one or not) ends with
    // the whole text selected while it has the focus, the cursor at the end and not modified.
    const struct {
        const char* name;
        bool focado;
        // What the operator does to the edit, run after the focus is placed and before the value
        // is set again.
        std::function<void(TNumEdit&)> antes;
    } casos[] = {
        {"focused, untouched", true, [](TNumEdit&) {}},
        {"focused, caret moved", true, [](TNumEdit& e) { e.setCursorPosition(1); }},
        {"focused, part selected", true, [](TNumEdit& e) { e.setSelection(0, 2); }},
        {"away, caret moved", false, [](TNumEdit& e) { e.setCursorPosition(1); }},
        {"away, modified", false, [](TNumEdit& e) { e.setModified(true); }},
    };
    for (const auto& caso : casos) {
        // 12.5 is the value already held and 7.0 a new one; both must leave the edit in the same
        // state.
        for (const double valor : {12.5, 7.0}) {
            Window w;
            w.edit->SetValue(12.5);
            if (!caso.focado)
                w.other->setFocus();
            caso.antes(*w.edit);
            w.edit->SetValue(valor);
            const QString texto = w.edit->text();
            EXPECT_EQ(texto, valor == 12.5 ? QStringLiteral("12,50") : QStringLiteral("7,00")) << caso.name;
            EXPECT_EQ(w.edit->cursorPosition(), texto.size()) << caso.name;
            // Away from the focus nothing is selected, so an empty string is expected there.
            EXPECT_EQ(w.edit->selectedText(), caso.focado ? texto : QString()) << caso.name;
            EXPECT_FALSE(w.edit->isModified()) << caso.name;
        }
    }
}
