#pragma once

#include <QString>
#include <functional>
#include <span>

class QObject;
class QWidget;

namespace plant {

// The texts of a translated form in its three languages (1 Portuguese, 2 Spanish,
// 3 English); any other language shows the Portuguese text.
struct TranslatedTexts {
    const char* portuguese;
    const char* spanish;
    const char* english;
    QString In(int language) const;
};

// One translated property of a component found by name; an empty name is the form itself.
struct ComponentTranslation {
    enum class Property { Caption, Hint };
    const char* component;
    Property property;
    TranslatedTexts texts;
};

// Puts the texts of a language on the form's buttons, menu items and caption.
void ApplyTranslations(QWidget& form, std::span<const ComponentTranslation> table, int language);

// The active language of the data module's dispatcher (1 when there is none).
int ActiveLanguage();

// Applies the active language now and again whenever the dispatcher changes it, for as long
// as Receiver lives.
void FollowActiveLanguage(QObject* receiver, std::function<void(int language)> apply);

} // namespace plant
