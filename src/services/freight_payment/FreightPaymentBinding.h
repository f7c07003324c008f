#pragma once

#include "services/SoapBindings.h"

#include <QString>

namespace plant::services {

// The freight-payment port type WSTransacional and its three types, registered in the invocation
// and remotable-type registries once per load from the library's ordered start-up (see
// SoapBindings.h for the three step functions).
inline constexpr void (&registerFreightPayment)() = registerSoapBinding<SoapBinding::FreightPayment>;
inline constexpr void (&finalizeFreightPayment)() = finalizeSoapBinding<SoapBinding::FreightPayment>;
inline constexpr void (&unregisterFreightPayment)() = unregisterSoapBinding<SoapBinding::FreightPayment>;

// The type description of a port type of the service by name; null for any other name.
inline const platform::InterfaceInfo* freightPaymentInterface(const QString& portTypeName) {
    return soapBinding(SoapBinding::FreightPayment).interfaceNamed(portTypeName);
}

} // namespace plant::services
