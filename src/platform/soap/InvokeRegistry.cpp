/*
 * Keeps what is registered about port types in one vector and answers lookups from it.
 * RegisterInterface must come first: operation, parameter, option and action data attach to an
 * existing entry and are dropped when there is none. Registering methods hold the mutex
 * exclusively and reading methods share it, while the private lookups take no lock and count on
 * the caller to hold it. Readers hand back copies, because a pointer into the vectors might not
 * survive a later registration.
 */
#include "platform/soap/InvokeRegistry.h"

#include <algorithm>
#include <mutex>

namespace platform {

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Returns the first element whose member `field` matches the name, or null. The pointer goes into
// the vector's own storage, so it must not be kept once the list grows or shrinks.
template <typename List, typename Field>
auto* findNamed(List& list, Field field, const QString& name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return sameName(e.*field, name); });
    return it == list.end() ? nullptr : &*it;
}

// Gives registration one operation to write to, whether the method or one of its parameters is
// registered first. The entry keeps the spelling that created it: after `save`, registering `SAVE`
// updates the same entry and its internal name stays `save`.
OperationEntry& findOrAppend(PortTypeEntry& port, const QString& methodName) {
    if (auto* op = findNamed(port.operations, &OperationEntry::internalName, methodName))
        return *op;
    port.operations.push_back(OperationEntry{methodName, {}, {}, 0, {}});
    return port.operations.back();
}

// Falls back to the name asked for when the operation is unknown, and also when its external name
// is empty, as it is for one that RegisterParamInfo alone has appended.
QString operationName(const OperationEntry* op, const QString& methodName) {
    return op && !op->externalName.isEmpty() ? op->externalName : methodName;
}

} // namespace

// Matches by address, not by interface name. The caller must already hold mutex_, which one thread
// must not lock twice.
PortTypeEntry* TInvokableClassRegistry::find(const InterfaceInfo* info) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.info == info; });
    return it == entries_.end() ? nullptr : &*it;
}

const PortTypeEntry* TInvokableClassRegistry::find(const InterfaceInfo* info) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.info == info; });
    return it == entries_.end() ? nullptr : &*it;
}

void TInvokableClassRegistry::RegisterInterface(const InterfaceInfo* info, const QString& nameSpace,
                                                const QString& wsdlEncoding, const QString& doc,
                                                const QString& extName) {
    // The lock covers both the duplicate test and the append, so two threads registering the same
    // port type cannot both add it.
    std::unique_lock lock(mutex_);
    if (!info || find(info))
        return;
    PortTypeEntry entry;
    entry.info = info;
    entry.name = info->name;
    entry.unitName = info->unitName;
    entry.nameSpace = nameSpace;
    entry.hasNamespace = !nameSpace.isEmpty();
    entry.wsdlEncoding = wsdlEncoding;
    entry.documentation = doc;
    entry.externalName = extName;
    entries_.push_back(std::move(entry));
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const InterfaceInfo* info,
                                                        const QString& defSOAPAction) {
    std::unique_lock lock(mutex_);
    if (auto* port = find(info)) {
        port->defaultSOAPAction = defSOAPAction;
        // Kept apart from the text because an empty pattern still counts as one:
        // GetActionURIOfInfo then uses it instead of the namespace.
        port->hasDefaultSOAPAction = true;
    }
}

void TInvokableClassRegistry::RegisterInvokeOptions(const InterfaceInfo* info, TIntfInvokeOption option) {
    std::unique_lock lock(mutex_);
    if (auto* port = find(info))
        port->invokeOptions.insert(option);
}

void TInvokableClassRegistry::RegisterMethodInfo(const InterfaceInfo* info, const QString& internalName,
                                                 const QString& externalName, const QString& returnName,
                                                 int xmlOptions) {
    std::unique_lock lock(mutex_);
    auto* port = find(info);
    if (!port)
        return;
    auto& op = findOrAppend(*port, internalName);
    op.externalName = externalName;
    op.returnName = returnName;
    op.flags = xmlOptions;
}

void TInvokableClassRegistry::RegisterParamInfo(const InterfaceInfo* info, const QString& methodName,
                                                const QString& internalParamName,
                                                const QString& externalParamName, const QString& nameSpace,
                                                int xmlOptions) {
    std::unique_lock lock(mutex_);
    auto* port = find(info);
    if (!port)
        return;
    auto& op = findOrAppend(*port, methodName);
    auto* param = findNamed(op.params, &ParamEntry::internalName, internalParamName);
    if (!param) {
        op.params.push_back(ParamEntry{internalParamName, {}, {}, 0});
        param = &op.params.back();
    }
    param->externalName = externalParamName;
    param->namespaceText = nameSpace;
    // Flags accumulate here, while RegisterMethodInfo overwrites them: a parameter registered with
    // 1 and again with 4 ends up with 5.
    param->flags |= xmlOptions;
}

void TInvokableClassRegistry::UnRegisterInterface(const InterfaceInfo* info) {
    std::unique_lock lock(mutex_);
    std::erase_if(entries_, [&](const auto& e) { return e.info == info; });
}

QString TInvokableClassRegistry::GetActionURIOfInfo(const InterfaceInfo* info,
                                                    const QString& methodName) const {
    std::shared_lock lock(mutex_);
    const auto* port = find(info);
    if (!port)
        return QString();
    const auto* op = findNamed(port->operations, &OperationEntry::internalName, methodName);
    const QString name = operationName(op, methodName);
    if (!port->hasDefaultSOAPAction)
        return port->nameSpace + QLatin1Char('#') + name;
    // A copy, since replace() edits its string in place and the recorded pattern must stay whole.
    // The pattern `urn:x/%operationName%` with the name `Save` gives `urn:x/Save`; without a
    // pattern, the namespace `urn:x` gives `urn:x#Save`.
    QString action = port->defaultSOAPAction;
    return action.replace(QLatin1String("%operationName%"), name);
}

OperationEntry TInvokableClassRegistry::GetMethodInfo(const InterfaceInfo* info,
                                                      const QString& methodName) const {
    std::shared_lock lock(mutex_);
    if (const auto* port = find(info))
        if (const auto* op = findNamed(port->operations, &OperationEntry::internalName, methodName))
            return *op;
    return OperationEntry{methodName, methodName, {}, 0, {}};
}

ParamEntry TInvokableClassRegistry::GetParamInfo(const InterfaceInfo* info, const QString& methodName,
                                                 const QString& paramName) const {
    std::shared_lock lock(mutex_);
    if (const auto* port = find(info))
        if (const auto* op = findNamed(port->operations, &OperationEntry::internalName, methodName))
            if (const auto* param = findNamed(op->params, &ParamEntry::internalName, paramName))
                return *param;
    return ParamEntry{paramName, paramName, {}, 0};
}

std::optional<PortTypeEntry> TInvokableClassRegistry::GetInterfaceEntry(const InterfaceInfo* info) const {
    std::shared_lock lock(mutex_);
    if (const auto* port = find(info))
        return *port;
    return std::nullopt;
}

std::vector<PortTypeEntry> TInvokableClassRegistry::entries() const {
    std::shared_lock lock(mutex_);
    return entries_;
}

TInvokableClassRegistry& InvRegistry() {
    // A function-local static is initialised once even when several threads arrive first, and it
    // can be used from static initialisers in other source files.
    static TInvokableClassRegistry registry;
    return registry;
}

} // namespace platform
