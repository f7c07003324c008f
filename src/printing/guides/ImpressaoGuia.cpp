/*
 * Prints items and memo lines one by one into RDprint1, breaking the page whenever the lines used
 * since F reach N. The caller sets F, L, B, N and BlocoPagina before the loops, which then advance
 * L and add to the page totals. BlocoPagina runs here only at a page break, so the last page's
 * block is left to the caller.
 */
#include "printing/guides/ImpressaoGuia.h"

#include "core/Rotinas.h"
#include "platform/base/Format.h"

#include <QPlainTextEdit>

namespace plant {

// Keeps a reference to the host's variable, not a copy of the pointer, so the variable must
// outlive this object.
TImpressaoGuia::TImpressaoGuia(TF_CertificadoInspecao*& Form) : form_(Form) {}

void TImpressaoGuia::Imprime(int Linha, int Coluna, const QString& Texto, quint16 Estilo) {
    Form().RDprint1->ImpF(Linha, B + Coluna, Texto, Estilo, platform::CorPadrao);
}

// An equality test, so L has to advance one line at a time: with F = 12 and N = 12 the break comes
// at L = 24. N = 0 turns page breaks off.
void TImpressaoGuia::VerificaPagina() {
    if (N == 0 || L - F != N)
        return;
    // The block goes first because it may read L and the page totals, which are reset below.
    BlocoPagina();
    Form().RDprint1->NovaPagina();
    L = F;
    QuantidadePagina = 0;
    PesoPagina = 0;
}

void TImpressaoGuia::PrimeiraLinhaRelatorio() {
    Form().Q_Relatorio.First();
}

void TImpressaoGuia::ImprimeItem(int ColDescricao, int ColPeso, int ColQuantidade, int ColNatureza) {
    const platform::Query& relatorio = Form().Q_Relatorio;
    const double peso = relatorio.FieldByName(QStringLiteral("PESO")).AsFloat();
    const double quantidade = relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    Imprime(L, ColDescricao, Form().Campo(QStringLiteral("DESCRICAO")));
    Imprime(L, ColPeso, AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.000"), peso), 15));
    Imprime(L, ColQuantidade, AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.00"), quantidade), 9));
    Imprime(L, ColNatureza, Form().Campo(QStringLiteral("NATUREZA_VOLUME")));
    QuantidadePagina += quantidade;
    PesoPagina += peso;
}

// The fields are copied before VerificaDiversos runs, so it finds the values of the item just
// printed.
void TImpressaoGuia::SalvaDados() {
    TF_CertificadoInspecao& form = Form();
    form.ConsignatarioSalvo = Consignatario;
    form.DestinoSalvo = Destino;
    form.TotalQuantidadeSalvo = QuantidadePagina;
    form.TotalPesoSalvo = PesoPagina;
    form.VerificaDiversos();
}

// Checking before each item means a page filled by the last item opens no empty page. A block
// printed at a break sees the row about to be printed, not the last one printed.
void TImpressaoGuia::ImprimeItens(int ColDescricao, int ColPeso, int ColQuantidade, int ColNatureza) {
    while (!Form().Q_Relatorio.Eof()) {
        VerificaPagina();
        ImprimeItem(ColDescricao, ColPeso, ColQuantidade, ColNatureza);
        Form().Q_Relatorio.Next();
        ++L;
        SalvaDados();
    }
}

// "a" plus a line break gives one line; a lone line break gives one empty line.
QStringList TImpressaoGuia::LinhasMemo() const {
    QString texto = Form().Memo1->toPlainText();
    if (texto.endsWith(u'\n'))
        texto.chop(1); // a last line break closes the last line; it starts none
    return texto.isEmpty() && Form().Memo1->toPlainText().isEmpty() ? QStringList() : texto.split(u'\n');
}

void TImpressaoGuia::ImprimeSeparador(int Coluna, int Largura, int Capacidade) {
    // A full page has no line left for the separator, and a new page would hold no item.
    const bool cheia = N != 0 && L - F == N;
    if ((!LinhasMemo().isEmpty() || LinhasImpressas() < Capacidade) && L != F && !cheia) {
        Imprime(L, Coluna, ReplicaCaracter(u'*', Largura), 16);
        ++L;
    }
}

void TImpressaoGuia::ImprimeObservacoesMemo(int Coluna) {
    const QStringList linhas = LinhasMemo();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        VerificaPagina();
        // The label is repeated at the top of a new page. It is six characters long, like the
        // blanks before each memo line, so the texts align.
        if (i == 0 || L == F)
            Imprime(L, Coluna, QStringLiteral("OBS : "), 16);
        Imprime(L, Coluna, QStringLiteral("      ") + linhas.at(i), 16);
        ++L;
    }
}

} // namespace plant
