/*
 * Prints a transit guide through the shared PrintBillingDateGuide, with a constant layout for the
 * geometry, the item columns and the observation text. The layout points to ImprimeDados, which
 * prints the field table at fixed lines and then the place and date. Several texts join the
 * company's SIF number to a name from the page or the row and go through Desdobramento with the
 * matching edit of the form.
 */
#include "printing/guides/U_Impressao_Guia_Transito_Bastem.h"

#include "platform/base/Text.h"
#include "printing/guides/BillingDateGuide.h"

#include <QLineEdit>
#include <vector>

namespace plant::U_Impressao_Guia_Transito_Bastem {

namespace {

using namespace billingblock;

// The block at its fixed page lines, but for the date line.
const std::vector<Pagina::BlockField>& Bloco() {
    static const std::vector<Pagina::BlockField> campos = {
        {25, 22, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "NOTAS"); }},
        {25, 52, Fixo, Normal, Sempre, Serie},
        {25, 70, Fixo, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {25, 90, Fixo, Normal, Sempre, [](P p) { return p.QuantityTotal(QStringLiteral(",0.00"), 9); }},
        {25, 110, Fixo, Normal, Sempre, Temperatura},
        {27, 90, Fixo, Normal, Sempre,
         [](P p) {
             // The joined text is built before the call, whatever Desdobramento then returns: a
             // SIF of 123 and a sender ABC give "123 - ABC".
             return Desdobramento(p, p.Form().edtRemetente,
                                  Coluna(p, "SIF_EMPRESA") + " - " + p.RemetenteInicial);
         }},
        {28, 25, Fixo, Normal, Sempre,
         [](P p) {
             // The brand has the number last: ABC and 123 give "ABC - S.I.F.: 123".
             return Desdobramento(p, p.Form().edtMarca,
                                  Coluna(p, "NOME_FANTASIA") + " - S.I.F.: " + Coluna(p, "SIF_EMPRESA"));
         }},
        {28, 90, Fixo, Normal, Sempre, Consignatario},
        {29, 35, Fixo, Normal, Sempre,
         [](P p) {
             return Desdobramento(p, p.Form().edtEstabelecimentoOrigem, Coluna(p, "ESTABELECIMENTO_ORIGEM"));
         }},
        {29, 90, Fixo, Normal, Sempre,
         [](P p) {
             return Desdobramento(p, p.Form().edtEmbarcador,
                                  Coluna(p, "SIF_EMPRESA") + " - " + p.EmbarcadorInicial);
         }},
        {30, 50, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "PLACA_VEICULO"); }},
        {30, 90, Fixo, Normal, Sempre, Destino},
        {31, 35, Fixo, Normal, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {31, 90, Fixo, Normal, Sempre, LacreSif},
    };
    return campos;
}

// The place of issue is the loading point, cut to 21 characters.
void ImprimeDados(Pagina& p, bool) {
    // The flag the engine passes is left unnamed, as this block is the same for every page.
    p.PrintBlock(Bloco());
    Pagina::LocalData local;
    local.Linha = 35;
    // Counted at one column a character, 21 characters from column 54 end at column 74, before the
    // day at 91. A longer loading point loses its end.
    local.Cidade =
        platform::Copy(Desdobramento(p, p.Form().edtPontoEmbarque, Coluna(p, "PONTO_EMBARQUE")), 1, 21);
    local.ColCidade = 54;
    local.EstiloCidade = 16;
    local.ColDia = 91;
    local.ColMes = 103;
    local.ColAno = 132;
    p.ImprimeLocalData(local, p.DataEmissao);
}

constexpr BillingDateGuideLayout Layout{
    .Geometria = {15, 10, 0, 0},
    .Colunas = {6, 70, 90, 110, 9},
    .LarguraSeparador = 74,
    .ColunaSeparador = 6,
    .ColunaRotulo = 6,
    .ColunaTexto = 12,
    .LarguraTexto = 72,
    .Bloco = &ImprimeDados,
};

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    PrintBillingDateGuide(Form, Layout);
}

} // namespace plant::U_Impressao_Guia_Transito_Bastem
