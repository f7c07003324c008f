/*
 * Chooses the label layout of a box from a table of rules and decides whether the label prints; it
 * also fills the list of layouts for the GRF dialog. EscolheLayoutEtiqueta takes the first rule
 * that Aceita approves, gets the layout text from the source the rule names, and derives the
 * number and the print decision from that text.
 */
#include "receiving/box/LayoutEtiquetaCaixa.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "platform/base/Format.h"

namespace plant {

namespace {

enum class Fonte { Tendal, Digitado, Testeira };

// One row per kind of line, in order; the last row takes every other line.
struct RegraLayout {
    const char* origens;   // origins the row takes (nullptr: any)
    const char* movimento; // movement form the row needs (nullptr: any)
    Fonte fonte;
    bool painelIndustrializado; // shown while labels print
};
// The order matters, since the first match wins. The last row has no conditions, so a rule is
// always found.
const RegraLayout kRegras[] = {
    {"T", nullptr, Fonte::Tendal, false},
    {"EI", "L", Fonte::Digitado, true},
    {nullptr, nullptr, Fonte::Testeira, false},
};

// The origin must be exactly one character: contains would also accept an empty text, or "EI" as a
// whole.
bool Aceita(const RegraLayout& regra, const TelaLayoutEtiqueta& tela) {
    if (regra.origens &&
        (tela.origem.size() != 1 || !QString::fromLatin1(regra.origens).contains(tela.origem)))
        return false;
    return !regra.movimento || tela.formaMovimentacao == QLatin1String(regra.movimento);
}

// Layout 0 means none and becomes an empty text, which later keeps the label from printing.
QString TextoLayout(double id) {
    return id != 0 ? platform::FormatFloat(QStringLiteral("0"), id) : QString();
}

} // namespace

LayoutEtiquetaEscolhido EscolheLayoutEtiqueta(const TelaLayoutEtiqueta& tela) {
    LayoutEtiquetaEscolhido escolha;
    for (const RegraLayout& regra : kRegras) {
        if (!Aceita(regra, tela))
            continue;
        switch (regra.fonte) {
        case Fonte::Tendal:
            escolha.textoLayout = TextoLayout(tela.layoutTendal);
            break;
        case Fonte::Digitado:
            // Origin "E" with movement "L" and " 45 " typed gives the text "45" and id 45; with
            // only blanks typed, the list's box layout is used.
            escolha.textoLayout = tela.layoutDigitado.trimmed().isEmpty() ? TextoLayout(tela.layoutTesteira)
                                                                          : tela.layoutDigitado.trimmed();
            break;
        case Fonte::Testeira:
            escolha.textoLayout = TextoLayout(tela.layoutTesteira);
            break;
        }
        // Text that does not convert to a number gives id 0.
        escolha.idLayout = platform::StrToFloatDef(escolha.textoLayout, 0);
        escolha.painelIndustrializado = regra.painelIndustrializado && tela.imprimeEtiqueta;
        break;
    }
    // RFID stops the label only when both the terminal and the product use it; either one alone
    // still prints.
    escolha.imprime = tela.imprimeEtiqueta && !tela.portaImpressora.trimmed().isEmpty() &&
                      !escolha.textoLayout.isEmpty() &&
                      !(tela.terminalUtilizaRfid && tela.produtoUtilizaRfid);
    return escolha;
}

void PreparaLayoutsGRF(const QVariant& layoutTesteira, const QVariant& layoutTendal,
                       const QVariant& layoutPalletHomogeneo, const QVariant& layoutGancheira) {
    // The key is cleared before the inserts, so that layouts of an earlier call do not stay in the
    // list.
    LimpaClausulaIn(kChaveLayoutsGRF);
    for (const QVariant* layout : {&layoutTesteira, &layoutTendal, &layoutPalletHomogeneo, &layoutGancheira})
        InsereClausulaIn(kChaveLayoutsGRF, *layout);
}

} // namespace plant
