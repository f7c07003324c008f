/*
 * Gives invoices, transport documents and manifests a binding unit each over the same
 * transport-management model. The exported functions pass their step on to the matching unit, so
 * the three port types are registered, finalized and unregistered separately.
 */
#include "services/transport_management/FiscalBindings.h"

#include "platform/soap/BindingRegistrar.h"
#include "services/transport_management/CTePortType.h"
#include "services/transport_management/MDFePortType.h"
#include "services/transport_management/NFePortType.h"
#include "services/transport_management/TransportManagementModel.h"

namespace plant::services {

namespace {

// One fiscal port type's binding, over the transport-management model.
template <const platform::ModelPortType& (*portType)()>
platform::BindingUnit& unitOf() {
    // The accessor function is the template argument, so each port type gets its own instantiation
    // with its own statics: unitOf<&nfePortType> and unitOf<&ctePortType> never share an array or
    // a unit.
    static const platform::ModelPortType* const portTypes[] = {&portType()};
    // Built on the first call and returned by later ones, so finalize and unregister reach the
    // same unit that registerOnce was called on.
    static platform::BindingUnit u({transportManagementModel(), portTypes});
    return u;
}

platform::BindingUnit& invoices() {
    return unitOf<&nfePortType>();
}

platform::BindingUnit& transportDocuments() {
    return unitOf<&ctePortType>();
}

platform::BindingUnit& manifests() {
    return unitOf<&mdfePortType>();
}

} // namespace

void registerTransportManagementInvoices() {
    invoices().registerOnce();
}

void finalizeTransportManagementInvoices() {
    invoices().finalize();
}

void unregisterTransportManagementInvoices() {
    invoices().unregister();
}

void registerTransportManagementTransportDocuments() {
    transportDocuments().registerOnce();
}

void finalizeTransportManagementTransportDocuments() {
    transportDocuments().finalize();
}

void unregisterTransportManagementTransportDocuments() {
    transportDocuments().unregister();
}

void registerTransportManagementManifests() {
    manifests().registerOnce();
}

void finalizeTransportManagementManifests() {
    manifests().finalize();
}

void unregisterTransportManagementManifests() {
    manifests().unregister();
}

const platform::InterfaceInfo* nfeInterface() {
    // Each unit lists a single port type, so its interface is at index 0.
    return invoices().interfaceInfo(0);
}

const platform::InterfaceInfo* cteInterface() {
    return transportDocuments().interfaceInfo(0);
}

const platform::InterfaceInfo* mdfeInterface() {
    return manifests().interfaceInfo(0);
}

} // namespace plant::services
