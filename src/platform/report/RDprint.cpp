/*
 * Prints text at line and column positions onto the pages of a TextReport, and records the calls
 * to open, close, print and start a page, with whether they were accepted. Abrir must come first:
 * until then printing and NovaPagina are refused with an error message. ImpF and Imp both go
 * through Place, which checks the state and position, settles the style and cleans the text before
 * it reaches the current page. The event handlers run during these calls and may print themselves.
 */
#include "platform/report/RDprint.h"

#include "platform/base/Text.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>

namespace platform {

namespace {

// Exclusive bound: lines and columns run from 1 to 999.
constexpr int PositionLimit = 1000;

// A character of the data that a printer would take as a control code: it takes one blank cell
// instead, so that the text keeps its width and the printer its state.
// The control characters are U+0000 to U+001F and U+007F to U+009F.
bool IsControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Works on UTF-16 units and replaces one for one, so the length and the columns of the text stay
// the same: "A", tab, "B" becomes "A B".
QString ControlCodesAsBlanks(QString text) {
    const char16_t* begin = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* end = begin + text.size();
    if (std::find_if(begin, end, IsControl) == end)
        return text; // the usual case: no copy
    for (QChar& c : text)
        if (IsControl(c.unicode()))
            c = u' ';
    return text;
}

} // namespace

TRDprint::TRDprint(QObject* owner, const QString& name)
    : QObject(owner), relatorio_(TextReport::Of(owner ? owner : this)) {
    setObjectName(name);
}

QString TRDprint::ErroPosicao(int linha, int coluna) {
    return QString::fromUtf8("Erro #09 - (POSIÇÃO INVÁLIDA) Linha %1, Coluna %2").arg(linha).arg(coluna);
}

QString TRDprint::ErroImpressaoFechado() {
    return QString::fromUtf8("Erro #06 - (IMP/IMPF) Relatório não foi aberto...");
}

QString TRDprint::ErroNovaPaginaFechado() {
    return QString::fromUtf8("Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...");
}

TextReportCall TRDprint::Call(TextReportCall::Kind kind) const {
    TextReportCall call;
    call.kind = kind;
    call.component = objectName();
    call.page = relatorio_->Pagina();
    return call;
}

void TRDprint::Abrir() {
    relatorio_->Open(objectName(), {TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao});
    TextReportCall call = Call(TextReportCall::Kind::Abrir);
    call.accepted = true;
    relatorio_->Record(call);
    if (OnNewPage)
        OnNewPage(1);
}

void TRDprint::Fechar() {
    TextReportCall call = Call(TextReportCall::Kind::Fechar);
    // Read before Close, so that closing a report that was not open is recorded as not accepted.
    call.accepted = relatorio_->Aberto();
    relatorio_->Close();
    relatorio_->Record(call);
}

void TRDprint::Report(const QString& message, bool boxWhenUnassigned) const {
    if (OnErro)
        OnErro(message);
    else if (boxWhenUnassigned)
        MessageDlg(message, MsgDlgType::Error, mbOK);
}

bool TRDprint::ValidPosition(int linha, int coluna) const {
    // The column must also fit the configured width: with TamanhoQteColunas at 80, column 80
    // passes and 81 does not. The line is held to the general limit alone.
    return linha > 0 && coluna > 0 && linha < PositionLimit && coluna < PositionLimit &&
           coluna <= TamanhoQteColunas;
}

bool TRDprint::Place(TextReportCall::Kind kind, int linha, int coluna, const QString& texto, quint16 estilo,
                     quint32 cor) {
    TextReportCall call = Call(kind);
    call.line = linha;
    call.column = coluna;
    call.style = estilo;
    // A style without pitch bits takes the pitch of the default font size, as with Imp, which
    // passes 0. A style that names a pitch is kept whole.
    call.appliedStyle = (estilo & PitchGroupMask) ? estilo : quint16(estilo | PitchStyle(FonteTamanhoPadrao));
    call.colour = cor;
    call.text = texto;
    if (!relatorio_->Aberto()) {
        relatorio_->Record(call);
        Report(ErroImpressaoFechado(), true);
        return false;
    }
    if (!ValidPosition(linha, coluna)) {
        relatorio_->Record(call);
        if (OnErro) // without a handler the text is left out in silence: no message to write
            Report(ErroPosicao(linha, coluna), false);
        return false;
    }
    call.accepted = true;
    // Only the page gets the converted text; the recorded call keeps it as the caller passed it.
    const QString placed =
        ControlCodesAsBlanks(Acentuacao == TipoAcentuacao::SemAcento ? RemoveAccents(texto) : texto);
    relatorio_->Current().Place(linha, coluna, placed, call.appliedStyle, cor);
    relatorio_->Record(std::move(call));
    return true;
}

bool TRDprint::ImpF(int linha, int coluna, const QString& texto, quint16 estilo, quint32 cor) {
    return Place(TextReportCall::Kind::ImpF, linha, coluna, texto, estilo, cor);
}

bool TRDprint::Imp(int linha, int coluna, const QString& texto, quint32 cor) {
    return Place(TextReportCall::Kind::Imp, linha, coluna, texto, 0, cor);
}

int TRDprint::NovaPagina() {
    TextReportCall call = Call(TextReportCall::Kind::NovaPagina);
    if (!relatorio_->Aberto()) {
        relatorio_->Record(call);
        Report(ErroNovaPaginaFechado(), true);
        return 0;
    }
    // Runs while the old page is still current, so what the handler prints, such as a footer,
    // lands there.
    if (OnBeforeNewPage)
        OnBeforeNewPage(relatorio_->Pagina());
    relatorio_->StartPage();
    call.accepted = true;
    relatorio_->Record(call);
    // Read before OnNewPage, so the result stays this page's number even if the handler starts
    // another page.
    const int page = relatorio_->Pagina();
    if (OnNewPage)
        OnNewPage(page);
    return page;
}

} // namespace platform
