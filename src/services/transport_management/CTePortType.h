#pragma once

#include "platform/soap/BindingModel.h"

namespace plant::services {

// The transport-document port type ICTe: its operations in declaration order with their parameters and
// result envelopes, as tables over the transport-management model.
const platform::ModelPortType& ctePortType();

} // namespace plant::services
