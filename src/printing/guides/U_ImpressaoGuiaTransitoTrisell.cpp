/*
 * Prints a transit guide through the shared PrintBlockGuide with a single constant layout. The
 * layout points to ImprimeCabecalho, which moves the page one line down and prints the field table
 * and the date line relative to that position. The date comes from the platform clock and not from
 * the page's DataEmissao.
 */
#include "printing/guides/U_ImpressaoGuiaTransitoTrisell.h"

#include "platform/base/DateTime.h"
#include "platform/base/Services.h"
#include "printing/guides/BlockGuide.h"

#include <vector>

namespace plant::U_ImpressaoGuiaTransitoTrisell {

namespace {

using namespace guideblock;
using Pagina = FixedColumnPage;

// The block's lines count from its first line.
const std::vector<Pagina::BlockField>& Bloco() {
    // Vias is under Sempre here, so its print does not depend on ViasSet. The line offsets run
    // from 0 to 8, and the date line follows at 10.
    static const std::vector<Pagina::BlockField> campos = {
        {0, 20, Fixo, Normal, Sempre, Notas},
        {0, 53, Fixo, Normal, Sempre, Serie},
        {0, 77, Fixo, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {0, 97, Fixo, Normal, Sempre, QuantityTotal3},
        {0, 114, Fixo, Normal, Sempre, [](P p) { return p.Degrees(); }},
        {2, 34, Fixo, Normal, Sempre, PontoEmbarque},
        {2, 90, Fixo, Normal, Sempre,
         [](P p) { return p.Form().ValorDesdobramento(p.Form().edtRemetente, QStringLiteral("REMETENTE")); }},
        {3, 34, Fixo, Normal, Sempre, Marca},
        {3, 90, Fixo, Normal, Sempre, [](P p) { return p.Consignee(); }},
        {4, 34, Fixo, Normal, Sempre, [](P p) { return p.Origin(); }},
        {4, 90, Fixo, Normal, Sempre,
         [](P p) {
             return p.Form().ValorDesdobramento(p.Form().edtEmbarcador, QStringLiteral("EMBARCADOR"));
         }},
        {5, 34, Fixo, Normal, Sempre, Rodoviario},
        {5, 90, Fixo, Normal, Sempre, [](P p) { return p.Destination(); }},
        {6, 34, Fixo, Normal, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {6, 90, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "NUMERO_LACRE"); }},
        {8, 70, Fixo, Normal, Sempre, Vias},
    };
    return campos;
}

// The block starts on the line after the page's last item line; the date line is today's,
// without a place.
void ImprimeCabecalho(Pagina& p) {
    ++p.Linha;
    p.PrintBlock(Bloco(), p.Linha);
    Pagina::LocalData local;
    local.Linha = p.Linha + 10;
    local.ColDia = 95;
    local.ColMes = 108;
    local.ColAno = 131;
    // DateOf takes the date out of the clock's current date and time.
    p.ImprimeLocalData(local, platform::DateOf(platform::clock().Now()));
}

// Columns 77, 97 and 114 are shared with the weight, quantity and degrees of the block's first
// row, which keeps the totals under the item figures; change them together.
constexpr BlockGuideLayout Layout{
    .TagProdutos = "/*PRG#8637*/",
    .Geometria = {15, 10, 0, 0},
    .Colunas = {5, 77, 97, 114, 9},
    .ConsignatarioDigitado = false,
    .LarguraObservacao = 132,
    .ColunaObservacao = 5,
    .ColunaContinua = 125,
    .Bloco = &ImprimeCabecalho,
};

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    PrintBlockGuide(Form, Layout);
}

} // namespace plant::U_ImpressaoGuiaTransitoTrisell
