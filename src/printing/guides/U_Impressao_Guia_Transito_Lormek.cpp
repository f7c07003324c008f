/*
 * Prints a transit guide by handing a constant layout to the shared billing-date guide printer, so
 * the loop over pages and items is not here. The layout holds the page geometry, the columns and
 * widths, and a pointer to the function that prints the information block. That function goes
 * through a table of fields, each with its line, column and a lambda for its text, and then adds
 * the town and the date, which need other calls.
 */
#include "printing/guides/U_Impressao_Guia_Transito_Lormek.h"

#include "core/Rotinas.h"
#include "platform/base/Text.h"
#include "platform/ui/NumEdit.h"
#include "printing/guides/BillingDateGuide.h"

#include <QCheckBox>
#include <QLineEdit>
#include <vector>

namespace plant::U_Impressao_Guia_Transito_Lormek {

namespace {

using namespace billingblock;

// The typed transfer value when the split is checked and the edit is not empty, else Outro.
QString Transferencia(P p, const QLineEdit* Edit, const QString& Outro) {
    // The edit is not trimmed, so blanks typed in it count as a value and replace Outro.
    return p.Form().CheckBox2->isChecked() && !Edit->text().isEmpty() ? Edit->text() : Outro;
}

// The block at its fixed page lines, but for the date line.
const std::vector<Pagina::BlockField>& Bloco() {
    // Built on the first call and shared by later ones. The lambdas capture nothing and take the
    // page as argument, so no value of one run stays in the table.
    static const std::vector<Pagina::BlockField> campos = {
        {24, 25, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "NOTAS"); }},
        {24, 52, Fixo, Normal, Sempre, Serie},
        {24, 70, Fixo, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {24, 90, Fixo, Normal, Sempre, [](P p) { return p.QuantityTotal(QStringLiteral(",0.00"), 9); }},
        {24, 110, Fixo, Normal, Sempre, Temperatura},
        {27, 31, Fixo, Normal, Sempre,
         [](P p) {
             // The cut applies to whichever value was chosen, typed or from the report: characters
             // 1 to 21.
             return platform::Copy(Transferencia(p, p.Form().edtPontoEmbarque, Coluna(p, "PONTO_EMBARQUE")),
                                   1, 21);
         }},
        {27, 90, Fixo, Normal, Sempre,
         [](P p) { return Transferencia(p, p.Form().edtRemetente, Coluna(p, "REMETENTE")); }},
        {28, 25, Fixo, Normal, Sempre,
         [](P p) { return Transferencia(p, p.Form().edtMarca, QStringLiteral("LORMEK - S.I.F.: 7461")); }},
        {28, 90, Fixo, Normal, Sempre, Consignatario},
        {29, 35, Fixo, Normal, Sempre,
         [](P p) {
             return Transferencia(p, p.Form().edtEstabelecimentoOrigem, Coluna(p, "ESTABELECIMENTO_ORIGEM"));
         }},
        {29, 90, Fixo, Normal, Sempre,
         [](P p) { return Transferencia(p, p.Form().edtEmbarcador, Coluna(p, "EMBARCADOR")); }},
        {30, 50, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "PLACA_VEICULO"); }},
        {30, 90, Fixo, Normal, Sempre, Destino},
        {31, 39, Fixo, Normal, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {31, 90, Fixo, Normal, Sempre, LacreSif},
        {32, 80, Fixo, Normal, Sempre, [](P p) { return p.Form().edVias->text(); }},
    };
    return campos;
}

// The town of the company goes through RDprint1, onto the page RDprint2 is printing.
void ImprimeDados(Pagina& p, bool) {
    p.PrintBlock(Bloco());
    p.Print(&TF_CertificadoInspecao::RDprint1, 35, 33,
            AlinhaDireita(p.Form().Q_Empresa.FieldByName(QStringLiteral("CIDADE")).AsString(), 30), 16);
    Pagina::LocalData local;
    local.Linha = 35;
    local.ColDia = 88;
    local.ColMes = 99;
    local.ColAno = 126;
    p.ImprimeLocalData(local, p.DataEmissao);
}

constexpr BillingDateGuideLayout Layout{
    .Geometria = {14, 10, 0, 0},
    .Colunas = {6, 70, 90, 110, 9},
    .LarguraSeparador = 74,
    .ColunaSeparador = 6,
    .ColunaRotulo = 6,
    .ColunaTexto = 12,
    .LarguraTexto = 72,
    .Justifica = false,
    .OrigemData = BillingDateGuideLayout::Data::FaturamentoEmissao,
    .ValoresDigitados = false,
    .Bloco = &ImprimeDados,
};

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    PrintBillingDateGuide(Form, Layout);
}

} // namespace plant::U_Impressao_Guia_Transito_Lormek
