/*
 * Holds one language section of an ini file in memory and answers text lookups from it.
 * LoadFromIni comes first, then SetLanguageIndex fills the texts, and Text uses them only while
 * the localizer is active.
 */
#include "core/GridLocalizer.h"

#include "platform/base/Exceptions.h"
#include "platform/base/IniFile.h"

#include <QFile>

namespace plant {

void TcxLocalizer::LoadFromIni(const QString& fileName) {
    QFile file(fileName);
    // Opened only to prove that it can be read, before a member changes: a failed load keeps the
    // previous languages and texts.
    if (!file.open(QIODevice::ReadOnly))
        throw platform::EInOutError(QStringLiteral("Não foi possível ler o arquivo %1").arg(fileName));
    file.close();
    fileName_ = fileName;
    languages_ = platform::IniFile(fileName).ReadSections();
    texts_.clear();
    languageIndex_ = -1;
}

void TcxLocalizer::SetLanguageIndex(int index) {
    texts_.clear();
    languageIndex_ = -1;
    if (index < 0 || index >= languages_.size())
        return;
    languageIndex_ = index;
    const platform::IniFile ini(fileName_);
    const QString& section = languages_.at(index);
    for (const QString& key : ini.ReadSection(section))
        texts_.insert(key.toUpper(), ini.ReadString(section, key, QString()));
}

QString TcxLocalizer::Text(const QString& key, const QString& defaultText) const {
    if (!active_)
        return defaultText;
    const auto it = texts_.constFind(key.toUpper());
    return it == texts_.constEnd() ? defaultText : *it;
}

} // namespace plant
