#pragma once

#include "platform/soap/TypeInfo.h"

namespace plant::services {

// The fiscal port types of the transport-management service: INFe (invoices), ICTe (transport
// documents) and IMDFe (manifests). Each register function registers its port type, the
// operations with their parameters and results, and every type they reach, in the invocation
// and remotable-type registries. Each runs once per load from the library's ordered start-up,
// after the loads binding; later calls return at once. A finalize function is the counterpart at
// unload and restores the guard only; an unregister function removes the registrations and
// restores the guard, so that tests and tools can register again.
void registerTransportManagementInvoices();
void finalizeTransportManagementInvoices();
void unregisterTransportManagementInvoices();

void registerTransportManagementTransportDocuments();
void finalizeTransportManagementTransportDocuments();
void unregisterTransportManagementTransportDocuments();

void registerTransportManagementManifests();
void finalizeTransportManagementManifests();
void unregisterTransportManagementManifests();

// The type descriptions under which the invocation registry keeps the port types' entries.
const platform::InterfaceInfo* nfeInterface();
const platform::InterfaceInfo* cteInterface();
const platform::InterfaceInfo* mdfeInterface();

} // namespace plant::services
