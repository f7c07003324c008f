/*
 * Describes one guide as constant data, a list of block positions, two page layouts and a Membro
 * record, and passes it with the form to ImprimeGuiaReserva, which does the printing.
 */
#include "printing/guides/U_ImpressaoGuiaTransitoZentorOstrevo.h"

#include "printing/guides/U_Impressao_Guia_Transito_Quintar.h"

namespace plant::U_ImpressaoGuiaTransitoZentorOstrevo {

namespace {

using namespace U_Impressao_Guia_Transito_Quintar;

// Positions are told apart by their order alone, so a pair must not be moved or left out: a short
// list would compile and be filled up with zeros.
constexpr std::array<Posicao, CamposBloco> Bloco{{{35, 30},  {35, 60},  {35, 80},  {35, 103}, {35, 122},
                                                  {37, 37},  {37, 106}, {39, 37},  {39, 106}, {41, 49},
                                                  {41, 106}, {43, 36},  {43, 106}, {45, 49},  {45, 106},
                                                  {47, 99},  {50, 64},  {50, 101}, {50, 115}, {50, 150}}};

// The two layouts differ only in their last value; ZentorOstrevo keeps their addresses.
const LayoutPagina Incomestivel{16, 18, ColunasZentor, Bloco, 0};
const LayoutPagina Comestivel{16, 18, ColunasZentor, Bloco, ColunaAnoFinalZentor};

const Membro ZentorOstrevo{&Incomestivel,       &Comestivel, LarguraObservacaoZentor, 8, 0, nullptr,
                           OrigemEmissao::Hoje, "PLACAS",    "/*PRG# 8273*/ "};

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    ImprimeGuiaReserva(Form, ZentorOstrevo);
}

} // namespace plant::U_ImpressaoGuiaTransitoZentorOstrevo
