/*
 * Prints the Zentor transit guide by handing the caller's form to the shared engine with a fixed
 * description of this unit: two page layouts, an observation width and column, and no page
 * settings of its own.
 */
#include "printing/guides/U_Impressao_Guia_Transito_Zentor.h"

#include "printing/guides/U_Impressao_Guia_Transito_Quintar.h"

namespace plant::U_Impressao_Guia_Transito_Zentor {

namespace {

using namespace U_Impressao_Guia_Transito_Quintar;

// Positions are matched to the fields of CampoBloco by order alone, Notas first and Ano last.
const LayoutPagina Incomestivel{
    17,
    17,
    ColunasZentor,
    {{{35, 30},  {35, 60},  {35, 80}, {35, 103}, {35, 122}, {37, 37},  {37, 107},
      {39, 37},  {39, 107}, {42, 49}, {42, 107}, {44, 36},  {44, 107}, {46, 49},
      {46, 107}, {48, 104}, {50, 64}, {50, 101}, {50, 115}, {50, 150}}},
    0,
};

const LayoutPagina Comestivel{
    17,
    18,
    ColunasZentor,
    {{{36, 30},  {36, 60},  {36, 80}, {36, 103}, {36, 122}, {38, 37},  {38, 107},
      {40, 37},  {40, 107}, {42, 49}, {42, 107}, {44, 37},  {44, 107}, {47, 49},
      {47, 107}, {49, 104}, {51, 64}, {51, 101}, {51, 115}, {51, 150}}},
    ColunaAnoFinalZentor,
};

const Membro Zentor{&Incomestivel, &Comestivel, LarguraObservacaoZentor, 8, 0, nullptr, OrigemEmissao::Hoje,
                    "PLACAS",      ""};

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    ImprimeGuiaReserva(Form, Zentor);
}

} // namespace plant::U_Impressao_Guia_Transito_Zentor
