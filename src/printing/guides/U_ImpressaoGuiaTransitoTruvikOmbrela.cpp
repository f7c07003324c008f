/*
 * Prints a transit guide whose block changes with the METODO_C setting, using the shared
 * PrintBlockGuide and a layout made by MemoGuideLayout. ImprimeDados is the block printer: it
 * prints the field table, then the list of SIF registrations, then the place and date. Conditions
 * in the table pick the fields of each mode, while the list and the date follow a flag read once
 * in ImprimeDados. The SIF list runs through the form's own Q_SIF query, so printing moves that
 * query.
 */
#include "printing/guides/U_ImpressaoGuiaTransitoTruvikOmbrela.h"

#include "core/Rotinas.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "printing/guides/BlockGuide.h"

#include <QCheckBox>
#include <vector>

namespace plant::U_ImpressaoGuiaTransitoTruvikOmbrela {

namespace {

using namespace guideblock;
using Pagina = FixedColumnPage;

bool ImprimeOrigem(P p) {
    // A checked box prints the origin in either mode; with the box clear, it depends on
    // NotMetodoC.
    return p.Form().CheckBox2->isChecked() || NotMetodoC(p);
}

bool ViasMetodoC(P p) {
    // This condition and ViasOutro split one field over two rows of the table, at column 55 under
    // METODO_C and at column 59 otherwise.
    return ViasSet(p) && MetodoC(p);
}

bool ViasOutro(P p) {
    return ViasSet(p) && NotMetodoC(p);
}

// OBSERVACAO_CERTIFICADO in two lines of 82 characters, each trimmed with its line breaks
// made blanks.
QString Observacao(P p) {
    return Coluna(p, "OBSERVACAO_CERTIFICADO");
}

bool PrimeiraObservacao(P p) {
    // Trimmed before the test, so an observation of nothing but blanks prints no line.
    return MetodoC(p) && !platform::Trim(Observacao(p)).isEmpty();
}

bool SegundaObservacao(P p) {
    // Position 83 is the first one after the 82 characters of the first line. An observation of 82
    // characters or fewer leaves nothing to copy, and the second line is skipped.
    return MetodoC(p) && !platform::Trim(platform::Copy(Observacao(p), 83, Observacao(p).size())).isEmpty();
}

QString LinhaObservacao(P p, int Inicio) {
    // Inicio counts from 1. For a text of 100 characters, 1 gives characters 1 to 82 and 83 gives
    // the last 18. The cut comes before the trim, so blanks at the edge of a piece do not shift
    // the split.
    return TF_CertificadoInspecao::RemoveQuebraLinha(
        platform::Trim(platform::Copy(Observacao(p), Inicio, 82)));
}

// The block at its fixed page lines (METODO_C or not picks some of the fields).
const std::vector<Pagina::BlockField>& Bloco() {
    static const std::vector<Pagina::BlockField> campos = {
        {24, 20, Fixo, Normal, Sempre, Notas},
        {24, 50, Fixo, Normal, Sempre, Serie},
        {24, 68, Fixo, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {24, 91, Fixo, Normal, Sempre, [](P p) { return p.QuantityTotal(QStringLiteral(",0.00"), 9); }},
        {24, 107, Fixo, Normal, Sempre, [](P p) { return p.Degrees(); }},
        {26, 21, Fixo, Normal, Sempre, PontoEmbarque},
        {26, 84, Fixo, Normal, Sempre, Remetente},
        {27, 20, Fixo, Normal, Sempre, Marca},
        {27, 85, Fixo, Normal, Sempre, [](P p) { return p.Consignee(); }},
        {28, 22, Fixo, Normal, ImprimeOrigem, [](P p) { return p.Origin(); }},
        {28, 28, Fixo, Normal, MetodoC, [](P) { return QStringLiteral("S.I.F."); }},
        {28, 84, Fixo, Normal, Sempre, Embarcador},
        {29, 20, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "MEIO_TRANSPORTE"); }},
        {29, 79, Fixo, Normal, Sempre, [](P p) { return p.Destination(); }},
        {30, 31, Fixo, Normal, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {30, 83, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "NUMERO_LACRE"); }},
        {31, 55, Fixo, Normal, ViasMetodoC, Vias},
        {31, 59, Fixo, Normal, ViasOutro, Vias},
        {32, 10, Fixo, Normal, PrimeiraObservacao, [](P p) { return LinhaObservacao(p, 1); }},
        {33, 10, Fixo, Normal, SegundaObservacao, [](P p) { return LinhaObservacao(p, 83); }},
    };
    return campos;
}

// The SIF registrations of Q_SIF, reopened, on line 28 five columns apart: after "S.I.F."
// under METODO_C (" " and the SIF from column 33), else from column 47 ("," and the SIF).
void ImprimeListaSif(Pagina& p, bool metodoC) {
    // A reference to the form's query: the loop leaves it past its last row, so code that runs
    // later must not count on its position.
    platform::Query& sif = p.Form().Q_SIF;
    sif.Close();
    sif.Open();
    // Three registrations land at columns 33, 38 and 43, or at 47, 52 and 57. The prefix takes one
    // of the five columns, so a SIF of more than four characters would run into the next one. With
    // no rows nothing is printed.
    int coluna = metodoC ? 33 : 47;
    const QString prefixo = metodoC ? QStringLiteral(" ") : QStringLiteral(",");
    for (sif.First(); !sif.Eof(); sif.Next()) {
        p.Print(28, coluna, prefixo + sif.FieldByName(QStringLiteral("SIF")).AsString());
        coluna += 5;
    }
}

void ImprimeDados(Pagina& p) {
    const bool metodoC = TF_CertificadoInspecao::MetodoC();
    p.PrintBlock(Bloco());
    ImprimeListaSif(p, metodoC);
    Pagina::LocalData local;
    local.Cidade = AlinhaDireita(Coluna(p, "CIDADE"), 24);
    local.EstiloCidade = 16;
    if (metodoC) {
        local.Linha = 34;
        local.ColCidade = 20;
        local.ColDia = 70;
        local.ColMes = 90;
        local.ColAno = 115;
        p.ImprimeLocalData(local, p.DataEmissao);
        return;
    }
    // The year on the line below the place, day and month.
    TDataHoraPartes partes;
    // Only the month is taken from the parts, to get its name; day and year are formatted straight
    // from the date.
    DecompoeDataHora(partes, p.DataEmissao);
    p.Print(35, 40, local.Cidade, 16);
    p.Print(35, 81, platform::FormatDateTime(QStringLiteral("DD"), p.DataEmissao), 16);
    p.Print(35, 91, NomeMes(static_cast<std::uint8_t>(partes.Mes)), 16);
    p.Print(36, 120, platform::FormatDateTime(QStringLiteral("YYYY"), p.DataEmissao), 16);
}

constexpr BlockGuideLayout Layout =
    MemoGuideLayout({11, 12, 0, 0}, {2, 68, 92, 108, 9}, true, 76, 2, &ImprimeDados);
} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    PrintBlockGuide(Form, Layout);
}

} // namespace plant::U_ImpressaoGuiaTransitoTruvikOmbrela
