/*
 * Tracks the active language of each dispatcher and keeps the message-box button captions in step
 * with one of them. Dispatchers enter a shared list when constructed and leave it when destroyed;
 * the last in the list decides the captions. The list has no lock, so calls from several threads
 * need outside ordering.
 */
#include "core/LangDispatcher.h"

#include "platform/ui/Dialogs.h"

#include <array>
#include <vector>

namespace plant {

namespace {

// The message-box buttons of the translated forms, per language (Portuguese, Spanish,
// English); a language outside the list shows the Portuguese ones.
struct ButtonCaptions {
    platform::MsgDlgBtn button;
    std::array<const char*, 3> captions;
};
constexpr std::array<ButtonCaptions, 3> kMessageButtons = {{
    {platform::mbYes, {"&Sim", "&Si", "&Yes"}},
    {platform::mbNo, {"&Não", "&No", "&No"}},
    {platform::mbCancel, {"Cancela", "Cancela", "Cancel"}},
}};

// The dispatchers alive, oldest first; the newest one sets the captions.
std::vector<const TsiLangDispatcher*>& liveDispatchers() {
    static std::vector<const TsiLangDispatcher*> dispatchers;
    return dispatchers;
}

void applyMessageButtons(int language) {
    // Languages count from 1 and columns from 0: language 2 reads column 1, while 0 or 7 falls
    // back to column 0.
    const size_t column = language >= 1 && language <= 3 ? size_t(language - 1) : 0;
    for (const ButtonCaptions& row : kMessageButtons)
        platform::SetMsgDlgButtonCaption(row.button, QString::fromUtf8(row.captions[column]));
}

} // namespace

TsiLangDispatcher::TsiLangDispatcher(QObject* parent)
    : QObject(parent), names_{QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                              QStringLiteral("English")} {
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
    liveDispatchers().push_back(this);
    applyMessageButtons(active_);
}

TsiLangDispatcher::~TsiLangDispatcher() {
    // Removed before back() is read, so that the captions pass to the newest dispatcher still
    // alive and not to this one.
    std::erase(liveDispatchers(), this);
    if (!liveDispatchers().empty()) {
        applyMessageButtons(liveDispatchers().back()->ActiveLanguage());
        return;
    }
    for (const ButtonCaptions& row : kMessageButtons)
        platform::SetMsgDlgButtonCaption(row.button, QString());
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    if (language == active_)
        return;
    active_ = language;
    // An older dispatcher still stores its language and emits the signal; its captions appear once
    // the newer ones are gone.
    if (liveDispatchers().back() == this)
        applyMessageButtons(language);
    emit ActiveLanguageChanged(language);
}

} // namespace plant
