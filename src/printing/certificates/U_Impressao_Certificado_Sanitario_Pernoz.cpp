#include "printing/certificates/U_Impressao_Certificado_Sanitario_Pernoz.h"

#include "core/Rotinas.h"
#include "platform/base/Text.h"
#include "printing/FixedColumnPage.h"
#include "printing/certificates/ProdutosLotes.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QPlainTextEdit>

namespace plant::U_Impressao_Certificado_Sanitario_Pernoz {

namespace {

using Pagina = FixedColumnPage;

constexpr Pagina::Geometry GeometriaMetodoC{12, 10, -10, 0};
constexpr Pagina::Geometry GeometriaPadrao{12, 10, 0, 0};
constexpr Pagina::ItemColumns Colunas{20, 98, 117, 137, 12};
constexpr int ColunaMarca = 140; // "CONTINUA..." and "FINALIZADO   "
constexpr int ItensParaFinalizado = 10;
constexpr int LarguraSeparador = 89;
constexpr int ColunaObservacao = 15;
constexpr int LarguraObservacao = 126;
constexpr int LinhasObservacao = 3;

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    Pagina p(Form, &TF_CertificadoInspecao::RDprint1);
    p.SetGeometry(TF_CertificadoInspecao::MetodoC() ? GeometriaMetodoC : GeometriaPadrao);
    p.BlocoPagina = [&Form] { Form->ImprimeDadosCertificadoPernoz(); };
    p.ColunaContinua = ColunaMarca;
    p.PosicaoContinua = Pagina::LinhaContinua::UltimaLinhaItem;

    p.PrimeiraLinhaRelatorio();
    if (!Form->Q_Relatorio.IsEmpty())
        MarcaLotesEntrada(*Form, QStringLiteral(" /*PRG# 6111*/ "), TipoDocumento(*Form));
    int impressos = 0;
    p.PrintItems([&p, &impressos] {
        p.ImprimeItem(Colunas);
        p.UltimaLinhaItem = p.Linha;
        ++impressos;
    });

    // A page break that follows prints its "CONTINUA..." at the same place, over the end mark.
    if (impressos >= ItensParaFinalizado)
        p.Print(p.UltimaLinhaItem, ColunaMarca, QStringLiteral("FINALIZADO   "));

    if (!p.MemoLines().isEmpty() || !p.PaginaCheia()) {
        p.CheckPage();
        if (p.Linha != p.PrimeiraLinha) {
            p.Print(p.Linha, ColunaObservacao, ReplicaCaracter(u'*', LarguraSeparador), 16);
            ++p.Linha;
        }
    }

    // Up to three lines of the observation, from its first character to its last: a text of one
    // character prints, and blanks in front of it push no character out of the three lines.
    const QString observacao = platform::Trim(TF_CertificadoInspecao::TextoMemo(Form->Memo1));
    for (int parte = 0; parte < LinhasObservacao && parte * LarguraObservacao < observacao.size(); ++parte) {
        p.CheckPage();
        p.Print(p.Linha, ColunaObservacao,
                TF_CertificadoInspecao::RemoveQuebraLinha(platform::Trim(
                    platform::Copy(observacao, parte * LarguraObservacao + 1, LarguraObservacao))));
        ++p.Linha;
    }

    // The last block prints the totals of its own page (under METODO_C it reads the saved ones):
    // none when the observation opened that page, not the previous page's again.
    Form->TotalQuantidadeSalvo = p.QuantidadePagina;
    Form->TotalPesoSalvo = p.PesoPagina;
    Form->ImprimeDadosCertificadoPernoz();
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Pernoz
