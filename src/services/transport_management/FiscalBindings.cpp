#include "services/transport_management/FiscalBindings.h"

#include "platform/soap/BindingRegistrar.h"
#include "services/transport_management/CTePortType.h"
#include "services/transport_management/MDFePortType.h"
#include "services/transport_management/NFePortType.h"
#include "services/transport_management/TransportManagementModel.h"

#include <mutex>

namespace plant::services {

namespace {

// One port type's registration behind its once-per-load guard.
class GuardedBinding {
public:
    explicit GuardedBinding(const platform::ModelPortType& (*portType)()) : portType_(portType) {}

    void registerOnce() {
        std::lock_guard lock(mutex_);
        if (initCount_++ != 0)
            return;
        registrar().registerAll();
    }

    void finalize() {
        std::lock_guard lock(mutex_);
        initCount_ = 0;
    }

    void unregister() {
        std::lock_guard lock(mutex_);
        registrar().unregisterAll();
        initCount_ = 0;
    }

    const platform::InterfaceInfo* interfaceInfo() const { return registrar().interfaceInfo(); }

private:
    platform::BindingRegistrar registrar() const {
        return platform::BindingRegistrar(transportManagementModel(), portType_());
    }

    const platform::ModelPortType& (*portType_)();
    std::mutex mutex_;
    int initCount_ = 0;
};

GuardedBinding& invoices() {
    static GuardedBinding binding(&nfePortType);
    return binding;
}

GuardedBinding& transportDocuments() {
    static GuardedBinding binding(&ctePortType);
    return binding;
}

GuardedBinding& manifests() {
    static GuardedBinding binding(&mdfePortType);
    return binding;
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
    return invoices().interfaceInfo();
}

const platform::InterfaceInfo* cteInterface() {
    return transportDocuments().interfaceInfo();
}

const platform::InterfaceInfo* mdfeInterface() {
    return manifests().interfaceInfo();
}

} // namespace plant::services
