#include "BuiltStatements.h"
#include "receiving/list/RelatorioRecepcao.h"
#include "receiving/list/U_Recepcao_Produto.h"

namespace builtsql {

std::vector<BuiltText> ReceivingBuiltTexts() {
    std::vector<BuiltText> texts;
    // The receiving list: the header's insert and update of its update object, and the
    // receiving report's product query.
    texts.push_back({"src/receiving/list/U_Recepcao_Produto.cpp", "the receiving header's insert",
                     plant::TextoInsercaoRecepcao()});
    texts.push_back({"src/receiving/list/U_Recepcao_Produto.cpp", "the receiving header's update",
                     plant::TextoAlteracaoRecepcao()});
    texts.push_back({"src/receiving/list/RelatorioRecepcao.cpp", "the receiving report's products",
                     plant::TextoRelatorioRecepcao()});
    return texts;
}

} // namespace builtsql
