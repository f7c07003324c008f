#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class TRemotable;

// What an element, a parameter or an array item holds.
enum class ValueKind : std::uint8_t {
    String,
    Int,
    Long,
    Short,
    Byte,
    Boolean,
    Double,
    Decimal,
    DateTime,
    Variant,
    Contract,
    Enumeration,
    Array,
    XmlDocument, // an XML document held by reference (XmlDocumentRef)
};

// Bits of the element flags registered for elements, parameters and return values.
namespace xo {
constexpr int Optional = 1;
constexpr int Unbounded = 2;
constexpr int Nillable = 4;
constexpr int Unqualified = 8;
constexpr int RefElement = 128;
} // namespace xo

// Run-time type descriptions: what a SOAP run time needs to know of a class, an enumeration, an
// array type or a port type. One descriptor stands for one type for the life of the process.
struct TypeInfo {
    enum class Kind : std::uint8_t { Class, Enumeration, Array, Interface, Simple };

    TypeInfo(Kind k, QString n) : kind(k), name(std::move(n)) {}
    virtual ~TypeInfo() = default;
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    Kind kind;
    QString name;
};

// The type of an element or parameter: its kind and, for contracts, enumerations and arrays, the
// descriptor of the type it refers to.
struct ValueType {
    ValueKind kind = ValueKind::String;
    const TypeInfo* ref = nullptr;
};

// One published property of a class: an element of a data contract.
struct PropInfo {
    QString name;
    ValueType type;
    int flags = 0;

    bool hasSpecifiedFlag() const { return (flags & xo::Optional) != 0; }
};

struct ClassInfo : TypeInfo {
    ClassInfo(QString n, const ClassInfo* p) : TypeInfo(Kind::Class, std::move(n)), parent(p) {}

    const ClassInfo* parent;
    // Elements declared by this class itself, in declaration order.
    std::vector<PropInfo> props;
    // Objects of a class without elements of its own (the XML Schema objects) are made by this.
    std::function<TRemotable*()> create;

    bool inheritsFrom(const ClassInfo* other) const;
    // The declaring class of the elements: the nearest class, this one or an ancestor, that declares any.
    const ClassInfo* elementOwner() const;
};

struct EnumInfo : TypeInfo {
    EnumInfo(QString n, QStringList v) : TypeInfo(Kind::Enumeration, std::move(n)), values(std::move(v)) {}

    QStringList values;
    // Ordinal of a value name, -1 when the name is not one of the values.
    int ordinalOf(const QString& value) const { return static_cast<int>(values.indexOf(value)); }
};

struct ArrayInfo : TypeInfo {
    ArrayInfo(QString n, ValueType item) : TypeInfo(Kind::Array, std::move(n)), itemType(item) {}

    ValueType itemType;
};

// How a parameter travels: sent only, sent and read back from the answer, or only read back.
enum class ParamDirection : std::uint8_t { In, InOut, Out };

struct ParamInfo {
    QString name;
    ValueType type;
    ParamDirection direction = ParamDirection::In;
};

// `result` means nothing where `returnsValue` is false (a method without result).
struct MethodInfo {
    QString name;
    std::vector<ParamInfo> params;
    ValueType result;
    bool returnsValue = true;
};

struct InterfaceInfo : TypeInfo {
    InterfaceInfo(QString n, QString unit)
        : TypeInfo(Kind::Interface, std::move(n)), unitName(std::move(unit)) {}

    QString unitName;
    std::vector<MethodInfo> methods;
};

// A simple type of XML Schema (string, int, ...): known to the type registry from the start.
struct SimpleTypeInfo : TypeInfo {
    SimpleTypeInfo(QString n, ValueKind k) : TypeInfo(Kind::Simple, std::move(n)), valueKind(k) {}

    ValueKind valueKind;
};

} // namespace platform
