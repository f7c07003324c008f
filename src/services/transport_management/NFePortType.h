#pragma once

#include "platform/soap/BindingModel.h"

namespace plant::services {

// The invoice port type INFe: its operations in declaration order with their parameters and
// result envelopes, as tables over the transport-management model.
const platform::ModelPortType& nfePortType();

} // namespace plant::services
