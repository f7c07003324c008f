#pragma once

#include "platform/soap/BindingRegistrar.h"

#include <cstdint>

namespace plant::services {

// The library's SOAP bindings, each one start-up step, in the order the library registers them
// at load.
enum class SoapBinding : std::uint8_t {
    TransportManagementLoads,
    TransportManagementInvoices,
    TransportManagementTransportDocuments,
    TransportManagementManifests,
    TripMonitoring,
    FreightPayment,
    DocumentStyleServices,
    RpcStyleServices,
};

// The guarded registration unit of a binding, made on first use and kept for the process.
platform::BindingUnit& soapBinding(SoapBinding binding);

// A binding's step functions, for the start-up table and for tests and tools: register once per
// load (later calls return at once); the counterpart at unload, which restores the guard only;
// and the removal of the registrations with the guard restored, so that they can be made again.
template <SoapBinding binding>
void registerSoapBinding() {
    soapBinding(binding).registerOnce();
}

template <SoapBinding binding>
void finalizeSoapBinding() {
    soapBinding(binding).finalize();
}

template <SoapBinding binding>
void unregisterSoapBinding() {
    soapBinding(binding).unregister();
}

} // namespace plant::services
