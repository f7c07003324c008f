/*
 * Prints one plant's sanitary certificate through the shared PrintSmallCertificate, with separate
 * page measures for edible and non-edible products. The layout passes ImprimeCabecalho as the
 * block function; it prints the field table relative to the line the page has reached, then the
 * place and date ten lines below the start of the block. The edible flag also decides which fields
 * appear, where the date stands and whether the city is printed.
 */
#include "printing/certificates/U_ImpressaoCertificadoSanitarioTrisell.h"

#include "core/Rotinas.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/ui/NumEdit.h"
#include "printing/FixedColumnPage.h"
#include "printing/certificates/SmallCertificate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <vector>

namespace plant::U_ImpressaoCertificadoSanitarioTrisell {

namespace {

using Pagina = FixedColumnPage;

// Needs to be a constant at namespace scope, since the layout below keeps its address.
constexpr Pagina::Geometry GeometriaNaoComestivel{12, 12, -1, 0};

// Table columns: line from the block's first line, column, shifted by DeslocamentoItem, style,
// when it prints, text.
constexpr bool Deslocado = true;
constexpr bool Fixo = false;
constexpr quint16 Normal = 64;
constexpr auto Sempre = nullptr;

QString Campo(const Pagina& p, const char* coluna) {
    return p.Form().Campo(QString::fromLatin1(coluna));
}

// The information block at the foot of every page, but for its place-and-date line.
const std::vector<Pagina::BlockField>& Bloco() {
    using P = const Pagina&;
    static const std::vector<Pagina::BlockField> campos = {
        {0, 23, Fixo, Normal, Sempre,
         [](P p) { return p.Form().TextoOuCampo(p.Form().edit_notas, QStringLiteral("NOTAS")); }},
        {0, 56, Fixo, Normal, Sempre, [](P p) { return p.Form().edSerie->text(); }},
        {0, 77, Deslocado, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {0, 97, Deslocado, Normal, Sempre, [](P p) { return p.QuantityTotal(QStringLiteral(",0.000"), 9); }},
        {0, 114, Deslocado, Normal, Sempre, [](P p) { return p.Degrees(); }},
        {2, 34, Fixo, Normal, Pagina::Edible,
         [](P p) {
             // The typed value is used when the transfer split is ticked, even if empty. On
             // non-edible pages the condition of this entry drops the whole field.
             return p.Form().ValorDesdobramento(p.Form().edtPontoEmbarque, QStringLiteral("PONTO_EMBARQUE"));
         }},
        {3, 34, Fixo, Normal, Pagina::Edible,
         [](P p) { return p.Form().ValorDesdobramento(p.Form().edtMarca, QStringLiteral("MARCA")); }},
        {4, 34, Fixo, Normal, Pagina::Edible, [](P p) { return p.Origin(); }},
        {5, 34, Fixo, Normal, Pagina::Edible,
         [](P p) { return QStringLiteral("RODOVIARIO - ") + Campo(p, "PLACA_VEICULO"); }},
        {6, 34, Fixo, Normal, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {6, 90, Fixo, Normal, Sempre, [](P p) { return Campo(p, "NUMERO_LACRE"); }},
        {2, 90, Fixo, Normal, Sempre,
         [](P p) { return p.Form().ValorDesdobramento(p.Form().edtRemetente, QStringLiteral("REMETENTE")); }},
        {3, 90, Fixo, Normal, Sempre, [](P p) { return p.Consignee(); }},
        {4, 90, Fixo, Normal, Sempre,
         [](P p) {
             return p.Form().ValorDesdobramento(p.Form().edtEmbarcador, QStringLiteral("EMBARCADOR"));
         }},
        {5, 90, Fixo, Normal, Sempre, [](P p) { return p.Destination(); }},
        {8, 72, Fixo, Normal, Pagina::Edible,
         [](P p) { return platform::FormatFloat(QStringLiteral("00"), p.Form().edVias->Value()); }},
    };
    return campos;
}

// The information block at the foot of every page.
void ImprimeCabecalho(Pagina& p) {
    if (p.Comestivel == 0)
        ++p.Linha;
    // Fixes the start of the block, so the date line below does not depend on where printing the
    // fields leaves the page.
    const int b = p.Linha;
    p.PrintBlock(Bloco(), b);
    Pagina::LocalData local;
    local.Linha = b + 10;
    if (p.Comestivel == 1) {
        // Q_Empresa must be open and on the right company. With the form's own query text CIDADE
        // includes the state, so the line reads like "CITY - UF," before the date. The other
        // branch sets no city and leaves that member at its default.
        local.Cidade =
            AlinhaDireita(p.Form().Q_Empresa.FieldByName(QStringLiteral("CIDADE")).AsString() + u',', 30);
        local.ColCidade = 63;
        local.ColDia = 95;
        local.ColMes = 108;
        local.ColAno = 131;
    } else {
        local.ColDia = 76;
        local.ColMes = 104;
        local.ColAno = 122;
    }
    // Uses today's date from the platform clock, not the issue date held by the page, so a reprint
    // on another day carries another date.
    p.ImprimeLocalData(local, platform::DateOf(platform::clock().Now()));
}

// The model of the small certificates: two page geometries by the edible flag, the block
// relative to the line the page ends on.
constexpr SmallCertificateLayout Layout{
    .TagProdutos = "/*PRG#8641*/",
    .TagLotes = "",
    .Geometria = {15, 10, -1, -4},
    .GeometriaNaoComestivel = &GeometriaNaoComestivel,
    .Colunas = {5, 77, 97, 114, 9},
    .LinhaValidade = false,
    .GuardaDigitados = false,
    .ConsignatarioCurto = false,
    .ColunaContinua = 125,
    .ContinuaItens = FixedColumnPage::LinhaContinua::Atual,
    .ContinuaObservacao = FixedColumnPage::LinhaContinua::Atual,
    .SeparadorObservacao = "",
    .LarguraObservacao = 132,
    .ColunaObservacao = 5,
    .Rodape = nullptr,
    .Bloco = &ImprimeCabecalho,
};

} // namespace

// The host's pointer goes through by reference, so the shared code sees the variable itself.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    PrintSmallCertificate(Form, Layout);
}

} // namespace plant::U_ImpressaoCertificadoSanitarioTrisell
