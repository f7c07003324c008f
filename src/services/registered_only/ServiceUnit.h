#pragma once

#include "platform/soap/BindingModel.h"
#include "platform/soap/TypeInfo.h"

#include <QString>
#include <initializer_list>
#include <mutex>
#include <vector>

namespace plant::services {

// The port types of one unit over one model, registered in order by the shared registration loop
// behind a guard that lets the registration run once.
class ServiceUnit {
public:
    ServiceUnit(const platform::DataModel& model,
                std::initializer_list<const platform::ModelPortType*> portTypes);

    void registerOnce();
    void finalize();
    void unregister();
    // Null when the unit has no port type of that name.
    const platform::InterfaceInfo* interfaceNamed(const QString& name) const;

private:
    const platform::DataModel& model_;
    std::vector<const platform::ModelPortType*> portTypes_;
    std::mutex mutex_;
    int initCount_ = 0;
};

} // namespace plant::services
