#include "BuiltStatements.h"

namespace builtsql {

std::vector<BuiltText> BuiltTexts() {
    return {};
}

} // namespace builtsql
