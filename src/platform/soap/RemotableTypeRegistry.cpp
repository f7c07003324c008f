/*
 * Maps type descriptors to XML names and back by scanning one vector in registration order, so the
 * earliest match wins a lookup. Descriptors are compared by address, so a type must be looked up
 * with the very object it was registered with. Lookups take the mutex shared and changes take it
 * exclusively; the helpers add and findFirst take no lock and rely on their caller for it. The
 * constructor seeds the vector with built-in entries, which unregistering leaves in place.
 */
#include "platform/soap/RemotableTypeRegistry.h"

#include "platform/soap/XSDateTime.h"
#include "platform/soap/XSDecimal.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace platform {

namespace {

struct SimpleType {
    ValueKind kind;
    const char* xmlName;
};

constexpr std::array kSimpleTypes{
    SimpleType{ValueKind::String, "string"},     SimpleType{ValueKind::Int, "int"},
    SimpleType{ValueKind::Long, "long"},         SimpleType{ValueKind::Short, "short"},
    SimpleType{ValueKind::Byte, "unsignedByte"}, SimpleType{ValueKind::Boolean, "boolean"},
    SimpleType{ValueKind::Double, "double"},     SimpleType{ValueKind::Variant, "anyType"},
};

// Built by the first call, which the language makes thread-safe. Each descriptor sits behind a
// unique_ptr so that its address stays fixed while the list grows; the registry and callers of
// xsSimpleType keep raw pointers to it.
const std::vector<std::unique_ptr<SimpleTypeInfo>>& simpleTypes() {
    static const std::vector<std::unique_ptr<SimpleTypeInfo>> types = [] {
        std::vector<std::unique_ptr<SimpleTypeInfo>> list;
        for (const auto& t : kSimpleTypes)
            list.push_back(std::make_unique<SimpleTypeInfo>(QString::fromLatin1(t.xmlName), t.kind));
        return list;
    }();
    return types;
}

} // namespace

// Gives null for a kind without a row in kSimpleTypes, such as Contract or Array.
const SimpleTypeInfo* xsSimpleType(ValueKind kind) {
    for (const auto& t : simpleTypes())
        if (t->valueKind == kind)
            return t.get();
    return nullptr;
}

// Calls add without the lock, since no other thread can reach the object yet. The simple types
// have no ExtName; the two object types carry one, so xmlName() gives "dateTime" for TXSDateTime.
TRemotableTypeRegistry::TRemotableTypeRegistry() {
    const QString xs = QString::fromLatin1(kXMLSchemaNamespace);
    for (const auto& t : simpleTypes())
        add(t.get(), xs, t->name, {}, true, TObjMultiOptions::ocDefault, true);
    add(TXSDateTime::staticClassInfo(), xs, QStringLiteral("TXSDateTime"), QStringLiteral("dateTime"), true,
        TObjMultiOptions::ocDefault, true);
    add(TXSDecimal::staticClassInfo(), xs, QStringLiteral("TXSDecimal"), QStringLiteral("decimal"), true,
        TObjMultiOptions::ocDefault, true);
}

void TRemotableTypeRegistry::add(const TypeInfo* info, const QString& uri, const QString& name,
                                 const QString& extName, bool isScalar, TObjMultiOptions multiRefOpt,
                                 bool builtIn) {
    TypeEntry entry;
    entry.info = info;
    entry.uri = uri;
    entry.name = name;
    entry.extName = extName;
    entry.isScalar = isScalar;
    entry.multiRefOpt = multiRefOpt;
    entry.builtIn = builtIn;
    entries_.push_back(std::move(entry));
}

void TRemotableTypeRegistry::RegisterXSClass(const ClassInfo* cls, const QString& uri, const QString& name,
                                             const QString& extName, bool isScalar,
                                             TObjMultiOptions multiRefOpt) {
    registerType(cls, uri, name, extName, isScalar, multiRefOpt);
}

void TRemotableTypeRegistry::RegisterXSInfo(const TypeInfo* info, const QString& uri, const QString& name,
                                            const QString& extName) {
    registerType(info, uri, name, extName, false, TObjMultiOptions::ocDefault);
}

// A duplicate is the same descriptor under the same Name. The URI plays no part, so a repeat with
// another URI leaves the first entry unchanged. Test and append share one exclusive lock, so two
// threads can't both add the same type.
void TRemotableTypeRegistry::registerType(const TypeInfo* info, const QString& uri, const QString& name,
                                          const QString& extName, bool isScalar,
                                          TObjMultiOptions multiRefOpt) {
    std::unique_lock lock(mutex_);
    if (!info)
        return;
    const bool known = std::any_of(entries_.begin(), entries_.end(),
                                   [&](const auto& e) { return e.info == info && e.name == name; });
    if (!known)
        add(info, uri, name, extName, isScalar, multiRefOpt, false);
}

// The pair goes to the type's first entry, so the type must be registered beforehand. Repeated
// pairs are appended too; GetExternalPropName returns the earliest.
void TRemotableTypeRegistry::RegisterExternalPropName(const TypeInfo* info, const QString& internalName,
                                                      const QString& externalName) {
    std::unique_lock lock(mutex_);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.info == info; });
    if (it != entries_.end())
        it->propNames.emplace_back(internalName, externalName);
}

void TRemotableTypeRegistry::unRegister(const TypeInfo* info) {
    std::unique_lock lock(mutex_);
    std::erase_if(entries_, [&](const auto& e) { return e.info == info && !e.builtIn; });
}

// The result points into entries_, which a later registration may move, so it is valid just while
// the caller holds the lock.
const TypeEntry* TRemotableTypeRegistry::findFirst(const TypeInfo* info) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.info == info; });
    return it == entries_.end() ? nullptr : &*it;
}

bool TRemotableTypeRegistry::ClassToURI(const TypeInfo* info, QString& uri, QString& name) const {
    std::shared_lock lock(mutex_);
    const auto* entry = findFirst(info);
    if (!entry)
        return false;
    uri = entry->uri;
    name = entry->xmlName();
    return true;
}

// Two classes may share an XML name: with Retorno2 (ExtName Retorno) registered before Retorno,
// looking up Retorno gives Retorno2. The isClass test also makes the cast valid.
const ClassInfo* TRemotableTypeRegistry::URIToClass(const QString& uri, const QString& name) const {
    std::shared_lock lock(mutex_);
    for (const auto& e : entries_)
        if (e.isClass() && e.uri == uri && e.xmlName() == name)
            return static_cast<const ClassInfo*>(e.info);
    return nullptr;
}

QString TRemotableTypeRegistry::GetExternalPropName(const ClassInfo* cls, const QString& internalName) const {
    std::shared_lock lock(mutex_);
    // A class without an entry is passed over and the climb goes on, so a derived class finds the
    // pairs registered on its parent.
    for (const ClassInfo* c = cls; c; c = c->parent) {
        const auto* entry = findFirst(c);
        if (!entry)
            continue;
        for (const auto& [internal, external] : entry->propNames)
            if (internal == internalName)
                return external;
    }
    return internalName;
}

// Returns copies, so the caller can walk them after the lock is released.
std::vector<TypeEntry> TRemotableTypeRegistry::entries(bool withBuiltIn) const {
    std::shared_lock lock(mutex_);
    std::vector<TypeEntry> list;
    for (const auto& e : entries_)
        if (withBuiltIn || !e.builtIn)
            list.push_back(e);
    return list;
}

TRemotableTypeRegistry& RemClassRegistry() {
    static TRemotableTypeRegistry registry;
    return registry;
}

} // namespace platform
