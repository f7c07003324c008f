#pragma once

#include "platform/soap/BindingModel.h"
#include "platform/soap/ModelTypes.h"
#include "platform/soap/SoapSettings.h"

#include <QString>
#include <vector>

namespace platform {

// The types a port type's binding registers: every type its operations reach through their
// parameters and results, directly or through nested elements and array items, in model order.
struct ReachedTypes {
    std::vector<int> contracts;
    std::vector<int> arrays;
    std::vector<int> enums;
    std::vector<int> texts;
};

// The registration loop shared by every binding that is described by tables. For one port type:
//
//   1. RegisterInterface in the port type's namespace (the service namespace unless the port type
//      names an area) with the port type's encoding, empty documentation and external name;
//      RegisterDefaultSOAPAction with that namespace followed by the pattern (or the pattern
//      alone), where the port type has one; RegisterInvokeOptions(ioDocument) for a
//      document-style port type.
//   2. Unless the port type registers no operation information, each operation in declaration
//      order: RegisterMethodInfo (empty external name, the text
//      [ReturnName="<operation>Result"], the operation flags); RegisterParamInfo for each
//      registered parameter in order, then for the result "<operation>Result" with the result
//      flags. A namespace text names the namespace in which the parameter's type is registered:
//      [Namespace="<uri>"], for an array [Namespace="<uri>", ArrayItemName="<item>"]; empty
//      for a scalar.
//   3. RegisterXSInfo for each reached array type, then each reached enumeration, then each
//      reached text type; RegisterXSClass for each reached contract's type class and then its
//      element class (where the model has them), followed by
//      RegisterExternalPropName ([ArrayItemName="<item>"]) for each array element of the contract.

class BindingRegistrar {
public:
    BindingRegistrar(const DataModel& model, const ModelPortType& portType);

    void registerAll() const;
    // Removes the port type's and its types' entries (for tools and tests that start afresh).
    void unregisterAll() const;

    // The port type's type description, built once per port type.
    const InterfaceInfo* interfaceInfo() const;
    ReachedTypes reachedTypes() const;

    // Namespace URI of a model area, with the base URIs in force.
    QString areaNamespace(int area) const;
    // Namespace URI in which the port type is registered.
    QString portTypeNamespace() const;
    // XML name of an array's item ("int", "string", "anyType" or the item type's XML name).
    QString itemXmlName(int array) const;
    QString namespaceText(ValueKind kind, int ref) const;

private:
    void registerPortType(const InterfaceInfo* info) const;
    void registerOperations(const InterfaceInfo* info) const;
    void registerTypes(const ReachedTypes& reached) const;

    const DataModel& model_;
    const ModelPortType& portType_;
    const ModelTypes& types_;
    SoapBaseUris uris_;
};

} // namespace platform
