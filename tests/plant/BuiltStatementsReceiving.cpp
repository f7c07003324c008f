#include "BuiltStatements.h"

namespace builtsql {

std::vector<BuiltText> ReceivingBuiltTexts() {
    std::vector<BuiltText> texts;
    return texts;
}

} // namespace builtsql
