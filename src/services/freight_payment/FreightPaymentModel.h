#pragma once

#include "platform/soap/BindingModel.h"

namespace plant::services {

// The freight-payment service: the port type WSTransacional with its one generic operation
// `execute`, the request `requestTO`, the key/value pair `fieldTO` and the answer `responseTO` (an
// array of pairs), all in the namespace that the freight-payment host setting gives alone.
const platform::DataModel& freightPaymentModel();
// The port type over the model, registering every type of the model after it.
platform::ModelBinding freightPaymentBinding();

} // namespace plant::services
