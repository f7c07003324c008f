#pragma once

// The reading of one own box label, as the steps ProcessaEtiquetaCaixa runs in order, and what
// each step hands the next.
#include "platform/base/DateTime.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"

#include <QString>
#include <QVariant>

namespace platform {
class Query;
}

namespace plant {

class ReceivingList;

// One reading of DadosEntrada. Every step answers whether the reading goes on: a step that
// refuses has shown its message (or ended silently) and the reading ends false; the last step
// leaves the result in the form's retornoFuncaoLDE.
struct TF_Recepcao_Produto_Detalhe::LeituraCaixaPropria {
    // Which readings a step runs for: every one, only a box the plant has a record of, only an
    // unrecorded box (valued from its code), or only a traced receiving (type "R"). The box is
    // known once BoxRecord ran, the type once NotExport ran.
    enum Caixas { kTodas, kConhecidas, kNaoRegistradas, kRastreadas };
    // Whether a step marked for Caixas runs for this reading.
    bool RodaPara(Caixas caixas) const;

    // A tare of the box: its column (in the record and in the layout), its name in messages,
    // the form's value it falls back to and the value found.
    struct Tara {
        const char* coluna;
        const char* nome;
        double padrao;
        double valor = 0;
    };

    TF_Recepcao_Produto_Detalhe& form;
    const ReceivingList* lista; // the list that opened the detail, if any
    QString tipo;               // the header's receiving type

    // The code and its layout.
    QString codigo;  // DadosEntrada trimmed
    int tamanho = 0; // DadosEntrada's length: the layout's key
    platform::Query* layout = nullptr;

    // The box.
    QString numeroCaixa;
    int digitosCaixa = 0;             // the layout's NUMERO_CAIXA digits
    platform::Query* caixa = nullptr; // Q_LocalizaCaixa on the box's record
    QVariant empresa;                 // the list's company
    int forma = 0;                    // the entry form's index in rgFormaEntrada
    bool conhecida = false;           // the box has a record
    QString codigoProduto;
    double sequencialProduto = 0;
    QString tipoClassificacao;

    // Its values.
    int decimais = 3;
    double peso = 0;
    double quantidade = 1;
    int qtdEtiquetas = 1; // the hook-rack count
    Tara taras[3];        // package, box and total tares, by the index below
    platform::TDateTime dataProducao = 0;
    QVariant destino;
    QVariant idioma; // null without a label
    bool paletiza = false;
    bool imprime = false;

    enum IndiceTara { kTaraEmbalagem = 0, kTaraCaixa = 1, kTaraTotal = 2 };

    LeituraCaixaPropria(TF_Recepcao_Produto_Detalhe& form, const ReceivingList* lista);

    // Runs the steps in order; false at the first that ends the reading.
    bool Executa();

    // The steps, in the order they run; each false has ended the reading (after its message,
    // the code kept or emptied as the message says).
    // The validity date and the lot number the list's parameters require (the code stays).
    bool Obligations();
    // The receiving is not closed (the code stays).
    bool OpenReceiving();
    // The receiving is not a triangular export (the code stays); sets tipo.
    bool NotExport();
    // A header in edit or insert is saved and put back into edit; always true.
    bool SaveHeader();
    // False, silently, for an empty code.
    bool HasCode();
    // The box number of the code's layout, with the factory code when labels carry the company
    // prefix; a number of another length is refused (the code stays).
    bool BoxNumber();
    // Q_LocalizaCaixa on the box's record and the document check of the entry form; sets
    // conhecida.
    bool BoxRecord();
    // Unrecorded box: the one product of the code's EAN, not moved by hand.
    bool ProductOfEan();
    // Known box: the product of its record, not moved by hand; the box not cancelled.
    bool ProductOfBox();
    // Known box of a transfer or purchase: not received yet; a purchase's box not of an order lot.
    bool MayBeReceived();
    // The header's store of the list's company, else the product's default store.
    bool Store();
    // The decimals of the code's weights (3 without the field).
    bool Decimals();
    // The net weight of the record or the code, above zero.
    bool Weight();
    // The pieces of the record or the code (1 when none), and the hook-rack count; always true.
    bool Pieces();
    // The pieces typed on the screen for the manual, standard-weight and scale entry forms,
    // above zero.
    bool TypedPieces();
    // The tare routines of the receiving type refresh the form's tare values; always true.
    bool ProductTares();
    // The package, box and total tares of the record, the code or the form; a known box also
    // sets the form's production line.
    bool Tares();
    // The production date: the server clock for a traced receiving, else the record's or the
    // code's (the clock without the field).
    bool ProductionDate();
    // The slaughter date of the record or of cxDataAbate, except for a traced receiving; always
    // true.
    bool SlaughterDate();
    // The header's destination under the chamber rule.
    bool Destination();
    // The piece of the traceability dialog (cancelled: no message) in the
    // map (the code stays); the form takes its sequence, band, map id and slaughter date.
    bool TracedPiece();
    // The receiving holds no box of that piece yet (the code stays).
    bool TracedPieceNotReceived();
    // The product's line, the automatic palletising, the label decision and, for a printed
    // label, its language (the code stays).
    bool Label();
    // The S.I.F. a purchase must carry (the code is emptied).
    bool InspectionNumber();
    // The box is held for its weight (a transfer box of a reel product that must be confirmed)
    // or handed to RegistraCaixa, whose result goes to retornoFuncaoLDE; always true.
    bool HandOver();
    // The read-boxes counter grows by one and is shown as "000000"; always true.
    bool CountBox();

private:
    // The transfer box held until its weight is confirmed on the weighing panel.
    void HoldForWeight();
    // The box handed to the registration.
    void Register();
};

} // namespace plant
