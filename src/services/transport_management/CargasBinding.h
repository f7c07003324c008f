#pragma once

#include "services/SoapBindings.h"

namespace plant::services {

// The load port type ICargas, its operations, parameters and results, and every type they reach,
// registered in the invocation and remotable-type registries once per load from the library's
// ordered start-up (see SoapBindings.h for the three step functions).
inline constexpr void (&registerTransportManagementLoads)() =
    registerSoapBinding<SoapBinding::TransportManagementLoads>;
inline constexpr void (&finalizeTransportManagementLoads)() =
    finalizeSoapBinding<SoapBinding::TransportManagementLoads>;
inline constexpr void (&unregisterTransportManagementLoads)() =
    unregisterSoapBinding<SoapBinding::TransportManagementLoads>;

// The type description of ICargas, under which the invocation registry keeps its entry.
inline const platform::InterfaceInfo* cargasInterface() {
    return soapBinding(SoapBinding::TransportManagementLoads).interfaceInfo(0);
}

} // namespace plant::services
