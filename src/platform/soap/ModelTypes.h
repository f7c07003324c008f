#pragma once

#include "platform/soap/BindingModel.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform {

// The type descriptions of a data model, built once from its tables: for each contract a type
// class (on the remotable base, declaring the elements) and an element class (derived, declaring
// nothing), for each array type and enumeration its descriptor.
//
// Names: a type is known by its XML name. The element classes, array types and enumerations that
// share one XML name take it in model order, the first bare and the others numbered from 2
// (`Protocolos`, `Protocolos2`); the type classes of that XML name continue the numbering
// (`Protocolos3`, `Protocolos4`; `BookingPortage2` where the name is not shared).
// In a model without element classes the type classes take the names the element classes would have had.
// Text types take their XML names after the enumerations.
class ModelTypes {
public:
    explicit ModelTypes(const DataModel& model);

    // The descriptions of a model, built on first use and kept for the life of the process.
    static const ModelTypes& of(const DataModel& model);

    const DataModel& model() const { return model_; }
    const ClassInfo* typeClass(int contract) const {
        return typeClasses_[static_cast<std::size_t>(contract)].get();
    }
    // Null in a model without element classes.
    const ClassInfo* elementClass(int contract) const {
        return elementClasses_[static_cast<std::size_t>(contract)].get();
    }
    const SimpleTypeInfo* textType(int index) const { return texts_[static_cast<std::size_t>(index)].get(); }
    const ArrayInfo* array(int index) const { return arrays_[static_cast<std::size_t>(index)].get(); }
    const EnumInfo* enumeration(int index) const { return enums_[static_cast<std::size_t>(index)].get(); }
    // The descriptor that an element or parameter of this kind and reference holds.
    const TypeInfo* typeOf(ValueKind kind, int ref) const;
    ValueType valueType(ValueKind kind, int ref) const { return {kind, typeOf(kind, ref)}; }

    int contractIndex(const ClassInfo* cls) const;
    int arrayIndex(const TypeInfo* info) const;
    int enumIndex(const TypeInfo* info) const;
    int textIndex(const TypeInfo* info) const;

private:
    void makeNames(std::vector<QString>& elementNames, std::vector<QString>& typeNames,
                   std::vector<QString>& arrayNames, std::vector<QString>& enumNames,
                   std::vector<QString>& textNames) const;

    const DataModel& model_;
    std::vector<std::unique_ptr<ClassInfo>> typeClasses_;
    std::vector<std::unique_ptr<ClassInfo>> elementClasses_;
    std::vector<std::unique_ptr<ArrayInfo>> arrays_;
    std::vector<std::unique_ptr<EnumInfo>> enums_;
    std::vector<std::unique_ptr<SimpleTypeInfo>> texts_;
};

} // namespace platform
