#pragma once

#include "printing/FixedColumnPage.h"

#include <array>
#include <span>

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Certificado_Sanitario_Zentor {

// The sanitary certificate of the Zentor plant, printed through RDprint1 of the form held in
// the host's variable, in the edible or the inedible page layout chosen by the first product
// of the order the report dataset stands on.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

// The Zentor certificate is the template of a family: the page flow below is written once and
// every member of the family is one Member row of what it prints differently.
//
// The flow: the product check of one order, the page layout, the header values of the first
// row, lines kept at the foot of every page's item lines for the observation, one item line per
// report row with the entry lots of that row stamped, the observation under the first page's
// items, void lines ("x") over the item lines left on the last page with the observation below
// them, and the information block at the foot of every page.

// Where an information block is printed: the page break of the item pass, a page break after
// the last item, or the closing block of the last page.
enum class Occurrence { ItemBreak, ClosingBreak, Closing };

// The fields of the information block, in printing order.
enum Field {
    Invoices,
    Series,
    WeightTotal,
    QuantityTotal,
    Degrees,
    LoadingPoint,
    Sender,
    Brand,
    Consignee,
    Origin,
    Shipper,
    Vehicle,
    Destination,
    SealTime,
    SealNumber,
    Copies,
    Place,
    Day,
    Month,
    Year,
    FieldCount
};

struct Position {
    int Linha;
    int Coluna;
};

// One page layout of a member: its page geometry, the columns of its item line, the column
// of its void and observation lines and the position of each block field.
struct PageLayout {
    FixedColumnPage::Geometry Geometria;
    FixedColumnPage::ItemColumns Colunas;
    int ColunaLinhaAnulada;
    std::array<Position, FieldCount> Bloco;
};

// The date a member prints when no issue date is typed.
enum class UntypedDate { DataEmissao, Today };

// A field of one occurrence of the block printed at another column; WhenNotTyped: only when
// the field is not the operator's typed text (consignee, destination).
struct ColumnException {
    bool Edible;
    Occurrence Onde;
    Field Campo;
    bool WhenNotTyped;
    int Coluna;
};

// A legal name printed as shipper for a company code.
struct FixedShipper {
    int CodigoEmpresa;
    const char* Nome;
};

// Settings a member writes on RDprint1 before it prints: lines a page, columns a line, and the
// line spacing and pitch as ordinal values.
struct ComponentSettings {
    int TamanhoQteLinhas;
    int TamanhoQteColunas;
    int TamanhoQteLPP;
    int FonteTamanhoPadrao;
};

class ZentorPage;

// What one member prints differently from the template.
struct Member {
    PageLayout Comestivel;
    PageLayout NaoComestivel;
    // The stamping block's tag after "SELECT" of its cursor, and after "UPDATE" (none: null).
    const char* TagCursor;
    const char* TagUpdate;
    UntypedDate DataSemDigitar;
    // Whether a block's place-and-date line shows today's date instead of the issue date
    // (null: never).
    bool (*DataDeHoje)(const ZentorPage& Pagina, Occurrence Onde);
    // The column of the vehicle field.
    const char* ColunaVeiculo;
    // The sender printed without the transfer split (null: the saved sender).
    const char* RemetenteFixo;
    // The origin falls back on the typed inspection registration before the row's.
    bool OrigemComSIFDigitado;
    // The consignee is cut to this many characters ("DIVERSOS" whole); 0: never cut.
    int LarguraConsignatario;
    // Printed at the seal-time position when no seal time is set (null: nothing).
    const char* HoraLacreVazia;
    bool AnoQuatroDigitos;
    // The memo joins the observation as typed (else trimmed first).
    bool MemoComoDigitado;
    // Shippers fixed by company code on the inedible layout.
    std::span<const FixedShipper> EmbarcadoresNaoComestivel;
    std::span<const ColumnException> Excecoes;
    // Null: the component is left as the host set it.
    const ComponentSettings* Configuracao;
};

// The Zentor template's own row; members take their rows from it.
const Member& Zentor();

// The state of one print of a member: the page engine plus the values the flow keeps.
class ZentorPage : public FixedColumnPage {
public:
    ZentorPage(TF_CertificadoInspecao*& Form, const Member& Layout);

    const Member& Membro;
    const PageLayout* Layout = nullptr;
    int Reserva = 0;                         // lines kept for the observation
    int FimAreaItens = 0;                    // last line of a page taking items or void lines
    int ContadorItens = 0;                   // rows printed over the whole certificate
    Occurrence Onde = Occurrence::ItemBreak; // the block being printed

    // IMPRIME_DADOS_CERTIFICADO of Q_Verifica_Imprime_Dados is 1.
    bool ImprimeDadosCertificado() const;
};

// Prints the certificate of Layout through RDprint1 of the form held in Form.
void ImprimeCertificado(TF_CertificadoInspecao*& Form, const Member& Layout);

// The lines an observation of this length keeps at the foot of a page: one per 120
// characters, at most 8.
int ReserveLines(qsizetype Length);

} // namespace U_Impressao_Certificado_Sanitario_Zentor

} // namespace plant
