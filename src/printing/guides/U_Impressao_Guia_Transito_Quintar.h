#pragma once

#include "printing/FixedColumnPage.h"

#include <QStringList>
#include <array>

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Guia_Transito_Quintar {

// The guide engine with an observation reserve: the whole report dataset as one continuous
// guide through RDprint1, a fixed item area a page whose last lines on the first (and on the
// last) page hold the observation text, the information block printed by the engine at the end
// of every page, and the entry lots of the first row's order and product stamped. The Quintar
// layout and the Zentor units are members: each one row of the differences below.

// The fields of the information block, in the order they print.
enum CampoBloco : int {
    Notas,
    Serie,
    TotalPeso,
    TotalQuantidade,
    Grau,
    PontoEmbarque,
    Remetente,
    Marca,
    Consignatario,
    Origem,
    Embarcador,
    Veiculo,
    Destino,
    HoraLacre,
    NumeroLacre,
    Vias,
    Cidade,
    Dia,
    Mes,
    Ano,
    CamposBloco
};

struct Posicao {
    int Linha = 0;
    int Coluna = 0; // before the unit's column base
};

// One page layout of a member: the first item line, the item lines of a page, the item
// columns, the block's positions, and the year column of the run's last block when the form's
// IMPRIME_DADOS_CERTIFICADO is 1 (0: the year stays at its block position).
struct LayoutPagina {
    int PrimeiraLinha = 0;
    int LinhasItens = 0;
    FixedColumnPage::ItemColumns Colunas;
    std::array<Posicao, CamposBloco> Bloco;
    int ColunaAnoFinal = 0;
};

// Page settings a member puts on RDprint1 before printing.
struct ConfiguracaoPagina {
    int Linhas = 0;
    int Colunas = 0;
    int LPP = 0;   // ordinal of TamanhoQteLPP
    int Fonte = 0; // ordinal of FonteTamanhoPadrao
};

// Where the issue date comes from when edit_data_emissao holds none.
enum class OrigemEmissao { ColunaRelatorio, Hoje };

// A member of the engine: its two page layouts (the same one twice for a member with one),
// chosen by the edible flag of the products check; the observation width and column; the
// column base; the page settings it sets (null: the host's stay); the issue-date source; the
// report column of the vehicle; the program-number comment of its SQL, with its trailing blank
// ("" for none).
struct Membro {
    const LayoutPagina* Incomestivel = nullptr;
    const LayoutPagina* Comestivel = nullptr;
    int LarguraObservacao = 0;
    int ColunaObservacao = 0;
    int ColunaBase = 0;
    const ConfiguracaoPagina* Pagina = nullptr;
    OrigemEmissao Emissao = OrigemEmissao::Hoje;
    const char* ColunaVeiculo = "PLACAS";
    const char* Tag = "";
};

// The most observation lines a page reserves; a longer text is cut to them and the operator is
// told what was left out.
inline constexpr int LinhasReservaMaximo = 8;

// What the Zentor units share: the item columns of Zentor and ZentorOstrevo, the observation
// width, and the year column of an edible run's last block.
inline constexpr FixedColumnPage::ItemColumns ColunasZentor{8, 80, 103, 122, 10};
inline constexpr int LarguraObservacaoZentor = 120;
inline constexpr int ColunaAnoFinalZentor = 148;

// The lines of the products check of an order (parameter SEQUENCIAL_PEDIDO; one row per
// edible flag of its invoiced products), Tag the member's program-number comment.
QStringList LinhasVerificaProdutos(const char* Tag);
// The lines of the block that gives the order's lots of one product of the company's
// establishment the document type and number (parameters SEQUENCIAL_PEDIDO,
// SEQUENCIAL_PRODUTO, TIPO_DOCUMENTO, NUMERO_DOCUMENTO), Tag the member's program-number
// comment.
QStringList LinhasMarcaLotes(const char* Tag);

// Runs the engine for a member on the form held in the host's variable. Without products for
// the first row's order: "Não há produtos para imprimir!" and a silent abort, nothing printed
// or stamped. Stamps before the first item; never commits. Database errors reach the caller.
void ImprimeGuiaReserva(TF_CertificadoInspecao*& Form, const Membro& Unidade);

// The Quintar transit guide (48 lines of 136 columns, set on RDprint1).
void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form);

} // namespace U_Impressao_Guia_Transito_Quintar

} // namespace plant
