#pragma once

#include "platform/soap/BindingModel.h"

namespace plant::services {

// Bits of ModelContract/ModelArray/ModelEnum::bindings: the port types of the transport-management
// service whose bindings register the type.
namespace binding {
constexpr std::uint8_t Cargas = 1;
constexpr std::uint8_t NFe = 2;
constexpr std::uint8_t CTe = 4;
constexpr std::uint8_t MDFe = 8;
} // namespace binding

// The data-contract model that the four port types of the transport-management service share:
// every contract with its elements in wire order (type and presence flags), every array type and
// every enumeration with its values, by namespace area. Area paths are relative to the
// data-contract root, the arrays namespace or the message namespace.
const platform::DataModel& transportManagementModel();

} // namespace plant::services
