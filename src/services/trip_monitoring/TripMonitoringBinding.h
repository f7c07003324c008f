#pragma once

namespace plant::services {

// Registers the trip-monitoring port types and data contracts in the invocation and
// remotable-type registries. Runs once per load from the library's ordered start-up; later calls
// return at once.
void registerTripMonitoring();
// The counterpart at unload: restores the guard only; the registrations stay.
void finalizeTripMonitoring();
// Removes the registrations and restores the guard, so that tests and tools can register again.
void unregisterTripMonitoring();

} // namespace plant::services
