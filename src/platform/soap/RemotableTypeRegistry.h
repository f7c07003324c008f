#pragma once

#include "platform/soap/TypeInfo.h"

#include <QString>
#include <shared_mutex>
#include <utility>
#include <vector>

namespace platform {

enum class TObjMultiOptions { ocDefault, ocMultiRef, ocNoMultiRef };

// The XML Schema namespace, under which the registry knows the simple types from the start.
inline constexpr const char* kXMLSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

struct TypeEntry {
    const TypeInfo* info = nullptr;
    QString uri;
    QString name;
    QString extName;
    bool isScalar = false;
    TObjMultiOptions multiRefOpt = TObjMultiOptions::ocDefault;
    // (internal property name, external text) pairs, in registration order.
    std::vector<std::pair<QString, QString>> propNames;
    // Known from the start (XML Schema simple types and objects), not registered by a binding.
    bool builtIn = false;

    bool isClass() const { return info && info->kind == TypeInfo::Kind::Class; }
    // The XML name: ExtName, or Name where ExtName is empty.
    QString xmlName() const { return extName.isEmpty() ? name : extName; }
};

// The process-wide remotable-type registry: one entry per registered class, array or enumeration
// type, in registration order. It knows the XML Schema simple types and the decimal and date-time
// objects from its creation. No operation reports a failure. Every operation takes the registry's
// lock, so lookups from other threads are safe while registrations run.
class TRemotableTypeRegistry {
public:
    TRemotableTypeRegistry();

    // Records a class, unless an entry exists for the same class and Name.
    void RegisterXSClass(const ClassInfo* cls, const QString& uri, const QString& name,
                         const QString& extName = QString(), bool isScalar = false,
                         TObjMultiOptions multiRefOpt = TObjMultiOptions::ocDefault);
    // Records an array or enumeration type, unless an entry exists for the same type and Name.
    void RegisterXSInfo(const TypeInfo* info, const QString& uri, const QString& name,
                        const QString& extName = QString());
    // Appends the pair to the type's entry; dropped when the type has no entry.
    void RegisterExternalPropName(const TypeInfo* info, const QString& internalName,
                                  const QString& externalName);
    // Removes every entry of the type (the bindings never do; tests and tools start afresh with it).
    void UnRegisterXSClass(const ClassInfo* cls) { unRegister(cls); }
    void UnRegisterXSInfo(const TypeInfo* info) { unRegister(info); }

    // The XML type of a class, array or enumeration: its URI and XML name; false when unregistered.
    bool ClassToURI(const TypeInfo* info, QString& uri, QString& name) const;
    // The first registered class whose URI and XML name are equal; null when none.
    const ClassInfo* URIToClass(const QString& uri, const QString& name) const;
    // The external text of a property, searched in the pairs of its class and then of each
    // ancestor; without a pair, the property's own name.
    QString GetExternalPropName(const ClassInfo* cls, const QString& internalName) const;
    // The entries in registration order; the built-in ones only when asked for.
    std::vector<TypeEntry> entries(bool withBuiltIn = false) const;

private:
    const TypeEntry* findFirst(const TypeInfo* info) const;
    void add(const TypeInfo* info, const QString& uri, const QString& name, const QString& extName,
             bool isScalar, TObjMultiOptions multiRefOpt, bool builtIn);
    void registerType(const TypeInfo* info, const QString& uri, const QString& name, const QString& extName,
                      bool isScalar, TObjMultiOptions multiRefOpt);
    void unRegister(const TypeInfo* info);

    mutable std::shared_mutex mutex_;
    std::vector<TypeEntry> entries_;
};

// The remotable-type registry, created on first use.
TRemotableTypeRegistry& RemClassRegistry();

// The simple types of XML Schema as the registry knows them ("string", "int", "anyType", ...).
const SimpleTypeInfo* xsSimpleType(ValueKind kind);

} // namespace platform
