#pragma once

#include "platform/soap/SoapSettings.h"
#include "platform/soap/TypeInfo.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// A binding's types and port types as plain tables, read by one generic loop (BindingRegistrar)
// that builds the type descriptions (ModelTypes) and makes the registrations. Indices refer into
// the tables of the same model: an element, parameter, result or array item of kind Contract
// refers to a contract, of kind Array to an array type, of kind Enumeration to an enumeration, of
// kind String to a text type where >= 0; other kinds refer to nothing (-1).

// A namespace area: the value of the namespace setting `base` followed by `path`, or `path` alone
// (a whole URI) where there is no base.
struct ModelArea {
    const char* path;
    std::optional<SoapSetting> base;
};

// Element flags of the model tables, named by what they make of an element (sums of xo bits).
namespace flags {
constexpr std::uint8_t None = 0;
constexpr std::uint8_t Optional = xo::Optional;
constexpr std::uint8_t Nillable = xo::Nillable;
constexpr std::uint8_t OptionalNillable = xo::Optional | xo::Nillable;
constexpr std::uint8_t Unbounded = xo::Unbounded;
constexpr std::uint8_t OptionalUnbounded = xo::Optional | xo::Unbounded;
constexpr std::uint8_t OptionalUnboundedNillable = xo::Optional | xo::Unbounded | xo::Nillable;
constexpr std::uint8_t Unqualified = xo::Unqualified;
constexpr std::uint8_t OptionalUnqualified = xo::Optional | xo::Unqualified;
constexpr std::uint8_t NillableUnqualified = xo::Nillable | xo::Unqualified;
constexpr std::uint8_t OptionalNillableUnqualified = xo::Optional | xo::Nillable | xo::Unqualified;
constexpr std::uint8_t UnboundedNillableUnqualified = xo::Unbounded | xo::Nillable | xo::Unqualified;
constexpr std::uint8_t OptionalUnboundedNillableUnqualified =
    xo::Optional | xo::Unbounded | xo::Nillable | xo::Unqualified;
constexpr std::uint8_t RefElement = xo::RefElement;
// A parameter that is declared but whose information is not registered.
constexpr std::int8_t NotRegistered = -1;
} // namespace flags

// The descriptors of a contract or array type: one (the type form, bearing the XML name), or a
// type form and an element form (for a contract, an element class derived from the type class
// and declaring nothing), both registered under the XML name.
enum class TypeForms : std::uint8_t { One, TypeAndElement };

// The item element name that array elements of contracts register for an array type
// ([ArrayItemName="..."]): the item's XML name, the name given in the table, or none.
enum class ItemName : std::uint8_t { ItemXmlName, Given, None };

struct ModelElement {
    const char* name;
    ValueKind kind;
    std::int16_t ref;
    std::uint8_t flags;
};

// `label` is the contract's name qualified by its area where the XML name alone is ambiguous.
// `bindings` has one bit per port type of the service that registers the type (0 where the model
// does not say).
struct ModelContract {
    std::uint16_t area;
    const char* label;
    const char* xmlName;
    std::uint16_t firstElement;
    std::uint16_t elementCount;
    std::uint8_t bindings;
    TypeForms forms = TypeForms::TypeAndElement;
};

struct ModelArray {
    std::uint16_t area;
    const char* label;
    const char* xmlName;
    ValueKind itemKind;
    std::int16_t itemRef;
    std::uint8_t bindings;
    ItemName itemName = ItemName::ItemXmlName;
    const char* givenItemName = nullptr;
    TypeForms forms = TypeForms::One;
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

struct DataModel {
    std::span<const ModelArea> areas;
    std::span<const ModelContract> contracts;
    std::span<const ModelElement> elements;
    std::span<const ModelArray> arrays;
    std::span<const ModelEnum> enums;
    std::span<const char* const> enumValues;
    std::span<const ModelText> texts = {};
};

// A parameter with flags NotRegistered is declared but not registered.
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

// One registration of operation information with the text the service gives: RegisterMethodInfo
// where `param` is null (`text` the return-name text), else RegisterParamInfo (`text` the
// namespace text).
struct ModelRegistration {
    const char* method;
    const char* param;
    const char* text;
    std::uint8_t flags;
};

// What a port type registers of its operations: nothing, the information that the conventions
// make of the operation table (operationFlags, resultFlags and the parameters' flags), or the
// registrations given in `registrations`, in table order.
enum class OperationInfo : std::uint8_t { None, Conventional, Given };

// A port type: registered in the service namespace, or in the namespace of the model area
// `namespaceArea` where that is >= 0, with `actionPattern` after that namespace as its default
// SOAPAction (none when null; the pattern alone, even empty, when `actionIsWhole`), document style
// when `document`. With `elementForms` its parameters and results hold the element forms of their
// types.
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
    OperationInfo operationInfo = OperationInfo::Conventional;
    bool elementForms = false;
    std::span<const ModelRegistration> registrations = {};
};

// A port type registered without operation information (its operations and parameters only make
// its interface description).
constexpr ModelPortType portTypeOnly(const char* name, const char* unit, const char* encoding,
                                     const char* actionPattern, bool document,
                                     std::span<const ModelOperation> operations,
                                     std::span<const ModelParam> params, std::int16_t namespaceArea,
                                     bool actionIsWhole = false) {
    return {name,        unit,       encoding, actionPattern, document,      flags::None,
            flags::None, operations, params,   namespaceArea, actionIsWhole, OperationInfo::None};
}

// Which types a binding registers: those each port type reaches, after that port type; or every
// type of the model, after all its port types.
enum class TypeScope : std::uint8_t { Reached, WholeModel };

// The port types that one start-up step registers together, over one model.
struct ModelBinding {
    const DataModel& model;
    std::span<const ModelPortType* const> portTypes;
    TypeScope types = TypeScope::Reached;
};

} // namespace platform
