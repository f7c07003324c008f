/*
 * Prints the Zentor Palvine transit guide by passing the caller's form and this unit's constant
 * description to the shared engine. Both page layouts share their item columns and derive from one
 * table of block positions, so a change to that table moves both pages.
 */
#include "printing/guides/U_Impressao_Guia_Transito_Zentor_Palvine.h"

#include "printing/guides/U_Impressao_Guia_Transito_Quintar.h"

namespace plant::U_Impressao_Guia_Transito_Zentor_Palvine {

namespace {

using namespace U_Impressao_Guia_Transito_Quintar;

// Entries follow the order of CampoBloco; the twelve item lines from 17 end at 28, directly above
// the first row here.
constexpr std::array<Posicao, CamposBloco> Bloco{{{29, 30},  {29, 60},  {29, 85},  {29, 106}, {29, 132},
                                                  {33, 37},  {33, 107}, {35, 37},  {35, 107}, {37, 40},
                                                  {37, 107}, {39, 37},  {39, 107}, {41, 49},  {41, 107},
                                                  {43, 85},  {47, 64},  {47, 101}, {47, 117}, {47, 150}}};

// The edible page moves the vehicle only.
constexpr std::array<Posicao, CamposBloco> BlocoComestivel = [] {
    std::array<Posicao, CamposBloco> bloco = Bloco;
    bloco[Veiculo].Coluna = 34;
    return bloco;
}();

constexpr FixedColumnPage::ItemColumns Colunas{8, 85, 106, 130, 10};

const LayoutPagina Incomestivel{17, 12, Colunas, Bloco, 0};
const LayoutPagina Comestivel{17, 12, Colunas, BlocoComestivel, ColunaAnoFinalZentor};

// The inedible layout comes first; both pointers have the same type, so swapping them would still
// compile.
const Membro Palvine{&Incomestivel, &Comestivel,         LarguraObservacaoZentor, 8, 0,
                     nullptr,       OrigemEmissao::Hoje, "PLACA_VEICULO",         ""};

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    ImprimeGuiaReserva(Form, Palvine);
}

} // namespace plant::U_Impressao_Guia_Transito_Zentor_Palvine
