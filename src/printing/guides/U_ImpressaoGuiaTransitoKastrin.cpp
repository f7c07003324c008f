/*
 * Prints a transit guide in one of two page variants, chosen by the form and run by the shared
 * PrintBlockGuide. Each variant pairs a page geometry with an instance of the ImprimeCabecalho
 * template, which takes its field table and date columns from a constant Cabecalho. The block has
 * no fixed place on the page: its fields and its date line are offsets from the page's current
 * line when the block is called.
 */
#include "printing/guides/U_ImpressaoGuiaTransitoKastrin.h"

#include "core/Rotinas.h"
#include "printing/guides/BlockGuide.h"

#include <vector>

namespace plant::U_ImpressaoGuiaTransitoKastrin {

namespace {

using namespace guideblock;
using Pagina = FixedColumnPage;

// Asks the form for the shipper by its edit control and column name. The short block uses this,
// while the long one takes the shared Embarcador.
QString EmbarcadorColuna(P p) {
    return p.Form().ValorDesdobramento(p.Form().edtEmbarcador, QStringLiteral("EMBARCADOR"));
}

// The blocks' lines count from L0, the line the page was found full on.
const std::vector<Pagina::BlockField>& BlocoCurto() {
    // Rows are line offset, column, two format values, the condition for printing and the text.
    // Offset 1 is the line right below L0.
    static const std::vector<Pagina::BlockField> campos = {
        {1, 25, Fixo, Normal, Sempre, Notas},
        {1, 57, Fixo, Normal, Sempre, Serie},
        {1, 70, Fixo, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {1, 90, Fixo, Normal, Sempre, QuantityTotal3},
        {1, 110, Fixo, Normal, Sempre, [](P p) { return p.Degrees(); }},
        {3, 32, Fixo, Normal, Sempre, PontoEmbarque},
        {3, 92, Fixo, Normal, Sempre, Remetente},
        {4, 30, Fixo, Normal, Sempre, Marca},
        {4, 97, Fixo, Normal, Sempre, [](P p) { return p.Consignee(); }},
        {5, 37, Fixo, Normal, Sempre, [](P p) { return p.Origin(); }},
        {5, 95, Fixo, Normal, Sempre, EmbarcadorColuna},
        {6, 30, Fixo, Normal, Sempre, [](P) { return QStringLiteral("RODOVIARIO"); }},
        {6, 55, Fixo, Normal, Sempre, [](P p) { return p.EmbarcadorInicial; }},
        {6, 90, Fixo, Normal, Sempre, [](P p) { return p.Destination(); }},
        {7, 39, Fixo, Normal, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {7, 92, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "NUMERO_LACRE"); }},
        {9, 78, Fixo, Normal, ViasSet, Vias},
    };
    return campos;
}

const std::vector<Pagina::BlockField>& BlocoLongo() {
    // The rows stand two lines apart here, from 1 to 13, to suit the longer page.
    // EmbarcadorInicial has no row, and the transport text comes from Rodoviario instead of a
    // literal.
    static const std::vector<Pagina::BlockField> campos = {
        {1, 32, Fixo, Normal, Sempre, Notas},
        {1, 63, Fixo, Normal, Sempre, Serie},
        {1, 70, Fixo, Normal, Sempre, [](P p) { return p.WeightTotal(); }},
        {1, 90, Fixo, Normal, Sempre, QuantityTotal3},
        {1, 114, Fixo, Normal, Sempre, [](P p) { return p.Degrees(); }},
        {3, 27, Fixo, Normal, Sempre, PontoEmbarque},
        {3, 98, Fixo, Normal, Sempre, Remetente},
        {5, 26, Fixo, Normal, Sempre, Marca},
        {5, 103, Fixo, Normal, Sempre, [](P p) { return p.Consignee(); }},
        {7, 35, Fixo, Normal, Sempre, [](P p) { return p.Origin(); }},
        {7, 102, Fixo, Normal, Sempre, Embarcador},
        {9, 28, Fixo, Normal, Sempre, Rodoviario},
        {9, 97, Fixo, Normal, Sempre, [](P p) { return p.Destination(); }},
        {11, 36, Fixo, Normal, Pagina::SealTimeSet, [](P p) { return p.SealTime(); }},
        {11, 100, Fixo, Normal, Sempre, [](P p) { return Coluna(p, "NUMERO_LACRE"); }},
        {13, 75, Fixo, Normal, ViasSet, Vias},
    };
    return campos;
}

// A block and its place-and-date line: line from L0, columns of place, day, month and year.
struct Cabecalho {
    // A pointer to the function and not the table itself: a filled vector cannot be part of a
    // constexpr object, so the table is built when the block first asks for it.
    const std::vector<Pagina::BlockField>& (*Campos)();
    int LinhaData, ColCidade, ColDia, ColMes, ColAno;
};

// ImprimeCabecalho takes these by reference as template arguments, so they must remain objects of
// static storage, not locals.
constexpr Cabecalho Curto{&BlocoCurto, 11, 50, 95, 108, 134};
constexpr Cabecalho Longo{&BlocoLongo, 21, 50, 92, 103, 134};

// Both blocks leave L two lines below L0, where "CONTINUA..." goes.
template <const Cabecalho& C>
void ImprimeCabecalho(Pagina& p) {
    const int l0 = p.Linha;
    p.PrintBlock(C.Campos(), l0);
    Pagina::LocalData local;
    local.Linha = l0 + C.LinhaData;
    // The comma is joined before the alignment, so it counts as one of the 24 characters.
    local.Cidade = AlinhaDireita(Coluna(p, "CIDADE") + u',', 24);
    local.ColCidade = C.ColCidade;
    local.EstiloCidade = 16;
    local.ColDia = C.ColDia;
    local.ColMes = C.ColMes;
    local.ColAno = C.ColAno;
    p.ImprimeLocalData(local, p.DataEmissao);
    p.Linha = l0 + 2;
}

// The two page variants: what differs is the first item line, the page length, the package
// kind's column and the block.
constexpr BlockGuideLayout Variante(int PrimeiraLinha, int Linhas, int ColunaNatureza,
                                    void (*Bloco)(FixedColumnPage&)) {
    // Fields not named here keep the defaults of BlockGuideLayout, for both variants alike.
    return {
        .Geometria = {PrimeiraLinha, Linhas, 0, 0},
        .Colunas = {8, 70, 90, ColunaNatureza, 9},
        .LarguraObservacao = 128,
        .ColunaObservacao = 8,
        .ColunaContinua = 125,
        .Bloco = Bloco,
    };
}

// The item columns 70, 90 and 110 are also those of the weight, quantity and degrees in
// BlocoCurto; the long page does the same with 70, 90 and 114. A column moved in one place must be
// moved in the other to stay in line.
constexpr BlockGuideLayout PaginaCurta = Variante(15, 9, 110, &ImprimeCabecalho<Curto>);
constexpr BlockGuideLayout PaginaLonga = Variante(16, 12, 114, &ImprimeCabecalho<Longo>);

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    // Any value but zero picks the long page. The form is read here, before the engine gets it, so
    // it must not be null.
    PrintBlockGuide(Form, Form->LayoutAlternativo != 0 ? PaginaLonga : PaginaCurta);
}

} // namespace plant::U_ImpressaoGuiaTransitoKastrin
