/*
 * Turns Enter into a step to the next cell of a grid or to the next control that accepts Tab.
 * HandleEnterKey picks the case from the focused widget and the form's rule, and clears the key
 * when it has dealt with it.
 */
#include "framework/EnterKey.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace plant {

namespace {

bool takesTabFocus(const QWidget* widget) {
    return widget->isEnabled() && widget->isVisibleTo(widget->window()) &&
           (widget->focusPolicy() & Qt::TabFocus);
}

void nextColumn(QAbstractItemView& grid) {
    const QAbstractItemModel* model = grid.model();
    if (!model || model->columnCount() == 0)
        return;
    const QModelIndex current = grid.currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    // Wraps within the same row: with three columns the steps are 0, 1, 2, 0. Without a current
    // cell it starts at row 0, column 0.
    const int column =
        current.isValid() && current.column() + 1 < model->columnCount() ? current.column() + 1 : 0;
    grid.setCurrentIndex(model->index(row, column));
}

bool isMemo(const QWidget* widget) {
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

} // namespace

void FocusNextControl(QWidget& form) {
    QWidget* start = form.focusWidget() ? form.focusWidget() : &form;
    // The focus chain is circular, so coming back to the start means no other control qualifies
    // and the focus stays put.
    for (QWidget* next = start->nextInFocusChain(); next && next != start; next = next->nextInFocusChain()) {
        if (next != &form && form.isAncestorOf(next) && takesTabFocus(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void HandleEnterKey(QWidget& form, QChar& key, EnterRule rule) {
    if (key != u'\r')
        return;
    QWidget* active = form.focusWidget();
    if (!active) {
        // The key is not cleared here, so it still travels on after the focus has moved.
        if (rule != EnterRule::Filter)
            FocusNextControl(form);
        return;
    }
    // An item view's editor is a child of its viewport; the grid is the view itself.
    QWidget* owner = active;
    while (owner && owner != &form && !qobject_cast<QAbstractItemView*>(owner))
        owner = owner->parentWidget();
    if (auto* grid = qobject_cast<QAbstractItemView*>(owner)) {
        nextColumn(*grid);
        key = QChar();
        return;
    }
    // Leaves the key to the memo, which then inserts its line break.
    if (isMemo(active) && rule == EnterRule::StandAlone)
        return;
    key = QChar();
    try {
        FocusNextControl(form);
    } catch (...) {
        // Only the Filter rule drops an error raised while moving the focus.
        if (rule != EnterRule::Filter)
            throw;
    }
}

} // namespace plant
