#pragma once

#include "platform/base/DateTime.h"
#include "printing/FixedColumnPage.h"

#include <span>

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Certificado_Sanitario_Bastem {

// The sanitary certificate of the Bastem plant, printed through RDprint1 of the form held in
// the host's variable (the shipper typed under the transfer split through RDprint2).
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

// The flow the Bastem, Bastem_Quiral and Varmond certificates share: component settings, the
// header values kept before the items, ten or fourteen item lines a page with the information
// block at the foot of every page, a separator, the observation lines, a temperature line and
// the last block. A member is one MembroBastem row.

// What a row of the information block prints.
enum class ItemBloco {
    Notas,
    Serie,
    Peso,             // the page's weight total
    Quantidade,       // the page's quantity total
    PesoUltimo,       // the weight total, in the last block only
    QuantidadeUltimo, // the quantity total, in the last block only
    Graus,
    RemetenteDesdobramento, // edtRemetente under the transfer split, else RemetenteInicial
    RemetenteInicial,
    Consignatario,           // "DIVERSOS" under ImprimeDiversos, else ConsignatarioInicial
    Marca,                   // edtMarca under the split, else NOME_FANTASIA - S.I.F.: SIF_EMPRESA
    OrigemDesdobramento,     // ValorDesdobramento of ESTABELECIMENTO_ORIGEM
    OrigemSif,               // "VARMOND - SIF " and SIF
    Firma,                   // "VARMOND"
    EmbarcadorDesdobramento, // edtEmbarcador under the split, else EmbarcadorInicial
    EmbarcadorEmpresa,       // NOME_EMPRESA of Q_Empresa
    Placa,
    Destino,   // "DIVERSOS" under ImprimeDiversos, else DESTINO
    HoraLacre, // only when the seal time is not zero
    Lacre,
    ViasFormatadas,      // edVias as "00", only when above 0
    ViasDigitadas,       // edVias as typed, only when its value is above 0
    CidadeDesdobramento, // first 21 characters of ValorDesdobramento of PONTO_EMBARQUE
    Cidade,              // first 21 characters of PONTO_EMBARQUE
    Dia,
    Mes,
    Ano2,
    Ano4,
};

// How a text is printed: ImpF in style 64 or 16, or Imp (the component's default style).
enum class Operacao { ImpF64, ImpF16, Imp };
// Which component receives a text: the member's, the other one, or the other one only under
// the transfer split.
enum class Para { Principal, Outro, OutroNoDesdobramento };

struct CampoBloco {
    ItemBloco O;
    int Linha;
    int Coluna;
    Operacao Op;
    Para Componente;
};

// When the separator line runs besides a page that is not full.
enum class Separa { MemoComLinhas, ComObservacao };

// The differences of one member.
struct MembroBastem {
    // Settings written before printing, on Ajustes: lines and columns (0: not written) and the
    // default pitch, by ordinal.
    FixedColumnPage::Componente Ajustes;
    int TamanhoQteLinhas;
    int TamanhoQteColunas;
    int FonteTamanhoPadrao;
    // The component of the item, filler and observation lines, "CONTINUA...", the new pages
    // and the block; the other one.
    FixedColumnPage::Componente Principal;
    FixedColumnPage::Componente Outro;
    int PrimeiraLinha;
    int LinhasPorPagina;
    // Item line: description column and its characters (0: whole); weight, quantity with
    // their widths; package kind; Imp for all but the description (else ImpF 64).
    int ColDescricao;
    int CaracteresDescricao;
    int ColPeso;
    int LarguraPeso;
    int ColQuantidade;
    int LarguraQuantidade;
    int ColNatureza;
    bool ItensComImp;
    // "CONTINUA...": lines below the last item line, and column.
    int ContinuaAbaixo;
    int ColContinua;
    // Separator: '*' count, column, when.
    int LarguraSeparador;
    int ColSeparador;
    Separa Separador;
    // Observation: characters a line, most lines (0: as many as needed), column; the
    // temperature alone on a line right after the third.
    int LarguraObservacao;
    int MaxLinhasObservacao;
    int ColObservacao;
    bool GrausAposTerceira;
    // The "Temp.: " line after the observation (0: none).
    int ColTemperatura;
    // The header values: consignee typed trimmed (else as typed); sender and shipper behind
    // SIF_EMPRESA and " - ".
    bool ConsignatarioAparado;
    bool PrefixoSif;
    // The date of issue when edit_data_emissao holds none.
    platform::TDateTime (*DataSemEmissao)(FixedColumnPage&);
    std::span<const CampoBloco> Bloco;
};

// Prints the certificate of a member.
void ImprimeCertificado(TF_CertificadoInspecao*& Form, const MembroBastem& Membro);

// DATA_EMISSAO of the current row, as a date.
platform::TDateTime DataEmissaoRelatorio(FixedColumnPage& Pagina);

} // namespace U_Impressao_Certificado_Sanitario_Bastem

} // namespace plant
