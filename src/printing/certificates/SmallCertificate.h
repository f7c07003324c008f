#pragma once

#include "printing/FixedColumnPage.h"

#include <QString>

namespace plant {

class TF_CertificadoInspecao;

// The block of the two members that print it from the page's full line: its first row at
// Linha (after AvancaLinha adds one), the others at fixed lines, the date line without a town.
struct BottomBlockPositions {
    bool AvancaLinha;
    int Notas, Serie, Peso, Quantidade, Grau; // columns of the first row
    int PontoEmbarque, Remetente;             // line 26
    int Marca, Consignatario;                 // line 27
    int Origem, Embarcador;                   // line 28
    int Transporte, Destino;                  // line 29
    int HoraLacre, Lacre;                     // line 30
    int Vias;                                 // line 31
    int LinhaData, Dia, Mes, Ano;             // the date line
    int LarguraConsignatario;                 // 0: the consignee as it is
};

// The flow of the small certificates printed through RDprint1 (one product line a row, a page
// break with the page's block and "CONTINUA...", the observation in lines padded with '*', '*'
// filler lines, the last block). Each member is one row of what differs.
struct SmallCertificateLayout {
    const char* TagProdutos;                                 // tag of the product check; null: no check
    const char* TagLotes;                                    // tag of the lot stamping (empty: none)
    FixedColumnPage::Geometry Geometria;                     // of edible goods, or of all
    const FixedColumnPage::Geometry* GeometriaNaoComestivel; // null: one geometry for all
    FixedColumnPage::ItemColumns Colunas;
    bool LinhaValidade; // a validity line under each item, when CheckBox1 asks for it
    // Consignee, sender and shipper kept before the item loop as typed (when not blank), or the
    // first row's consignee only; the kept consignee cut to its first 34 characters.
    bool GuardaDigitados;
    bool ConsignatarioCurto;
    int ColunaContinua;
    FixedColumnPage::LinhaContinua ContinuaItens;      // "CONTINUA..." of the item loop
    FixedColumnPage::LinhaContinua ContinuaObservacao; // and of the observation lines
    // edObsGeral, Memo1 and DBMemo1 joined by this separator; null: Memo1 alone.
    const char* SeparadorObservacao;
    int LarguraObservacao; // observation and filler lines: width and column
    int ColunaObservacao;
    // The information block of a page: the bottom block at these positions, or the member's
    // own block printer.
    const BottomBlockPositions* Rodape;
    void (*Bloco)(FixedColumnPage& Pagina);
};

// Prints the certificate of Layout into RDprint1 of the form held in the host's variable.
// Raises EAbort (after its message) when the layout checks for products and finds none;
// database errors propagate.
void PrintSmallCertificate(TF_CertificadoInspecao*& Form, const SmallCertificateLayout& Layout);

} // namespace plant
