/*
 * Prints a stand-alone transit guide straight from the edits, memo and item query of its form,
 * driving a FixedColumnPage itself. The page's BlocoPagina callback is set before the first item,
 * because every page needs the block when it closes. Items come first, then a row of asterisks
 * where it applies, then the observation filled up with "X" rows, and at last the block of the
 * final page. The page's current line ties these steps together, so their order matters.
 */
#include "printing/guides/U_Impressao_Guia_Transito_Avulso_Hovacre.h"

#include "core/Rotinas.h"
#include "platform/base/DateTime.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "printing/certificates/U_CertificadoInspecaoAvulsa.h"
#include "printing/guides/MoskelGuidePage.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace plant::U_Impressao_Guia_Transito_Avulso_Hovacre {

namespace {

using namespace moskelpage;
// The observation and its "X" lines take the first 14 lines of the item area.
constexpr int LinhasObservacao = 14;

// The texts read once before the items.
struct Cabecalho {
    // These four texts stay the same on every page of a run; the other edits are read again each
    // time a block is printed.
    QString Consignatario, Destino, Remetente, Embarcador;
};

void ImprimeBloco(FixedColumnPage& p, const TF_CertificadoInspecaoAvulsa& f, const Cabecalho& c) {
    // Each text is paired with its Campo, which is the index into the shared Bloco positions, so
    // the order of the rows here does not decide where a text goes.
    const struct {
        Campo Onde;
        QString Texto;
    } campos[] = {
        {Notas, f.Edit8->text()},
        {Serie, f.Edit9->text()},
        {Peso, p.WeightTotal()},
        {Quantidade, p.QuantityTotal(QStringLiteral(",0.00"), 9)},
        {Graus, f.Edit10->text() + u' ' + f.Edit11->text()},
        {PontoEmbarque, f.Edit12->text()},
        {Remetente, c.Remetente},
        {Carimbo, QString::fromLatin1(TextoCarimbo)},
        {Consignatario, c.Consignatario},
        {Origem, f.Edit14->text()},
        {Embarcador, c.Embarcador},
        {MeioTransporte, f.Edit3->text()},
        {Destino, c.Destino},
        {HoraLacre, f.Edit5->text()},
        {Lacre, f.Edit6->text() + QStringLiteral(" / ") + f.Edit14->text()},
        {Vias, f.Edit7->text()},
    };
    for (const auto& campo : campos)
        p.Print(Bloco[campo.Onde].Linha, Bloco[campo.Onde].Coluna, campo.Texto);
    const FixedColumnPage::LocalData local =
        LocalData(f.Q_Empresa.FieldByName(QStringLiteral("DESCRICAO_CIDADE")).AsString());
    p.ImprimeLocalData(local, platform::DateOf(platform::clock().Now()));
}

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecaoAvulsa*& Form) {
    FixedColumnPage p(*Form->RDprint1);
    p.SetGeometry(Geometria);
    platform::Query& itens = Form->Q_Certificado_Avulsa;
    itens.First();
    const Cabecalho cabecalho{Form->Edit2->text(), Form->Edit4->text(), Form->Edit13->text(),
                              Form->Edit15->text()};
    // The callback holds references to locals of this function, so it must not be called after the
    // function returns.
    p.BlocoPagina = [&p, &Form, &cabecalho] { ImprimeBloco(p, *Form, cabecalho); };

    while (!itens.Eof()) {
        // Checked before the item and not after it, so a last item that just fills the page does
        // not open an empty one.
        p.CheckPage();
        p.ImprimeItem(Colunas, itens, QStringLiteral("VOLUME"), QStringLiteral("NATUREZA"));
        itens.Next();
        ++p.Linha;
    }
    // With no memo text, the asterisks are printed only if the items left room on the page. They
    // are also skipped when the page is still at its first line, as there is nothing above them to
    // close off.
    if (!Form->Memo1->toPlainText().isEmpty() || p.Linha - p.PrimeiraLinha < p.LinhasPorPagina) {
        p.CheckPage();
        if (p.Linha != p.PrimeiraLinha) {
            p.Print(p.Linha, ColunaObservacao, ReplicaCaracter(u'*', LarguraEstrelas), 16);
            ++p.Linha;
        }
    }

    // Trimmed before the "OBS:" label is added, so a memo of blanks counts as empty and gets no
    // label.
    QString texto = platform::Trim(TF_CertificadoInspecao::TextoMemo(Form->Memo1));
    if (!texto.isEmpty())
        texto.prepend(QStringLiteral("OBS:"));
    // A page with no observation line left would drop the observation: the page is closed and
    // the observation goes to the next one.
    if (!texto.isEmpty() && p.Linha - p.PrimeiraLinha >= LinhasObservacao)
        p.QuebraPagina();
    if (p.Linha - p.PrimeiraLinha < LinhasObservacao) {
        p.LinhasPorPagina = LinhasObservacao;
        do {
            p.CheckPage();
            // The last piece is filled to the full width, and an empty text becomes a whole row of
            // "X". A text of one and a half widths gives a full row, a row half text and half "X",
            // and then "X" rows to the 14th line.
            if (texto.size() < LarguraObservacao)
                texto +=
                    ReplicaTexto(QStringLiteral("X"), LarguraObservacao - static_cast<int>(texto.size()));
            p.Print(p.Linha, ColunaObservacao,
                    TF_CertificadoInspecaoAvulsa::RemoveQuebraLinha(
                        platform::Trim(platform::Copy(texto, 1, LarguraObservacao))));
            // Each pass takes one width off the text, so the loop ends once the text is used up
            // and the 14 lines are filled.
            platform::Delete(texto, 1, LarguraObservacao);
            ++p.Linha;
        } while (!texto.isEmpty() || p.Linha - p.PrimeiraLinha < LinhasObservacao);
    }
    // The last page has no further line to force a break, so its block is printed by hand.
    p.BlocoPagina();
}

} // namespace plant::U_Impressao_Guia_Transito_Avulso_Hovacre
