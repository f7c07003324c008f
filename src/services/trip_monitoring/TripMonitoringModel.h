#pragma once

#include "platform/soap/BindingModel.h"

namespace plant::services {

// The trip-monitoring service (SiviraFull): its three port types (SOAP with all 27 operations,
// HTTP GET and POST with 11 of them) and its 30 data contracts with their elements in wire order,
// all in the namespace made of the trip-monitoring host setting and "/sivirafull/Service.asmx".
// `ReturnDataset` is two contracts of one XML name, one for each programme result that holds it;
// its `schema` element holds the dataset's schema document by shared reference.
const platform::DataModel& tripMonitoringModel();
// The three port types over the model, registering every type of the model after them.
platform::ModelBinding tripMonitoringBinding();

} // namespace plant::services
