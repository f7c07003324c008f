/*
 * Shows a column of radio buttons and keeps the choice exclusive itself: a button's position in
 * buttons_ is its item index, and a click or SetItemIndex sets every button anew.
 */
#include "printing/certificates/RadioGroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace plant {

TRadioGroup::TRadioGroup(QWidget* parent, const QString& name, const QStringList& items) : QGroupBox(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, this);
        // Qt's own exclusion would refuse to uncheck the last checked button, so no item could be
        // cleared.
        button->setAutoExclusive(false);
        layout->addWidget(button);
        buttons_.push_back(button);
        connect(button, &QRadioButton::clicked, this, [this, button] {
            // Clicking the checked button unchecks it first; this loop checks it again.
            for (QRadioButton* other : buttons_)
                other->setChecked(other == button);
        });
    }
}

int TRadioGroup::ItemIndex() const {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->isChecked())
            return static_cast<int>(i);
    }
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    // An index outside the list, such as -1, clears all buttons.
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setChecked(static_cast<int>(i) == index);
}

} // namespace plant
