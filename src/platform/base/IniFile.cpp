#include "platform/base/IniFile.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

namespace platform {

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {
    load();
}

void IniFile::load() {
    sections_.clear();
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = DecodeText(file.readAll(), &encoding_);
    // Sections and keys are found through indexes by folded name while reading, so a file of
    // many keys loads in one pass.
    QHash<QString, size_t> sectionIndex;
    std::vector<QSet<QString>> keysRead; // per section, the folded keys already read
    size_t current = 0;
    bool inSection = false;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = Trim(line);
        if (trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            const QString name = Trim(trimmed.mid(1, close < 0 ? -1 : close - 1));
            const QString folded = name.toCaseFolded();
            auto found = sectionIndex.constFind(folded);
            if (found == sectionIndex.constEnd()) {
                found = sectionIndex.insert(folded, sections_.size());
                sections_.push_back({name, {}});
                keysRead.emplace_back();
            }
            current = *found;
            inSection = true;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = trimmed.indexOf(u'=');
        const QString key = Trim(eq < 0 ? trimmed : trimmed.left(eq));
        const QString value = eq < 0 ? QString() : Trim(trimmed.mid(eq + 1));
        const auto before = keysRead[current].size();
        keysRead[current].insert(key.toCaseFolded());
        if (keysRead[current].size() != before) // the first one wins, as on reading
            sections_[current].entries.push_back({key, value});
    }
}

void IniFile::save() const {
    QString text;
    for (const Section& s : sections_) {
        text += u'[' + s.name + QStringLiteral("]\r\n");
        for (const Entry& e : s.entries)
            text += e.key + u'=' + e.value + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");
    }
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly))
        throw EInOutError(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName_, file.errorString()));
    file.write(EncodeText(text, encoding_ == TextEncoding::Ansi ? TextEncoding::Ansi : encoding_));
    if (!file.commit())
        throw EInOutError(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName_, file.errorString()));
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    for (const Section& s : sections_)
        if (SameText(s.name, name))
            return &s;
    return nullptr;
}

IniFile::Section* IniFile::findSection(const QString& name) {
    for (Section& s : sections_)
        if (SameText(s.name, name))
            return &s;
    return nullptr;
}

const IniFile::Entry* IniFile::findEntry(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    for (const Entry& e : s->entries)
        if (SameText(e.key, key))
            return &e;
    return nullptr;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    const Entry* e = findEntry(section, key);
    return e ? e->value : defaultValue;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    const Entry* e = findEntry(section, key);
    return e ? StrToIntDef(e->value, defaultValue) : defaultValue;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Section* s = findSection(section);
    if (!s) {
        sections_.push_back({section, {}});
        s = &sections_.back();
    }
    bool found = false;
    for (Entry& e : s->entries)
        if (SameText(e.key, key)) {
            e.value = value;
            found = true;
            break;
        }
    if (!found)
        s->entries.push_back({key, value});
    save();
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::SectionExists(const QString& section) const {
    return findSection(section) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    return findEntry(section, key) != nullptr;
}

QStringList IniFile::ReadSections() const {
    QStringList names;
    for (const Section& s : sections_)
        names << s.name;
    return names;
}

QStringList IniFile::ReadSection(const QString& section) const {
    QStringList keys;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            keys << e.key;
    return keys;
}

void IniFile::EraseSection(const QString& section) {
    const auto before = sections_.size();
    std::erase_if(sections_, [&](const Section& s) { return SameText(s.name, section); });
    if (sections_.size() != before)
        save();
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
    Section* s = findSection(section);
    if (!s)
        return;
    const auto before = s->entries.size();
    std::erase_if(s->entries, [&](const Entry& e) { return SameText(e.key, key); });
    if (s->entries.size() != before)
        save();
}

} // namespace platform
