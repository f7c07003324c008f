#include "services/trip_monitoring/TripMonitoringBinding.h"

#include "services/trip_monitoring/TripMonitoringModel.h"

#include <mutex>

namespace plant::services {

namespace {

std::mutex gGuardMutex;
int gInitCount = 0;

} // namespace

void registerTripMonitoring() {
    std::lock_guard lock(gGuardMutex);
    if (gInitCount++ != 0)
        return;
    platform::registerServiceBinding(tripMonitoringModel());
}

void finalizeTripMonitoring() {
    std::lock_guard lock(gGuardMutex);
    gInitCount = 0;
}

void unregisterTripMonitoring() {
    std::lock_guard lock(gGuardMutex);
    platform::unregisterServiceBinding(tripMonitoringModel());
    gInitCount = 0;
}

} // namespace plant::services
