#pragma once

#include "platform/base/Encoding.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

// A station ini file: "[Section]" headers and "Key=Value" lines. Sections and keys compare
// without regard to case; values are kept as written, blanks around the key and the value
// trimmed; the first of two equal keys wins. A write changes only its own line (or adds one)
// and keeps the rest of the file as it was: comments, lines before the first section, other
// keys in their order, the line breaks and the encoding the file had (UTF-8 for a new file).
// Every write is saved at once and whole (see FileReplacement): when the save fails the
// file and the object keep their previous content and EInOutError is raised. A section,
// key or value holding a line break, a key holding "=" or a section holding "]" is refused
// with EInOutError, and so is a key that would read as a header or a comment, so that
// no write can create lines of its own. Reading a
// missing file, or a name that is not a regular file, gives defaults; a file that exists
// but cannot be read is never replaced.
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
        qsizetype line; // index in lines_ of its first occurrence
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
        QHash<QString, qsizetype> entryIndex; // upper-case key -> index in entries
        std::vector<qsizetype> blocks;        // lines_ index of each of its headers
        qsizetype lastLineOfFirstBlock = 0;   // where a new key of the section goes after
    };

    void load();
    void index();
    void save(const QStringList& lines, bool endsWithBreak);
    const Section* findSection(const QString& name) const;
    const Entry* findEntry(const QString& section, const QString& key) const;
    bool isHeader(qsizetype line) const;

    QString fileName_;
    QStringList lines_; // the file's lines, without their line breaks
    bool endsWithBreak_ = true;
    QString lineBreak_ = QStringLiteral("\r\n");
    bool unreadable_ = false; // the file exists but could not be read
    std::vector<Section> sections_;
    QHash<QString, qsizetype> sectionIndex_; // upper-case name -> index in sections_
    TextEncoding encoding_ = TextEncoding::Utf8;
};

} // namespace platform
