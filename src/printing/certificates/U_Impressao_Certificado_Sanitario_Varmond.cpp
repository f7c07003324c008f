/*
 * Describes one certificate as data and hands it to the shared Bastem print routine. The Varmond
 * row carries the page size, item columns and observation settings, the Bloco table places the
 * information block's fields, and DataFaturamento is passed in as a function for the date. The
 * entry point only joins the host's form with that row, so a change to the paper form is made in
 * the tables and not in code.
 */
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Varmond.h"

#include "core/DataBaseAlias.h"
#include "platform/base/Services.h"
#include "platform/data/Query.h"
#include "printing/certificates/U_CertificadoInspecao.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Bastem.h"

namespace plant::U_Impressao_Certificado_Sanitario_Varmond {

namespace {

using namespace U_Impressao_Certificado_Sanitario_Bastem;
constexpr auto I = Operacao::Imp;
constexpr auto P = Para::Principal;

// The city is the one entry with ImpF64; the other entries share the Imp operation, and all print
// on the main component.
constexpr CampoBloco Bloco[] = {
    {ItemBloco::Notas, 24, 12, I, P},         {ItemBloco::Serie, 24, 45, I, P},
    {ItemBloco::Graus, 24, 75, I, P},         {ItemBloco::RemetenteInicial, 26, 18, I, P},
    {ItemBloco::Consignatario, 26, 56, I, P}, {ItemBloco::OrigemSif, 27, 17, I, P},
    {ItemBloco::Firma, 28, 23, I, P},         {ItemBloco::EmbarcadorEmpresa, 28, 56, I, P},
    {ItemBloco::Placa, 29, 18, I, P},         {ItemBloco::Destino, 29, 53, I, P},
    {ItemBloco::HoraLacre, 30, 24, I, P},     {ItemBloco::Lacre, 31, 13, I, P},
    {ItemBloco::ViasDigitadas, 32, 55, I, P}, {ItemBloco::Cidade, 34, 47, Operacao::ImpF64, P},
    {ItemBloco::Dia, 34, 66, I, P},           {ItemBloco::Mes, 34, 71, I, P},
    {ItemBloco::Ano2, 34, 89, I, P},
};

// The company's billing date, by the code of the first row, bound. No row, or a null date,
// gives today's date; a database error reaches the host.
platform::TDateTime DataFaturamento(FixedColumnPage& Pagina) {
    // The query is local to the call, so each call asks the database again.
    platform::Query q(kDataBase);
    q.SQL().Add(QStringLiteral(
        "SELECT Vorka_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento   FROM dual "));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(Pagina.Form().Q_Relatorio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    q.Open();
    // The empty result is tested first, so the field is read only when there is a row. DateOf
    // drops the time of day.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("Data_Faturamento")).IsNull())
        return platform::DateOf(platform::clock().Now());
    return q.FieldByName(QStringLiteral("Data_Faturamento")).AsDateTime();
}

constexpr MembroBastem Varmond{
    .Ajustes = &TF_CertificadoInspecao::RDprint1,
    .TamanhoQteLinhas = 44,
    .TamanhoQteColunas = 94,
    .FonteTamanhoPadrao = 1,
    .Principal = &TF_CertificadoInspecao::RDprint1,
    .Outro = &TF_CertificadoInspecao::RDprint1,
    .PrimeiraLinha = 12,
    .LinhasPorPagina = 10,
    .ColDescricao = 4,
    .CaracteresDescricao = 50,
    .ColPeso = 55,
    .LarguraPeso = 10,
    .ColQuantidade = 66,
    .LarguraQuantidade = 7,
    .ColNatureza = 78,
    .ItensComImp = true,
    .ContinuaAbaixo = 1,
    .ColContinua = 4,
    .LarguraSeparador = 90,
    .ColSeparador = 3,
    .Separador = Separa::ComObservacao,
    .LarguraObservacao = 86,
    .MaxLinhasObservacao = 3,
    .ColObservacao = 4,
    .GrausAposTerceira = false,
    .ColTemperatura = 0,
    .ConsignatarioAparado = false,
    .PrefixoSif = false,
    .DataSemEmissao = DataFaturamento,
    .Bloco = Bloco,
};

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    ImprimeCertificado(Form, Varmond);
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Varmond
