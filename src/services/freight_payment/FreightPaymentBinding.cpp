#include "services/freight_payment/FreightPaymentBinding.h"

#include "services/freight_payment/FreightPaymentModel.h"

#include <mutex>

namespace plant::services {

namespace {

std::mutex gGuardMutex;
int gInitCount = 0;

} // namespace

void registerFreightPayment() {
    std::lock_guard lock(gGuardMutex);
    if (gInitCount++ != 0)
        return;
    platform::registerServiceBinding(freightPaymentModel());
}

void finalizeFreightPayment() {
    std::lock_guard lock(gGuardMutex);
    gInitCount = 0;
}

void unregisterFreightPayment() {
    std::lock_guard lock(gGuardMutex);
    platform::unregisterServiceBinding(freightPaymentModel());
    gInitCount = 0;
}

} // namespace plant::services
