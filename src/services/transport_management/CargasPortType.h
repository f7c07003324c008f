#pragma once

#include "platform/soap/BindingModel.h"

namespace plant::services {

// The load port type ICargas: its operations in declaration order with their parameters and
// result envelopes, as tables over the transport-management model.
const platform::ModelPortType& cargasPortType();

} // namespace plant::services
