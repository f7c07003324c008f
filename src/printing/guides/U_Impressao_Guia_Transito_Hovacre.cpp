#include "printing/guides/U_Impressao_Guia_Transito_Hovacre.h"

#include "core/Rotinas.h"
#include "core/U_VORKA.h"
#include "platform/base/DateTime.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_MoskelNorte.h"
#include "printing/guides/BlockGuide.h"
#include "printing/guides/MoskelGuidePage.h"
#include "printing/guides/U_Impressao_Guia_Transito_MoskelNorte.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTableView>

namespace plant::U_Impressao_Guia_Transito_Hovacre {

namespace {

namespace mp = moskelpage;
using guideblock::Coluna;

constexpr int ChaveClausulaIn = 0;
constexpr int RepeticoesEnchimento = 2016; // of " X" after the observation
constexpr int LinhasMemo = 10;
constexpr int LarguraMemo = 63; // characters a line of the host's memo shows
constexpr int ColunaTexto = 9;
constexpr int PosicaoLimite = 631; // slices start below it: at most five of 126

// Key 0 of the IN-list table: the orders of the rows selected in DBGrid2, in selection order.
void ListaPedidos(TF_CertificadoInspecao& form) {
    LimpaClausulaIn(ChaveClausulaIn);
    platform::Query& pedidos = form.Q_Pedidos;
    const int atual = pedidos.RecNo();
    for (const QModelIndex& linha : form.DBGrid2->selectionModel()->selectedRows()) {
        pedidos.SetRecNo(linha.row() + 1);
        InsereClausulaIn(ChaveClausulaIn,
                         QVariant(pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()));
    }
    if (atual > 0)
        pedidos.SetRecNo(atual);
}

// How much of Texto, whose lines end in CR LF, the first Limite lines of a memo Largura
// characters wide show, broken as LinhasVisiveis breaks them. A line that wraps at a blank keeps
// the blank: the memo only shows the wrap, its text still holds the blank.
qsizetype FimLinhasVisiveis(const QString& Texto, int Largura, int Limite) {
    int linhas = 0;
    qsizetype inicio = 0;
    while (inicio <= Texto.size()) {
        qsizetype fim = Texto.indexOf(QStringLiteral("\r\n"), inicio);
        if (fim < 0)
            fim = Texto.size();
        while (fim - inicio > Largura) {
            const qsizetype branco = Texto.lastIndexOf(u' ', inicio + Largura);
            inicio = branco > inicio ? branco + 1 : inicio + Largura;
            if (++linhas == Limite)
                return inicio;
        }
        if (++linhas == Limite)
            return fim;
        inicio = fim + 2;
    }
    return Texto.size();
}

// The memo's text as it stands once only its first lines are kept: the observation, trimmed,
// and its filler, cut after the last line kept. The operator's own line breaks count as CR LF;
// the points where the memo wraps a long line count as nothing.
QString TextoObservacao(const QPlainTextEdit* Memo) {
    const QString texto = platform::Trim(TF_CertificadoInspecao::TextoMemo(Memo)) +
                          ReplicaTexto(QStringLiteral(" X"), RepeticoesEnchimento);
    return texto.left(FimLinhasVisiveis(texto, LarguraMemo, LinhasMemo));
}

void CarregaRelatorio(platform::Query& Consulta) {
    Consulta.Close();
    Consulta.SQL().Clear();
    for (const char* linha : U_Impressao_Certificado_Sanitario_MoskelNorte::ConsultaRelatorio())
        Consulta.SQL().Add(QString::fromLatin1(linha));
    Consulta.Open();
}

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    FixedColumnPage p(Form, &TF_CertificadoInspecao::RDprint2);
    p.SetGeometry(mp::Geometria);
    p.BlocoPagina = [&p] { mp::ImprimeBloco(p, {.Desdobramento = false, .ViasSempre = true}); };

    ListaPedidos(*Form);
    CarregaRelatorio(Form->Q_Relatorio);
    platform::Query& relatorio = Form->Q_Relatorio;
    p.PrimeiraLinhaRelatorio();
    mp::RemetenteEmbarcador(p, false);
    p.DataEmissao = platform::DateOf(platform::clock().Now());
    QString notaImpressa = Coluna(p, "NOTAS");

    while (!relatorio.Eof()) {
        if (Coluna(p, "NOTAS") != notaImpressa) {
            // The block of the invoice that ends, from its own last row.
            relatorio.Prior();
            p.BlocoPagina();
            relatorio.Next();
            p.Linha = p.PrimeiraLinha;
            p.RDprint().NovaPagina();
            p.QuantidadePagina = 0;
            p.PesoPagina = 0;
            notaImpressa = Coluna(p, "NOTAS");
        }
        p.CheckPage();
        p.ImprimeItem(mp::Colunas);
        relatorio.Next();
        ++p.Linha;
        Form->VerificaDiversos();
    }

    if (!Form->Memo1->toPlainText().isEmpty() || p.Linha - p.PrimeiraLinha < p.LinhasPorPagina) {
        p.CheckPage();
        if (p.Linha != p.PrimeiraLinha) {
            p.Print(p.Linha, mp::ColunaObservacao, ReplicaCaracter(u'*', mp::LarguraEstrelas), 16);
            ++p.Linha;
        }
    }

    // The slices are cut from the memo's text before its lines are rewritten: the lines the
    // memo keeps say where it wraps, which the slices do not count.
    QStringList linhas;
    QString texto;
    if (!Form->Memo1->toPlainText().isEmpty()) {
        texto = TextoObservacao(Form->Memo1);
        linhas = U_Impressao_Guia_Transito_MoskelNorte::LinhasObservacao(
            Form->Memo1->toPlainText(), RepeticoesEnchimento, LarguraMemo, LinhasMemo);
        Form->Memo1->setPlainText(linhas.join(u'\n'));
    }
    int posicao = 1;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        p.CheckPage();
        if (i == 0 || p.Linha == p.PrimeiraLinha)
            p.Print(p.Linha, mp::ColunaObservacao, QStringLiteral("OBS:"));
        if (posicao < PosicaoLimite)
            p.Print(p.Linha, ColunaTexto,
                    TF_CertificadoInspecao::RemoveQuebraLinha(
                        platform::Trim(platform::Copy(texto, posicao, mp::LarguraObservacao))),
                    16);
        posicao += mp::LarguraObservacao;
        ++p.Linha;
    }
    p.BlocoPagina();
}

} // namespace plant::U_Impressao_Guia_Transito_Hovacre
