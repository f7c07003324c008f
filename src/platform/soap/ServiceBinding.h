#pragma once

#include "platform/soap/SoapSettings.h"
#include "platform/soap/TypeInfo.h"
#include "platform/soap/XmlDocument.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// A binding of an outside service that stands on one namespace of its own: its port types and
// every one of its types are registered in that namespace, which is the service's host setting
// (SoapSettings::serviceHost) followed by the path the service publishes. Described by tables and
// registered by one loop (registerServiceBinding).
//
// Indices refer into the tables of the same model: an element, parameter or result of kind
// Contract refers to a contract, of kind Array to an array type; other kinds refer to nothing (-1).

struct ServiceElement {
    const char* name;
    ValueKind kind;
    std::int16_t ref;
    std::uint8_t flags;
};

// A contract is one class bearing its XML name, or with `elementForm` a type class and an element
// class (derived, declaring nothing) registered under the same XML name.
struct ServiceContract {
    const char* xmlName;
    std::uint16_t firstElement;
    std::uint8_t elementCount;
    bool elementForm;
};

// An array of contracts. `itemElement` is the item element registered for the array elements of
// contracts ([ArrayItemName="..."]); none where null. With `elementForm` the array type has a
// type-form and an element-form descriptor registered under the same XML name.
struct ServiceArray {
    const char* xmlName;
    std::int16_t itemContract;
    const char* itemElement;
    bool elementForm;
};

struct ServiceParam {
    const char* name;
    ValueKind kind;
    std::int16_t ref;
};

// An operation whose result kind is Contract or Array with a reference < 0 returns nothing.
struct ServiceOperation {
    const char* name;
    std::uint16_t firstParam;
    std::uint8_t paramCount;
    ValueKind resultKind;
    std::int16_t resultRef;

    bool returnsValue() const {
        return resultRef >= 0 || (resultKind != ValueKind::Contract && resultKind != ValueKind::Array);
    }
};

// One registration of operation information as the table gives it: RegisterMethodInfo where
// `param` is null (`text` the return-name text), else RegisterParamInfo (`text` the namespace text).
struct ServiceRegistration {
    const char* method;
    const char* param;
    const char* text;
    std::uint8_t flags;
};

// A port type. Its default SOAPAction is the namespace followed by `actionSuffix`, or the empty
// text where that is null. With `elementForms` its parameters and results are the element forms
// of their types.
struct ServicePortType {
    const char* name;
    const char* unit;
    const char* encoding;
    const char* actionSuffix;
    bool document;
    bool elementForms;
    std::span<const ServiceOperation> operations;
    std::span<const ServiceParam> params;
    std::span<const ServiceRegistration> registrations;
};

struct ServiceModel {
    SoapService service;
    const char* namespacePath;
    std::span<const ServiceContract> contracts;
    std::span<const ServiceElement> elements;
    std::span<const ServiceArray> arrays;
    std::span<const ServicePortType> portTypes;
};

// The type descriptions of a service model, built once and kept for the life of the process.
//
// Names: a contract or array type of one form bears its XML name; of two forms, the element form
// bears the XML name and the type form the XML name numbered (`Retorno2`). Types that share an XML
// name take it in model order, the first bare and the others numbered from 2 (`ReturnDataset2`);
// the numbering goes on through the type forms.
class ServiceTypes {
public:
    explicit ServiceTypes(const ServiceModel& model);
    static const ServiceTypes& of(const ServiceModel& model);

    const ClassInfo* typeClass(int contract) const { return typeClasses_[index(contract)].get(); }
    // The element class; the type class itself for a contract of one form.
    const ClassInfo* elementClass(int contract) const;
    const ArrayInfo* array(int index) const { return arrays_[ServiceTypes::index(index)].get(); }
    const ArrayInfo* elementArray(int index) const;
    const InterfaceInfo* interfaceInfo(int portType) const { return interfaces_[index(portType)].get(); }

private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i); }
    ValueType valueType(ValueKind kind, int ref, bool elementForm) const;

    std::vector<std::unique_ptr<ClassInfo>> typeClasses_;
    std::vector<std::unique_ptr<ClassInfo>> elementClasses_;
    std::vector<std::unique_ptr<ArrayInfo>> arrays_;
    std::vector<std::unique_ptr<ArrayInfo>> elementArrays_;
    std::vector<std::unique_ptr<InterfaceInfo>> interfaces_;
};

// The service's namespace with the host setting in force.
QString serviceNamespace(const ServiceModel& model);

// Registers the model:
//   1. each port type in table order: RegisterInterface (the namespace, its encoding, empty
//      documentation and external name), RegisterDefaultSOAPAction, RegisterInvokeOptions
//      (ioDocument) where document style, then its registrations in table order;
//   2. RegisterXSInfo for each array type (type form, then element form);
//   3. RegisterXSClass for each contract (type class, then element class), each followed by
//      RegisterExternalPropName for its array elements whose array type names an item element.
void registerServiceBinding(const ServiceModel& model);
// Removes the entries registerServiceBinding made (for tests and tools that start afresh).
void unregisterServiceBinding(const ServiceModel& model);

} // namespace platform
