#pragma once

#include "Z41907_QX55210/platform/base/Export.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

// Style bits of a text placed on a text-mode page. Bits 4 to 8 form the pitch group: a text
// given none of them gets the pitch of its component's default setting.
enum TextStyle : quint16 {
    tsNegrito = 1,
    tsItalico = 2,
    tsSublinhado = 4,
    tsDestaque = 8,
    ts10cpp = 16,
    ts12cpp = 32,
    ts17cpp = 64,
    ts20cpp = 128,
    ts05cpp = 256,
};
inline constexpr quint16 PitchGroupMask = ts10cpp | ts12cpp | ts17cpp | ts20cpp | ts05cpp;

// The colour value that asks for the component's own font colour. Other values are colours
// as blue, green and red bytes (0x00BBGGRR).
inline constexpr quint32 CorPadrao = 0x1FFFFFFF;

// Line spacing and default pitch of a text-mode component; the layouts write them by ordinal.
enum class TamanhoLPP : int { Seis = 0, Oito = 1 };
enum class FonteTamanho : int { S05cpp = 0, S10cpp = 1, S12cpp = 2, S17cpp = 3, S20cpp = 4 };
// How accented letters reach the page: removed ("Ação" -> "Acao") or kept, to be
// transliterated into the output device's character set.
enum class TipoAcentuacao : int { SemAcento = 0, Transliterate = 1 };

Z41907_QX55210_EXPORT int LinesPerInch(TamanhoLPP spacing);
Z41907_QX55210_EXPORT int CharactersPerInch(FonteTamanho pitch);
Z41907_QX55210_EXPORT quint16 PitchStyle(FonteTamanho pitch);

// One character cell of a page.
struct TextCell {
    QChar ch = u' ';
    quint16 style = 0;
    quint32 colour = CorPadrao;
};

// A page as a grid of character cells, lines and columns counted from 1. The grid grows with
// the text placed on it. A blank of a placed text never erases a character printed earlier
// in its cell; any other character replaces it.
class Z41907_QX55210_EXPORT TextPage {
public:
    void Place(int line, int column, const QString& text, quint16 style, quint32 colour);
    // The cell at a position; a blank cell where nothing was printed.
    TextCell Cell(int line, int column) const;
    QChar CharAt(int line, int column) const { return Cell(line, column).ch; }
    // The characters of a line, trailing blanks dropped.
    QString Line(int line) const;
    // The last line that holds a cell (0 on an empty page).
    int LineCount() const { return static_cast<int>(rows_.size()); }
    // The widest line's cell count.
    int ColumnCount() const;
    QStringList Lines() const;
    // The text of Length cells from a position (blanks where nothing was printed).
    QString Text(int line, int column, int length) const;

private:
    std::vector<std::vector<TextCell>> rows_;
};

// Page geometry of a report, taken from the component that opened it.
struct TextPageSetup {
    int lines = 66;
    int columns = 80;
    TamanhoLPP spacing = TamanhoLPP::Seis;
    FonteTamanho pitch = FonteTamanho::S10cpp;
};

// One call on a component, as the call log keeps it.
struct TextReportCall {
    enum class Kind { Abrir, Fechar, ImpF, Imp, NovaPagina };
    Kind kind = Kind::ImpF;
    QString component; // the component's name
    int page = 0;      // the page current when the call was made
    int line = 0;
    int column = 0;
    quint16 style = 0;        // as given
    quint16 appliedStyle = 0; // with the component's default pitch added
    quint32 colour = CorPadrao;
    QString text;          // as given
    bool accepted = false; // placed (or, for the other kinds, done)
};

// The open report the text-mode components of one owner (a form) share: its open state, its
// pages, its page counter and the call log. A line printed through one component lands on
// the page the others are printing.
class Z41907_QX55210_EXPORT TextReport : public QObject {
    Q_OBJECT
public:
    // The report of the components owned by Owner, made on first use as a child of Owner.
    static TextReport* Of(QObject* owner);

    bool Aberto() const { return aberto_; }
    // The number of the current page (the last page once closed); 0 before the first opening.
    int Pagina() const { return static_cast<int>(paginas_.size()); }
    const std::vector<TextPage>& Paginas() const { return paginas_; }
    const TextPage& PaginaAtual() const;
    const TextPageSetup& Setup() const { return setup_; }
    // The name of the component that opened the report (empty before the first opening).
    const QString& Dono() const { return dono_; }

    const std::vector<TextReportCall>& Log() const { return log_; }
    void LimpaLog() { log_.clear(); }

private:
    friend class TRDprint;
    explicit TextReport(QObject* owner);

    void Open(const QString& component, const TextPageSetup& setup);
    void Close() { aberto_ = false; }
    void StartPage() { paginas_.emplace_back(); }
    TextPage& Current() { return paginas_.back(); }
    void Record(TextReportCall call);

    bool aberto_ = false;
    std::vector<TextPage> paginas_;
    TextPageSetup setup_;
    QString dono_;
    std::vector<TextReportCall> log_;
};

} // namespace platform
