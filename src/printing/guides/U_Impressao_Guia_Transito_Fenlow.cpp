/*
 * Prints a transit guide through the shared PrintBillingDateGuide, with a layout that sets its own
 * page length, item source columns and date source. ImprimeDados is the layout's block printer: it
 * prints the field table at fixed lines and then the place and date from the page's DataEmissao.
 * The invoice and total fields use the normal style, and the shipment fields the Destaque style.
 */
#include "printing/guides/U_Impressao_Guia_Transito_Fenlow.h"

#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/ui/NumEdit.h"
#include "printing/guides/BillingDateGuide.h"

#include <vector>

namespace plant::U_Impressao_Guia_Transito_Fenlow {

namespace {

using namespace billingblock;

constexpr quint16 Destaque = 128; // the shipment fields

// Tests the seal column itself and not the text of LacreSif, so a row without a seal number prints
// nothing in that place.
bool LacreInformado(P p) {
    return !Coluna(p, "NUMERO_LACRE").isEmpty();
}

// The block at its fixed page lines.
const std::vector<Pagina::BlockField>& Bloco() {
    static const std::vector<Pagina::BlockField> campos = {
        {39, 19, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "NOTAS"); }},
        {39, 56, Fixo, Normal, Sempre, Serie},
        {39, 73, Fixo, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {39, 95, Fixo, Normal, Sempre, [](P p) { return p.QuantityTotal(QStringLiteral(",0.00"), 10); }},
        {42, 23, Fixo, Destaque, Sempre, [](P p) { return Coluna(p, "PONTO_EMBARQUE"); }},
        {42, 84, Fixo, Destaque, Sempre, [](P p) { return p.RemetenteInicial; }},
        {44, 23, Fixo, Destaque, Sempre, [](P) { return QStringLiteral("FENLOW"); }},
        {44, 88, Fixo, Destaque, Sempre, Consignatario},
        {46, 33, Fixo, Destaque, Sempre, [](P) { return QStringLiteral("S.I.F.: 9183"); }},
        {46, 88, Fixo, Destaque, Sempre, [](P p) { return p.EmbarcadorInicial; }},
        {48, 26, Fixo, Destaque, Sempre, [](P p) { return Coluna(p, "MEIO_TRANSPORTE"); }},
        {48, 84, Fixo, Destaque, Sempre, Destino},
        {50, 23, Fixo, Destaque, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {50, 84, Fixo, Destaque, LacreInformado, LacreSif},
        {51, 71, Fixo, Normal, Sempre, guideblock::Vias},
    };
    return campos;
}

void ImprimeDados(Pagina& p, bool) {
    // The engine's flag is ignored: the columns do not depend on how the page was closed.
    p.PrintBlock(Bloco());
    Pagina::LocalData local;
    local.Linha = 54;
    // Cut to 20 characters, which from column 66 end at column 85 when each takes one column,
    // before the day at 97.
    local.Cidade = platform::Copy(Coluna(p, "CIDADE"), 1, 20);
    local.ColCidade = 66;
    local.ColDia = 97;
    local.ColMes = 107;
    local.ColAno = 127;
    local.AnoQuatroDigitos = true;
    // Sets the date's style explicitly instead of leaving the LocalData default.
    local.EstiloData = Normal;
    p.ImprimeLocalData(local, p.DataEmissao);
}

constexpr BillingDateGuideLayout Layout{
    .LinhasPagina = 68,
    .LPP = 1,
    .Geometria = {19, 19, 0, 0},
    .Colunas = {4, 73, 95, 115, 9},
    .ColunaQuantidade = "NUMERO_VOLUMES",
    .ColunaNatureza = "EMBALAGEM",
    .LarguraSeparador = 78,
    .ColunaSeparador = 2,
    .ColunaRotulo = 4,
    .ColunaTexto = 8,
    .LarguraTexto = 74,
    .OrigemData = BillingDateGuideLayout::Data::DigitadaFaturamentoHoje,
    .MemoAparado = false,
    .RestauraAparado = true,
    .LimpaDiversos = true,
    .Bloco = &ImprimeDados,
};

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    PrintBillingDateGuide(Form, Layout);
}

} // namespace plant::U_Impressao_Guia_Transito_Fenlow
