/*
 * Prints certificate pages one text at a time, with Linha as the cursor that every step shares.
 * PrimeiraLinhaRelatorio puts the query on its first row, then the item loop, the observation and
 * the filler each go on from the line the step before left. Both loops that can fill a page close
 * it through QuebraPagina, which needs BlocoPagina set by then. ImprimeItem builds the page
 * totals, SalvaDadosImpressao copies them to the form after each row, and the page break zeroes
 * them.
 */
#include "printing/certificates/ImpressaoCertificado.h"

#include "core/Rotinas.h"
#include "core/U_VORKA.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"

#include <QLineEdit>

namespace plant {

TImpressaoCertificado::TImpressaoCertificado(TF_CertificadoInspecao*& Form, Componente Componente)
    : form_(Form), componente_(Componente) {}

// The parameter Linha hides the member of that name, so printing at any line leaves the page's
// cursor where it was.
void TImpressaoCertificado::Imprime(int Linha, int Coluna, const QString& Texto, quint16 Estilo) {
    RDprint().ImpF(Linha, ColunaBase + Coluna, Texto, Estilo, platform::CorPadrao);
}

void TImpressaoCertificado::PrimeiraLinhaRelatorio() {
    Form().Q_Relatorio.First();
    ConsignatarioInicial = Form().Campo(QStringLiteral("CONSIGNATARIO"));
    DestinoInicial = Form().Campo(QStringLiteral("DESTINO"));
}

void TImpressaoCertificado::ImprimeItem(int ColDescricao, int ColPeso, int ColQuantidade, int ColNatureza,
                                        int LarguraQuantidade) {
    const platform::Query& relatorio = Form().Q_Relatorio;
    // Weight and quantity are read as numbers so that the totals add unrounded values: two weights
    // of 1.0004 print as 1.000 each but add up to 2.0008.
    const double peso = relatorio.FieldByName(QStringLiteral("PESO")).AsFloat();
    const double quantidade = relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    Imprime(Linha, ColDescricao, Form().Campo(QStringLiteral("DESCRICAO")));
    Imprime(Linha, DeslocamentoItem + ColPeso,
            AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.000"), peso), 15));
    Imprime(Linha, DeslocamentoItem + ColQuantidade,
            AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.00"), quantidade), LarguraQuantidade));
    Imprime(Linha, DeslocamentoItem + ColNatureza, Form().Campo(QStringLiteral("NATUREZA_VOLUME")));
    QuantidadePagina += quantidade;
    PesoPagina += peso;
}

void TImpressaoCertificado::ImprimeItens(const std::function<void()>& Item) {
    while (!Form().Q_Relatorio.Eof()) {
        // Testing before the item means a page breaks only when another row follows. With
        // PrimeiraLinha 10 and LinhasPorPagina 5, the sixth row finds Linha at 15 and breaks
        // first.
        if (PaginaCheia())
            QuebraPagina();
        Item();
        Form().Q_Relatorio.Next();
        ++Linha;
        SalvaDadosImpressao();
    }
}

void TImpressaoCertificado::SalvaDadosImpressao() {
    TF_CertificadoInspecao& form = Form();
    form.ConsignatarioSalvo = ConsignatarioInicial;
    form.DestinoSalvo = DestinoInicial;
    form.TotalQuantidadeSalvo = QuantidadePagina;
    form.TotalPesoSalvo = PesoPagina;
    form.VerificaDiversos();
}

void TImpressaoCertificado::QuebraPagina() {
    // The block must run before the totals are zeroed, since it can still print them, and before
    // the test below, since it may move Linha.
    BlocoPagina();
    Imprime(PosicaoContinua == LinhaContinua::Atual ? Linha : UltimaLinhaItem, ColunaContinua,
            QStringLiteral("CONTINUA..."));
    Linha = PrimeiraLinha;
    RDprint().NovaPagina();
    QuantidadePagina = 0;
    PesoPagina = 0;
}

QString TImpressaoCertificado::MontaObservacao(const QStringList& Fontes, const QString& Separador) {
    QStringList partes;
    // An empty source still takes its place: "A", "" and "B" with the separator "-" join to
    // "A--B".
    for (const QString& fonte : Fontes)
        partes.append(platform::Trim(fonte));
    const QString texto = JuntaLinhas(partes.join(Separador));
    return platform::Trim(texto).isEmpty() ? texto : QStringLiteral("OBS: ") + texto;
}

void TImpressaoCertificado::ImprimeObservacao(int Largura, int Coluna) {
    // Consumes TextoObservacao, so Largura must be positive or the loop never ends. With a width
    // of 10, 25 characters make three lines, the last with 5 characters and 5 '*'.
    while (!TextoObservacao.isEmpty()) {
        if (PaginaCheia())
            QuebraPagina();
        QString pedaco = platform::Copy(TextoObservacao, 1, Largura);
        pedaco += ReplicaCaracter(u'*', Largura - static_cast<int>(pedaco.size()));
        platform::Delete(TextoObservacao, 1, Largura);
        Imprime(Linha, Coluna, pedaco);
        ++Linha;
    }
}

void TImpressaoCertificado::CompletaPagina(int Largura, int Coluna) {
    // A page already at or past its limit gets no filler, because the test is "less than" and not
    // "equal".
    while (Linha - PrimeiraLinha < LinhasPorPagina) {
        Imprime(Linha, Coluna, ReplicaCaracter(u'*', Largura));
        ++Linha;
    }
}

void TImpressaoCertificado::ImprimeLocalData(const LocalData& Posicoes, platform::TDateTime Data) {
    TDataHoraPartes partes;
    DecompoeDataHora(partes, Data);
    if (Posicoes.ColCidade != 0)
        Imprime(Posicoes.Linha, Posicoes.ColCidade, Posicoes.Cidade, Posicoes.EstiloCidade);
    Imprime(Posicoes.Linha, Posicoes.ColDia, platform::FormatDateTime(QStringLiteral("DD"), Data),
            Posicoes.EstiloData);
    Imprime(Posicoes.Linha, Posicoes.ColMes, NomeMes(static_cast<std::uint8_t>(partes.Mes)),
            Posicoes.EstiloData);
    Imprime(Posicoes.Linha, Posicoes.ColAno,
            platform::FormatDateTime(
                Posicoes.AnoQuatroDigitos ? QStringLiteral("YYYY") : QStringLiteral("YY"), Data),
            Posicoes.EstiloData);
}

} // namespace plant
