/*
 * Prints the certificate of invoices read from a query of its own, derived from the MoskelNorte
 * query by a few line changes. ImprimeCertificadoSanitario opens that query, fixes the header
 * values, then prints the items and puts the observation in where an invoice ends or the page has
 * just enough room left. The query must be open on a row before MontaObservacao runs, because part
 * of the text is a column of that row.
 */
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Hovacre.h"

#include "core/Rotinas.h"
#include "core/U_VORKA.h"
#include "platform/base/Text.h"
#include "platform/data/Query.h"
#include "printing/certificates/U_CertificadoInspecao.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Moskel.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_MoskelNorte.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace plant::U_Impressao_Certificado_Sanitario_Hovacre {

namespace {

using namespace U_Impressao_Certificado_Sanitario_Moskel;

// How this layout's query differs from the MoskelNorte query: a line inserted after a line of
// it, or a line of it replaced (line numbers of the MoskelNorte query, from 1).
struct Alteracao {
    int Linha;
    bool Substitui;
    const char* Texto;
};
constexpr bool Insere = false;
constexpr bool Substitui = true;
// The numbers count lines of the source query, so an insertion does not shift the entries after
// it. They do depend on that query: a line added or removed there means renumbering here.
constexpr Alteracao Alteracoes[] = {
    {4, Insere, "      , COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA"},
    {34, Insere, "            , PED.OBSERVACAO_CERTIFICADO "},
    {59, Substitui, "               , EMPRESA.ENDERECO||' ' ||EMPRESA.NUMERO"},
    {69, Insere, "               , PED.OBSERVACAO_CERTIFICADO "},
};

constexpr int LarguraObservacao = PaginaB::LarguraObservacao;

// The trimmed join of the memo and the order's certificate observation of the current row.
QString Observacao(const TF_CertificadoInspecao& form) {
    return platform::Trim(TF_CertificadoInspecao::TextoMemo(form.Memo1) + u' ' +
                          form.Campo(QStringLiteral("OBSERVACAO_CERTIFICADO")));
}

// The observation of the current row, behind a line of asterisks, and the number of
// 126-character lines it takes (0 without an observation).
struct TextoObservacao {
    QString Texto;
    double Linhas = 0;
};
TextoObservacao MontaObservacao(const TF_CertificadoInspecao& form) {
    TextoObservacao obs;
    const QString juncao = Observacao(form);
    // The asterisks fill the first line completely, so "Obs:" starts the second. The text is
    // therefore never empty, and Linhas is what tells whether there is an observation.
    obs.Texto = ReplicaTexto(QStringLiteral("*"), LarguraObservacao) + QStringLiteral("Obs:") + juncao;
    // The division rounds up: an observation of 200 characters makes 126 + 4 + 200 = 330, and (330
    // + 125) / 126 gives 3 lines.
    if (!juncao.isEmpty())
        obs.Linhas = (obs.Texto.size() + LarguraObservacao - 1) / LarguraObservacao;
    return obs;
}

} // namespace

QStringList ConsultaRelatorio() {
    QStringList linhas;
    int numero = 0;
    for (const char* linha : U_Impressao_Certificado_Sanitario_MoskelNorte::ConsultaRelatorio()) {
        ++numero;
        QString texto = QString::fromLatin1(linha);
        for (const Alteracao& a : Alteracoes) {
            if (a.Linha == numero && a.Substitui)
                texto = QString::fromLatin1(a.Texto);
        }
        linhas.append(texto);
        for (const Alteracao& a : Alteracoes) {
            if (a.Linha == numero && !a.Substitui)
                linhas.append(QString::fromLatin1(a.Texto));
        }
    }
    return linhas;
}

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    platform::Query& relatorio = Form->Q_Relatorio;
    relatorio.SQL().Clear();
    for (const QString& linha : ConsultaRelatorio())
        relatorio.SQL().Add(linha);
    relatorio.Open();
    relatorio.First();
    TextoObservacao obs = MontaObservacao(*Form);

    FixedColumnPage p(Form, &TF_CertificadoInspecao::RDprint2);
    PaginaB b(p, BlocoMoskel(), ValorInspecao);
    int itensNota = 0;
    p.ConsignatarioInicial = p.TypedOrColumn(Form->edit_consignatario, QStringLiteral("CONSIGNATARIO"),
                                             FixedColumnPage::Typed::AsTyped);
    // The sender and shipper are filled in here only when RemetenteVelmora returns false.
    if (!RemetenteVelmora(p)) {
        p.RemetenteInicial = p.TypedOrColumn(Form->edit_remetente, QStringLiteral("REMETENTE"),
                                             FixedColumnPage::Typed::AsTyped);
        p.EmbarcadorInicial = p.TypedOrColumn(Form->edit_embarcador, QStringLiteral("EMBARCADOR"),
                                              FixedColumnPage::Typed::AsTyped);
    }
    const platform::TDateTime digitada = Form->DataEmissao();
    b.Data = digitada > 0 ? digitada : DataHoraServidor();
    // Set before the loop so that the first FechaNota call finds the first row's invoice in place.
    b.NotaAtual = relatorio.FieldByName(QStringLiteral("NOTAS")).AsFloat();

    while (!relatorio.Eof()) {
        if (b.FechaNota())
            itensNota = 0;
        b.CheckPage(Continua::AbaixoDosItens);
        b.ImprimeItem();
        ++itensNota;
        ++p.Linha;
        // QTDE_ITEM_NOTA is the number of rows with the same NOTAS, so for an invoice of three
        // items this becomes true after the third. It relies on the rows of an invoice following
        // one another.
        const bool ultimoDaNota =
            relatorio.FieldByName(QStringLiteral("QTDE_ITEM_NOTA")).AsInteger() == itensNota;
        // The line has already been advanced, so the difference is the number of lines used. With
        // an observation of 3 lines, the text is due when exactly 3 lines of the page remain, or
        // earlier when the invoice ends.
        if (obs.Linhas > 0 &&
            (p.Linha - PaginaB::PrimeiraLinha == PaginaB::LinhasPorPagina - obs.Linhas || ultimoDaNota)) {
            b.LinhasAnuladas(obs.Texto, Continua::AbaixoDosItens, TF_CertificadoInspecao::RemoveQuebraLinha);
            // The text is built again from the row just printed; its number of lines stays the
            // one decided on the first row.
            obs.Texto = MontaObservacao(*Form).Texto;
        }
        relatorio.Next();
        Form->VerificaDiversos();
    }
    // Only without an observation, since its text brings its own asterisks. A full page has no
    // room for the line, and a page with nothing on it needs none.
    if (Observacao(*Form).isEmpty() && !p.PaginaCheia() && p.Linha != PaginaB::PrimeiraLinha) {
        p.Print(p.Linha, PaginaB::ColunaTexto, ReplicaCaracter(u'*', LarguraObservacao));
        ++p.Linha;
    }
    b.ImprimeDadosCertificadoMoskel();
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Hovacre
