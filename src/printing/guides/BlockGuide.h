#pragma once

#include "printing/FixedColumnPage.h"

namespace plant {

class TF_CertificadoInspecao;

// The transit guides whose information block closes every page: the items from the first item
// line down, a page break with the block (and "CONTINUA..." where the layout has it), then the
// observation either as chunks of a fixed width padded with '*' and fill lines down to the end
// of the page, or as the memo's lines under a separator; the block of the last page at the end.
// Each member is one row of what differs; its block is a function of its own.
struct BlockGuideLayout {
    // Tag of the products check of the selected orders; null: no check. The page layout stays
    // the same whatever the edible flag.
    const char* TagProdutos = nullptr;
    // Item lines from PrimeiraLinha, LinhasPorPagina of them before an item; texts at the
    // page's own columns.
    FixedColumnPage::Geometry Geometria;
    // Lines a page holds before an observation chunk and for the fill lines; 0: as for items.
    int LinhasObservacao = 0;
    FixedColumnPage::ItemColumns Colunas;
    // A validity line under an item, when CheckBox1 asks for it and the row has one: the text
    // padded with '*' to LarguraObservacao at ColunaObservacao.
    bool LinhaValidade = false;
    // The consignee kept for the run: as typed when not blank (else the first row's), or the
    // first row's always.
    bool ConsignatarioDigitado = true;
    // Observation: chunks (true) of LarguraObservacao at ColunaObservacao from edObsGeral, Memo1
    // and DBMemo1 (SoMemo: Memo1 alone), or the memo's lines at ColunaObservacao under a
    // separator of LarguraSeparador '*' at ColunaSeparador.
    bool Pedacos = true;
    bool SoMemo = false;
    int LarguraObservacao = 0;
    int ColunaObservacao = 0;
    int LarguraSeparador = 0;
    int ColunaSeparador = 0;
    // "CONTINUA..." at a page break: at this column of the line the block left (0: none).
    int ColunaContinua = 0;
    // The information block of a page.
    void (*Bloco)(FixedColumnPage& Pagina) = nullptr;
};

// A member with the memo's observation lines at column 6 under a separator, no "CONTINUA...".
constexpr BlockGuideLayout MemoGuideLayout(FixedColumnPage::Geometry Geometria,
                                           FixedColumnPage::ItemColumns Colunas, bool ConsignatarioDigitado,
                                           int LarguraSeparador, int ColunaSeparador,
                                           void (*Bloco)(FixedColumnPage&)) {
    return {.Geometria = Geometria,
            .Colunas = Colunas,
            .ConsignatarioDigitado = ConsignatarioDigitado,
            .Pedacos = false,
            .SoMemo = true,
            .ColunaObservacao = 6,
            .LarguraSeparador = LarguraSeparador,
            .ColunaSeparador = ColunaSeparador,
            .Bloco = Bloco};
}

// Prints the guide of Layout into RDprint1 of the form held in the host's variable: products
// check (EAbort after its message without products), header values of the first row, entry
// lots of the selected orders stamped once when the report has rows, items with their page
// breaks, observation, the last block. Database and dataset errors propagate; nothing is
// committed.
void PrintBlockGuide(TF_CertificadoInspecao*& Form, const BlockGuideLayout& Layout);

// Texts the members' blocks share, read when the block prints.
namespace guideblock {
using P = const FixedColumnPage&;
// Block table cells: a field never shifted, in the normal style, printed always.
constexpr bool Fixo = false;
constexpr quint16 Normal = 64;
constexpr auto Sempre = nullptr;
// A column of the current report row.
QString Coluna(P p, const char* Nome);
// edit_notas when not empty, else NOTAS.
QString Notas(P p);
QString Serie(P p);
// Under the transfer split (CheckBox2) the typed loading point, brand, sender, shipper; else
// PONTO_EMBARQUE, MARCA, the run's sender and the run's shipper.
QString PontoEmbarque(P p);
QString Marca(P p);
QString Remetente(P p);
QString Embarcador(P p);
// The copies of edVias with "00"; ViasSet: above 0.
QString Vias(P p);
bool ViasSet(P p);
// "RODOVIARIO - " and PLACA_VEICULO.
QString Rodoviario(P p);
// The quantity page total with three decimals in 9.
QString QuantityTotal3(P p);
// The billing calculation is "METODO_C", and its negation.
bool MetodoC(P p);
bool NotMetodoC(P p);
// The host form's block of a page by the company's print parameters (read at each call): Own
// unless IMPRIME_DADOS_CERTIFICADO is 1 and SOMA_FRETE_NOTA is 0, then ImprimeDadosGuiaPernozFixo.
void HostBlock(TF_CertificadoInspecao& Form, void (TF_CertificadoInspecao::*Own)());
template <void (TF_CertificadoInspecao::*Own)()>
void HostBlockPrinter(FixedColumnPage& Pagina) {
    HostBlock(Pagina.Form(), Own);
}
} // namespace guideblock

} // namespace plant
