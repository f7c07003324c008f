#pragma once

#include <QString>
#include <QVariant>

namespace plant {

// What the box-label layout choice reads: the product line's origin and movement form, the
// list's two receiving layouts and the screen's label controls.
struct TelaLayoutEtiqueta {
    QString origem;               // ORIGEM of the product's line
    QString formaMovimentacao;    // FORMA_MOVIMENTACAO of the product's line
    double layoutTendal = 0;      // ID_LAYOUT_TENDAL_RECEPCAO
    double layoutTesteira = 0;    // ID_LAYOUT_TESTEIRA_RECEPCAO
    QString layoutDigitado;       // edtLayoutEtiqueta
    bool imprimeEtiqueta = false; // cbImprimeEtq
    QString portaImpressora;      // cbPortaImpressora
    bool terminalUtilizaRfid = false;
    bool produtoUtilizaRfid = false;
};

// The layout chosen (vIdLayoutEtiqueta), the text the layout edit then holds, whether the
// industrialised-layout panel shows, and whether a box label will print.
struct LayoutEtiquetaEscolhido {
    double idLayout = 0;
    QString textoLayout;
    bool painelIndustrializado = false;
    bool imprime = false;
};

// The box-label layout of a product line: hanging products ("T") the list's hanging layout;
// processed or industrialised products moved by label ("E" or "I" with "L") the layout typed on
// the screen (the list's box layout put there when empty), with the industrialised panel shown
// while labels print; any other line the list's box layout.
LayoutEtiquetaEscolhido EscolheLayoutEtiqueta(const TelaLayoutEtiqueta& tela);

// The IN-list key of the layouts whose GRF packages the GRF dialog sends.
inline constexpr int kChaveLayoutsGRF = 99;

// Lists under key 99 of the IN-list table, in this order, the list's box and hanging layouts,
// the company's homogeneous-pallet layout and its hook-rack layout.
void PreparaLayoutsGRF(const QVariant& layoutTesteira, const QVariant& layoutTendal,
                       const QVariant& layoutPalletHomogeneo, const QVariant& layoutGancheira);

} // namespace plant
