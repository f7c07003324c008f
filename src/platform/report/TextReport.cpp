/*
 * Holds a text-mode report as pages of character cells addressed by line and column, both counted
 * from 1. TextPage::Place grows the rows as text arrives, so rows of one page may differ in
 * length, and the readers accept positions beyond them. TextReport::Open starts over with one
 * empty page and keeps the setup, which the pitch and spacing functions here help to turn into
 * inches. An owner object carries its report as a named direct child, which is how Of finds it
 * again.
 */
#include "platform/report/TextReport.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

struct PitchInfo {
    FonteTamanho pitch;
    int cpi;
    quint16 style;
};

constexpr std::array<PitchInfo, 5> Pitches = {{
    {FonteTamanho::S05cpp, 5, ts05cpp},
    {FonteTamanho::S10cpp, 10, ts10cpp},
    {FonteTamanho::S12cpp, 12, ts12cpp},
    {FonteTamanho::S17cpp, 17, ts17cpp},
    {FonteTamanho::S20cpp, 20, ts20cpp},
}};

const PitchInfo& InfoOf(FonteTamanho pitch) {
    for (const PitchInfo& info : Pitches) {
        if (info.pitch == pitch)
            return info;
    }
    // A pitch that is not in the table counts as 10 characters per inch, so callers that divide by
    // the cpi never divide by zero.
    return Pitches[1];
}

constexpr auto ReportName = "TextReport";

// The widest pages of the text-mode layouts (a line grows to this at its first character).
constexpr size_t kUsualLineWidth = 160;

} // namespace

int LinesPerInch(TamanhoLPP spacing) {
    return spacing == TamanhoLPP::Oito ? 8 : 6;
}

int CharactersPerInch(FonteTamanho pitch) {
    return InfoOf(pitch).cpi;
}

quint16 PitchStyle(FonteTamanho pitch) {
    return InfoOf(pitch).style;
}

void TextPage::Place(int line, int column, const QString& text, quint16 style, quint32 colour) {
    if (text.isEmpty() || line < 1 || column < 1)
        return;
    if (rows_.size() < static_cast<size_t>(line))
        rows_.resize(static_cast<size_t>(line));
    std::vector<TextCell>& row = rows_[static_cast<size_t>(line - 1)];
    // Column 10 with a text of 3 characters gives first 9 and end 12, so the cells 9 to 11 are
    // written.
    const size_t first = static_cast<size_t>(column - 1);
    const size_t end = first + static_cast<size_t>(text.size());
    if (row.size() < end) {
        if (row.capacity() < end) // a line is written piece by piece: room for a whole line at once
            row.reserve(std::max(end, kUsualLineWidth));
        row.resize(end);
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        TextCell& cell = row[first + static_cast<size_t>(i)];
        // A blank does not erase a character already placed, so texts that overlap merge. Over a
        // blank cell it is stored, with its style and colour.
        if (c == u' ' && cell.ch != u' ')
            continue;
        cell = TextCell{c, style, colour};
    }
}

TextCell TextPage::Cell(int line, int column) const {
    if (line < 1 || column < 1 || static_cast<size_t>(line) > rows_.size())
        return {};
    const std::vector<TextCell>& row = rows_[static_cast<size_t>(line - 1)];
    if (static_cast<size_t>(column) > row.size())
        return {};
    return row[static_cast<size_t>(column - 1)];
}

QString TextPage::Line(int line) const {
    if (line < 1 || static_cast<size_t>(line) > rows_.size())
        return {};
    const std::vector<TextCell>& row = rows_[static_cast<size_t>(line - 1)];
    // Trailing blanks go, so the length of the result is the column of the last visible character,
    // or 0 for a blank row.
    QString result(static_cast<qsizetype>(row.size()), u' ');
    for (size_t i = 0; i < row.size(); ++i)
        result[static_cast<qsizetype>(i)] = row[i].ch;
    while (result.endsWith(u' '))
        result.chop(1);
    return result;
}

// Counts stored cells, trailing blanks included, so it can exceed the length of the longest Line.
int TextPage::ColumnCount() const {
    size_t widest = 0;
    for (const auto& row : rows_)
        widest = std::max(widest, row.size());
    return static_cast<int>(widest);
}

QStringList TextPage::Lines() const {
    QStringList lines;
    for (int line = 1; line <= LineCount(); ++line)
        lines.append(Line(line));
    return lines;
}

// Unlike Line, keeps the blanks at the end: the result has one character for each column asked
// for.
QString TextPage::Text(int line, int column, int length) const {
    QString result;
    result.reserve(length);
    for (int i = 0; i < length; ++i)
        result.append(CharAt(line, column + i));
    return result;
}

// Only direct children are searched, so a report belonging to a nested object is not picked up. A
// new report gets the owner as its QObject parent, which deletes it.
TextReport* TextReport::Of(QObject* owner) {
    if (auto* found = owner->findChild<TextReport*>(ReportName, Qt::FindDirectChildrenOnly))
        return found;
    return new TextReport(owner);
}

TextReport::TextReport(QObject* owner) : QObject(owner) {
    setObjectName(ReportName);
}

const TextPage& TextReport::PaginaAtual() const {
    static const TextPage empty;
    // The shared empty page lets the method return a reference even before Open has made a page.
    return paginas_.empty() ? empty : paginas_.back();
}

void TextReport::Open(const QString& component, const TextPageSetup& setup) {
    // Dropping the old pages invalidates references taken from PaginaAtual. The page added next
    // becomes the current one.
    paginas_.clear();
    paginas_.emplace_back();
    setup_ = setup;
    dono_ = component;
    aberto_ = true;
}

void TextReport::Record(TextReportCall call) {
    log_.push_back(std::move(call));
}

} // namespace platform
