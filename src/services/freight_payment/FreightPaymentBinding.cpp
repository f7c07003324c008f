/*
 * One registration unit, built from the freight-payment binding on first use, serves the register,
 * finalize, unregister and lookup calls, so all four act on the same guard and the same set of
 * registrations.
 */
#include "services/freight_payment/FreightPaymentBinding.h"

#include "platform/soap/BindingRegistrar.h"
#include "services/freight_payment/FreightPaymentModel.h"

namespace plant::services {

namespace {

platform::BindingUnit& unit() {
    static platform::BindingUnit u(freightPaymentBinding());
    return u;
}

} // namespace

void registerFreightPayment() {
    unit().registerOnce();
}

void finalizeFreightPayment() {
    unit().finalize();
}

void unregisterFreightPayment() {
    unit().unregister();
}

const platform::InterfaceInfo* freightPaymentInterface(const QString& portTypeName) {
    return unit().interfaceNamed(portTypeName);
}

} // namespace plant::services
