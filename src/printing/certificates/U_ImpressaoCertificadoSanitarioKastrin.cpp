/*
 * Supplies the positions and page measures of one plant's sanitary certificate as constants, and
 * leaves the printing itself to the shared PrintSmallCertificate.
 */
#include "printing/certificates/U_ImpressaoCertificadoSanitarioKastrin.h"

#include "printing/certificates/SmallCertificate.h"

namespace plant::U_ImpressaoCertificadoSanitarioKastrin {

namespace {

// The totals at columns 78, 95 and 111 repeat the middle entries of Colunas in the layout; moving
// one set without the other breaks the alignment of totals and items.
constexpr BottomBlockPositions Posicoes{
    .AvancaLinha = false,
    .Notas = 20,
    .Serie = 54,
    .Peso = 78,
    .Quantidade = 95,
    .Grau = 111,
    .PontoEmbarque = 25,
    .Remetente = 93,
    .Marca = 24,
    .Consignatario = 94,
    .Origem = 28,
    .Embarcador = 93,
    .Transporte = 25,
    .Destino = 92,
    .HoraLacre = 29,
    .Lacre = 93,
    .Vias = 61,
    .LinhaData = 33,
    .Dia = 95,
    .Mes = 105,
    .Ano = 134,
    .LarguraConsignatario = 0,
};

// Rodape is filled and Bloco is null, so the foot is described by Posicoes and no function of this
// plant's own is supplied. ColunaObservacao equals the first entry of Colunas, which starts
// observations and items at the same margin.
constexpr SmallCertificateLayout Layout{
    .TagProdutos = "/*PRG#8936*/",
    .TagLotes = "",
    .Geometria = {14, 10, 0, 0},
    .GeometriaNaoComestivel = nullptr,
    .Colunas = {5, 78, 95, 111, 9},
    .LinhaValidade = false,
    .GuardaDigitados = true,
    .ConsignatarioCurto = false,
    .ColunaContinua = 125,
    .ContinuaItens = FixedColumnPage::LinhaContinua::Atual,
    .ContinuaObservacao = FixedColumnPage::LinhaContinua::Atual,
    .SeparadorObservacao = " ",
    .LarguraObservacao = 132,
    .ColunaObservacao = 5,
    .Rodape = &Posicoes,
    .Bloco = nullptr,
};

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    PrintSmallCertificate(Form, Layout);
}

} // namespace plant::U_ImpressaoCertificadoSanitarioKastrin
