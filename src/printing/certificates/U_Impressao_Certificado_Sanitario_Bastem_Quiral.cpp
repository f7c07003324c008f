/*
 * Describes one certificate purely as data, a table of block positions and a MembroBastem row, and
 * hands it to the shared ImprimeCertificado. The printing steps are in the Bastem unit, so a
 * change to that flow reaches this certificate too.
 */
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Bastem_Quiral.h"

#include "printing/certificates/U_CertificadoInspecao.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Bastem.h"

namespace plant::U_Impressao_Certificado_Sanitario_Bastem_Quiral {

namespace {

using namespace U_Impressao_Certificado_Sanitario_Bastem;
constexpr auto F64 = Operacao::ImpF64;
constexpr auto F16 = Operacao::ImpF16;
constexpr auto P = Para::Principal;

constexpr CampoBloco Bloco[] = {
    {ItemBloco::Notas, 30, 23, F64, P},
    {ItemBloco::Serie, 30, 53, F64, P},
    {ItemBloco::Peso, 30, 66, F64, P},
    {ItemBloco::Quantidade, 30, 85, F64, P},
    {ItemBloco::RemetenteDesdobramento, 32, 88, F64, Para::Outro},
    {ItemBloco::Consignatario, 33, 88, F64, P},
    {ItemBloco::OrigemDesdobramento, 34, 36, F64, P},
    {ItemBloco::EmbarcadorDesdobramento, 34, 88, F64, P},
    {ItemBloco::Placa, 35, 50, F64, P},
    {ItemBloco::Destino, 35, 88, F64, P},
    {ItemBloco::HoraLacre, 36, 35, F64, P},
    {ItemBloco::Lacre, 36, 88, F64, P},
    {ItemBloco::Dia, 40, 75, F16, P},
    {ItemBloco::Mes, 40, 98, F16, P},
    {ItemBloco::Ano4, 40, 125, F16, P},
};

// At most 3 * 126 = 378 characters of observation are printed; the rest is dropped. A text longer
// than 252 characters reaches the third line and so adds the temperature line after it, besides
// the "Temp.: " line that ColTemperatura asks for.
constexpr MembroBastem BastemQuiral{
    .Ajustes = &TF_CertificadoInspecao::RDprint2,
    .TamanhoQteLinhas = 0,
    .TamanhoQteColunas = 0,
    .FonteTamanhoPadrao = 3,
    .Principal = &TF_CertificadoInspecao::RDprint2,
    .Outro = &TF_CertificadoInspecao::RDprint1,
    .PrimeiraLinha = 15,
    .LinhasPorPagina = 14,
    .ColDescricao = 4,
    .CaracteresDescricao = 0,
    .ColPeso = 66,
    .LarguraPeso = 15,
    .ColQuantidade = 85,
    .LarguraQuantidade = 10,
    .ColNatureza = 108,
    .ItensComImp = false,
    .ContinuaAbaixo = 0,
    .ColContinua = 122,
    .LarguraSeparador = 73,
    .ColSeparador = 4,
    .Separador = Separa::ComObservacao,
    .LarguraObservacao = 126,
    .MaxLinhasObservacao = 3,
    .ColObservacao = 4,
    .GrausAposTerceira = true,
    .ColTemperatura = 4,
    .ConsignatarioAparado = true,
    .PrefixoSif = true,
    .DataSemEmissao = DataEmissaoRelatorio,
    .Bloco = Bloco,
};

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    ImprimeCertificado(Form, BastemQuiral);
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Bastem_Quiral
