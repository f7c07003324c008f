#pragma once

#include "platform/soap/TypeInfo.h"

namespace plant::services {

// Registers the load port type ICargas, its operations, parameters and results, and every type
// they reach, in the invocation and remotable-type registries. Runs once per load from the
// library's ordered start-up; later calls return at once.
void registerTransportManagementLoads();
// The counterpart at unload: restores the guard only; the registrations stay.
void finalizeTransportManagementLoads();
// Removes the registrations made by registerTransportManagementLoads and restores the guard, so
// that tests and tools can register again (for instance under other base URIs).
void unregisterTransportManagementLoads();

// The type description of ICargas, under which the invocation registry keeps its entry.
const platform::InterfaceInfo* cargasInterface();

} // namespace plant::services
