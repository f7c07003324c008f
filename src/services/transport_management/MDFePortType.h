#pragma once

#include "platform/soap/BindingModel.h"

namespace plant::services {

// The manifest port type IMDFe: its operations in declaration order with their parameters and
// result envelopes, as tables over the transport-management model.
const platform::ModelPortType& mdfePortType();

} // namespace plant::services
