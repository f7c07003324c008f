/*
 * Looks up barcode layout items with one reusable query: the statement is set once, then each
 * lookup binds both parameters and reopens it, so the preparation must come first.
 */
#include "devices/ParametroCodigoBarras.h"

#include "platform/data/Query.h"

namespace plant {

void PreparaParametroCodigoBarras(platform::Query& Query) {
    // Without a field name, decode compares the column with itself, which lifts that filter.
    Query.SQL().SetText(QStringLiteral(
        "SELECT /*PRG#315*/ i.*\n"
        "  FROM vorka_pcp.parametro_codigo_barras p, vorka_pcp.item_parametro_codigo_barras i\n"
        " WHERE p.id_parametro_codigo_barras = i.id_parametro_codigo_barras\n"
        "   AND p.campo_chave = :campo_chave\n"
        "   AND i.coluna_relacionada = decode(:coluna_relacionada, '', i.coluna_relacionada, "
        ":coluna_relacionada)"));
}

void LocalizaParametrosCodigoBarras(platform::Query& Query, double campo_chave,
                                    const QString& coluna_relacionada) {
    // Closed before binding, so that Open runs the statement with the new values.
    Query.Close();
    Query.ParamByName(QStringLiteral("campo_chave")).SetAsFloat(campo_chave);
    Query.ParamByName(QStringLiteral("coluna_relacionada")).SetAsString(coluna_relacionada);
    Query.Open();
}

} // namespace plant
