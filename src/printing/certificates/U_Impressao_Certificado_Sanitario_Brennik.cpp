/*
 * Builds one member of the Zentor family by copying the template and replacing the layouts, cursor
 * tag, date rule, memo handling and inedible shippers. What is not replaced keeps the template's
 * value, so a change there reaches this certificate as well.
 */
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Brennik.h"

#include "printing/certificates/U_Impressao_Certificado_Sanitario_Zentor.h"

namespace plant::U_Impressao_Certificado_Sanitario_Brennik {

namespace {

using namespace U_Impressao_Certificado_Sanitario_Zentor;

// The values are matched by position, so dropping or moving a pair would shift the meaning of
// those after it.
constexpr PageLayout Edible{
    {18, 16, 0, 0},
    {12, 84, 107, 126, 10},
    12,
    {{{35, 34},  {35, 64},  {35, 84}, {35, 107}, {35, 126}, {37, 41},  {37, 110},
      {39, 41},  {39, 110}, {41, 53}, {41, 110}, {43, 40},  {43, 110}, {45, 53},
      {45, 110}, {47, 103}, {49, 57}, {49, 96},  {49, 112}, {49, 146}}},
};
constexpr PageLayout Inedible{
    {18, 14, 0, 0},
    {12, 82, 104, 123, 10},
    12,
    {{{34, 34},  {34, 64},  {34, 82}, {34, 104}, {34, 124}, {36, 41},  {36, 110},
      {38, 41},  {38, 110}, {40, 53}, {40, 110}, {42, 40},  {42, 110}, {45, 53},
      {45, 110}, {47, 99},  {49, 66}, {49, 105}, {49, 119}, {49, 154}}},
};

// Assigned to the inedible list only; the edible one stays as the template has it.
constexpr FixedShipper Embarcadores[] = {
    {2, "FRIGORIFICO ZENTOR S/A"},
    {6, "IND. COM. ALIM. TERVASA LTDA"},
};

// Today's date on the place-and-date line unless the company prints the certificate's data.
bool TodayUnlessCompanyData(const ZentorPage& Pagina, Occurrence) {
    return !Pagina.ImprimeDadosCertificado();
}

// What the Brennik certificate prints differently from the Zentor template.
const Member& Brennik() {
    // Built once, on the first call, and shared by later ones. The changes are made on a copy, so
    // the template is untouched.
    static const Member membro = [] {
        Member m = Zentor();
        m.Comestivel = Edible;
        m.NaoComestivel = Inedible;
        m.TagCursor = " /*PRG# 8159*/ ";
        m.DataDeHoje = TodayUnlessCompanyData;
        m.MemoComoDigitado = true;
        m.EmbarcadoresNaoComestivel = Embarcadores;
        return m;
    }();
    return membro;
}

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    ImprimeCertificado(Form, Brennik());
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Brennik
