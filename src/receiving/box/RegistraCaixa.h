#pragma once

#include "platform/base/DateTime.h"
#include "receiving/box/ItemGridTotals.h"
#include "receiving/box/PassosRegistroCaixa.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace plant {

class TF_FramePaletizar;
class TGeraEtiquetaTesteira;

// What a box registration reads of its receiving screen: the header row, the list's and the
// company's parameters and the state of the screen's controls. The detail form fills it from
// its controls before each registration; tests fill it directly.
struct TelaRegistroCaixa {
    // The receiving header.
    double idRecepcao = 0;
    QString tipoRecepcao;
    QVariant codigoAlmoxarifado;
    QVariant idDestinoRecepcao; // the header's destination (the hook rack's storage address)
    QVariant numeroNotaEntrada;
    QVariant codigoEmpresa; // the list's company
    // The list's receiving parameters.
    bool utilizaDataAbate = false;
    bool utilizaDataValidade = false;
    bool utilizaNumeroLote = false;
    QVariant idPalletRecepcao;
    // The company's production parameters (LAYOUT_GANCHEIRA).
    double layoutGancheira = 0;
    // The screen.
    QString formaEntrada;         // "L", "B", "M", "P" or "A"
    QVariant dataValidade;        // null when the edit is empty
    QString numeroLote;           // the lot-number edit
    double sif = 0;               // 0 when none
    bool gancheira = false;       // cbGancheira
    int pecasGancheira = 1;       // SpinGancheira
    bool imprimeEtiqueta = false; // cbImprimeEtq
    bool paletizar = false;       // cbPaletizar checked
    bool painelPaletizar = false; // pnlPaletizar visible
    QString portaImpressora;      // the trimmed text of cbPortaImpressora
    QString nomeTerminal;
    QString usuario; // the connected database user; empty: asked of the database
    QString prefixoEmpresaEtiqueta;
    TF_FramePaletizar* frame = nullptr; // the palletising frame; required with the panel shown
};

// The form fields a box registration reads and writes (their meaning is the detail form's).
struct EstadoRegistroCaixa {
    long double pesoGancheiraLancado = 0;
    long double peso_item = 0;
    int vArredondaPesoGancheira = 0;
    bool vUtilizaGancheira = false;
    double v_id_linha_producao = 0;
    platform::TDateTime data_abate = 0;
    int RastrSequencia = 0;
    int RastrBanda = 0;
    double RastrID = 0;
    double vSequencial_produto_composto = 0;
    double vIdLayoutEtiqueta = 0;
    QVariant UltimaTag;
    bool terminal_utiliza_rfid = false;
    bool produto_utiliza_rfid = false;
    bool retornoFuncaoLDE = false;
    TGeraEtiquetaTesteira* v_gera_etiqueta = nullptr;
};

// The values one registration call takes (those of the form's RegistraCaixa).
struct CaixaRegistrar {
    int qtdEtiquetas = 1;
    int tmh_NumeroCaixa = 0;
    QString numero_caixa;
    double peso = 0;
    double sequencial_produto = 0;
    double quantidade = 0;
    double tara_total = 0;
    double tara_embalagem = 0;
    double tara_caixa = 0;
    platform::TDateTime data_producao = 0;
    QVariant DestinoRecepcao;
    QVariant Id_Idioma;
    bool ImprimirEtiqueta = false;
    bool PalletizarAutomatico = false;
    // A supplier's label (trimmed): the box takes a new number (numero_caixa is not used), keeps
    // the label and the label's validity date (dataValidadeEtiqueta, null when none), and has no
    // slaughter date, traced piece, composite origin or hook rack.
    QString etiquetaFornecedor;
    QVariant dataValidadeEtiqueta;
};

// The registration of received boxes: the box rows, the hook rack, the RFID links, the pallet
// steps and the label requests of one call.
//
// One call is one transaction on the database "Data_Base": it is started when none is open,
// and every row, the hook rack, the tag links, a new pallet and a pallet close commit together
// at its end, or are all rolled back after the first failure (shown in the registration error
// box). Box, hook-rack and full-pallet labels are requested only after the commit; a failed
// call requests none. No box is written with a weight of 0 or less.
class RegistroCaixa {
public:
    RegistroCaixa(const TelaRegistroCaixa& tela, EstadoRegistroCaixa& estado);

    // Run after each box row is written (the weighing banner).
    std::function<void()> PesagemRealizada;
    // Plays the success sound.
    std::function<void()> SomOK;
    // Asked before each box row is written; false aborts the call like any failure (the store
    // against the entry invoice).
    std::function<bool()> ValidaGravacao;
    // Run at the end of every call, after the commit or the rollback (the item grid is
    // reopened and the invoice-field lock applied).
    std::function<void()> AposRegistro;

    // Registers the boxes; true after a complete run (retornoFuncaoLDE is then set).
    bool Registra(const CaixaRegistrar& caixa);

    // The box rows the last call wrote, in order (what the product grid counts of them); all
    // committed when the call answered true.
    const std::vector<ItemGridBox>& CaixasGravadas() const { return gravadas_; }

    // The steps, as the form's members of the same names run them.
    bool UsaGancheira() const;
    double CriaGancheira(double sequencial_produto);
    void VinculaTagCaixa(double id_item_recepcao_produto);
    void ImprimeEtiquetaCaixa(double id_item_recepcao_produto, double id_gancheira);
    void AdicionaCaixaPallet(double id_item_recepcao_produto);

    // The columns of the box row written for box Numero of Caixa (its id, the weight written,
    // its rack and pallet, 0 for none), in the order of the INSERT, each with its value.
    std::vector<ColunaCaixa> ColunasCaixa(const CaixaRegistrar& caixa, const QString& numero, double id,
                                          double pesoGravado, double idGancheira, double idPallet) const;

private:
    // The box number already received for the product in this receiving: message and abort.
    void RecusaCaixaDuplicada(const CaixaRegistrar& caixa, const QString& numero);
    // Writes box I of the call; answers the row id and the weight written.
    double GravaCaixa(const CaixaRegistrar& caixa, int i, const QString& numero, double idGancheira,
                      double& pesoGravado, double& idPallet);
    void FechaPalletCompleto(double idPallet, std::vector<double>& palletsFechados);

    const TelaRegistroCaixa& tela_;
    EstadoRegistroCaixa& estado_;
    std::vector<ItemGridBox> gravadas_;
};

// The next value of the box-number sequence.
long double BuscaProximaSequenceCaixa();

} // namespace plant
