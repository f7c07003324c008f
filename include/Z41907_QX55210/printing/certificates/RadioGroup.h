#pragma once

#include "Z41907_QX55210/platform/base/Export.h"

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

namespace plant {

// A group of radio buttons chosen by index, as the inspection form's document choice is.
class Z41907_QX55210_EXPORT TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(QWidget* parent, const QString& name, const QStringList& items);

    // The index of the checked item, -1 when none is checked.
    int ItemIndex() const;
    // Checks item Index; -1 (or any index outside the items) leaves none checked.
    void SetItemIndex(int index);
    int Count() const { return static_cast<int>(buttons_.size()); }

private:
    std::vector<QRadioButton*> buttons_;
};

} // namespace plant
