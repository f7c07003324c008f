/*
 * Prints a transit guide by handing the form and one constant layout to the shared
 * PrintBlockGuide. The layout holds the page geometry, the item and observation columns and a
 * pointer to ImprimeCabecalho. That function prints a table of fields at fixed lines, each with
 * its own condition and text function, and then the place and date from the page's DataEmissao.
 */
#include "printing/guides/U_ImpressaoGuiaTransitoGaldrix.h"

#include "core/Rotinas.h"
#include "printing/guides/BlockGuide.h"

#include <QCheckBox>
#include <vector>

namespace plant::U_ImpressaoGuiaTransitoGaldrix {

namespace {

using namespace guideblock;
using Pagina = FixedColumnPage;

// The origin under the transfer split, or outside the METODO_C billing calculation.
bool ImprimeOrigem(P p) {
    // The origin is left out only when the box is clear and NotMetodoC is false; with the box
    // checked, NotMetodoC is not even asked.
    return p.Form().CheckBox2->isChecked() || NotMetodoC(p);
}

// The block at its fixed page lines.
const std::vector<Pagina::BlockField>& Bloco() {
    // Built on the first call and kept for later prints, so the rows hold no values of a run: each
    // function gets the page as its argument.
    static const std::vector<Pagina::BlockField> campos = {
        {38, 20, Fixo, Normal, Sempre, Notas},
        {38, 78, Fixo, Normal, Sempre, Serie},
        {38, 93, Fixo, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {38, 130, Fixo, Normal, Sempre, [](P p) { return p.Degrees(); }},
        {41, 29, Fixo, Normal, Sempre, PontoEmbarque},
        {41, 96, Fixo, Normal, Sempre, Remetente},
        {42, 28, Fixo, Normal, Sempre, Marca},
        {42, 98, Fixo, Normal, Sempre, [](P p) { return p.Consignee(); }},
        {43, 35, Fixo, Normal, ImprimeOrigem, [](P p) { return p.Origin(); }},
        {43, 95, Fixo, Normal, Sempre, Embarcador},
        {44, 28, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "MEIO_TRANSPORTE"); }},
        {44, 93, Fixo, Normal, Sempre, [](P p) { return p.Destination(); }},
        {45, 43, Fixo, Normal, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {46, 25, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "NUMERO_LACRE"); }},
        {47, 94, Fixo, Normal, ViasSet, Vias},
    };
    return campos;
}

void ImprimeCabecalho(Pagina& p) {
    p.PrintBlock(Bloco());
    Pagina::LocalData local;
    local.Linha = 51;
    local.Cidade = AlinhaDireita(Coluna(p, "CIDADE"), 24);
    local.ColCidade = 67;
    local.EstiloCidade = 16;
    local.ColDia = 115;
    local.ColMes = 124;
    local.ColAno = 152;
    local.AnoQuatroDigitos = true;
    p.ImprimeLocalData(local, p.DataEmissao);
}

// 21 item lines before an item, 22 before an observation chunk and for the fill lines.
constexpr BlockGuideLayout Layout{
    .Geometria = {15, 21, 0, 0},
    .LinhasObservacao = 22,
    .Colunas = {7, 93, 113, 130, 9},
    .LinhaValidade = true,
    .SoMemo = true,
    .LarguraObservacao = 150,
    .ColunaObservacao = 7,
    .ColunaContinua = 135,
    .Bloco = &ImprimeCabecalho,
};

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    PrintBlockGuide(Form, Layout);
}

} // namespace plant::U_ImpressaoGuiaTransitoGaldrix
