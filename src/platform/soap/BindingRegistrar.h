#pragma once

#include "platform/base/OncePerLoad.h"
#include "platform/soap/BindingModel.h"
#include "platform/soap/ModelTypes.h"

#include <QString>
#include <array>
#include <vector>

namespace platform {

// The types a port type's binding registers: every type its operations reach through their
// parameters and results, directly or through nested elements and array items, in model order;
// or every type of the model.
struct ReachedTypes {
    std::vector<int> contracts;
    std::vector<int> arrays;
    std::vector<int> enums;
    std::vector<int> texts;
};

// The one registration loop of the bindings described by tables. For one port type:
//
//   1. RegisterInterface in the port type's namespace (the service namespace unless the port type
//      names an area) with the port type's encoding, empty documentation and external name;
//      RegisterDefaultSOAPAction with that namespace followed by the pattern (or the pattern
//      alone), where the port type has one; RegisterInvokeOptions(ioDocument) for a
//      document-style port type.
//   2. Its operation information: none; or the given registrations in table order; or by the
//      conventions, each operation in declaration order: RegisterMethodInfo (empty external name,
//      the text [ReturnName="<operation>Result"], the operation flags); RegisterParamInfo for each
//      registered parameter in order, then for the result "<operation>Result" with the result
//      flags. A namespace text names the namespace in which the parameter's type is registered:
//      [Namespace="<uri>"], for an array [Namespace="<uri>", ArrayItemName="<item>"]; empty
//      for a scalar.
//   3. Its types (see registerTypes).
class BindingRegistrar {
public:
    BindingRegistrar(const DataModel& model, const ModelPortType& portType);

    // The port type's registrations (1, 2) and those of the types it reaches (3).
    void registerAll() const;
    // The port type's registrations alone (1, 2), or its entry alone.
    void registerPortType() const;
    void unregisterPortType() const;

    // The port type's type description, built once per port type.
    const InterfaceInfo* interfaceInfo() const;
    ReachedTypes reachedTypes() const;

    // Namespace URI of a model area, with the settings in force.
    QString areaNamespace(int area) const;
    // Namespace URI in which the port type is registered.
    QString portTypeNamespace() const;
    // XML name of an array's item ("int", "string", "anyType" or the item type's XML name).
    QString itemXmlName(int array) const;
    QString namespaceText(ValueKind kind, int ref) const;

    // RegisterXSInfo for each array type (type form, then element form), then each enumeration,
    // then each text type; RegisterXSClass for each contract's type class and then its element
    // class, followed by RegisterExternalPropName ([ArrayItemName="<item>"]) for each array
    // element of the contract whose array type names its items.
    void registerTypes(const ReachedTypes& types) const;
    void unregisterTypes(const ReachedTypes& types) const;
    // Every type of the model.
    static ReachedTypes wholeModel(const DataModel& model);

private:
    void registerOperations(const InterfaceInfo* info) const;
    QString itemNameText(int array) const;

    const DataModel& model_;
    const ModelPortType& portType_;
    const ModelTypes& types_;
    std::array<QString, kSoapSettingCount> settings_;
};

// Registers a binding: each port type with the types it reaches, or each port type and then every
// type of the model (TypeScope).
void registerBinding(const ModelBinding& binding);
// Removes the entries registerBinding made (for tests and tools that start afresh).
void unregisterBinding(const ModelBinding& binding);

// A binding as one start-up step: registered once per load behind its guard.
class BindingUnit {
public:
    explicit BindingUnit(ModelBinding binding) : binding_(binding) {}

    // Registers the binding the first time; later calls return at once.
    void registerOnce();
    // The counterpart at unload: restores the guard only; the registrations stay.
    void finalize();
    // Removes the registrations and restores the guard, so that tests and tools can register again.
    void unregister();
    // The type description of a port type of the binding, by position or by name; null for a name
    // the binding does not have.
    const InterfaceInfo* interfaceInfo(int portType) const;
    const InterfaceInfo* interfaceNamed(const QString& name) const;

private:
    ModelBinding binding_;
    OncePerLoad guard_;
};

} // namespace platform
