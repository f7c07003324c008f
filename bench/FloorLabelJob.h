#pragma once

// The label job's statements on its own connection, from its start to the label's first bytes,
// as the plant database runs them: the box label's layout 40 at station "VM" for the box's entry
// lot (?3), the connection kept from an earlier job (no set-up call).
#include "RawFloor.h"

namespace rawfloor {

inline constexpr Statement kLabelJob[] = {
    {Gives::Nothing,
     "SELECT ID_LAYOUT_EXP, DESCRICAO, PREFIXO, EXTENSAO, TIPO, ID_IDIOMA, SQL, ATIVO, "
     "IFNULL(NOVO_LAYOUT, 0) NOVO_LAYOUT FROM VORKA_VEN__LAYOUT_EXP WHERE ID_LAYOUT_EXP = 40"},
    {Gives::Nothing, "SELECT VORKA__PKG_VORKA__GET_EMPRESA() EMPRESA FROM DUAL"},
    {Gives::Nothing,
     "SELECT RESOLUCAO_IMPRESSORA_ZEBRA FROM VORKA_PCP__PARAMETRO_BALANCA WHERE CODIGO_EMPRESA = 1 AND "
     "ESTACAO = 'VM'"},
    {Gives::Nothing, "SELECT SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI FROM "
                     "VORKA_VEN__LAYOUT_EXP WHERE ID_LAYOUT_EXP = 40 AND NOVO_LAYOUT = 1"},
    {Gives::Nothing, "SELECT NUMERO_CAIXA, PESO FROM VORKA_PCP__LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = ?3"},
};

} // namespace rawfloor
