#pragma once

#include "platform/report/banded/BandedReport.h"

#include <QString>
#include <span>
#include <vector>

namespace plant::boletos {

// What an element of a slip section is.
enum class TipoElemento {
    Rotulo,             // a caption with fixed text
    Campo,              // a caption the fill writes
    CampoReguado,       // a caption the fill writes, with a rule on its left and right side
    Instrucoes,         // the instruction memo: lines broken on spaces, fully justified
    Logo,               // a bank logo shown unscaled
    LogoEsticado,       // a bank logo scaled to its box
    LogoTamanhoProprio, // a bank logo at its own size
    Barras,             // the bar code, drawn as bars stretched to the box
    Corte               // the dotted cut line
};

enum class Alinhamento { Esquerda, Direita, Centro };

// Position and size in design pixels (96 per inch) from the section's top-left corner.
struct Caixa {
    int left, top, width, height;
};

// One element of a section: a row of the layout table.
struct ElementoBoleto {
    const char16_t* nome;
    TipoElemento tipo;
    const char16_t* texto; // fixed text (captions); empty for the others
    Caixa caixa;
    double fontePx; // font height in pixels at 96 per inch; 0 for pictures and lines
    bool negrito;
    Alinhamento alinhamento;
};

enum class SentidoRegua { Horizontal, Vertical };

// A 1-pixel rule of the box grid: at Posicao (y of a horizontal rule, x of a vertical one),
// from De to Ate along the rule.
struct ReguaBoleto {
    SentidoRegua sentido;
    int posicao, de, ate;
};

// A section of a slip form: its band, band kind, height, elements and rules.
struct SecaoBoleto {
    QString banda;
    platform::banded::BandType tipo;
    int altura;
    std::vector<ElementoBoleto> elementos;
    std::vector<ReguaBoleto> reguas;
};

// A slip form's layout: the sections in print order.
struct LayoutBoleto {
    std::vector<SecaoBoleto> secoes;
    // The section with this band name, or null.
    const SecaoBoleto* Secao(const QString& banda) const;
    // The element with this name in any section, or null.
    const ElementoBoleto* Elemento(const QString& nome) const;
};

// What a variant form changes in one section of the standard layout: its height (0 keeps it),
// elements replaced by name or added (Alterados), elements taken out (Removidos), and its rules
// (replaced whole when Reguas is not empty).
struct DiferencaSecao {
    const char16_t* banda;
    int altura;
    std::span<const ElementoBoleto> alterados;
    std::span<const char16_t* const> removidos;
    std::span<const ReguaBoleto> reguas;
};

// The standard slip form: A4 portrait, four sections (delivery receipt, payer receipt,
// registration slip, compensation slip), each element at its design position, font and text.
const LayoutBoleto& LayoutBoletoPadrao();

// The standard layout with a variant's differences applied, section by section.
LayoutBoleto LayoutComDiferencas(std::span<const DiferencaSecao> diferencas);

// Page of every slip form: A4 portrait; margins top 5 mm, left and right 10 mm, bottom 0.
void ConfigurarPaginaBoleto(platform::banded::BandedReport& relatorio);

// Adds the layout's sections to the report as bands with their elements and rules, in order.
// Captions use Liberation Sans (metrically equal to Arial), black, clipped to their boxes.
void MontarLayoutBoleto(platform::banded::BandedReport& relatorio, const LayoutBoleto& layout);

// The font of an element: Liberation Sans at the element's pixel height.
QFont FonteBoleto(double fontePx, bool negrito);

// The bar code as vector bars: the interleaved 2 of 5 pattern ("0" narrow, "1" wide, bar and
// space in turn from a bar), 1 module per narrow and 3 per wide element, the whole pattern
// stretched to the item's width and height. An empty pattern draws nothing.
class BarrasBoleto : public platform::banded::Printable {
public:
    using Printable::Printable;
    QString padrao;
    // The bars as rectangles relative to the item's top-left corner, in design pixels.
    std::vector<QRectF> Barras() const;
    void Place(const platform::banded::PlaceContext& context, double bandLeft, double bandTop,
               std::vector<platform::banded::PageOp>& ops) const override;
};

// Points to design pixels (96 per inch).
constexpr double Pt(double pontos) {
    return pontos * 96.0 / 72.0;
}

} // namespace plant::boletos
