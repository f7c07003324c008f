#include "framework/Traducao.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace plant {

QString TranslatedTexts::In(int language) const {
    switch (language) {
    case 2:
        return QString::fromUtf8(spanish);
    case 3:
        return QString::fromUtf8(english);
    default:
        return QString::fromUtf8(portuguese);
    }
}

namespace {

template <class T>
void apply(T* target, ComponentTranslation::Property property, const QString& text) {
    if (property == ComponentTranslation::Property::Caption)
        target->setText(text);
    else
        target->setToolTip(text);
}

} // namespace

void ApplyTranslations(QWidget& form, std::span<const ComponentTranslation> table, int language) {
    for (const ComponentTranslation& entry : table) {
        const QString text = entry.texts.In(language);
        const QString name = QString::fromLatin1(entry.component);
        if (name.isEmpty()) {
            form.setWindowTitle(text);
        } else if (auto* button = form.findChild<QAbstractButton*>(name)) {
            apply(button, entry.property, text);
        } else if (auto* action = form.findChild<QAction*>(name)) {
            apply(action, entry.property, text);
        }
    }
}

int ActiveLanguage() {
    return 1;
}

} // namespace plant
