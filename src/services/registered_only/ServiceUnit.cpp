/*
 * Registers a list of port types over one model behind a counter that lets only the first call
 * through until finalize or unregister resets it. The model and the port types are held by
 * reference and pointer and must outlive the unit.
 */
#include "services/registered_only/ServiceUnit.h"

#include "platform/soap/BindingRegistrar.h"

namespace plant::services {

ServiceUnit::ServiceUnit(const platform::DataModel& model,
                         std::initializer_list<const platform::ModelPortType*> portTypes)
    : model_(model), portTypes_(portTypes) {}

void ServiceUnit::registerOnce() {
    // Held through the whole loop, so a second caller returns only after the first has finished
    // registering.
    std::lock_guard lock(mutex_);
    if (initCount_++ != 0)
        return;
    for (const auto* portType : portTypes_)
        platform::BindingRegistrar(model_, *portType).registerAll();
}

void ServiceUnit::finalize() {
    std::lock_guard lock(mutex_);
    initCount_ = 0;
}

void ServiceUnit::unregister() {
    std::lock_guard lock(mutex_);
    for (const auto* portType : portTypes_)
        platform::BindingRegistrar(model_, *portType).unregisterAll();
    initCount_ = 0;
}

const platform::InterfaceInfo* ServiceUnit::interfaceNamed(const QString& name) const {
    for (const auto* portType : portTypes_)
        if (name == QLatin1String(portType->name))
            return platform::BindingRegistrar(model_, *portType).interfaceInfo();
    return nullptr;
}

} // namespace plant::services
