#include "services/transport_management/CargasBinding.h"

#include "platform/soap/BindingRegistrar.h"
#include "services/transport_management/CargasPortType.h"
#include "services/transport_management/TransportManagementModel.h"

#include <mutex>

namespace plant::services {

namespace {

std::mutex gGuardMutex;
int gInitCount = 0;

platform::BindingRegistrar registrar() {
    return platform::BindingRegistrar(transportManagementModel(), cargasPortType());
}

} // namespace

void registerTransportManagementLoads() {
    std::lock_guard lock(gGuardMutex);
    if (gInitCount++ != 0)
        return;
    registrar().registerAll();
}

void finalizeTransportManagementLoads() {
    std::lock_guard lock(gGuardMutex);
    gInitCount = 0;
}

void unregisterTransportManagementLoads() {
    std::lock_guard lock(gGuardMutex);
    registrar().unregisterAll();
    gInitCount = 0;
}

const platform::InterfaceInfo* cargasInterface() {
    return registrar().interfaceInfo();
}

} // namespace plant::services
