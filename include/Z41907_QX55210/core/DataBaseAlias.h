#pragma once

#include <QLatin1StringView>

namespace plant {

// The alias of the library's database component (the data module's Database1). Every query
// of the library that names no other database names this one; it is found without regard to
// case.
inline constexpr QLatin1StringView kDataBase{"Data_Base"};

} // namespace plant
