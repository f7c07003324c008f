#pragma once

#include "services/SoapBindings.h"

#include <QString>

namespace plant::services {

// The trip-monitoring port types and data contracts, registered in the invocation and
// remotable-type registries once per load from the library's ordered start-up (see
// SoapBindings.h for the three step functions).
inline constexpr void (&registerTripMonitoring)() = registerSoapBinding<SoapBinding::TripMonitoring>;
inline constexpr void (&finalizeTripMonitoring)() = finalizeSoapBinding<SoapBinding::TripMonitoring>;
inline constexpr void (&unregisterTripMonitoring)() = unregisterSoapBinding<SoapBinding::TripMonitoring>;

// The type description of a port type of the service by name; null for any other name.
inline const platform::InterfaceInfo* tripMonitoringInterface(const QString& portTypeName) {
    return soapBinding(SoapBinding::TripMonitoring).interfaceNamed(portTypeName);
}

} // namespace plant::services
