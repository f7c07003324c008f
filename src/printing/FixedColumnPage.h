#pragma once

#include "platform/base/DateTime.h"
#include "platform/report/RDprint.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

class QLineEdit;

namespace plant {

// The page engine of every certificate and transit-guide layout printed on a pre-printed form:
// the page model, the print steps the layouts share and the table types a layout's differences
// are written in.
//
// How a layout is written on it:
// - A family is one template routine that runs the flow with the steps below; each member of
//   the family is one row of a table of what differs (page geometry, item columns, block
//   positions, literals, dates, query tags), handed to the template by the member's print
//   routine. A step that only one member has is a function of its own beside the table, named
//   in the member's row.
// - The information block of a page is a table of BlockField rows printed by PrintBlock, or a
//   block printer of the host form; either is set as BlocoPagina and run by every page break.
// - The engine holds one call's state. A routine makes one on the stack for its call, with the
//   host's form variable and the report component its layout prints into; every step reaches
//   the form through that variable, and nothing survives the call.
class FixedColumnPage {
public:
    // The text-mode report component of the inspection form a layout prints into.
    using Componente = platform::TRDprint* TF_CertificadoInspecao::*;

    // Where "CONTINUA..." goes at a page break: nowhere, the line left by the block printer, the
    // line of the page's last item, or the line right after the page's item lines (the line
    // Linha stands on under the exact page-full rule, whatever line a two-line item left it on).
    enum class LinhaContinua { Nenhuma, Atual, UltimaLinhaItem, FimDaPagina };

    // A page geometry of a layout: the first item line, the item lines of a page, the column
    // base added to every column and the shift of the item columns marked as shifted.
    struct Geometry {
        int PrimeiraLinha = 0;
        int LinhasPorPagina = 0;
        int ColunaBase = 0;
        int DeslocamentoItem = 0;
    };

    // The columns of an item line, before ColunaBase; weight, quantity and package kind also
    // get DeslocamentoItem, the description does not. LarguraQuantidade is the width the
    // quantity is right-aligned to.
    struct ItemColumns {
        int Descricao = 0;
        int Peso = 0;
        int Quantidade = 0;
        int Natureza = 0;
        int LarguraQuantidade = 9;
    };

    // Form: the host's variable holding the form; it must outlive the engine. Componente: the
    // component every Print of the engine goes to.
    FixedColumnPage(TF_CertificadoInspecao*& Form, Componente Componente = &TF_CertificadoInspecao::RDprint1);
    // A page of another form (the stand-alone form): every Print goes to Componente, which must
    // outlive the engine; the steps that read the inspection form must not be used.
    explicit FixedColumnPage(platform::TRDprint& Componente);

    TF_CertificadoInspecao& Form() const { return **form_; }
    platform::TRDprint& RDprint() const { return alone_ != nullptr ? *alone_ : *((*form_)->*componente_); }

    // The page model.
    int Linha = 0;
    int PrimeiraLinha = 0;
    int LinhasPorPagina = 0; // 0: the layout never breaks a page
    // How a full page is recognised: Linha exactly LinhasPorPagina lines past PrimeiraLinha, or
    // that line or any later one (for a layout whose item can take more than one line and so
    // step over the exact line).
    enum class PageFull { Exact, AtOrPast };
    PageFull RegraPaginaCheia = PageFull::Exact;
    int ColunaBase = 0;
    int DeslocamentoItem = 0;
    double QuantidadePagina = 0;
    double PesoPagina = 0;
    int UltimaLinhaItem = 0;
    // Values kept for the call: the edible flag, the header values taken from the first row or
    // the typed edits before the item loop, and the observation text still to print.
    int Comestivel = 0;
    QString ConsignatarioInicial;
    QString DestinoInicial;
    QString RemetenteInicial;
    QString EmbarcadorInicial;
    platform::TDateTime DataEmissao = 0;
    QString TextoObservacao;

    // The page break of the layout: its block printer and where "CONTINUA..." goes.
    std::function<void()> BlocoPagina;
    int ColunaContinua = 0;
    LinhaContinua PosicaoContinua = LinhaContinua::Nenhuma;

    // Takes the geometry and puts Linha on its first item line.
    void SetGeometry(const Geometry& Geometria);

    // ImpF at (Linha, ColunaBase + Coluna) in the component's font colour; a position the
    // component refuses is dropped. Control characters of the text reach the page as blanks,
    // never as codes to the printer.
    void Print(int Linha, int Coluna, const QString& Texto, quint16 Estilo = 64);
    // The same through another component of the form, onto the same open report.
    void Print(Componente Outro, int Linha, int Coluna, const QString& Texto, quint16 Estilo = 64);
    // Imp (the component's default style) likewise, through the engine's component or another.
    void PrintImp(int Linha, int Coluna, const QString& Texto);
    void PrintImp(Componente Outro, int Linha, int Coluna, const QString& Texto);
    // Texto with every control character (below blank, and DEL) made a blank.
    static QString Printable(const QString& Texto);

    // Linha - PrimeiraLinha reaches LinhasPorPagina as RegraPaginaCheia says (never, for a layout
    // that never breaks).
    bool PaginaCheia() const;
    // QuebraPagina when the page is full; the check before every item and observation line.
    void CheckPage();
    // The block printer, "CONTINUA..." where PosicaoContinua says, Linha back to PrimeiraLinha,
    // a new page and the page totals to 0.
    void QuebraPagina();

    // Moves Q_Relatorio to its first row and keeps its consignee and destination.
    void PrimeiraLinhaRelatorio();
    // How a typed header value is tested: as typed, or trimmed.
    enum class Typed { AsTyped, Trimmed };
    // The edit's text when it is not blank, else the column of the current row; Trimmed
    // returns the typed text trimmed.
    QString TypedOrColumn(const QLineEdit* Edit, const QString& Coluna, Typed Rule) const;
    // The date of edit_data_emissao when above 0, else today's date of the computer.
    platform::TDateTime IssueDate() const;

    // The item line of the current row at Linha; adds to the page totals. Does not move Linha.
    void ImprimeItem(const ItemColumns& Colunas);
    // The same from another item dataset, whose quantity and package kind have these names.
    void ImprimeItem(const ItemColumns& Colunas, const platform::Query& Itens, const QString& Quantidade,
                     const QString& Natureza);
    // The item loop while Q_Relatorio has rows: page check, the layout's item, next row, next
    // line, SalvaDadosImpressao.
    void PrintItems(const std::function<void()>& Item);
    // The consignee, destination and page totals saved into the form, then its VerificaDiversos.
    void SalvaDadosImpressao();

    // The observation sources trimmed and joined, their lines joined, "OBS: " in front when
    // anything is left.
    static QString MontaObservacao(const QStringList& Fontes, const QString& Separador);
    // TextoObservacao in lines of Largura characters at Coluna, the last one filled with '*',
    // each after the page check.
    void ImprimeObservacao(int Largura, int Coluna);
    // Lines of Largura Filler characters at Coluna until the page is full; none on a full page.
    void CompletaPagina(int Largura, int Coluna, QChar Filler = u'*');

    // The lines of Memo1 (none for an empty memo; a last line break starts no line).
    QStringList MemoLines() const;
    // After the items, a line of Largura '*' in style 16 at Coluna, when the memo has lines or
    // the page holds fewer than Capacidade items, and the page holds at least one item and is
    // not full.
    void PrintSeparator(int Coluna, int Largura, int Capacidade);
    // "OBS : " on the first line and on the first line of a page, and each memo line after six
    // blanks, all in style 16 at Coluna, each after the page check.
    void PrintMemoObservations(int Coluna);

    // The place-and-date line: the town (when ColCidade is not 0), the day "DD", the month
    // name and the year ("YY" or "YYYY").
    struct LocalData {
        int Linha = 0;
        QString Cidade;
        int ColCidade = 0;
        int ColDia = 0;
        int ColMes = 0;
        int ColAno = 0;
        bool AnoQuatroDigitos = false;
        quint16 EstiloCidade = 64;
        quint16 EstiloData = 16;
    };
    void ImprimeLocalData(const LocalData& Posicoes, platform::TDateTime Data);

    // One field of an information block: its line (counted from the block's first line when
    // the block is printed relative to a line, else the page line), its column before
    // ColunaBase, whether DeslocamentoItem applies, its style, when it prints (null: always)
    // and what.
    struct BlockField {
        int Linha;
        int Coluna;
        bool Deslocado;
        quint16 Estilo;
        bool (*Quando)(const FixedColumnPage&);
        std::function<QString(const FixedColumnPage&)> Texto;
    };
    // The fields in table order, each at (Base + its line, its column).
    void PrintBlock(std::span<const BlockField> Campos, int Base = 0);

    // Texts the blocks share, all read at the moment the block prints.
    // The page totals: weight ",0.000" in 15, quantity with Formato in Largura.
    QString WeightTotal() const;
    QString QuantityTotal(const QString& Formato, int Largura) const;
    // edit_consignatario when filled, else "DIVERSOS" under ImprimeDiversos, else
    // ConsignatarioInicial.
    QString Consignee() const;
    // edit_destino when filled, else "DIVERSOS" under ImprimeDiversos, else DESTINO of the
    // current row.
    QString Destination() const;
    // Under the transfer split the typed origin; else ESTABELECIMENTO_ORIGEM, or MARCA,
    // " - S.I.F " and SIF when that is empty.
    QString Origin() const;
    // edGrau1, one blank, edGrau2.
    QString Degrees() const;
    // The seal time of AdrockDateTimeEdit3 in the long time format.
    QString SealTime() const;
    // When-conditions: the edible page; a seal time is set.
    static bool Edible(const FixedColumnPage& Pagina);
    static bool SealTimeSet(const FixedColumnPage& Pagina);

private:
    platform::TRDprint& Target(Componente Outro) const;

    TF_CertificadoInspecao** form_ = nullptr;
    Componente componente_ = nullptr;
    platform::TRDprint* alone_ = nullptr;
};

} // namespace plant
