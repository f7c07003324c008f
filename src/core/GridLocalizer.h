#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace plant {

// The grid suite's localizer: translated texts of the grids (column menus, footers, filter
// panels...) read from an ini file whose sections are languages.
class TcxLocalizer {
public:
    // Loads the file; raises EInOutError when an existing file cannot be read.
    void LoadFromIni(const QString& fileName);
    const QStringList& Languages() const { return languages_; }
    // Selects the language section at Index (0-based); an index outside the file selects none.
    void SetLanguageIndex(int index);
    int LanguageIndex() const { return languageIndex_; }
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // The translation of Key in the selected language, or Default when inactive or missing.
    QString Text(const QString& key, const QString& defaultText) const;

private:
    QString fileName_;
    QStringList languages_;
    QHash<QString, QString> texts_;
    int languageIndex_ = -1;
    bool active_ = false;
};

} // namespace plant
