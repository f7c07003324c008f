/*
 * Prints one plant's sanitary certificate through the shared PrintSmallCertificate, with an
 * information block of its own. The layout constant carries the page measures and a pointer to
 * ImprimeCabecalho, which the shared code gets in place of a table of foot positions. That
 * function prints a table of fields at absolute page lines and then the place and date. Each field
 * fetches its text from the page or its form at the moment of printing.
 */
#include "printing/certificates/U_ImpressaoCertificadoSanitarioGaldrix.h"

#include "core/Rotinas.h"
#include "platform/base/Format.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/SmallCertificate.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QCheckBox>
#include <QLineEdit>
#include <vector>

namespace plant::U_ImpressaoCertificadoSanitarioGaldrix {

namespace {

using Pagina = FixedColumnPage;
using P = const Pagina&;

// Table columns: page line, column, shifted (never), style, when it prints, text.
constexpr bool Fixo = false;
constexpr quint16 Normal = 64;
// A null condition marks a field that is printed without a test; the other entries name a function
// that is asked first.
constexpr auto Sempre = nullptr;

QString Campo(P p, const char* coluna) {
    return p.Form().Campo(QString::fromLatin1(coluna));
}

// Leaves the origin blank in one case: the billing method is METODO_C and the transfer split is
// not ticked.
bool TypedOrigin(P p) {
    return p.Form().CheckBox2->isChecked() || !TF_CertificadoInspecao::MetodoC();
}

// With zero copies the field stays empty instead of showing "00".
bool ViasSet(P p) {
    return p.Form().edVias->Value() > 0;
}

// The block at its fixed lines, whatever line the page stands on, but for the date line.
const std::vector<Pagina::BlockField>& Bloco() {
    // Built on the first call and then reused. The lambdas capture nothing and receive the page as
    // an argument, so the table must not hold anything from a particular form. Weight at 98 and
    // degrees at 135 match entries of Colunas in the layout and have to move with them.
    static const std::vector<Pagina::BlockField> campos = {
        {38, 25, Fixo, Normal, Sempre,
         [](P p) { return p.Form().TextoOuCampo(p.Form().edit_notas, QStringLiteral("NOTAS")); }},
        {38, 83, Fixo, Normal, Sempre, [](P p) { return p.Form().edSerie->text(); }},
        {38, 98, Fixo, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {38, 135, Fixo, Normal, Sempre, [](P p) { return p.Degrees(); }},
        {41, 34, Fixo, Normal, Sempre,
         [](P p) {
             return p.Form().ValorDesdobramento(p.Form().edtPontoEmbarque, QStringLiteral("PONTO_EMBARQUE"));
         }},
        {41, 101, Fixo, Normal, Sempre,
         [](P p) {
             // Without the split the sender comes from the value kept in the page, not from the
             // current query row as ValorDesdobramento would give. The shipper further down works
             // the same way.
             return p.Form().CheckBox2->isChecked() ? p.Form().edtRemetente->text() : p.RemetenteInicial;
         }},
        {42, 33, Fixo, Normal, Sempre,
         [](P p) { return p.Form().ValorDesdobramento(p.Form().edtMarca, QStringLiteral("MARCA")); }},
        {42, 103, Fixo, Normal, Sempre, [](P p) { return p.Consignee(); }},
        {43, 40, Fixo, Normal, TypedOrigin, [](P p) { return p.Origin(); }},
        {43, 100, Fixo, Normal, Sempre,
         [](P p) {
             return p.Form().CheckBox2->isChecked() ? p.Form().edtEmbarcador->text() : p.EmbarcadorInicial;
         }},
        {44, 33, Fixo, Normal, Sempre, [](P p) { return Campo(p, "MEIO_TRANSPORTE"); }},
        {44, 98, Fixo, Normal, Sempre, [](P p) { return p.Destination(); }},
        {46, 30, Fixo, Normal, Sempre, [](P p) { return Campo(p, "NUMERO_LACRE"); }},
        {45, 48, Fixo, Normal, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {47, 99, Fixo, Normal, ViasSet,
         [](P p) { return platform::FormatFloat(QStringLiteral("00"), p.Form().edVias->Value()); }},
    };
    return campos;
}

void ImprimeCabecalho(Pagina& p) {
    // No base line is passed, so the line numbers in the table are lines of the page itself.
    p.PrintBlock(Bloco());
    Pagina::LocalData local;
    local.Linha = 51;
    // The city alone, from the certificate query, without the state.
    local.Cidade = AlinhaDireita(Campo(p, "CIDADE"), 24);
    local.ColCidade = 72;
    local.EstiloCidade = 16;
    local.ColDia = 120;
    local.ColMes = 129;
    local.ColAno = 157;
    local.AnoQuatroDigitos = true;
    // Dates the certificate with the page's issue date rather than the current day.
    p.ImprimeLocalData(local, p.DataEmissao);
}

// Items on lines 15 to 36, each with its validity line when asked for; line 37 is left for the
// "CONTINUA..." of the observation lines.
constexpr SmallCertificateLayout Layout{
    .TagProdutos = nullptr,
    .TagLotes = " /*PRG# 6111*/ ",
    .Geometria = {15, 22, -5, 0},
    .GeometriaNaoComestivel = nullptr,
    .Colunas = {12, 98, 118, 135, 12},
    .LinhaValidade = true,
    .GuardaDigitados = true,
    .ConsignatarioCurto = false,
    .ColunaContinua = 140,
    .ContinuaItens = FixedColumnPage::LinhaContinua::UltimaLinhaItem,
    .ContinuaObservacao = FixedColumnPage::LinhaContinua::FimDaPagina,
    .SeparadorObservacao = nullptr,
    .LarguraObservacao = 150,
    .ColunaObservacao = 12,
    .Rodape = nullptr,
    .Bloco = &ImprimeCabecalho,
};

} // namespace

// Takes the host's pointer by reference and passes it on as such, so the shared code works on the
// host's variable and not on a copy.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    PrintSmallCertificate(Form, Layout);
}

} // namespace plant::U_ImpressaoCertificadoSanitarioGaldrix
