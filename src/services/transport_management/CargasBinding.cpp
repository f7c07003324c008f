/*
 * Ties the ICargas port type to the transport-management model in one binding unit, built on first
 * use and shared by the register, finalize and unregister steps and the interface lookup.
 */
#include "services/transport_management/CargasBinding.h"

#include "platform/soap/BindingRegistrar.h"
#include "services/transport_management/CargasPortType.h"
#include "services/transport_management/TransportManagementModel.h"

namespace plant::services {

namespace {

platform::BindingUnit& unit() {
    static const platform::ModelPortType* const portTypes[] = {&cargasPortType()};
    static platform::BindingUnit u({transportManagementModel(), portTypes});
    return u;
}

} // namespace

void registerTransportManagementLoads() {
    unit().registerOnce();
}

void finalizeTransportManagementLoads() {
    unit().finalize();
}

void unregisterTransportManagementLoads() {
    unit().unregister();
}

const platform::InterfaceInfo* cargasInterface() {
    // ICargas is the sole entry in portTypes, hence index 0.
    return unit().interfaceInfo(0);
}

} // namespace plant::services
