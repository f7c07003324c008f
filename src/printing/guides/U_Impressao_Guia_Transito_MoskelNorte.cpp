/*
 * Prints a transit guide from the rows already in the form's report, followed by an observation
 * that is wrapped to the memo's width and filled up with " X". One page model carries the current
 * line through items, stars and observation, and a callback prints the block at page breaks. The
 * two text functions are public, and the Hovacre guide also calls LinhasObservacao, so a change to
 * the wrapping reaches that guide too.
 */
#include "printing/guides/U_Impressao_Guia_Transito_MoskelNorte.h"

#include "core/Rotinas.h"
#include "platform/base/DateTime.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/ui/Dialogs.h"
#include "printing/guides/BlockGuide.h"

#include <QPlainTextEdit>

namespace plant::U_Impressao_Guia_Transito_MoskelNorte {

namespace {

using namespace guideblock;
using Pagina = FixedColumnPage;

constexpr FixedColumnPage::Geometry Geometria{11, 12, 0, 0};
constexpr FixedColumnPage::ItemColumns Colunas{9, 76, 97, 110, 9};
constexpr int ColunaTexto = 9;  // of the star and observation lines
constexpr int ColunaRotulo = 5; // of "OBS:", clear of the text that starts with a blank at 9
constexpr int LarguraTexto = 74;
constexpr int LinhasMemo = 8;
// These are 1168 characters, more than 15 lines at a width of 74, so even an empty memo fills all
// 8 lines.
constexpr int RepeticoesEnchimento = 584; // of " X" after the observation

// The block; at a break inside the item loop the origin stands at column 24, else at 30.
void ImprimeBloco(Pagina& p, bool QuebraItens) {
    TF_CertificadoInspecao& form = p.Form();
    const bool diversos = form.ImprimeDiversos;
    const QString origem = Coluna(p, "ESTABELECIMENTO_ORIGEM");
    // The texts are all worked out when the table is built; Imprime only holds back the printing,
    // which here concerns an empty origin.
    const struct {
        int Linha, Coluna;
        bool Imprime;
        QString Texto;
    } campos[] = {
        {24, 22, true, Coluna(p, "NOTAS")},
        {24, 52, true, Serie(p)},
        {24, 76, true, p.WeightTotal()},
        {24, 96, true, p.QuantityTotal(QStringLiteral(",0.00"), 10)},
        {24, 116, true, p.Degrees()},
        {26, 86, true, Coluna(p, "REMETENTE")},
        {27, 86, true, diversos ? QStringLiteral("DIVERSOS") : p.ConsignatarioInicial},
        {28, QuebraItens ? 24 : 30, !origem.isEmpty(), origem},
        {28, 86, true, Coluna(p, "EMBARCADOR")},
        {29, 28, true, Coluna(p, "MEIO_TRANSPORTE")},
        {29, 86, true, diversos ? QStringLiteral("DIVERSOS") : Coluna(p, "DESTINO")},
        {30, 30, true, p.SealTime()},
        {30, 86, true, Coluna(p, "NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + Coluna(p, "SIF")},
        {31, 61, true, Vias(p)},
    };
    for (const auto& campo : campos) {
        if (campo.Imprime)
            p.Print(campo.Linha, campo.Coluna, campo.Texto);
    }
    Pagina::LocalData local;
    local.Linha = 34;
    local.ColDia = 78;
    local.ColMes = 88;
    local.ColAno = 128;
    // Today by the clock, with the time of day dropped.
    p.ImprimeLocalData(local, platform::DateOf(platform::clock().Now()));
}

} // namespace

QStringList LinhasVisiveis(const QString& Texto, int Largura) {
    QStringList linhas;
    for (QString linha : Texto.split(u'\n')) {
        while (linha.size() > Largura) {
            // The search includes the position just past the width, so a word that ends exactly at
            // the edge stays whole: at width 10, "abcdefghij kl" gives "abcdefghij" and "kl".
            const qsizetype branco = linha.lastIndexOf(u' ', Largura);
            // A blank at position 0 does not count, since breaking there would add an empty line;
            // the text is cut at the width instead.
            if (branco > 0) {
                linhas.append(linha.left(branco));
                linha.remove(0, branco + 1);
            } else {
                linhas.append(linha.left(Largura));
                linha.remove(0, Largura);
            }
        }
        // The rest is added even when empty, so an empty text gives one empty line and the
        // operator's blank lines are kept.
        linhas.append(linha);
    }
    return linhas;
}

QStringList LinhasObservacao(const QString& Memo, int Repeticoes, int Largura, int Limite) {
    const QString observacao = platform::Trim(Memo);
    // Wrapped once without the filler, so that the warning concerns only the operator's own words.
    const QStringList proprias = LinhasVisiveis(observacao, Largura);
    if (proprias.size() > Limite) {
        platform::MessageDlg(
            QString::fromUtf8("A observação passa de %1 linhas e foi cortada. Não foi impresso: %2")
                .arg(Limite)
                .arg(proprias.mid(Limite).join(u' ')),
            platform::MsgDlgType::Warning, platform::mbOK);
    }
    // Wrapped again as a whole, because the filler begins on the observation's last line and not
    // on a new one.
    QStringList linhas = LinhasVisiveis(observacao + ReplicaTexto(QStringLiteral(" X"), Repeticoes), Largura);
    while (linhas.size() > Limite)
        linhas.removeLast();
    return linhas;
}

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    FixedColumnPage p(Form, &TF_CertificadoInspecao::RDprint2);
    p.SetGeometry(Geometria);
    bool quebraItens = true;
    // The flag is captured by reference, so clearing it after the item loop changes the blocks
    // printed from then on.
    p.BlocoPagina = [&p, &quebraItens] { ImprimeBloco(p, quebraItens); };
    p.PrimeiraLinhaRelatorio();

    while (!Form->Q_Relatorio.Eof()) {
        p.CheckPage();
        p.ImprimeItem(Colunas);
        Form->Q_Relatorio.Next();
        ++p.Linha;
        Form->VerificaDiversos();
    }
    quebraItens = false;

    // With an empty memo and a full page, no new page is started just for the stars. If the check
    // turns the page, the line is the first one again and the stars are left out.
    if (!Form->Memo1->toPlainText().isEmpty() || p.Linha - p.PrimeiraLinha < p.LinhasPorPagina) {
        p.CheckPage();
        if (p.Linha != p.PrimeiraLinha) {
            p.Print(p.Linha, ColunaTexto, ReplicaCaracter(u'*', 74), 16);
            ++p.Linha;
        }
    }

    // The memo keeps the observation and its filler in the lines it shows.
    const QStringList linhas =
        LinhasObservacao(Form->Memo1->toPlainText(), RepeticoesEnchimento, LarguraTexto, LinhasMemo);
    Form->Memo1->setPlainText(linhas.join(u'\n'));

    for (qsizetype i = 0; i < linhas.size(); ++i) {
        p.CheckPage();
        // The label is repeated on the first line of each page the observation runs on to.
        if (i == 0 || p.Linha == p.PrimeiraLinha)
            p.Print(p.Linha, ColunaRotulo, QStringLiteral("OBS:"), 16);
        p.Print(p.Linha, ColunaTexto, u' ' + JustificaTexto(linhas.at(i), LarguraTexto), 16);
        ++p.Linha;
    }
    p.BlocoPagina();
}

} // namespace plant::U_Impressao_Guia_Transito_MoskelNorte
