#pragma once

#include "platform/soap/TypeInfo.h"

#include <QString>

namespace plant::services {

// Registers the trip-monitoring port types and data contracts in the invocation and
// remotable-type registries. Runs once per load from the library's ordered start-up; later calls
// return at once.
void registerTripMonitoring();
// The counterpart at unload: restores the guard only; the registrations stay.
void finalizeTripMonitoring();
// Removes the registrations and restores the guard, so that tests and tools can register again.
void unregisterTripMonitoring();

// The type description of a port type of the service by name; null for any other name.
const platform::InterfaceInfo* tripMonitoringInterface(const QString& portTypeName);

} // namespace plant::services
