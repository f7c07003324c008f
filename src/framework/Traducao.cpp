/*
 * Puts the texts of one language on a form's components, which are looked up by object name in a
 * table. FollowActiveLanguage runs a callback at once with the current language and then ties it
 * to the dispatcher of the library data module, so each later change runs it again.
 */
#include "framework/Traducao.h"

#include "core/LibraryReferences.h"
#include "core/U_Datamodule_Library.h"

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

// QAbstractButton and QAction both have setText and setToolTip but no common base that declares
// them, hence the template.
template <class T>
void apply(T* target, ComponentTranslation::Property property, const QString& text) {
    if (property == ComponentTranslation::Property::Caption)
        target->setText(text);
    else
        target->setToolTip(text);
}

} // namespace

void ApplyTranslations(QWidget& form, std::span<const ComponentTranslation> table, int language) {
    // Buttons are tried before actions, so a button wins when both bear the name. A name that
    // matches neither is skipped without an error.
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

namespace {

// The data module when the library-wide objects exist; asking does not create them.
const TDataModule_Library* dataModule() {
    return static_cast<const TDataModule_Library*>(
        PeekReferencedObject(LibraryReference::DataModule_Library));
}

} // namespace

int ActiveLanguage() {
    const TDataModule_Library* module = dataModule();
    return module && module->siLangDispatcher_Main ? module->siLangDispatcher_Main->ActiveLanguage() : 1;
}

// The receiver is the connection's context object, so Qt drops the connection when it is
// destroyed. Without a dispatcher at the time of the call nothing is connected, and one created
// later is not followed.
void FollowActiveLanguage(QObject* receiver, std::function<void(int language)> apply) {
    apply(ActiveLanguage());
    if (const TDataModule_Library* module = dataModule(); module && module->siLangDispatcher_Main)
        QObject::connect(module->siLangDispatcher_Main, &TsiLangDispatcher::ActiveLanguageChanged, receiver,
                         [apply](int language) { apply(language); });
}

} // namespace plant
