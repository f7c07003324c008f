#pragma once

#include "services/SoapBindings.h"

namespace plant::services {

// The fiscal port types of the transport-management service: INFe (invoices), ICTe (transport
// documents) and IMDFe (manifests). Each binding registers its port type, the operations with
// their parameters and results, and every type they reach, in the invocation and remotable-type
// registries, once per load from the library's ordered start-up, after the loads binding (see
// SoapBindings.h for the three step functions).
inline constexpr void (&registerTransportManagementInvoices)() =
    registerSoapBinding<SoapBinding::TransportManagementInvoices>;
inline constexpr void (&finalizeTransportManagementInvoices)() =
    finalizeSoapBinding<SoapBinding::TransportManagementInvoices>;
inline constexpr void (&unregisterTransportManagementInvoices)() =
    unregisterSoapBinding<SoapBinding::TransportManagementInvoices>;

inline constexpr void (&registerTransportManagementTransportDocuments)() =
    registerSoapBinding<SoapBinding::TransportManagementTransportDocuments>;
inline constexpr void (&finalizeTransportManagementTransportDocuments)() =
    finalizeSoapBinding<SoapBinding::TransportManagementTransportDocuments>;
inline constexpr void (&unregisterTransportManagementTransportDocuments)() =
    unregisterSoapBinding<SoapBinding::TransportManagementTransportDocuments>;

inline constexpr void (&registerTransportManagementManifests)() =
    registerSoapBinding<SoapBinding::TransportManagementManifests>;
inline constexpr void (&finalizeTransportManagementManifests)() =
    finalizeSoapBinding<SoapBinding::TransportManagementManifests>;
inline constexpr void (&unregisterTransportManagementManifests)() =
    unregisterSoapBinding<SoapBinding::TransportManagementManifests>;

// The type descriptions under which the invocation registry keeps the port types' entries.
inline const platform::InterfaceInfo* nfeInterface() {
    return soapBinding(SoapBinding::TransportManagementInvoices).interfaceInfo(0);
}

inline const platform::InterfaceInfo* cteInterface() {
    return soapBinding(SoapBinding::TransportManagementTransportDocuments).interfaceInfo(0);
}

inline const platform::InterfaceInfo* mdfeInterface() {
    return soapBinding(SoapBinding::TransportManagementManifests).interfaceInfo(0);
}

} // namespace plant::services
