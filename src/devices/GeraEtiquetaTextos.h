#pragma once

// The SQL texts the label job builds from its request and its layout.

#include <QString>
#include <QStringList>

namespace plant {

// --- shelf allocation of an entry lot --------------------------------------------------------

// The shelf filter of a shelf kind, "%1" standing for the shelf's alias: kind "P" the shelves
// of the product (parameter sequencial_produto), kind "A" the shelves without a product;
// empty for any other kind, which allocates no shelf.
QString FiltroPrateleira(const QString& tipoPrateleira);

// The shelf queries of an allocation, in the order the allocation asks them.
enum class ConsultaPrateleira {
    Ocupadas,         // how many shelves of the filter have their last item taken
    VagaMenorOrdem,   // then: the free items of the lowest free order of each shelf
    VagaAposOcupadas, // else: the free items just after the highest taken order
};

// The lines of one shelf query for Filtro (from FiltroPrateleira, not empty); the items come
// by aisle, shelf number and item.
QStringList LinhasPrateleira(ConsultaPrateleira consulta, const QString& filtro);

// --- fixed-width layouts ---------------------------------------------------------------------

// The kind of a layout field's value as its expression needs it.
enum class ValorCampoLayout { Constante, Numero, Data, Texto };

// One field of a layout as its expression is made: the record's kind (fixed width or not),
// the value kind, whether blanks are trimmed, a Unicode field (kind "U"), and the field's
// content (the constant, or the data column it shows), format, width and record order.
struct CampoLayout {
    bool fixo = false;
    ValorCampoLayout valor = ValorCampoLayout::Constante;
    bool eliminaEspaco = false;
    bool unicode = false;
    QString conteudo;
    QString formato;
    QString tamanho;
    QString ordemRegistro;
};

// The select-list expression of one field, named X followed by its record order (and
// "UNICODE" for a Unicode field): a constant as a literal, a value column quoted, numbers and
// dates through TO_CHAR in the field's format, padded to the width in a fixed record, trimmed
// when blanks are trimmed.
QString ExpressaoCampoLayout(const CampoLayout& campo);

// The select of a layout's lines: the fields' expressions, in order, over the data query
// Dados; with no expression one null column LINHA per data row.
QString TextoLinhasLayout(const QStringList& expressoes, const QString& dados);

} // namespace plant
