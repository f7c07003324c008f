#pragma once

#include "platform/base/Encoding.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

// A station ini file: "[Section]" headers and "Key=Value" lines. Sections and keys compare
// without regard to case; values are kept as written, blanks around the key and the value
// trimmed. Every write is saved at once, through a temporary file renamed over the old one,
// in the encoding the file had (UTF-8 for a new file). Reading a missing file gives defaults.
class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString& fileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const; // the keys, in file order
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

private:
    struct Entry {
        QString key, value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    void load();
    void save() const;
    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    const Entry* findEntry(const QString& section, const QString& key) const;

    QString fileName_;
    std::vector<Section> sections_;
    TextEncoding encoding_ = TextEncoding::Utf8;
};

} // namespace platform
