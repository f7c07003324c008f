#pragma once

#include "platform/soap/TypeInfo.h"

#include <QString>
#include <optional>
#include <set>
#include <shared_mutex>
#include <vector>

namespace platform {

enum class TIntfInvokeOption { ioDocument };

// What the invocation registry records of a parameter (or of an operation's result).
struct ParamEntry {
    QString internalName;
    QString externalName;
    QString namespaceText;
    int flags = 0;
};

struct OperationEntry {
    QString internalName;
    QString externalName;
    QString returnName;
    int flags = 0;
    std::vector<ParamEntry> params;
};

struct PortTypeEntry {
    const InterfaceInfo* info = nullptr;
    QString name;
    QString unitName;
    QString nameSpace;
    bool hasNamespace = false;
    QString wsdlEncoding;
    QString documentation;
    QString externalName;
    QString defaultSOAPAction;
    bool hasDefaultSOAPAction = false;
    std::set<TIntfInvokeOption> invokeOptions;
    std::vector<OperationEntry> operations;
};

// The process-wide invocation registry: one entry per port type, keyed by its type description,
// in registration order. Operation and parameter names are matched without regard to letter case.
// No operation reports a failure. Every operation takes the registry's lock, so lookups from other
// threads are safe while registrations run.
class TInvokableClassRegistry {
public:
    // Records a port type; a second registration of the same port type is ignored.
    void RegisterInterface(const InterfaceInfo* info, const QString& nameSpace, const QString& wsdlEncoding,
                           const QString& doc = QString(), const QString& extName = QString());
    // Sets the action pattern ("%operationName%" stands for the operation); ignored without entry.
    void RegisterDefaultSOAPAction(const InterfaceInfo* info, const QString& defSOAPAction);
    // Adds the option to the port type's set; ignored without entry.
    void RegisterInvokeOptions(const InterfaceInfo* info, TIntfInvokeOption option);
    // Finds the operation by internal name or appends it; replaces its external name, return name
    // and flags. Ignored without entry.
    void RegisterMethodInfo(const InterfaceInfo* info, const QString& internalName,
                            const QString& externalName, const QString& returnName, int xmlOptions);
    // Finds or appends the operation and in it the parameter; replaces external name and namespace
    // text and adds the flags to those already recorded. Ignored without entry.
    void RegisterParamInfo(const InterfaceInfo* info, const QString& methodName,
                           const QString& internalParamName, const QString& externalParamName,
                           const QString& nameSpace, int xmlOptions);
    // Removes the port type's entry (the bindings never do; tests and tools start afresh with it).
    void UnRegisterInterface(const InterfaceInfo* info);

    // The SOAPAction of an operation: the default pattern with every "%operationName%" replaced
    // by the operation's name, or without a pattern the namespace, "#" and the name. Empty for a
    // port type without entry.
    QString GetActionURIOfInfo(const InterfaceInfo* info, const QString& methodName) const;
    // The operation as recorded; one never registered answers its own name as external name,
    // empty texts and flags 0.
    OperationEntry GetMethodInfo(const InterfaceInfo* info, const QString& methodName) const;
    // The parameter as recorded; one never registered answers as an unregistered operation does.
    ParamEntry GetParamInfo(const InterfaceInfo* info, const QString& methodName,
                            const QString& paramName) const;
    std::optional<PortTypeEntry> GetInterfaceEntry(const InterfaceInfo* info) const;
    // Every port-type entry, in registration order.
    std::vector<PortTypeEntry> entries() const;

private:
    PortTypeEntry* find(const InterfaceInfo* info);
    const PortTypeEntry* find(const InterfaceInfo* info) const;

    mutable std::shared_mutex mutex_;
    std::vector<PortTypeEntry> entries_;
};

// The invocation registry, created on first use.
TInvokableClassRegistry& InvRegistry();

} // namespace platform
