/*
 * Supplies the Cordeval row of the Zentor family and prints through the shared ImprimeCertificado.
 * The row starts as a copy of the template's and replaces both layouts, the untyped date, the
 * consignee width, the seal-time placeholder, the year format and the column exceptions.
 */
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Zentor_Cordeval.h"

#include "printing/certificates/U_Impressao_Certificado_Sanitario_Zentor.h"

namespace plant::U_Impressao_Certificado_Sanitario_Zentor_Cordeval {

namespace {

using namespace U_Impressao_Certificado_Sanitario_Zentor;

constexpr PageLayout Edible{
    {20, 16, 0, 0},
    {8, 77, 100, 130, 10},
    8,
    {{{38, 30},  {38, 60},  {38, 77}, {38, 100}, {38, 132}, {40, 37},  {40, 110},
      {42, 37},  {42, 112}, {44, 40}, {44, 112}, {46, 34},  {46, 112}, {48, 49},
      {48, 112}, {50, 90},  {53, 64}, {53, 101}, {53, 117}, {53, 150}}},
};

// Derived from Edible, so a change there moves the inedible page too; only the degrees (132 to
// 130) and the place (64 to 62) differ.
PageLayout Inedible() {
    PageLayout layout = Edible;
    layout.Bloco[Degrees].Coluna = 130;
    layout.Bloco[Place].Coluna = 62;
    return layout;
}

// Fields one occurrence of the block prints at column 115.
constexpr bool Comestivel = true;
constexpr bool NaoComestivel = false;
constexpr bool NaoDigitado = true;
constexpr bool Sempre = false;
// An untyped destination in the edible closing block thus moves from column 112 to 115, while a
// typed one stays at 112.
constexpr ColumnException Excecoes[] = {
    {Comestivel, Occurrence::Closing, Destination, NaoDigitado, 115},
    {Comestivel, Occurrence::Closing, SealNumber, Sempre, 115},
    {NaoComestivel, Occurrence::ItemBreak, SealNumber, Sempre, 115},
    {NaoComestivel, Occurrence::Closing, Consignee, NaoDigitado, 115},
};

// What the Cordeval certificate prints differently from the Zentor template.
const Member& Cordeval() {
    static const Member membro = [] {
        Member m = Zentor();
        m.Comestivel = Edible;
        m.NaoComestivel = Inedible();
        m.DataSemDigitar = UntypedDate::Today;
        m.LarguraConsignatario = 36;
        m.HoraLacreVazia = "XXXXXX";
        m.AnoQuatroDigitos = false;
        // The member keeps only a view of the table, which must therefore have static lifetime.
        m.Excecoes = Excecoes;
        return m;
    }();
    return membro;
}

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    ImprimeCertificado(Form, Cordeval());
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Zentor_Cordeval
