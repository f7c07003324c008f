#pragma once

#include "Z41907_QX55210/platform/base/Export.h"
#include "Z41907_QX55210/platform/report/TextReport.h"

#include <QObject>
#include <QString>
#include <functional>

namespace platform {

// The text-mode report component of a form: prints text at a line and a column of a
// fixed-pitch page, with a style, and starts new pages. The components of one owner share one
// open report (TextReport::Of(owner)): the host opens it through one of them, and whatever any
// of them prints lands on the current page of that report.
//
// Refusals never raise: a text at a line or column of 0 or less or of 1000 or more, or at a
// column beyond TamanhoQteColunas, is left out and reported through OnErro only when it is
// assigned; printing or starting a page while the report is closed is reported through OnErro,
// else as an error message box. A control character of a text (line break, tab, escape...)
// never reaches the page as such: it takes a blank cell.
class Z41907_QX55210_EXPORT TRDprint : public QObject {
    Q_OBJECT
public:
    TRDprint(QObject* owner, const QString& name);

    // Settings, read when the report is opened (the page geometry) or at each call.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TamanhoLPP TamanhoQteLPP = TamanhoLPP::Seis;
    FonteTamanho FonteTamanhoPadrao = FonteTamanho::S10cpp;
    TipoAcentuacao Acentuacao = TipoAcentuacao::Transliterate;

    // The settings the layouts write as ordinal values.
    void SetTamanhoQteLPP(int ordinal) { TamanhoQteLPP = static_cast<TamanhoLPP>(ordinal); }
    void SetFonteTamanhoPadrao(int ordinal) { FonteTamanhoPadrao = static_cast<FonteTamanho>(ordinal); }

    // Opens the shared report on a first empty page with this component's geometry; an open
    // report is started afresh. Fechar closes it; its pages stay for preview and output.
    void Abrir();
    void Fechar();

    // Places Texto with its first character at (Linha, Coluna) of the current page. Answers
    // whether it was accepted; an empty text is accepted and prints nothing.
    bool ImpF(int linha, int coluna, const QString& texto, quint16 estilo, quint32 cor = CorPadrao);
    // ImpF with style 0 (the default pitch).
    bool Imp(int linha, int coluna, const QString& texto, quint32 cor = CorPadrao);
    // Ends the current page and starts the next; answers the new page number (0 when refused).
    int NovaPagina();

    int PaginaAtual() const { return relatorio_->Pagina(); }
    TextReport& Relatorio() const { return *relatorio_; }

    // Error texts of the refusals.
    static QString ErroPosicao(int linha, int coluna);
    static QString ErroImpressaoFechado();
    static QString ErroNovaPaginaFechado();

    // Events. OnBeforeNewPage runs with the number of the page being ended, OnNewPage with the
    // number of each page started (the first one too, when the report is opened).
    std::function<void(const QString& mensagem)> OnErro;
    std::function<void(int pagina)> OnBeforeNewPage;
    std::function<void(int pagina)> OnNewPage;

private:
    bool Place(TextReportCall::Kind kind, int linha, int coluna, const QString& texto, quint16 estilo,
               quint32 cor);
    bool ValidPosition(int linha, int coluna) const;
    void Report(const QString& message, bool boxWhenUnassigned) const;
    TextReportCall Call(TextReportCall::Kind kind) const;

    TextReport* relatorio_;
};

} // namespace platform
