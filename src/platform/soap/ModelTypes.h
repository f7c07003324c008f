#pragma once

#include "platform/soap/BindingModel.h"

#include <QString>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// The type descriptions of a data model, built once from its tables: for each contract a type
// class (on the remotable base, declaring the elements) and, where the contract has two forms, an
// element class (derived, declaring nothing); for each array type its type-form descriptor and,
// where it has two forms, its element-form descriptor; for each enumeration and text type its
// descriptor; for each port type of the model its interface description.
//
// Names (one routine, names()): a type is known by its XML name. The names are handed out in this
// order, the first of an XML name bare and the others numbered from 2: each contract's element
// class (its only class where it has one form), each array type's element form (its only form
// where it has one), each enumeration, each text type; then the type classes of the contracts of
// two forms, then the type forms of the arrays of two forms. So with `Protocolos` an element
// class, an array and an enumeration, the type classes of that XML name are `Protocolos4`,
// `Protocolos5`; `BookingPortage2` where the name is not shared.
class ModelTypes {
public:
    explicit ModelTypes(const DataModel& model);

    // The descriptions of a model, built on first use and kept for the life of the process.
    static const ModelTypes& of(const DataModel& model);

    const DataModel& model() const { return model_; }
    const ClassInfo* typeClass(int contract) const { return typeClasses_[at(contract)].get(); }
    // The element class; the type class itself for a contract of one form.
    const ClassInfo* elementClass(int contract) const;
    const SimpleTypeInfo* textType(int index) const { return texts_[at(index)].get(); }
    const ArrayInfo* array(int index) const { return arrays_[at(index)].get(); }
    // The element form; the type form itself for an array of one form.
    const ArrayInfo* elementArray(int index) const;
    const EnumInfo* enumeration(int index) const { return enums_[at(index)].get(); }
    // The descriptor that an element or parameter of this kind and reference holds: the type
    // form, or the element form where `elementForm`.
    const TypeInfo* typeOf(ValueKind kind, int ref, bool elementForm = false) const;
    ValueType valueType(ValueKind kind, int ref, bool elementForm = false) const {
        return {kind, typeOf(kind, ref, elementForm)};
    }

    // Index of the contract, array type or enumeration that a descriptor stands for
    // (either form); -1 for any other descriptor.
    int contractIndex(const ClassInfo* cls) const;
    int arrayIndex(const TypeInfo* info) const;
    int enumIndex(const TypeInfo* info) const;

    // The interface description of a port type over this model, built on first use and kept.
    const InterfaceInfo* interfaceInfo(const ModelPortType& portType) const;

private:
    static std::size_t at(int index) { return static_cast<std::size_t>(index); }

    struct Names {
        std::vector<QString> elementClasses, typeClasses, elementArrays, typeArrays, enums, texts;
    };
    Names names() const;

    const DataModel& model_;
    std::vector<std::unique_ptr<ClassInfo>> typeClasses_;
    std::vector<std::unique_ptr<ClassInfo>> elementClasses_;
    std::vector<std::unique_ptr<ArrayInfo>> arrays_;
    std::vector<std::unique_ptr<ArrayInfo>> elementArrays_;
    std::vector<std::unique_ptr<EnumInfo>> enums_;
    std::vector<std::unique_ptr<SimpleTypeInfo>> texts_;
    mutable std::mutex interfacesMutex_;
    mutable std::map<const ModelPortType*, std::unique_ptr<InterfaceInfo>> interfaces_;
};

} // namespace platform
