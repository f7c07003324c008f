/*
 * Sends registration, finalization, unregistration and interface lookups for trip monitoring to
 * one shared BindingUnit, built from tripMonitoringBinding().
 */
#include "services/trip_monitoring/TripMonitoringBinding.h"

#include "platform/soap/BindingRegistrar.h"
#include "services/trip_monitoring/TripMonitoringModel.h"

namespace plant::services {

namespace {

platform::BindingUnit& unit() {
    // Built on first use, so no caller depends on static initialisation order.
    static platform::BindingUnit u(tripMonitoringBinding());
    return u;
}

} // namespace

void registerTripMonitoring() {
    unit().registerOnce();
}

void finalizeTripMonitoring() {
    unit().finalize();
}

void unregisterTripMonitoring() {
    unit().unregister();
}

const platform::InterfaceInfo* tripMonitoringInterface(const QString& portTypeName) {
    return unit().interfaceNamed(portTypeName);
}

} // namespace plant::services
