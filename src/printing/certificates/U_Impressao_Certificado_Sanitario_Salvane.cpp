#include "printing/certificates/U_Impressao_Certificado_Sanitario_Salvane.h"

#include "printing/certificates/U_Impressao_Certificado_Sanitario_Zentor.h"

namespace plant::U_Impressao_Certificado_Sanitario_Salvane {

namespace {

using namespace U_Impressao_Certificado_Sanitario_Zentor;

constexpr PageLayout Edible{
    {20, 16, 0, 0},
    {8, 80, 103, 122, 10},
    8,
    {{{37, 30},  {37, 60},  {37, 80}, {37, 103}, {37, 122}, {40, 37},  {40, 106},
      {41, 37},  {41, 110}, {43, 49}, {43, 110}, {44, 36},  {44, 106}, {44, 49},
      {45, 106}, {47, 88},  {53, 64}, {53, 101}, {53, 115}, {53, 150}}},
};
// The degrees share line 39 with the loading point and the sender.
constexpr PageLayout Inedible{
    {24, 11, 0, 0},
    {8, 78, 100, 119, 10},
    8,
    {{{36, 30},  {36, 60},  {36, 78}, {36, 100}, {39, 120}, {39, 37},  {39, 106},
      {41, 37},  {41, 106}, {43, 49}, {43, 106}, {45, 36},  {45, 106}, {45, 49},
      {47, 110}, {50, 88},  {53, 52}, {53, 86},  {53, 105}, {53, 140}}},
};

// A page of 57 lines of 155 columns, eight lines an inch, at 20 characters an inch.
constexpr ComponentSettings Pagina{57, 155, 1, 4};

// The page breaks of the edible layout show today's date unless the company prints the
// certificate's data; its closing block and the inedible layout always show the issue date.
bool TodayOnEdibleBreaks(const ZentorPage& Pagina, Occurrence Onde) {
    return Pagina.Comestivel == 1 && Onde != Occurrence::Closing && !Pagina.ImprimeDadosCertificado();
}

// What the Salvane certificate prints differently from the Zentor template.
const Member& Salvane() {
    static const Member membro = [] {
        Member m = Zentor();
        m.Comestivel = Edible;
        m.NaoComestivel = Inedible;
        m.TagCursor = " /*PRG# 8165*/ ";
        m.DataDeHoje = TodayOnEdibleBreaks;
        m.ColunaVeiculo = "PLACA_VEICULO";
        m.RemetenteFixo = "FRIGORIFICO SALVANE LTDA";
        m.OrigemComSIFDigitado = false;
        m.MemoComoDigitado = true;
        m.Configuracao = &Pagina;
        return m;
    }();
    return membro;
}

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    ImprimeCertificado(Form, Salvane());
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Salvane
