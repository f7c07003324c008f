#include "printing/guides/U_Impressao_Guia_Transito_Ostrevo.h"

#include "core/U_VORKA.h"
#include "platform/base/Text.h"
#include "printing/FixedColumnPage.h"
#include "printing/certificates/ProdutosLotes.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace plant::U_Impressao_Guia_Transito_Ostrevo {

namespace {

// Item and observation lines run from line 15 down to line 26; the information block starts
// at line 27. When they need more lines the page is closed with the block and the lines go on
// from line 15 of the next page, so that no line lands under the block.
constexpr FixedColumnPage::Geometry Geometria{15, 12, -5, 0};
// Columns before the base: the texts land at 7, 80, 101, 117 and 6.
constexpr FixedColumnPage::ItemColumns Colunas{12, 85, 106, 122, 9};
constexpr int ColunaObservacao = 11;
// The separator: its width, and the item count under which it prints without observations.
constexpr int LarguraSeparador = 73;
constexpr int ItensSemSeparador = 9;

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    FixedColumnPage g(Form, &TF_CertificadoInspecao::RDprint1);
    g.SetGeometry(Geometria);
    g.BlocoPagina = [&Form] { Form->ImprimeDadosGuiaOstrevo(); };

    g.PrimeiraLinhaRelatorio();
    g.ConsignatarioInicial = g.TypedOrColumn(Form->edit_consignatario, QStringLiteral("CONSIGNATARIO"),
                                             FixedColumnPage::Typed::Trimmed);

    // The memo gets its former text back (its lines joined) however the print ends.
    struct Restaura {
        TF_CertificadoInspecao*& Form;
        QString Texto;
        ~Restaura() { Form->Memo1->setPlainText(JuntaLinhas(Texto)); }
    } restaura{Form, JuntaLinhas(Form->Memo1->toPlainText())};
    const QString observacao = Form->Campo(QStringLiteral("OBSERVACAO_CERTIFICADO"));
    if (!platform::Trim(observacao).isEmpty()) {
        Form->Memo1->setPlainText(platform::Trim(
            platform::Trim(TF_CertificadoInspecao::TextoMemo(Form->Memo1)) + u' ' + observacao));
    }

    if (!Form->Q_Relatorio.IsEmpty())
        MarcaLotesEntrada(*Form, QString(), TipoDocumento(*Form));
    g.PrintItems([&g] { g.ImprimeItem(Colunas); });
    g.PrintSeparator(ColunaObservacao, LarguraSeparador, ItensSemSeparador);
    g.PrintMemoObservations(ColunaObservacao);
    Form->ImprimeDadosGuiaOstrevo();
}

} // namespace plant::U_Impressao_Guia_Transito_Ostrevo
