#pragma once

#include "ModelLookup.h"
#include "platform/soap/BindingModel.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "platform/soap/TypeInfo.h"
#include "services/OtherServices.h"
#include "services/transport_management/CTePortType.h"
#include "services/transport_management/CargasBinding.h"
#include "services/transport_management/CargasPortType.h"
#include "services/transport_management/FiscalBindings.h"
#include "services/transport_management/MDFePortType.h"
#include "services/transport_management/NFePortType.h"

#include <initializer_list>
#include <vector>

// The four bindings of the transport-management service in the order the library registers
// them at load, and a way to bring the registries to a chosen set of them.
namespace tm_bindings {

struct Binding {
    const char* name;
    void (*registerOnce)();
    void (*unregister)();
    const platform::InterfaceInfo* (*interfaceInfo)();
    const platform::ModelPortType& (*portType)();
    std::uint8_t bit;
};

inline const Binding kLoads{"ICargas",
                            &plant::services::registerTransportManagementLoads,
                            &plant::services::unregisterTransportManagementLoads,
                            &plant::services::cargasInterface,
                            &plant::services::cargasPortType,
                            plant::services::binding::Cargas};
inline const Binding kInvoices{"INFe",
                               &plant::services::registerTransportManagementInvoices,
                               &plant::services::unregisterTransportManagementInvoices,
                               &plant::services::nfeInterface,
                               &plant::services::nfePortType,
                               plant::services::binding::NFe};
inline const Binding kTransportDocuments{"ICTe",
                                         &plant::services::registerTransportManagementTransportDocuments,
                                         &plant::services::unregisterTransportManagementTransportDocuments,
                                         &plant::services::cteInterface,
                                         &plant::services::ctePortType,
                                         plant::services::binding::CTe};
inline const Binding kManifests{"IMDFe",
                                &plant::services::registerTransportManagementManifests,
                                &plant::services::unregisterTransportManagementManifests,
                                &plant::services::mdfeInterface,
                                &plant::services::mdfePortType,
                                plant::services::binding::MDFe};

inline const Binding* const kAll[] = {&kLoads, &kInvoices, &kTransportDocuments, &kManifests};

// Removes every binding's registrations (shared types go with the first binding removed, so all
// four are removed) and the library's other services, then registers the given bindings in the
// order given.
inline void registerOnly(std::initializer_list<const Binding*> bindings) {
    plant::services::unregisterOtherServices();
    for (const Binding* b : kAll)
        b->unregister();
    for (const Binding* b : bindings)
        b->registerOnce();
}

// The registry entries of the model's types, in registration order.
inline std::vector<platform::TypeEntry> modelEntries() {
    const auto& types = model_lookup::types();
    std::vector<platform::TypeEntry> list;
    for (const auto& e : platform::RemClassRegistry().entries()) {
        const bool ofModel =
            (e.isClass() && types.contractIndex(static_cast<const platform::ClassInfo*>(e.info)) >= 0) ||
            types.arrayIndex(e.info) >= 0 || types.enumIndex(e.info) >= 0;
        if (ofModel)
            list.push_back(e);
    }
    return list;
}

} // namespace tm_bindings
