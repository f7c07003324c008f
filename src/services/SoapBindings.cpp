/*
 * Hands out binding units by enumerator from one table shared by all callers. The four
 * transport-management units are built over the same model and differ only in their port type; the
 * rest come ready from their own services' functions.
 */
#include "services/SoapBindings.h"

#include "services/freight_payment/FreightPaymentModel.h"
#include "services/registered_only/RegisteredOnlyServices.h"
#include "services/transport_management/CTePortType.h"
#include "services/transport_management/CargasPortType.h"
#include "services/transport_management/MDFePortType.h"
#include "services/transport_management/NFePortType.h"
#include "services/transport_management/TransportManagementModel.h"
#include "services/trip_monitoring/TripMonitoringModel.h"

namespace plant::services {

namespace {

// A transport-management binding: one port type over the shared model, with the types it reaches.
template <const platform::ModelPortType& (*portType)()>
platform::ModelBinding transportManagement() {
    // Static, so the array is still there after the return; each port type instantiates the
    // template anew and so has its own.
    static const platform::ModelPortType* const portTypes[] = {&portType()};
    return {transportManagementModel(), portTypes};
}

} // namespace

// The first call builds all the units, and later calls return references to those same objects.
platform::BindingUnit& soapBinding(SoapBinding binding) {
    // In the order of SoapBinding.
    static platform::BindingUnit units[] = {
        platform::BindingUnit(transportManagement<&cargasPortType>()),
        platform::BindingUnit(transportManagement<&nfePortType>()),
        platform::BindingUnit(transportManagement<&ctePortType>()),
        platform::BindingUnit(transportManagement<&mdfePortType>()),
        platform::BindingUnit(tripMonitoringBinding()),
        platform::BindingUnit(freightPaymentBinding()),
        platform::BindingUnit(documentStyleBinding()),
        platform::BindingUnit(rpcStyleBinding()),
    };
    // Catches a missing or surplus unit as long as RpcStyleServices stays the last enumerator, but
    // not two units in swapped places.
    static_assert(std::size(units) == static_cast<std::size_t>(SoapBinding::RpcStyleServices) + 1);
    return units[static_cast<std::size_t>(binding)];
}

} // namespace plant::services
