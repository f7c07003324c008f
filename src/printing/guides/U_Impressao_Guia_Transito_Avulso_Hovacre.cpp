#include "printing/guides/U_Impressao_Guia_Transito_Avulso_Hovacre.h"

#include "core/Rotinas.h"
#include "platform/base/DateTime.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "printing/FixedColumnPage.h"
#include "printing/certificates/U_CertificadoInspecaoAvulsa.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace plant::U_Impressao_Guia_Transito_Avulso_Hovacre {

namespace {

constexpr FixedColumnPage::Geometry Geometria{12, 15, 0, 0};
constexpr FixedColumnPage::ItemColumns Colunas{5, 76, 96, 115, 9};
// The observation and its "X" lines take the first 14 lines of the item area, in lines of 126.
constexpr int LinhasObservacao = 14;
constexpr int LarguraObservacao = 126;
constexpr int Coluna = 5;

// The texts read once before the items.
struct Cabecalho {
    QString Consignatario, Destino, Remetente, Embarcador;
};

void ImprimeBloco(FixedColumnPage& p, const TF_CertificadoInspecaoAvulsa& f, const Cabecalho& c) {
    const struct {
        int Linha, Coluna;
        QString Texto;
    } campos[] = {
        {27, 18, f.Edit8->text()},
        {27, 58, f.Edit9->text()},
        {27, 76, p.WeightTotal()},
        {27, 96, p.QuantityTotal(QStringLiteral(",0.00"), 9)},
        {27, 122, f.Edit10->text() + u' ' + f.Edit11->text()},
        {29, 28, f.Edit12->text()},
        {29, 84, c.Remetente},
        {31, 28, QStringLiteral("CARIMBO OFICIAL")},
        {31, 84, c.Consignatario},
        {32, 35, f.Edit14->text()},
        {32, 86, c.Embarcador},
        {34, 33, f.Edit3->text()},
        {34, 84, c.Destino},
        {35, 35, f.Edit5->text()},
        {35, 84, f.Edit6->text() + QStringLiteral(" / ") + f.Edit14->text()},
        {37, 74, f.Edit7->text()},
    };
    for (const auto& campo : campos)
        p.Print(campo.Linha, campo.Coluna, campo.Texto);
    FixedColumnPage::LocalData local;
    local.Linha = 39;
    local.Cidade = f.Q_Empresa.FieldByName(QStringLiteral("DESCRICAO_CIDADE")).AsString();
    local.ColCidade = 72;
    local.ColDia = 98;
    local.ColMes = 110;
    local.ColAno = 128;
    local.AnoQuatroDigitos = true;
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
    p.BlocoPagina = [&p, &Form, &cabecalho] { ImprimeBloco(p, *Form, cabecalho); };

    while (!itens.Eof()) {
        p.CheckPage();
        p.ImprimeItem(Colunas, itens, QStringLiteral("VOLUME"), QStringLiteral("NATUREZA"));
        itens.Next();
        ++p.Linha;
    }
    if (!Form->Memo1->toPlainText().isEmpty() || p.Linha - p.PrimeiraLinha < p.LinhasPorPagina) {
        p.CheckPage();
        if (p.Linha != p.PrimeiraLinha) {
            p.Print(p.Linha, Coluna, ReplicaCaracter(u'*', 74), 16);
            ++p.Linha;
        }
    }

    QString texto = platform::Trim(Form->Memo1->toPlainText());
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
            if (texto.size() < LarguraObservacao)
                texto +=
                    ReplicaTexto(QStringLiteral("X"), LarguraObservacao - static_cast<int>(texto.size()));
            p.Print(p.Linha, Coluna,
                    TF_CertificadoInspecaoAvulsa::RemoveQuebraLinha(
                        platform::Trim(platform::Copy(texto, 1, LarguraObservacao))));
            platform::Delete(texto, 1, LarguraObservacao);
            ++p.Linha;
        } while (!texto.isEmpty() || p.Linha - p.PrimeiraLinha < LinhasObservacao);
    }
    p.BlocoPagina();
}

} // namespace plant::U_Impressao_Guia_Transito_Avulso_Hovacre
