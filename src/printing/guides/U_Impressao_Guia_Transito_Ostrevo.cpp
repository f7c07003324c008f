#include "printing/guides/U_Impressao_Guia_Transito_Ostrevo.h"

#include "core/U_VORKA.h"
#include "platform/base/Text.h"
#include "printing/certificates/ProdutosLotes.h"
#include "printing/guides/ImpressaoGuia.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace plant::U_Impressao_Guia_Transito_Ostrevo {

namespace {

// Item and observation lines run from line 15 down to line 26; the information block starts
// at line 27. When they need more lines the page is closed with the block and the lines go on
// from line 15 of the next page, so that no line lands under the block.
constexpr int PrimeiraLinha = 15;
constexpr int LinhasPorPagina = 12;
constexpr int ColunaBase = -5;
// Columns before the base: the texts land at 7, 80, 101, 117 and 6.
constexpr int ColDescricao = 12;
constexpr int ColPeso = 85;
constexpr int ColQuantidade = 106;
constexpr int ColNatureza = 122;
constexpr int ColObservacao = 11;

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    TImpressaoGuia g(Form);
    g.F = PrimeiraLinha;
    g.L = g.F;
    g.B = ColunaBase;
    g.N = LinhasPorPagina;
    g.BlocoPagina = [&Form] { Form->ImprimeDadosGuiaOstrevo(); };

    g.PrimeiraLinhaRelatorio();
    const QString digitado = platform::Trim(Form->edit_consignatario->text());
    g.Consignatario = !digitado.isEmpty() ? digitado : Form->Campo(QStringLiteral("CONSIGNATARIO"));
    g.Destino = Form->Campo(QStringLiteral("DESTINO"));

    const QString memoOriginal = JuntaLinhas(Form->Memo1->toPlainText());
    const QString observacao = Form->Campo(QStringLiteral("OBSERVACAO_CERTIFICADO"));
    if (!platform::Trim(observacao).isEmpty()) {
        Form->Memo1->setPlainText(
            platform::Trim(platform::Trim(Form->Memo1->toPlainText()) + u' ' + observacao));
    }

    if (!Form->Q_Relatorio.IsEmpty())
        MarcaLotesEntrada(*Form, QString(), TipoDocumento(*Form));
    g.ImprimeItens(ColDescricao, ColPeso, ColQuantidade, ColNatureza);
    g.ImprimeSeparador(ColObservacao, 73, 9);
    g.ImprimeObservacoesMemo(ColObservacao);
    Form->ImprimeDadosGuiaOstrevo();
    Form->Memo1->setPlainText(JuntaLinhas(memoOriginal));
}

} // namespace plant::U_Impressao_Guia_Transito_Ostrevo
