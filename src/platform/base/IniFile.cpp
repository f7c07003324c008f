/*
 * Reads an INI file into a list of raw lines and answers lookups from an index of sections and
 * keys built over them. Each change copies the lines, edits the copy and hands it to one save
 * step, which writes the file, adopts the lines and indexes again. Untouched comments, blank lines
 * and duplicate keys therefore survive an edit. The index holds line positions, so it is valid
 * only for the lines it was built from.
 */
#include "platform/base/IniFile.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FileReplacement.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

QString foldedName(const QString& name) {
    return name.toCaseFolded();
}

bool isComment(const QString& trimmed) {
    return trimmed.isEmpty() || trimmed.startsWith(u';');
}

bool holdsLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

// The name of a "[Section]" line, trimmed.
QString headerName(const QString& trimmed) {
    // Without a closing bracket the rest of the line is the name. Text after the bracket is
    // dropped: "[Abc]x" gives close 4, length 3 and "Abc".
    const qsizetype close = trimmed.indexOf(u']');
    return Trim(trimmed.mid(1, close < 0 ? -1 : close - 1));
}

// The key of a "Key=Value" line, trimmed.
QString lineKey(const QString& trimmed) {
    // A line without "=" is a key in its own right, which the index stores with an empty value.
    const qsizetype eq = trimmed.indexOf(u'=');
    return Trim(eq < 0 ? trimmed : trimmed.left(eq));
}

void refuseName(const QString& fileName, const QString& what) {
    throw EInOutError(
        QStringLiteral("Não foi possível gravar o arquivo %1: %2 inválido").arg(fileName, what));
}

} // namespace

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {
    load();
}

void IniFile::load() {
    lines_.clear();
    endsWithBreak_ = true;
    const QFileInfo info(fileName_);
    if (info.exists() && info.isFile()) {
        QFile file(fileName_);
        if (!file.open(QIODevice::ReadOnly)) {
            // Kept as a flag rather than thrown: reads then answer their defaults, and save
            // refuses to replace content that was not read.
            unreadable_ = true;
        } else {
            const QString text = DecodeText(file.readAll(), &encoding_);
            if (file.error() != QFileDevice::NoError)
                unreadable_ = true;
            // One CRLF anywhere makes the whole file CRLF on the next save; so does a text with no
            // line feed.
            if (text.contains(u"\r\n") || !text.contains(u'\n'))
                lineBreak_ = QStringLiteral("\r\n");
            else
                lineBreak_ = QStringLiteral("\n");
            if (!text.isEmpty()) {
                lines_ = text.split(u'\n');
                // A final break leaves an empty last piece: "a\nb\n" splits into "a", "b" and "".
                // That piece is dropped and the flag lets save put the break back.
                endsWithBreak_ = lines_.constLast().isEmpty();
                if (endsWithBreak_)
                    lines_.removeLast();
                for (QString& line : lines_)
                    if (line.endsWith(u'\r'))
                        line.chop(1);
            }
        }
    }
    index();
}

void IniFile::index() {
    sections_.clear();
    sectionIndex_.clear();
    Section* current = nullptr;
    bool firstBlock = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QString trimmed = Trim(lines_[i]);
        if (isComment(trimmed))
            continue;
        if (trimmed.startsWith(u'[')) {
            const QString name = headerName(trimmed);
            const QString folded = foldedName(name);
            auto found = sectionIndex_.constFind(folded);
            // A header seen before reopens its section: later blocks merge into it but do not move
            // the place where new keys go.
            firstBlock = found == sectionIndex_.constEnd();
            if (firstBlock) {
                found = sectionIndex_.insert(folded, qsizetype(sections_.size()));
                sections_.push_back({name, {}, {}, {}, i});
            }
            // Taken after the push_back, which may move the elements and leave an earlier pointer
            // dangling.
            current = &sections_[size_t(*found)];
            current->blocks.push_back(i);
            continue;
        }
        if (!current)
            continue; // a key before the first section belongs to none
        // Comes before the duplicate test, so a repeated key line also extends the block; blanks
        // and comments were skipped above and do not.
        if (firstBlock)
            current->lastLineOfFirstBlock = i;
        const QString key = lineKey(trimmed);
        const QString folded = foldedName(key);
        if (current->entryIndex.contains(folded))
            continue; // the first one wins
        const qsizetype eq = trimmed.indexOf(u'=');
        current->entryIndex.insert(folded, qsizetype(current->entries.size()));
        current->entries.push_back({key, eq < 0 ? QString() : Trim(trimmed.mid(eq + 1)), i});
    }
}

bool IniFile::isHeader(qsizetype line) const {
    return Trim(lines_[line]).startsWith(u'[');
}

void IniFile::save(const QStringList& lines, bool endsWithBreak) {
    if (unreadable_)
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1: o arquivo não pôde ser lido")
                              .arg(fileName_));
    QString text = lines.join(lineBreak_);
    if (endsWithBreak && !lines.isEmpty())
        text += lineBreak_;
    // The members change only after the write returns. If it throws, lines and index still match
    // each other and the edit is dropped.
    WriteFileReplacing(fileName_, EncodeText(text, encoding_));
    lines_ = lines;
    endsWithBreak_ = endsWithBreak;
    index();
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    const auto found = sectionIndex_.constFind(foldedName(name));
    return found == sectionIndex_.constEnd() ? nullptr : &sections_[size_t(*found)];
}

const IniFile::Entry* IniFile::findEntry(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    const auto found = s->entryIndex.constFind(foldedName(key));
    return found == s->entryIndex.constEnd() ? nullptr : &s->entries[size_t(*found)];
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
    // Text that is not an integer, such as "true", yields the default; 0 is false and other
    // integers are true.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // These checks keep the output parsing back as one header or one key line: a "]" would cut the
    // section name short, and a key starting with ";" would be read as a comment.
    if (holdsLineBreak(section) || section.contains(u']'))
        refuseName(fileName_, QStringLiteral("nome de seção"));
    const QString trimmedKey = Trim(key);
    if (holdsLineBreak(key) || key.contains(u'=') || trimmedKey.startsWith(u'[') ||
        trimmedKey.startsWith(u';'))
        refuseName(fileName_, QStringLiteral("nome de chave"));
    if (holdsLineBreak(value))
        refuseName(fileName_, QStringLiteral("valor com quebra de linha"));
    QStringList lines = lines_;
    bool endsWithBreak = endsWithBreak_;
    const Section* s = findSection(section);
    if (const Entry* e = s ? findEntry(section, key) : nullptr) {
        // The key keeps the spelling found in the file, but any indent and spaces around "=" are
        // lost.
        lines[e->line] = e->key + u'=' + value;
    } else if (s) {
        // Goes right after the last key line of the first block, ahead of trailing blanks and
        // comments: with "[A]", "x=1", "" the new key lands at index 2.
        lines.insert(s->lastLineOfFirstBlock + 1, key + u'=' + value);
    } else {
        if (!lines.isEmpty() && !Trim(lines.constLast()).isEmpty())
            lines << QString(); // a blank line between sections
        lines << u'[' + section + u']' << key + u'=' + value;
        endsWithBreak = true;
    }
    save(lines, endsWithBreak);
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
    // Sections come in order of first appearance, spelled as in their first header.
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
    const Section* s = findSection(section);
    if (!s)
        return;
    // Every block of the section goes, from its header to the next header.
    std::vector<bool> erased(size_t(lines_.size()), false);
    // Comments and blank lines inside a block go with it, including those just above the next
    // header.
    for (const qsizetype header : s->blocks) {
        erased[size_t(header)] = true;
        for (qsizetype i = header + 1; i < lines_.size() && !isHeader(i); ++i)
            erased[size_t(i)] = true;
    }
    QStringList lines;
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (!erased[size_t(i)])
            lines << lines_[i];
    save(lines, endsWithBreak_);
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
    const Section* s = findSection(section);
    if (!s || !findEntry(section, key))
        return;
    // Every line of the key in the section goes, so that no hidden duplicate comes to light.
    const QString folded = foldedName(key);
    QStringList lines;
    bool inSection = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QString trimmed = Trim(lines_[i]);
        // Set again at each header, so the key also goes from blocks that reopen the section;
        // header lines themselves are kept.
        if (trimmed.startsWith(u'['))
            inSection = SameText(headerName(trimmed), section);
        else if (inSection && !isComment(trimmed) && foldedName(lineKey(trimmed)) == folded)
            continue;
        lines << lines_[i];
    }
    save(lines, endsWithBreak_);
}

} // namespace platform
