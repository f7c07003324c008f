#include "BuiltStatements.h"

#include "core/ParametrizacaoPeriferico.h"

namespace builtsql {

std::vector<BuiltText> BuiltTexts() {
    std::vector<BuiltText> texts = ReceivingBuiltTexts();
    for (BuiltText& text : LibraryBuiltTexts())
        texts.push_back(std::move(text));
    return texts;
}

std::vector<BuiltText> LibraryBuiltTexts() {
    std::vector<BuiltText> texts;
    // The station query, for the default scale item and for a chosen one.
    for (const bool itemInformado : {false, true})
        texts.push_back({"src/core/ParametrizacaoPeriferico.cpp",
                         itemInformado ? "a chosen scale item" : "the default scale item",
                         plant::TextoConsultaParametrizacao(itemInformado)});
    return texts;
}

} // namespace builtsql
