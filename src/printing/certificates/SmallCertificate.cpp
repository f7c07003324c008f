/*
 * Prints a whole small certificate by driving one page object from a layout's values.
 * PrintSmallCertificate picks the geometry, keeps the heading values of the first row, stamps the
 * lots, then prints items, observation, filler and the closing block. The same BlocoPagina serves
 * page breaks and the end, so every page carries its block. The values kept in the page before the
 * item loop let that block print them after the query has moved on.
 */
#include "printing/certificates/SmallCertificate.h"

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

// The validity line under an item: the trimmed production and validity text padded with '*'
// to the observation width, when CheckBox1 asks for it and the row has one.
void ImprimeValidade(FixedColumnPage& p, const SmallCertificateLayout& layout) {
    if (!p.Form().CheckBox1->isChecked())
        return;
    const QString validade = platform::Trim(p.Form().Campo(QStringLiteral("producao_validade_produto")));
    if (validade.isEmpty())
        return;
    // Linha moves only when there is text to print, so an item without validity takes one line and
    // one with it takes two.
    ++p.Linha;
    p.Print(p.Linha, layout.ColunaObservacao,
            validade + ReplicaCaracter(u'*', layout.LarguraObservacao - static_cast<int>(validade.size())));
}

void PrintBottomBlock(FixedColumnPage& p, const BottomBlockPositions& b) {
    TF_CertificadoInspecao& form = p.Form();
    // Only the first row follows the cursor; the rows below stand at fixed lines and do not move
    // it. With Linha at 20 and AvancaLinha set, the row prints at 21 and Linha ends at 22.
    if (b.AvancaLinha)
        ++p.Linha;
    const int linha = p.Linha;
    p.Print(linha, b.Notas, form.TextoOuCampo(form.edit_notas, QStringLiteral("NOTAS")));
    p.Print(linha, b.Serie, form.edSerie->text());
    p.Print(linha, b.Peso, p.WeightTotal());
    p.Print(linha, b.Quantidade, p.QuantityTotal(QStringLiteral(",0.000"), 9));
    p.Print(linha, b.Grau, p.Degrees());
    ++p.Linha;

    // When CheckBox2 is ticked, sender and shipper come from their own edit fields instead of the
    // values kept at the start.
    const bool desdobramento = form.CheckBox2->isChecked();
    p.Print(26, b.PontoEmbarque,
            form.ValorDesdobramento(form.edtPontoEmbarque, QStringLiteral("PONTO_EMBARQUE")));
    p.Print(26, b.Remetente, desdobramento ? form.edtRemetente->text() : p.RemetenteInicial);
    p.Print(27, b.Marca, form.ValorDesdobramento(form.edtMarca, QStringLiteral("MARCA")));
    const QString consignatario = p.Consignee();
    p.Print(27, b.Consignatario,
            b.LarguraConsignatario > 0 ? platform::Copy(consignatario, 1, b.LarguraConsignatario)
                                       : consignatario);
    p.Print(28, b.Origem, p.Origin());
    p.Print(28, b.Embarcador, desdobramento ? form.edtEmbarcador->text() : p.EmbarcadorInicial);
    p.Print(29, b.Transporte, QStringLiteral("RODOVIARIO - ") + form.Campo(QStringLiteral("PLACA_VEICULO")));
    p.Print(29, b.Destino, p.Destination());
    if (FixedColumnPage::SealTimeSet(p))
        p.Print(30, b.HoraLacre, p.SealTime());
    p.Print(30, b.Lacre, form.Campo(QStringLiteral("NUMERO_LACRE")));
    const double vias = form.edVias->Value();
    if (vias > 0)
        p.Print(31, b.Vias, platform::FormatFloat(QStringLiteral("00"), vias));

    FixedColumnPage::LocalData local;
    local.Linha = b.LinhaData;
    local.ColDia = b.Dia;
    local.ColMes = b.Mes;
    local.ColAno = b.Ano;
    // The date was kept once before the items, so the blocks of all pages show the same one.
    p.ImprimeLocalData(local, p.DataEmissao);
}

} // namespace

void PrintSmallCertificate(TF_CertificadoInspecao*& Form, const SmallCertificateLayout& layout) {
    FixedColumnPage p(Form, &TF_CertificadoInspecao::RDprint1);
    // The check comes before any printing or stamping, so an abort for lack of products leaves the
    // lots as they were.
    if (layout.TagProdutos != nullptr)
        p.Comestivel = VerificaComestivel(QString::fromLatin1(layout.TagProdutos));
    // The second geometry needs both a flag other than 1 and a pointer that is set; otherwise
    // Geometria applies.
    p.SetGeometry(p.Comestivel != 1 && layout.GeometriaNaoComestivel != nullptr
                      ? *layout.GeometriaNaoComestivel
                      : layout.Geometria);
    // A two-line item can step over the exact full line; the page then closes one line later.
    p.RegraPaginaCheia =
        layout.LinhaValidade ? FixedColumnPage::PageFull::AtOrPast : FixedColumnPage::PageFull::Exact;
    // This must be set before the item loop, which may break a page. Bloco is called only when
    // Rodape is null, so a layout has to give one of the two. The captured references hold because
    // the page and the layout outlast the calls.
    p.BlocoPagina = [&p, &layout] {
        if (layout.Rodape != nullptr)
            PrintBottomBlock(p, *layout.Rodape);
        else
            layout.Bloco(p);
    };
    p.ColunaContinua = layout.ColunaContinua;
    p.PosicaoContinua = layout.ContinuaItens;

    p.PrimeiraLinhaRelatorio();
    using Typed = FixedColumnPage::Typed;
    // This comes after PrimeiraLinhaRelatorio, which would otherwise overwrite the typed consignee
    // with the column's value.
    if (layout.GuardaDigitados)
        p.ConsignatarioInicial =
            p.TypedOrColumn(Form->edit_consignatario, QStringLiteral("CONSIGNATARIO"), Typed::AsTyped);
    // The cut comes after the choice of source, so typed and stored names are both shortened: 40
    // characters become 34.
    if (layout.ConsignatarioCurto)
        p.ConsignatarioInicial = platform::Copy(p.ConsignatarioInicial, 1, 34);
    p.RemetenteInicial = p.TypedOrColumn(Form->edit_remetente, QStringLiteral("REMETENTE"), Typed::AsTyped);
    p.EmbarcadorInicial =
        p.TypedOrColumn(Form->edit_embarcador, QStringLiteral("EMBARCADOR"), Typed::AsTyped);
    p.DataEmissao = p.IssueDate();

    // An empty report stamps nothing.
    if (!Form->Q_Relatorio.IsEmpty())
        MarcaLotesEntrada(*Form, QString::fromLatin1(layout.TagLotes), TipoDocumento(*Form));
    p.PrintItems([&p, &layout] {
        p.ImprimeItem(layout.Colunas);
        if (layout.LinhaValidade)
            ImprimeValidade(p, layout);
        // Taken after the validity line, so it names the last line the item used: an item at 12
        // with its validity at 13 gives 13.
        p.UltimaLinhaItem = p.Linha;
    });

    // From here on, page breaks come from the observation, which may place "CONTINUA..."
    // differently from the items.
    p.PosicaoContinua = layout.ContinuaObservacao;
    p.TextoObservacao =
        layout.SeparadorObservacao != nullptr
            ? FixedColumnPage::MontaObservacao({Form->edObsGeral->text(),
                                                TF_CertificadoInspecao::TextoMemo(Form->Memo1),
                                                TF_CertificadoInspecao::TextoMemo(Form->DBMemo1)},
                                               QString::fromLatin1(layout.SeparadorObservacao))
            : FixedColumnPage::MontaObservacao({TF_CertificadoInspecao::TextoMemo(Form->Memo1)}, QString());
    p.ImprimeObservacao(layout.LarguraObservacao, layout.ColunaObservacao);
    // Filling the page brings the cursor to its full line, so the last block starts at the same
    // row as on a page filled by items.
    p.CompletaPagina(layout.LarguraObservacao, layout.ColunaObservacao);
    // Calling the block directly, not through a page break, ends the certificate without
    // "CONTINUA..." or a new page.
    p.BlocoPagina();
}

} // namespace plant
