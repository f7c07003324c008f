/*
 * Gives tests one shared model and the classes built from it, where a lookup scans the model's
 * list for a label or XML name and the position found then selects the class in the type table.
 */
#pragma once

#include "platform/soap/ModelTypes.h"
#include "services/transport_management/TransportManagementModel.h"

#include <QString>
#include <stdexcept>

// Finds the types of the transport-management model by the names the tables use.
namespace model_lookup {

inline const platform::DataModel& model() {
    return plant::services::transportManagementModel();
}

inline const platform::ModelTypes& types() {
    return platform::ModelTypes::of(model());
}

// Returns the first index whose label matches; an unknown label throws, so a misspelt name cannot
// pass as an index.
inline int contract(const QString& label) {
    for (std::size_t i = 0; i < model().contracts.size(); ++i)
        if (QString::fromUtf8(model().contracts[i].label) == label)
            return static_cast<int>(i);
    throw std::out_of_range("no contract " + label.toStdString());
}

inline int enumeration(const QString& name) {
    for (std::size_t i = 0; i < model().enums.size(); ++i)
        if (QString::fromUtf8(model().enums[i].xmlName) == name)
            return static_cast<int>(i);
    throw std::out_of_range("no enumeration " + name.toStdString());
}

// The index is used unchecked, so it must come from an entry of the model.
inline QString areaOf(std::uint16_t area) {
    return QString::fromUtf8(model().areas[area].path);
}

inline const platform::ClassInfo* typeClass(const QString& label) {
    return types().typeClass(contract(label));
}

inline const platform::ClassInfo* elementClass(const QString& label) {
    return types().elementClass(contract(label));
}

} // namespace model_lookup
