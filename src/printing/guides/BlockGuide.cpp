/*
 * Runs a whole block guide from one layout row and supplies the texts its block cells share.
 * PrintBlockGuide sets up a FixedColumnPage, takes the run's header values from the first report
 * row, prints the items, then the observation, and closes with the block. The page object carries
 * the state between these steps: current line, totals, header values and the block callback. The
 * header values must be taken before the item loop moves the query, and the callback set before
 * any page break can call it. The guideblock functions get that page when the block prints, so
 * they see its row and totals at that moment.
 */
#include "printing/guides/BlockGuide.h"

#include "core/Rotinas.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/ProdutosLotes.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace plant {

namespace {

// The validity line under the item just printed.
void ImprimeValidade(FixedColumnPage& p, const BlockGuideLayout& layout) {
    // Trimmed first, so a column holding only blanks counts as no validity and takes no line.
    const QString validade = platform::Trim(p.Form().Campo(QStringLiteral("producao_validade_produto")));
    if (validade.isEmpty() || !p.Form().CheckBox1->isChecked())
        return;
    // The validity gets a line of its own, so such an item uses two. A text of 10 characters in a
    // width of 125 is followed by 115 asterisks.
    ++p.Linha;
    p.Print(p.Linha, layout.ColunaObservacao,
            validade + ReplicaCaracter(u'*', layout.LarguraObservacao - static_cast<int>(validade.size())));
}

} // namespace

void PrintBlockGuide(TF_CertificadoInspecao*& Form, const BlockGuideLayout& Layout) {
    FixedColumnPage p(Form, &TF_CertificadoInspecao::RDprint1);
    // Done before anything is printed, so a check that aborts leaves no partial guide behind.
    if (Layout.TagProdutos != nullptr)
        VerificaComestivel(QString::fromLatin1(Layout.TagProdutos));
    p.SetGeometry(Layout.Geometria);
    // An item with its validity line can step over the page's last item line; the page then
    // closes there instead of letting the items run on under the block.
    p.RegraPaginaCheia =
        Layout.LinhaValidade ? FixedColumnPage::PageFull::AtOrPast : FixedColumnPage::PageFull::Exact;
    // Captures by reference: p and Layout both outlive the callback, which is held by p and runs
    // only during this call.
    p.BlocoPagina = [&p, &Layout] { Layout.Bloco(p); };
    p.ColunaContinua = Layout.ColunaContinua;
    p.PosicaoContinua = Layout.ColunaContinua != 0 ? FixedColumnPage::LinhaContinua::Atual
                                                   : FixedColumnPage::LinhaContinua::Nenhuma;

    // The typed-or-column values below fall back to the current row, so the query has to stand on
    // the first one here.
    p.PrimeiraLinhaRelatorio();
    using Typed = FixedColumnPage::Typed;
    if (Layout.ConsignatarioDigitado)
        p.ConsignatarioInicial =
            p.TypedOrColumn(Form->edit_consignatario, QStringLiteral("CONSIGNATARIO"), Typed::AsTyped);
    p.RemetenteInicial = p.TypedOrColumn(Form->edit_remetente, QStringLiteral("REMETENTE"), Typed::AsTyped);
    p.EmbarcadorInicial =
        p.TypedOrColumn(Form->edit_embarcador, QStringLiteral("EMBARCADOR"), Typed::AsTyped);
    p.DataEmissao = p.IssueDate();

    // Placed before the item loop so that the stamping happens once a print and not once a row; an
    // empty report stamps nothing.
    if (!Form->Q_Relatorio.IsEmpty())
        MarcaLotesEntrada(*Form, QString(), TipoDocumento(*Form));
    // Both prints run while the item's row is still current, since the validity is read from that
    // same row.
    p.PrintItems([&p, &Layout] {
        p.ImprimeItem(Layout.Colunas);
        if (Layout.LinhaValidade)
            ImprimeValidade(p, Layout);
    });

    // The observation capacity replaces the item capacity only now, because the page breaks of the
    // item loop need the original one. The memo branch keeps the item capacity and ignores
    // LinhasObservacao.
    if (Layout.Pedacos) {
        if (Layout.LinhasObservacao != 0)
            p.LinhasPorPagina = Layout.LinhasObservacao;
        p.TextoObservacao =
            Layout.SoMemo ? FixedColumnPage::MontaObservacao({TF_CertificadoInspecao::TextoMemo(Form->Memo1)},
                                                             QString())
                          : FixedColumnPage::MontaObservacao(
                                {Form->edObsGeral->text(), TF_CertificadoInspecao::TextoMemo(Form->Memo1),
                                 TF_CertificadoInspecao::TextoMemo(Form->DBMemo1)},
                                QString());
        p.ImprimeObservacao(Layout.LarguraObservacao, Layout.ColunaObservacao);
        p.CompletaPagina(Layout.LarguraObservacao, Layout.ColunaObservacao);
    } else {
        p.PrintSeparator(Layout.ColunaSeparador, Layout.LarguraSeparador, Layout.Geometria.LinhasPorPagina);
        p.PrintMemoObservations(Layout.ColunaObservacao);
    }
    // Page breaks close only the pages before the last, so the last page needs this call. It does
    // not depend on the report having rows.
    p.BlocoPagina();
}

namespace guideblock {

QString Coluna(P p, const char* Nome) {
    return p.Form().Campo(QString::fromLatin1(Nome));
}

QString Notas(P p) {
    return p.Form().TextoOuCampo(p.Form().edit_notas, QStringLiteral("NOTAS"));
}

QString Serie(P p) {
    return p.Form().edSerie->text();
}

QString PontoEmbarque(P p) {
    return p.Form().ValorDesdobramento(p.Form().edtPontoEmbarque, QStringLiteral("PONTO_EMBARQUE"));
}

QString Marca(P p) {
    return p.Form().ValorDesdobramento(p.Form().edtMarca, QStringLiteral("MARCA"));
}

// Tests CheckBox2 itself because the fallback is the run's stored sender, not a report column as
// for the loading point and the brand. While the box is checked, an empty edit prints empty.
QString Remetente(P p) {
    return p.Form().CheckBox2->isChecked() ? p.Form().edtRemetente->text() : p.RemetenteInicial;
}

QString Embarcador(P p) {
    return p.Form().CheckBox2->isChecked() ? p.Form().edtEmbarcador->text() : p.EmbarcadorInicial;
}

// At least two digits: 3 copies give "03", 12 give "12".
QString Vias(P p) {
    return platform::FormatFloat(QStringLiteral("00"), p.Form().edVias->Value());
}

bool ViasSet(P p) {
    return p.Form().edVias->Value() > 0;
}

QString Rodoviario(P p) {
    return QStringLiteral("RODOVIARIO - ") + Coluna(p, "PLACA_VEICULO");
}

// A total of 1234.5 fills the nine characters exactly: four digits, two separators and three
// decimals.
QString QuantityTotal3(P p) {
    return p.QuantityTotal(QStringLiteral(",0.000"), 9);
}

// The page goes unused; the parameter gives the function the signature of a block cell's
// condition.
bool MetodoC(P) {
    return TF_CertificadoInspecao::MetodoC();
}

bool NotMetodoC(P) {
    return !TF_CertificadoInspecao::MetodoC();
}

// SOMA_FRETE_NOTA counts only when IMPRIME_DADOS_CERTIFICADO is 1: the pair 1 and 0 takes the
// fixed block, while 1 and 1, or 0 and 0, call Own on the form.
void HostBlock(TF_CertificadoInspecao& Form, void (TF_CertificadoInspecao::*Own)()) {
    const platform::Query& parametros = Form.Q_Verifica_Imprime_Dados;
    const bool fixo = parametros.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsInteger() == 1 &&
                      parametros.FieldByName(QStringLiteral("SOMA_FRETE_NOTA")).AsInteger() == 0;
    if (fixo)
        Form.ImprimeDadosGuiaPernozFixo();
    else
        (Form.*Own)();
}

} // namespace guideblock

} // namespace plant
