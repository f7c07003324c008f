/*
 * The edit's text is its only store of the number: Value parses it on demand and SetValue writes
 * it back with a fixed number of decimals and no grouping. Key presses are filtered one by one so
 * that typing keeps to digits, one separator and a leading minus. Without the focus the edit
 * paints DisplayText, which may be grouped, and leaves the text untouched. Losing the focus checks
 * the range, and an edit out of range takes the focus back, with reclaiming_ marking it while that
 * happens.
 */
#include "platform/ui/NumEdit.h"

#include "platform/base/Format.h"
#include "platform/base/FormatSettings.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

namespace {

QChar decimalSeparator() {
    return formatSettings().decimalSeparator;
}

// Two decimals give "#,##0.00" grouped and "0.00" otherwise; zero decimals leave out the point.
QString decimalsMask(int decimals, bool grouped) {
    QString mask = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        mask += u'.' + QString(decimals, u'0');
    return mask;
}

// Select all and undo are not among these, so keyPressEvent refuses them along with the other
// Ctrl+letter keys.
bool isClipboardKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_C || event->key() == Qt::Key_V || event->key() == Qt::Key_X;
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
    if (!name.isEmpty())
        setObjectName(name);
    setAlignment(alignment_);
}

void TNumEdit::SetAlignment(Qt::Alignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    setAlignment(alignment);
    if (hasFocus())
        selectAll();
}

// The text is rewritten with the new number of decimals, so lowering it drops digits that raising
// it again does not bring back.
void TNumEdit::SetDecimals(int decimals) {
    const double value = Value();
    decimals_ = decimals;
    setText(fixedText(value));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::SetShowSeparator(bool on) {
    if (on == showSeparator_)
        return;
    showSeparator_ = on;
    update();
}

// Characters other than digits and the first separator are skipped. With a comma as separator,
// "-1.234,5" is collected as "01234,5" and gives -1234.5. The leading 0 lets an empty text or ",5"
// be read as a number.
double TNumEdit::ParseValue(const QString& text) {
    const QChar separator = decimalSeparator();
    QString collected = QStringLiteral("0");
    bool separatorSeen = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            collected += c;
        } else if (c == separator && !separatorSeen) {
            collected += c;
            separatorSeen = true;
        }
    }
    double value = StrToFloatDef(collected, 0);
    // The minus counts only as the very first character; a lone "-" stays 0.
    if (collected != QStringLiteral("0") && text.startsWith(u'-'))
        value = -value;
    return value;
}

double TNumEdit::Value() const {
    // A text equal to the object's name counts as 0; otherwise a name such as "Edit1" would be
    // read as 1.
    if (!objectName().isEmpty() && text() == objectName())
        return 0;
    return ParseValue(text());
}

void TNumEdit::SetValue(double value) {
    // The same text again would leave the edit as it stands (cursor at the end; everything
    // selected while it has the focus, nothing otherwise; not modified), only repainted: a scale
    // repeating its weight changes nothing on the screen.
    const QString texto = fixedText(value);
    // Comparing lengths is enough here, because the next line also requires the texts to be equal.
    const bool selecionado = hasFocus() ? selectedText().size() == texto.size() : !hasSelectedText();
    if (texto == text() && !isModified() && cursorPosition() == texto.size() && selecionado)
        return;
    setText(texto);
    if (hasFocus())
        selectAll();
    update();
}

QString TNumEdit::fixedText(double value) const {
    return FormatFloat(decimalsMask(decimals_, false), value);
}

QString TNumEdit::DisplayText() const {
    if (hasFocus())
        return text();
    return FormatFloat(decimalsMask(decimals_, showSeparator_), Value());
}

bool TNumEdit::InRange() const {
    // Both limits at 0 mean that there is no range; otherwise the limits themselves are allowed.
    if (minValue_ == 0 && maxValue_ == 0)
        return true;
    const double value = Value();
    return minValue_ <= value && value <= maxValue_;
}

void TNumEdit::Beep() {
    QApplication::beep();
}

bool TNumEdit::allSelected() const {
    return !text().isEmpty() && selectedText() == text();
}

// The caret moves with the sign, so it stays beside the same digit: "125" with the caret at 2
// becomes "-125" with it at 3. A zero value is left alone.
bool TNumEdit::toggleSign() {
    const double value = Value();
    if (value == 0)
        return true;
    QString current = text();
    int caret = cursorPosition();
    if (value > 0) {
        current.prepend(u'-');
        ++caret;
    } else {
        // A negative value implies that the text starts with the minus, so the first character is
        // the sign.
        current.remove(0, 1);
        caret = qMax(0, caret - 1);
    }
    setText(current);
    setCursorPosition(caret);
    return true;
}

bool TNumEdit::typeSeparator(QChar separator) {
    QString current = text();
    const int existing = current.indexOf(separator);
    // A second separator is not inserted; the caret jumps behind the existing one. When everything
    // is selected, the insert below replaces the old number instead.
    if (existing >= 0 && !allSelected()) {
        deselect();
        setCursorPosition(existing + 1);
        return true;
    }
    if (hasSelectedText()) {
        insert(QString(separator));
        return true;
    }
    const int caret = cursorPosition();
    // Keeps at most decimals_ characters behind the caret, as they become the decimals: "12345"
    // with the caret at 2 and two decimals turns into "12,34".
    const int keep = caret + qMin<int>(current.size() - caret, decimals_);
    current.truncate(keep);
    current.insert(caret, separator);
    setText(current);
    setCursorPosition(caret + 1);
    return true;
}

// Once the decimals are full, a digit typed among them pushes the last one out: with two decimals,
// 9 typed at caret 2 of "1,23" gives "1,92". False means the key was not handled and the caller
// inserts it normally.
bool TNumEdit::typeDecimalDigit(QChar digit) {
    const QString current = text();
    const int separatorAt = current.indexOf(decimalSeparator());
    const int caret = cursorPosition();
    if (separatorAt < 0 || caret <= separatorAt || hasSelectedText())
        return false;
    if (current.size() - separatorAt - 1 < decimals_)
        return false;
    if (caret >= current.size()) {
        Beep();
        return true;
    }
    QString shortened = current.left(current.size() - 1);
    shortened.insert(caret, digit);
    setText(shortened);
    setCursorPosition(caret + 1);
    return true;
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool letter = event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    if (control && letter && !isClipboardKey(event)) {
        Beep();
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Clipboard keys, Backspace and keys without a printable character, such as the arrows, keep
    // QLineEdit's behaviour.
    if (control || event->key() == Qt::Key_Backspace || typed.size() != 1 || !typed.at(0).isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    QChar key = typed.at(0);
    const QChar separator = decimalSeparator();
    // Either key gives the configured separator.
    if (key == u',' || key == u'.')
        key = separator;
    const bool isDigit = key >= u'0' && key <= u'9';
    if (!isDigit && key != separator && key != u'-') {
        Beep();
        return;
    }
    // A character placed before the minus would leave it in the middle, where ParseValue no longer
    // counts it, and the number would turn positive.
    if (Value() < 0 && cursorPosition() == 0 && !hasSelectedText() && key != u'-') {
        Beep();
        return;
    }
    if (key == separator) {
        if (decimals_ == 0)
            Beep();
        else
            typeSeparator(separator);
        return;
    }
    // With everything selected, the minus falls through to the insert and starts a new negative
    // number.
    if (key == u'-' && !allSelected()) {
        toggleSign();
        return;
    }
    if (isDigit && typeDecimalDigit(key))
        return;
    insert(QString(key));
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    setText(fixedText(Value()));
    QLineEdit::focusInEvent(event);
    // Comes after the base handler, so the whole text is selected whatever gave the focus.
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    // Switching windows or opening a popup does not count as leaving: neither the range check nor
    // OnExit runs then.
    const bool leaving =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    QLineEdit::focusOutEvent(event);
    // An edit that takes the focus back takes it from whichever control had just received it.
    // When that control is an edit out of its own range, its check must not run: it would take
    // the focus back in turn, and the two would pass it to each other without end.
    const bool takenBack = reclaiming_ != nullptr && reclaiming_ != this;
    if (takenBack && !InRange()) {
        update();
        return;
    }
    if (!leaving || InRange()) {
        update();
        if (leaving && OnExit)
            Guarded([this] { OnExit(this); });
        return;
    }
    if (OnOutOfRange)
        Guarded([this] { OnOutOfRange(this); });
    else
        Beep();
    // setFocus runs the other control's focusOutEvent before it returns, so the mark must be set
    // around the call. The former value is put back afterwards because these calls can nest.
    TNumEdit* const outer = reclaiming_;
    reclaiming_ = this;
    setFocus(Qt::OtherFocusReason);
    reclaiming_ = outer;
    selectAll();
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    if (!hasFocus() && event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        // The first click only takes the focus and selects everything; passing it on would place
        // the caret and clear the selection.
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area = area.marginsRemoved(textMargins()).adjusted(2, 0, -3, 0);
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, static_cast<int>(alignment_ | Qt::AlignVCenter), DisplayText());
}

} // namespace platform
