#pragma once

#include <QString>

namespace platform {
class Query;
}

namespace plant {

// The plant's barcode layouts (VORKA_PCP.PARAMETRO_CODIGO_BARRAS and its items): the query
// that every reading screen keeps as Q_ParametoCodigoBarras.

// Gives Query the layout statement: the fields (COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS, ...)
// of the layout of one code length, one field by name or all of them.
void PreparaParametroCodigoBarras(platform::Query& Query);

// Reopens Query for the code length campo_chave and the field coluna_relacionada (every
// field of the layout when the name is empty); empty when the length has no layout.
void LocalizaParametrosCodigoBarras(platform::Query& Query, double campo_chave,
                                    const QString& coluna_relacionada);

} // namespace plant
