#pragma once

#include "platform/soap/TypeInfo.h"

#include <cstdint>
#include <span>

namespace platform {

// A binding's types and port types as plain tables, read by one generic loop (BindingRegistrar)
// that builds the type descriptions and makes the registrations. Indices refer into the tables of
// the same model: an element or parameter of kind Contract refers to a contract, of kind Array to
// an array type, of kind Enumeration to an enumeration; other kinds refer to nothing (-1).

// Which base URI a namespace area stands on; the area's namespace is that URI followed by its path.
// `Service` stands on the service namespace. An `Absolute` area's path is its whole namespace URI;
// a `Setting` area's path names an outside-service namespace setting (OutsideServiceSettings)
// whose value is the whole URI.
enum class NamespaceBase : std::uint8_t { ContractRoot, Arrays, Message, Service, Absolute, Setting };

struct ModelArea {
    const char* path;
    NamespaceBase base;
};

struct ModelElement {
    const char* name;
    ValueKind kind;
    std::int16_t ref;
    std::uint8_t flags;
};

// `label` is the contract's name qualified by its area where the XML name alone is ambiguous.
// `bindings` has one bit per port type of the service that registers the type.
struct ModelContract {
    std::uint16_t area;
    const char* label;
    const char* xmlName;
    std::uint16_t firstElement;
    std::uint16_t elementCount;
    std::uint8_t bindings;
};

struct ModelArray {
    std::uint16_t area;
    const char* label;
    const char* xmlName;
    ValueKind itemKind;
    std::int16_t itemRef;
    std::uint8_t bindings;
};

struct ModelEnum {
    std::uint16_t area;
    const char* xmlName;
    std::uint16_t firstValue;
    std::uint16_t valueCount;
    std::uint8_t bindings;
};

// A text type: a string registered under a name of its own (RegisterXSInfo) in the area's
// namespace. An element or parameter of kind String with a reference >= 0 holds one.
struct ModelText {
    std::uint16_t area;
    const char* xmlName;
};

// `elementClasses` false: each contract is one class (the type class, bearing the XML name), as in
// rpc-style services; otherwise every contract has an element class beside its type class.
struct DataModel {
    std::span<const ModelArea> areas;
    std::span<const ModelContract> contracts;
    std::span<const ModelElement> elements;
    std::span<const ModelArray> arrays;
    std::span<const ModelEnum> enums;
    std::span<const char* const> enumValues;
    std::span<const ModelText> texts = {};
    bool elementClasses = true;
};

// A parameter with flags < 0 is declared but not registered.
struct ModelParam {
    const char* name;
    ValueKind kind;
    std::int16_t ref;
    std::int8_t flags;
    ParamDirection direction = ParamDirection::In;
};

// An operation without result (`returnsValue` false) ignores resultKind and resultRef.
struct ModelOperation {
    const char* name;
    std::uint16_t firstParam;
    std::uint8_t paramCount;
    ValueKind resultKind;
    std::int16_t resultRef;
    bool returnsValue = true;
};

// A port type: registered in the service namespace, or in the namespace of the model area
// `namespaceArea` where that is >= 0, with `actionPattern` after that namespace as its default
// SOAPAction (none when null; the pattern alone, even empty, when `actionIsWhole`), document style
// when `document`. With `operationInfo` false only the port type is registered: no method or
// parameter information (operationFlags and resultFlags then go unused).
struct ModelPortType {
    const char* name;
    const char* unit;
    const char* encoding;
    const char* actionPattern;
    bool document;
    std::uint8_t operationFlags;
    std::uint8_t resultFlags;
    std::span<const ModelOperation> operations;
    std::span<const ModelParam> params;
    std::int16_t namespaceArea = -1;
    bool actionIsWhole = false;
    bool operationInfo = true;
};

} // namespace platform
