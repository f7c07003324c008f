/*
 * Describes one plant's sanitary certificate as constant data and hands it with the form to the
 * shared PrintSmallCertificate, so changing this certificate means changing numbers, not code.
 */
#include "printing/certificates/U_ImpressaoCertificadoSanitarioDorvel.h"

#include "printing/certificates/SmallCertificate.h"

namespace plant::U_ImpressaoCertificadoSanitarioDorvel {

namespace {

// Peso, Quantidade and Grau at 75, 95 and 120 repeat the middle entries of Colunas below, which
// keeps the totals in line with the items; change them together.
constexpr BottomBlockPositions Posicoes{
    .AvancaLinha = true,
    .Notas = 25,
    .Serie = 55,
    .Peso = 75,
    .Quantidade = 95,
    .Grau = 120,
    .PontoEmbarque = 25,
    .Remetente = 87,
    .Marca = 23,
    .Consignatario = 89,
    .Origem = 32,
    .Embarcador = 88,
    .Transporte = 25,
    .Destino = 84,
    .HoraLacre = 32,
    .Lacre = 87,
    .Vias = 64,
    .LinhaData = 34,
    .Dia = 87,
    .Mes = 95,
    .Ano = 132,
    .LarguraConsignatario = 34,
};

// Rodape stores the address of Posicoes, which must therefore stay a constant at namespace scope.
constexpr SmallCertificateLayout Layout{
    .TagProdutos = "/*PRG#8992*/",
    .TagLotes = "",
    .Geometria = {12, 11, 0, 0},
    .GeometriaNaoComestivel = nullptr,
    .Colunas = {7, 75, 95, 120, 9},
    .LinhaValidade = false,
    .GuardaDigitados = true,
    .ConsignatarioCurto = true,
    .ColunaContinua = 125,
    .ContinuaItens = FixedColumnPage::LinhaContinua::Atual,
    .ContinuaObservacao = FixedColumnPage::LinhaContinua::Atual,
    .SeparadorObservacao = " ",
    .LarguraObservacao = 130,
    .ColunaObservacao = 7,
    .Rodape = &Posicoes,
    .Bloco = nullptr,
};

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    PrintSmallCertificate(Form, Layout);
}

} // namespace plant::U_ImpressaoCertificadoSanitarioDorvel
