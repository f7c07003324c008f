/*
 * Supplies the Palvine row of the Zentor family: a copy of the template's row with its own
 * layouts, today as the untyped date and another vehicle column, printed by the shared
 * ImprimeCertificado.
 */
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Zentor_Palvine.h"

#include "printing/certificates/U_Impressao_Certificado_Sanitario_Zentor.h"

namespace plant::U_Impressao_Certificado_Sanitario_Zentor_Palvine {

namespace {

using namespace U_Impressao_Certificado_Sanitario_Zentor;

// Both layouts print alike but for the place's column.
constexpr PageLayout Edible{
    {17, 12, 0, 0},
    {8, 85, 106, 130, 10},
    8,
    {{{29, 30},  {29, 60},  {29, 85}, {29, 106}, {29, 132}, {33, 37},  {33, 106},
      {35, 37},  {35, 106}, {37, 40}, {37, 106}, {39, 34},  {39, 106}, {41, 49},
      {41, 106}, {43, 85},  {47, 64}, {47, 101}, {47, 117}, {47, 150}}},
};

PageLayout Inedible() {
    PageLayout layout = Edible;
    // The place moves from column 64 to 62; every other position follows Edible, so a change there
    // reaches both pages.
    layout.Bloco[Place].Coluna = 62;
    return layout;
}

// What the Palvine certificate prints differently from the Zentor template.
const Member& Palvine() {
    static const Member membro = [] {
        // A copy, so the template's shared row stays unchanged for the other members.
        Member m = Zentor();
        m.Comestivel = Edible;
        m.NaoComestivel = Inedible();
        m.DataSemDigitar = UntypedDate::Today;
        m.ColunaVeiculo = "PLACA_VEICULO";
        return m;
    }();
    return membro;
}

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    ImprimeCertificado(Form, Palvine());
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Zentor_Palvine
