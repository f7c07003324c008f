#pragma once

#include <QObject>
#include <QStringList>

namespace plant {

// The language dispatcher of the data module: the languages of the translated base forms, in
// order ("Portuguese" 1, "Spanish" 2, "English" 3), and the one that is active. The translated
// forms read the active language when they are created and follow its changes. The message
// boxes' Yes, No and Cancel buttons follow the active language of the newest dispatcher alive,
// and get the platform's captions back when none is left.
class TsiLangDispatcher : public QObject {
    Q_OBJECT
public:
    explicit TsiLangDispatcher(QObject* parent = nullptr);
    ~TsiLangDispatcher() override;

    const QStringList& LangNames() const { return names_; }
    // 1-based; a number outside the list leaves the forms in their design language.
    int ActiveLanguage() const { return active_; }
    void SetActiveLanguage(int language);

signals:
    void ActiveLanguageChanged(int language);

private:
    QStringList names_;
    int active_ = 1;
};

} // namespace plant
