#pragma once

#include "printing/FixedColumnPage.h"

namespace plant::moskelpage {

// The guide form of the Moskel client group, shared by the Moskel guide and the stand-alone
// guide: 15 item lines from line 12, the observation and star lines at column 5, the block at
// lines 27 to 39.
constexpr FixedColumnPage::Geometry Geometria{12, 15, 0, 0};
constexpr FixedColumnPage::ItemColumns Colunas{5, 76, 96, 115, 9};
constexpr int ColunaObservacao = 5;
constexpr int LarguraObservacao = 126; // of an observation or 'X' line
constexpr int LarguraEstrelas = 74;    // of the star line after the items

// The fields of the block and their places.
enum Campo {
    Notas,
    Serie,
    Peso,
    Quantidade,
    Graus,
    PontoEmbarque,
    Remetente,
    Carimbo,
    Consignatario,
    Origem,
    Embarcador,
    MeioTransporte,
    Destino,
    HoraLacre,
    Lacre,
    Vias,
    QuantidadeCampos
};
struct Lugar {
    int Linha, Coluna;
};
constexpr Lugar Bloco[QuantidadeCampos] = {
    {27, 18}, {27, 58}, {27, 76}, {27, 96}, {27, 122}, {29, 28}, {29, 84}, {31, 28},
    {31, 84}, {32, 35}, {32, 86}, {34, 33}, {34, 84},  {35, 35}, {35, 84}, {37, 74},
};
constexpr const char* TextoCarimbo = "CARIMBO OFICIAL";

// The place-and-date line: the place, the day, the month name and the four-digit year.
inline FixedColumnPage::LocalData LocalData(const QString& Cidade) {
    FixedColumnPage::LocalData local;
    local.Linha = 39;
    local.Cidade = Cidade;
    local.ColCidade = 72;
    local.ColDia = 98;
    local.ColMes = 110;
    local.ColAno = 128;
    local.AnoQuatroDigitos = true;
    return local;
}

// Sender and shipper of the run from the current (first) row: typed on the form when Digitados
// and not blank, else REMETENTE and EMBARCADOR; a shipment of "VELMORA" takes company 3's legal
// name and the fixed shipper "FRIGORIFICO MOSKEL LTDA" instead. Database errors propagate.
void RemetenteEmbarcador(FixedColumnPage& Pagina, bool Digitados);

// What a member changes in the block.
struct OpcoesBloco {
    bool Desdobramento; // the transfer edits replace loading point, sender, origin and shipper
    bool ViasSempre;    // the copies also when 0
};

// The block of the page at lines 27 to 39 from the current row, the run's header values and the
// page totals, dated DataEmissao.
void ImprimeBloco(FixedColumnPage& Pagina, const OpcoesBloco& Opcoes);

} // namespace plant::moskelpage
