/*
 * Prints a transit guide through the shared PrintBillingDateGuide, which gets a constant layout
 * and calls back ImprimeDados for the block. The block is printed in three steps: the invoice
 * numbers and series, whose columns depend on how the page was closed, then the table of fixed
 * fields, then the date line without a place.
 */
#include "printing/guides/U_Impressao_Guia_Transito_Bastem_Quiral.h"

#include "printing/guides/BillingDateGuide.h"

#include <QLineEdit>
#include <vector>

namespace plant::U_Impressao_Guia_Transito_Bastem_Quiral {

namespace {

using namespace billingblock;

// The block at its fixed page lines, but for the invoice numbers, the series and the date line.
const std::vector<Pagina::BlockField>& Bloco() {
    // The rows need not be in column order, since each carries its own line and column.
    static const std::vector<Pagina::BlockField> campos = {
        {30, 108, Fixo, Normal, Sempre, Temperatura},
        {30, 66, Fixo, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {30, 85, Fixo, Normal, Sempre, [](P p) { return p.QuantityTotal(QStringLiteral(",0.00"), 10); }},
        {32, 88, Fixo, Normal, Sempre,
         [](P p) {
             return Desdobramento(p, p.Form().edtRemetente,
                                  Coluna(p, "SIF_EMPRESA") + " - " + p.RemetenteInicial);
         }},
        {33, 88, Fixo, Normal, Sempre, Consignatario},
        {34, 90, Fixo, Normal, Sempre,
         [](P p) {
             // A SIF of 123 and a shipper ABC are joined as "123 - ABC" before Desdobramento is
             // called with the edit.
             return Desdobramento(p, p.Form().edtEmbarcador,
                                  Coluna(p, "SIF_EMPRESA") + " - " + p.EmbarcadorInicial);
         }},
        {35, 50, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "PLACA_VEICULO"); }},
        {35, 88, Fixo, Normal, Sempre, Destino},
        {36, 35, Fixo, Normal, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {36, 88, Fixo, Normal, Sempre, LacreSif},
    };
    return campos;
}

// A page the observation lines fill has its invoice numbers at 27 and its series at 50.
void ImprimeDados(Pagina& p, bool FechadaPorObservacao) {
    // These two stay out of the table because a table row holds one constant column. On a page
    // closed by items they stand at 23 and 53, so the gap between them is 30 columns against 23 on
    // a page closed by the observation.
    p.Print(30, FechadaPorObservacao ? 27 : 23, Coluna(p, "NOTAS"));
    p.Print(30, FechadaPorObservacao ? 50 : 53, Serie(p));
    p.PrintBlock(Bloco());
    Pagina::LocalData local;
    local.Linha = 40;
    local.ColDia = 75;
    local.ColMes = 98;
    local.ColAno = 125;
    // Asks for the year in four digits, from column 125.
    local.AnoQuatroDigitos = true;
    p.ImprimeLocalData(local, p.DataEmissao);
}

constexpr BillingDateGuideLayout Layout{
    .Geometria = {15, 14, 0, 0},
    .Colunas = {4, 66, 85, 108, 9},
    .LarguraSeparador = 74,
    .ColunaSeparador = 4,
    .ColunaRotulo = 4,
    .ColunaTexto = 10,
    .LarguraTexto = 72,
    .Estilo = 16,
    .RestauraAparado = true,
    .Bloco = &ImprimeDados,
};

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    PrintBillingDateGuide(Form, Layout);
}

} // namespace plant::U_Impressao_Guia_Transito_Bastem_Quiral
