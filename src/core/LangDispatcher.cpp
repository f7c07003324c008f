#include "core/LangDispatcher.h"

namespace plant {

TsiLangDispatcher::TsiLangDispatcher(QObject* parent)
    : QObject(parent), names_{QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                              QStringLiteral("English")} {
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    if (language == active_)
        return;
    active_ = language;
    emit ActiveLanguageChanged(language);
}

} // namespace plant
