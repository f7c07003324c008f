/*
 * Prints this guide by handing its Layout to PrintBlockGuide, which calls ImprimeCabecalho at each
 * page break and once at the end. The block has no fixed lines: its cells and the date line are
 * offsets from the page's current line, so it moves up when a page ends early.
 */
#include "printing/guides/U_ImpressaoGuiaTransitoDorvel.h"

#include "core/Rotinas.h"
#include "printing/guides/BlockGuide.h"

#include <QCheckBox>
#include <vector>

namespace plant::U_ImpressaoGuiaTransitoDorvel {

namespace {

using namespace guideblock;
using Pagina = FixedColumnPage;

bool Desdobramento(P p) {
    return p.Form().CheckBox2->isChecked();
}

// A cell takes a plain condition function, so the negation needs its own. The two conditions
// exclude each other, and the brand prints once, at column 30 or 34.
bool SemDesdobramento(P p) {
    return !Desdobramento(p);
}

// The block's lines count from L0, the line the page was found full on.
const std::vector<Pagina::BlockField>& Bloco() {
    // Built on the first call and reused. It holds functions, not texts, so every page still gets
    // its own values.
    static const std::vector<Pagina::BlockField> campos = {
        {0, 33, Fixo, Normal, Sempre, Notas},
        {0, 64, Fixo, Normal, Sempre, Serie},
        {0, 75, Fixo, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {0, 95, Fixo, Normal, Sempre, QuantityTotal3},
        {0, 119, Fixo, Normal, Sempre, [](P p) { return p.Degrees(); }},
        {1, 36, Fixo, Normal, Sempre, PontoEmbarque},
        {1, 100, Fixo, Normal, Sempre, Remetente},
        {2, 30, Fixo, Normal, Desdobramento, Marca},
        {2, 34, Fixo, Normal, SemDesdobramento, Marca},
        {2, 104, Fixo, Normal, Sempre, [](P p) { return p.Consignee(); }},
        {3, 44, Fixo, Normal, Sempre, [](P p) { return p.Origin(); }},
        {3, 102, Fixo, Normal, Sempre, Embarcador},
        {4, 36, Fixo, Normal, Sempre, Rodoviario},
        {4, 97, Fixo, Normal, Sempre, [](P p) { return p.Destination(); }},
        {5, 45, Fixo, Normal, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {5, 101, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "NUMERO_LACRE"); }},
        {6, 87, Fixo, Normal, ViasSet, Vias},
    };
    return campos;
}

// The short and the long block print the same, and leave L where they found it.
void ImprimeCabecalho(Pagina& p) {
    p.PrintBlock(Bloco(), p.Linha);
    Pagina::LocalData local;
    local.Linha = p.Linha + 9;
    // Right-aligned in 24 characters so the comma ends at the same column for any shorter name: a
    // 9-letter city gets 14 blanks before it.
    local.Cidade = AlinhaDireita(Coluna(p, "CIDADE") + u',', 24);
    local.ColCidade = 38;
    local.EstiloCidade = 16;
    local.ColDia = 84;
    local.ColMes = 95;
    local.ColAno = 132;
    p.ImprimeLocalData(local, p.DataEmissao);
}

// One page whatever LayoutAlternativo says.
constexpr BlockGuideLayout Layout{
    .Geometria = {12, 12, 0, 0},
    .Colunas = {13, 75, 95, 119, 9},
    .LarguraObservacao = 125,
    .ColunaObservacao = 13,
    .ColunaContinua = 125,
    .Bloco = &ImprimeCabecalho,
};

} // namespace

// Layout sets no TagProdutos, LinhaValidade or LinhasObservacao, so there is no products check and
// no validity line, and observation chunks share the 12-line capacity of the items.
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    PrintBlockGuide(Form, Layout);
}

} // namespace plant::U_ImpressaoGuiaTransitoDorvel
