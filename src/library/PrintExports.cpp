/*
 * Publishes 38 print functions to the library's export table and holds the thin wrappers behind
 * them. Each wrapper receives the address of the caller's form variable, turns it back into a
 * typed reference through InspectionForm or StandAloneForm, and calls ImprimeCertificadoSanitario
 * or ImprimeGuiaTransito in the namespace of one print unit. kPrintExports ties each wrapper to a
 * name and an ordinal, and PrintExports hands these rows to ExportTable.cpp, which places them
 * after the session exports. The wrappers share no state, and the rows never change.
 */
#include "library/PrintExports.h"

#include "printing/certificates/U_CertificadoInspecao.h"
#include "printing/certificates/U_CertificadoInspecaoAvulsa.h"
#include "printing/certificates/U_ImpressaoCertificadoSanitarioDorvel.h"
#include "printing/certificates/U_ImpressaoCertificadoSanitarioGaldrix.h"
#include "printing/certificates/U_ImpressaoCertificadoSanitarioKastrin.h"
#include "printing/certificates/U_ImpressaoCertificadoSanitarioTrisell.h"
#include "printing/certificates/U_ImpressaoCertificadoSanitarioZentorOstrevo.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Avulso_Hovacre.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Bastem.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Bastem_Quiral.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Brennik.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Hovacre.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Moskel.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_MoskelNorte.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Pernoz.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Salvane.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Varmond.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Zentor.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Zentor_Cordeval.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Zentor_Palvine.h"
#include "printing/guides/U_ImpressaoGuiaTransitoDorvel.h"
#include "printing/guides/U_ImpressaoGuiaTransitoGaldrix.h"
#include "printing/guides/U_ImpressaoGuiaTransitoKastrin.h"
#include "printing/guides/U_ImpressaoGuiaTransitoTrisell.h"
#include "printing/guides/U_ImpressaoGuiaTransitoTruvik.h"
#include "printing/guides/U_ImpressaoGuiaTransitoTruvikOmbrela.h"
#include "printing/guides/U_ImpressaoGuiaTransitoZentorOstrevo.h"
#include "printing/guides/U_Impressao_Guia_Transito_Avulso_Hovacre.h"
#include "printing/guides/U_Impressao_Guia_Transito_Bastem.h"
#include "printing/guides/U_Impressao_Guia_Transito_Bastem_Quiral.h"
#include "printing/guides/U_Impressao_Guia_Transito_Fenlow.h"
#include "printing/guides/U_Impressao_Guia_Transito_Hovacre.h"
#include "printing/guides/U_Impressao_Guia_Transito_Lormek.h"
#include "printing/guides/U_Impressao_Guia_Transito_Moskel.h"
#include "printing/guides/U_Impressao_Guia_Transito_MoskelNorte.h"
#include "printing/guides/U_Impressao_Guia_Transito_Ostrevo.h"
#include "printing/guides/U_Impressao_Guia_Transito_Pernoz.h"
#include "printing/guides/U_Impressao_Guia_Transito_Quintar.h"
#include "printing/guides/U_Impressao_Guia_Transito_Zentor.h"
#include "printing/guides/U_Impressao_Guia_Transito_Zentor_Palvine.h"

namespace {

// The caller passes the address of its pointer variable, not the form itself, so the value is a
// TF_CertificadoInspecao** seen as void*. Returning a reference to that pointer, not a copy, lets
// a print unit that takes a reference change the caller's variable in place. FormVariable must not
// be null, since it is dereferenced here; the pointer it leads to is not examined.
plant::TF_CertificadoInspecao*& InspectionForm(void* FormVariable) {
    return *static_cast<plant::TF_CertificadoInspecao**>(FormVariable);
}

// The same step for the stand-alone form. The cast from void* is unchecked, so each wrapper fixes
// the type its caller must supply: only the two avulso_hovacre exports expect a
// TF_CertificadoInspecaoAvulsa* variable, and the compiler cannot notice a caller that passes the
// other kind.
plant::TF_CertificadoInspecaoAvulsa*& StandAloneForm(void* FormVariable) {
    return *static_cast<plant::TF_CertificadoInspecaoAvulsa**>(FormVariable);
}

// Ordinals 5 to 42 each occur once here and the session exports hold 43 and 44, so a new row needs
// a number free in every area. Rows are not in ordinal order: ExportByName and ExportByOrdinal
// search from the front and return the first match, so a duplicate would hide the later row.
// ExportAddress erases the void* parameter, so the address must be cast back to void (*)(void*)
// before it is called.
const plant::ExportEntry kPrintExports[] = {
    {"ex_impressao_certificado_sanitario_avulso_hovacre", 42,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_avulso_hovacre)},
    {"ex_impressao_certificado_sanitario_moskel", 41,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_moskel)},
    {"ex_impressao_certificado_sanitario_moskelnorte", 40,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_moskelnorte)},
    {"ex_impressao_certificado_sanitario_hovacre", 39,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_hovacre)},
    {"ex_impressao_certificado_sanitario_trisell", 38,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_trisell)},
    {"ex_impressao_certificado_sanitario_zentor", 37,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_zentor)},
    {"ex_impressao_certificado_sanitario_zentor_palvine", 36,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_zentor_palvine)},
    {"ex_impressao_certificado_sanitario_zentor_cordeval", 35,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_zentor_cordeval)},
    {"ex_ImpressaoCertificadoSanitarioZentorOstrevo", 34,
     plant::ExportAddress(&ex_ImpressaoCertificadoSanitarioZentorOstrevo)},
    {"ex_impressao_certificado_sanitario_bastem", 33,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_bastem)},
    {"ex_impressao_certificado_sanitario_bastem_quiral", 32,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_bastem_quiral)},
    {"ex_impressao_certificado_sanitario_varmond", 31,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_varmond)},
    {"ex_impressao_certificado_sanitario_brennik", 30,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_brennik)},
    {"ex_impressao_certificado_sanitario_galdrix", 29,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_galdrix)},
    {"ex_impressao_certificado_sanitario_salvane", 28,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_salvane)},
    {"ex_impressao_certificado_sanitario_pernoz", 27,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_pernoz)},
    {"ex_impressao_guia_transito_ostrevo", 11, plant::ExportAddress(&ex_impressao_guia_transito_ostrevo)},
    {"ex_impressao_certificado_sanitario_kastrin", 7,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_kastrin)},
    {"ex_impressao_certificado_sanitario_dorvel", 5,
     plant::ExportAddress(&ex_impressao_certificado_sanitario_dorvel)},
    {"ex_impressao_guia_transito_quintar", 23, plant::ExportAddress(&ex_impressao_guia_transito_quintar)},
    {"ex_impressao_guia_transito_zentor", 19, plant::ExportAddress(&ex_impressao_guia_transito_zentor)},
    {"ex_impressao_guia_transito_zentor_palvine", 18,
     plant::ExportAddress(&ex_impressao_guia_transito_zentor_palvine)},
    {"ex_ImpressaoGuiaTransitoZentorOstrevo", 17,
     plant::ExportAddress(&ex_ImpressaoGuiaTransitoZentorOstrevo)},
    {"ex_ImpressaoGuiaTransitoTrisell", 21, plant::ExportAddress(&ex_ImpressaoGuiaTransitoTrisell)},
    {"ex_impressao_guia_transito_galdrix", 10, plant::ExportAddress(&ex_impressao_guia_transito_galdrix)},
    {"ex_impressao_guia_transito_truvik_ombrela", 12,
     plant::ExportAddress(&ex_impressao_guia_transito_truvik_ombrela)},
    {"ex_ImpressaoGuiaTransitoTruvik", 13, plant::ExportAddress(&ex_ImpressaoGuiaTransitoTruvik)},
    {"ex_impressao_guia_transito_pernoz", 9, plant::ExportAddress(&ex_impressao_guia_transito_pernoz)},
    {"ex_impressao_guia_transito_kastrin", 8, plant::ExportAddress(&ex_impressao_guia_transito_kastrin)},
    {"ex_impressao_guia_transito_dorvel", 6, plant::ExportAddress(&ex_impressao_guia_transito_dorvel)},
    {"ex_impressao_guia_transito_fenlow", 20, plant::ExportAddress(&ex_impressao_guia_transito_fenlow)},
    {"ex_impressao_guia_transito_lormek", 16, plant::ExportAddress(&ex_impressao_guia_transito_lormek)},
    {"ex_impressao_guia_transito_bastem", 15, plant::ExportAddress(&ex_impressao_guia_transito_bastem)},
    {"ex_impressao_guia_transito_bastem_quiral", 14,
     plant::ExportAddress(&ex_impressao_guia_transito_bastem_quiral)},
    {"ex_impressao_guia_transito_avulso_hovacre", 26,
     plant::ExportAddress(&ex_impressao_guia_transito_avulso_hovacre)},
    {"ex_impressao_guia_transito_moskel", 25, plant::ExportAddress(&ex_impressao_guia_transito_moskel)},
    {"ex_impressao_guia_transito_moskelnorte", 24,
     plant::ExportAddress(&ex_impressao_guia_transito_moskelnorte)},
    {"ex_impressao_guia_transito_ridirodazad", 22,
     plant::ExportAddress(&ex_impressao_guia_transito_ridirodazad)},
};

} // namespace

// Takes the stand-alone form's variable, unlike the plain hovacre certificate, which takes the
// inspection form's. The two exports are therefore not interchangeable for a caller.
void ex_impressao_certificado_sanitario_avulso_hovacre(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Avulso_Hovacre::ImprimeCertificadoSanitario(
        StandAloneForm(FormVariable));
}

// A caller that looks up ordinal 41 gets this function. Called with the address of its variable,
// say &form, InspectionForm yields form itself, and that is the argument given to the Moskel unit.
void ex_impressao_certificado_sanitario_moskel(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Moskel::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

// The print units use the same function names, so the namespace alone selects the unit. Moskel and
// MoskelNorte differ only by that qualifier here and by ordinals 41 and 40 in the table.
void ex_impressao_certificado_sanitario_moskelnorte(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_MoskelNorte::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

// The guide of the same unit family is exported under another name,
// ex_impressao_guia_transito_ridirodazad.
void ex_impressao_certificado_sanitario_hovacre(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Hovacre::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

void ex_impressao_certificado_sanitario_bastem(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Bastem::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

// Bastem and Bastem_Quiral are separate units with separate exports: ordinals 33 and 32 for the
// certificates, 15 and 14 for the guides.
void ex_impressao_certificado_sanitario_bastem_quiral(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Bastem_Quiral::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

// Varmond has a certificate row but no guide row in the table, as do Brennik, Salvane and
// Zentor_Cordeval.
void ex_impressao_certificado_sanitario_varmond(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Varmond::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

// The export name has underscores but the unit's namespace is written as one word, so a text
// search for one does not find the other. The same holds for the Galdrix, Kastrin and Dorvel
// certificates.
void ex_impressao_certificado_sanitario_trisell(void* FormVariable) {
    plant::U_ImpressaoCertificadoSanitarioTrisell::ImprimeCertificadoSanitario(InspectionForm(FormVariable));
}

void ex_impressao_certificado_sanitario_galdrix(void* FormVariable) {
    plant::U_ImpressaoCertificadoSanitarioGaldrix::ImprimeCertificadoSanitario(InspectionForm(FormVariable));
}

// Certificate and guide ordinals have no fixed distance: 27 and 9 for Pernoz, 29 and 10 for
// Galdrix. A caller has to look up each one and cannot compute one from the other.
void ex_impressao_certificado_sanitario_pernoz(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Pernoz::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

void ex_impressao_certificado_sanitario_kastrin(void* FormVariable) {
    plant::U_ImpressaoCertificadoSanitarioKastrin::ImprimeCertificadoSanitario(InspectionForm(FormVariable));
}

// Has the lowest ordinal of the print exports, 5, with its guide at 6; Kastrin follows with 7 and
// 8.
void ex_impressao_certificado_sanitario_dorvel(void* FormVariable) {
    plant::U_ImpressaoCertificadoSanitarioDorvel::ImprimeCertificadoSanitario(InspectionForm(FormVariable));
}

// Four certificate exports begin with Zentor, each with its own unit: this one has ordinal 37,
// then Palvine 36, Cordeval 35 and Ostrevo 34.
void ex_impressao_certificado_sanitario_zentor(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Zentor::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

void ex_impressao_certificado_sanitario_zentor_palvine(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Zentor_Palvine::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

void ex_impressao_certificado_sanitario_zentor_cordeval(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Zentor_Cordeval::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

// The export name is in mixed case and ExportByName compares with strcmp, so the same name in
// lower case finds no row and gives nullptr.
void ex_ImpressaoCertificadoSanitarioZentorOstrevo(void* FormVariable) {
    plant::U_ImpressaoCertificadoSanitarioZentorOstrevo::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

void ex_impressao_certificado_sanitario_brennik(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Brennik::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

void ex_impressao_certificado_sanitario_salvane(void* FormVariable) {
    plant::U_Impressao_Certificado_Sanitario_Salvane::ImprimeCertificadoSanitario(
        InspectionForm(FormVariable));
}

// From here on the wrappers call ImprimeGuiaTransito, still with the inspection form's variable
// except for the avulso_hovacre guide. Ostrevo is not ZentorOstrevo: they are two units, with
// guide ordinals 11 and 17.
void ex_impressao_guia_transito_ostrevo(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Ostrevo::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_quintar(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Quintar::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_zentor(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Zentor::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_zentor_palvine(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Zentor_Palvine::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_ImpressaoGuiaTransitoZentorOstrevo(void* FormVariable) {
    plant::U_ImpressaoGuiaTransitoZentorOstrevo::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

// This guide is exported in mixed case, while the Trisell certificate is exported in lower case
// with underscores. Names must be copied from the table, not formed by a pattern.
void ex_ImpressaoGuiaTransitoTrisell(void* FormVariable) {
    plant::U_ImpressaoGuiaTransitoTrisell::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_galdrix(void* FormVariable) {
    plant::U_ImpressaoGuiaTransitoGaldrix::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

// Ombrela has its own unit beside Truvik, with ordinals 12 and 13. Here the export name has
// underscores and the namespace has none.
void ex_impressao_guia_transito_truvik_ombrela(void* FormVariable) {
    plant::U_ImpressaoGuiaTransitoTruvikOmbrela::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_ImpressaoGuiaTransitoTruvik(void* FormVariable) {
    plant::U_ImpressaoGuiaTransitoTruvik::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_pernoz(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Pernoz::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_kastrin(void* FormVariable) {
    plant::U_ImpressaoGuiaTransitoKastrin::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_dorvel(void* FormVariable) {
    plant::U_ImpressaoGuiaTransitoDorvel::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

// Fenlow has a guide row but no certificate row, as do Ostrevo, Quintar, Truvik, TruvikOmbrela and
// Lormek.
void ex_impressao_guia_transito_fenlow(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Fenlow::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_lormek(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Lormek::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_bastem(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Bastem::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_bastem_quiral(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Bastem_Quiral::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

// The only guide wrapper that goes through StandAloneForm; it expects the same kind of variable as
// the avulso_hovacre certificate, so one form variable can serve both calls.
void ex_impressao_guia_transito_avulso_hovacre(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Avulso_Hovacre::ImprimeGuiaTransito(StandAloneForm(FormVariable));
}

void ex_impressao_guia_transito_moskel(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Moskel::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

void ex_impressao_guia_transito_moskelnorte(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_MoskelNorte::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

// Runs the Hovacre unit's guide: the export name and the unit's name differ, and the table gives
// it ordinal 22. Hosts find the function by this exact name or ordinal, so renaming it to match
// the unit would break their lookup.
void ex_impressao_guia_transito_ridirodazad(void* FormVariable) {
    plant::U_Impressao_Guia_Transito_Hovacre::ImprimeGuiaTransito(InspectionForm(FormVariable));
}

namespace plant {

// The span views the static array, so the caller owns nothing and the view stays valid while the
// library is loaded. Its length comes from the array type, so a new row in kPrintExports needs no
// change here. ExportTable copies the rows on its first call and answers from that copy
// afterwards.
std::span<const ExportEntry> PrintExports() {
    return kPrintExports;
}

} // namespace plant
