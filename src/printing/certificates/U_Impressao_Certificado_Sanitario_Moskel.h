#pragma once

#include "platform/base/DateTime.h"
#include "printing/FixedColumnPage.h"

#include <QString>
#include <functional>
#include <span>

namespace plant {

class TF_CertificadoInspecao;

namespace U_Impressao_Certificado_Sanitario_Moskel {

// The sanitary certificate of the Moskel plant, printed through RDprint2 of the form held in
// the host's variable, on the family-B page.
void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form);

// The family-B page, shared by the Moskel, MoskelNorte, Hovacre and stand-alone certificates:
// twelve item lines from line 11, the item columns, the information block at the foot of
// every page (ImprimeDadosCertificadoMoskel), the page break, the separator and the
// observation lines. A member is a table of the rows of its block and a value function; the
// steps only one member has stay in the member's unit.

// What a row of the information block prints.
enum class Dado {
    Notas,
    Serie,
    Peso,
    Quantidade,
    Graus,
    Remetente,
    Consignatario,
    Embarcador,
    EmbarcadorQuebraSeparador, // printed only in the block of the separator step's page break
    Origem,
    MeioTransporte,
    Destino,
    HoraLacre,
    Lacre,
    Vias,
    Dia,
    Mes,
    Ano,
};

// One row of the information block: line, column, style, what.
struct CampoBloco {
    int Linha;
    int Coluna;
    quint16 Estilo;
    Dado O;
};

// The block of the Moskel layout, in printing order.
std::span<const CampoBloco> BlocoMoskel();

// Where "CONTINUA..." goes at a page break.
enum class Continua {
    Nenhum,          // no "CONTINUA..."
    UltimaLinhaItem, // the line of the page's last item line
    AbaixoDosItens,  // the line under the item lines (23)
};

class PaginaB {
public:
    static constexpr int PrimeiraLinha = 11;
    static constexpr int LinhasPorPagina = 12;
    static constexpr int ColunaTexto = 9; // description, separator and observation lines
    static constexpr int ColunaContinua = 124;
    static constexpr int LarguraObservacao = 126;
    static constexpr FixedColumnPage::ItemColumns Colunas{9, 76, 97, 110, 10};

    // The text of a block row (Dia, Mes and Ano come from Data and need none).
    using Valores = std::function<QString(const PaginaB&, Dado)>;

    // Pagina: the engine of the call, on the member's component, put on the family's first
    // item line with its totals at 0. Bloco: the member's block rows.
    PaginaB(FixedColumnPage& Pagina, std::span<const CampoBloco> Bloco, Valores Valor);

    FixedColumnPage& p;
    // The date of the place-and-date line (today's unless the member sets another).
    platform::TDateTime Data;
    // The invoice whose certificate is printing, and whether the block of its break prints
    // (NOTAS is then NotaAtual).
    double NotaAtual = 0;
    bool BlocoDaNota = false;
    // Set while the block of the separator step's page break prints.
    bool QuebraSeparador = false;
    // The line of the last item printed on the current page (0: none on it).
    int ItemNaPagina = 0;

    // The information block at the foot of the page.
    void ImprimeDadosCertificadoMoskel();
    // Block, Linha to the first item line, "CONTINUA..." where Posicao says, a new page and
    // the page totals to 0. On a page that holds no item line, "CONTINUA..." goes to the line
    // under the item lines, which no text of the page uses.
    void QuebraPagina(Continua Posicao);
    void CheckPage(Continua Posicao);
    // The invoice break: when NOTAS of the current row differs from NotaAtual, the block of
    // the invoice that ends, printed from that invoice's own last row, then a new page with
    // its totals at 0 and NotaAtual the new invoice. Answers whether it broke.
    bool FechaNota();
    // The item line of the current row, counted on the page.
    void ImprimeItem();
    // The item loop of the template: AntesDoItem (a member's step), the page-full break with
    // "CONTINUA..." at the last item, the item, next row, next line, VerificaDiversos.
    void Itens(const std::function<void()>& AntesDoItem = {});
    // 73 '*' in style 16 when the memo has lines or the page is not full, after the page
    // break that a full page needs; not on a page that holds nothing yet.
    void Separador(bool MemoComLinhas, Continua Posicao);
    // Up to three lines of 126 characters of the observation text, each after the page check.
    void Observacao(const QString& Texto);
    // The observation in lines of 126 characters, the last filled with "X", then lines of 126
    // "X" to the end of the page; the observation goes on over as many pages as it needs.
    // Each page it breaks gets "CONTINUA..." where Posicao says.
    void LinhasAnuladas(QString Texto, Continua Posicao, QString (*RemoveQuebraLinha)(const QString&));

private:
    std::span<const CampoBloco> bloco_;
    Valores valor_;
};

// The texts of the block rows that the members printing from the inspection form share.
// Remetente and Embarcador are the member's own; Consignatario is "DIVERSOS" under
// ImprimeDiversos, else ConsignatarioInicial.
QString ValorInspecao(const PaginaB& Pagina, Dado O);

// When REMETENTE of the current row is "VELMORA" exactly: the sender from the company query
// and the fixed shipper, and true; else false and nothing kept. A database error propagates.
bool RemetenteVelmora(FixedColumnPage& Pagina);

} // namespace U_Impressao_Certificado_Sanitario_Moskel

} // namespace plant
