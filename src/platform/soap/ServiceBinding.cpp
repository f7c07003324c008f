/*
 * Turns a service's tables into linked type descriptors and enters them in the invocation registry
 * and the remotable-type registry. ServiceTypes::of builds the descriptors once per model, keyed
 * by the model's address, so registering and unregistering work with the same pointers, which the
 * type registry compares by identity. A model must therefore keep its address and contents. The
 * namespace is not part of that cache: it is computed at each registration.
 */
#include "platform/soap/ServiceBinding.h"

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Remotable.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "platform/soap/XSDateTime.h"
#include "platform/soap/XSDecimal.h"

#include <QHash>
#include <map>
#include <mutex>

namespace platform {

namespace {

QString text(const char* s) {
    return QString::fromUtf8(s);
}

// Three uses of ReturnDataset give ReturnDataset, ReturnDataset2 and ReturnDataset3. One counter
// serves a whole model, so a contract and an array with the same XML name are numbered apart as
// well.
class NameCounter {
public:
    QString next(const char* xmlName) {
        const QString name = text(xmlName);
        const int n = ++used_[name];
        return n == 1 ? name : name + QString::number(n);
    }

private:
    QHash<QString, int> used_;
};

// The type form and, where it is another descriptor, the element form, in that order.
template <typename Info>
std::vector<const Info*> forms(const Info* typeForm, const Info* elementForm) {
    if (elementForm == typeForm)
        return {typeForm};
    return {typeForm, elementForm};
}

} // namespace

// The order of the loops matters. Type classes come before arrays, whose items point to them, and
// elements come after both, so an element may refer to a contract or array further down the table,
// or to its own contract.
ServiceTypes::ServiceTypes(const ServiceModel& model) {
    // Bare names are taken for all contracts and arrays before a type form is numbered. Two
    // contracts Retorno with element forms take Retorno and Retorno2 here, and their type forms
    // become Retorno3 and Retorno4.
    NameCounter names;
    std::vector<QString> bareContracts, bareArrays;
    for (const auto& c : model.contracts)
        bareContracts.push_back(names.next(c.xmlName));
    for (const auto& a : model.arrays)
        bareArrays.push_back(names.next(a.xmlName));
    for (std::size_t i = 0; i < model.contracts.size(); ++i) {
        const auto& c = model.contracts[i];
        if (!c.elementForm) {
            typeClasses_.push_back(
                std::make_unique<ClassInfo>(bareContracts[i], TRemotable::staticClassInfo()));
            // The null keeps both vectors aligned with the model's indices; elementClass answers
            // it with the type class.
            elementClasses_.push_back(nullptr);
            continue;
        }
        typeClasses_.push_back(
            std::make_unique<ClassInfo>(names.next(c.xmlName), TRemotable::staticClassInfo()));
        elementClasses_.push_back(std::make_unique<ClassInfo>(bareContracts[i], typeClasses_.back().get()));
    }
    for (std::size_t i = 0; i < model.arrays.size(); ++i) {
        const auto& a = model.arrays[i];
        // Both array forms hold items of the type class, even where the contract has an element
        // class.
        const ValueType item{ValueKind::Contract, typeClass(a.itemContract)};
        if (!a.elementForm) {
            arrays_.push_back(std::make_unique<ArrayInfo>(bareArrays[i], item));
            elementArrays_.push_back(nullptr);
            continue;
        }
        arrays_.push_back(std::make_unique<ArrayInfo>(names.next(a.xmlName), item));
        elementArrays_.push_back(std::make_unique<ArrayInfo>(bareArrays[i], item));
    }
    for (std::size_t i = 0; i < model.contracts.size(); ++i) {
        const auto& c = model.contracts[i];
        for (std::size_t k = 0; k < c.elementCount; ++k) {
            // Elements are added to the type class alone and refer to type forms; the element
            // class has the type class as its parent.
            const auto& e = model.elements[c.firstElement + k];
            typeClasses_[i]->props.push_back(
                PropInfo{text(e.name), valueType(e.kind, e.ref, false), e.flags});
        }
    }
    for (const auto& p : model.portTypes) {
        auto info = std::make_unique<InterfaceInfo>(text(p.name), text(p.unit));
        for (const auto& op : p.operations) {
            MethodInfo method{text(op.name), {}, {}, op.returnsValue()};
            // An operation without a result may carry the reference -1, which valueType would
            // convert to a huge vector index.
            if (op.returnsValue())
                method.result = valueType(op.resultKind, op.resultRef, p.elementForms);
            for (std::size_t k = 0; k < op.paramCount; ++k) {
                const auto& param = p.params[op.firstParam + k];
                method.params.push_back(
                    ParamInfo{text(param.name), valueType(param.kind, param.ref, p.elementForms)});
            }
            info->methods.push_back(std::move(method));
        }
        interfaces_.push_back(std::move(info));
    }
}

const ClassInfo* ServiceTypes::elementClass(int contract) const {
    const auto* cls = elementClasses_[index(contract)].get();
    return cls ? cls : typeClass(contract);
}

const ArrayInfo* ServiceTypes::elementArray(int i) const {
    const auto* info = elementArrays_[index(i)].get();
    return info ? info : array(i);
}

// For Contract and Array, ref must be a valid index, as it is not checked here; the other kinds
// ignore it.
ValueType ServiceTypes::valueType(ValueKind kind, int ref, bool elementForm) const {
    switch (kind) {
    case ValueKind::Contract:
        return {kind, elementForm ? elementClass(ref) : typeClass(ref)};
    case ValueKind::Array:
        return {kind, elementForm ? elementArray(ref) : array(ref)};
    case ValueKind::Decimal:
        return {kind, TXSDecimal::staticClassInfo()};
    case ValueKind::DateTime:
        return {kind, TXSDateTime::staticClassInfo()};
    default:
        return {kind, xsSimpleType(kind)};
    }
}

// The lock is held while building, so threads asking for one model at once share one set. The
// unique_ptr keeps the returned reference valid after the lock is released. If the constructor
// throws, the slot stays null and the next call builds again.
const ServiceTypes& ServiceTypes::of(const ServiceModel& model) {
    static std::mutex mutex;
    static std::map<const ServiceModel*, std::unique_ptr<ServiceTypes>> built;
    std::lock_guard lock(mutex);
    auto& slot = built[&model];
    if (!slot)
        slot = std::make_unique<ServiceTypes>(model);
    return *slot;
}

// Joined without a separator, so a slash between host and path must come from one of the two
// texts.
QString serviceNamespace(const ServiceModel& model) {
    return SoapSettings::serviceHost(model.service) + text(model.namespacePath);
}

namespace {

void registerPortType(const ServicePortType& p, const InterfaceInfo* info, const QString& ns) {
    auto& inv = InvRegistry();
    inv.RegisterInterface(info, ns, text(p.encoding), QString(), QString());
    // A null suffix gives an empty action, while an empty suffix gives the namespace alone.
    inv.RegisterDefaultSOAPAction(info, p.actionSuffix ? ns + text(p.actionSuffix) : QString());
    if (p.document)
        inv.RegisterInvokeOptions(info, TIntfInvokeOption::ioDocument);
    for (const auto& r : p.registrations) {
        if (r.param)
            inv.RegisterParamInfo(info, text(r.method), text(r.param), QString(), text(r.text), r.flags);
        else
            inv.RegisterMethodInfo(info, text(r.method), QString(), text(r.text), r.flags);
    }
}

void registerContract(const ServiceModel& model, const ServiceTypes& types, int i, const QString& ns) {
    auto& rem = RemClassRegistry();
    const auto& c = model.contracts[static_cast<std::size_t>(i)];
    const QString xml = text(c.xmlName);
    // ExtName is passed just where numbering changed the name: Retorno2 is entered with ExtName
    // Retorno, and Retorno with none, so both have the XML name Retorno. The type class goes
    // first, so URIToClass finds it before the element class.
    for (const ClassInfo* cls : forms(types.typeClass(i), types.elementClass(i)))
        rem.RegisterXSClass(cls, ns, cls->name, cls->name == xml ? QString() : xml, false,
                            TObjMultiOptions::ocDefault);
    // Must follow the class registration, because the registry drops a pair whose type has no
    // entry. The pair goes to the type class; a lookup from the element class climbs to it. An
    // item element Item gives the text [ArrayItemName="Item"].
    for (std::size_t k = 0; k < c.elementCount; ++k) {
        const auto& e = model.elements[c.firstElement + k];
        if (e.kind != ValueKind::Array)
            continue;
        const char* item = model.arrays[static_cast<std::size_t>(e.ref)].itemElement;
        if (item)
            rem.RegisterExternalPropName(types.typeClass(i), text(e.name),
                                         QStringLiteral("[ArrayItemName=\"") + text(item) +
                                             QStringLiteral("\"]"));
    }
}

} // namespace

void registerServiceBinding(const ServiceModel& model) {
    const auto& types = ServiceTypes::of(model);
    const QString ns = serviceNamespace(model);
    for (std::size_t p = 0; p < model.portTypes.size(); ++p)
        registerPortType(model.portTypes[p], types.interfaceInfo(static_cast<int>(p)), ns);
    auto& rem = RemClassRegistry();
    for (std::size_t i = 0; i < model.arrays.size(); ++i) {
        const QString xml = text(model.arrays[i].xmlName);
        const int a = static_cast<int>(i);
        for (const ArrayInfo* info : forms(types.array(a), types.elementArray(a)))
            rem.RegisterXSInfo(info, ns, info->name, info->name == xml ? QString() : xml);
    }
    for (std::size_t i = 0; i < model.contracts.size(); ++i)
        registerContract(model, types, static_cast<int>(i), ns);
}

// Entries are found by descriptor and not by namespace, so a host setting changed since
// registration makes no difference. The descriptors stay cached, and registering again uses the
// same ones.
void unregisterServiceBinding(const ServiceModel& model) {
    const auto& types = ServiceTypes::of(model);
    for (std::size_t p = 0; p < model.portTypes.size(); ++p)
        InvRegistry().UnRegisterInterface(types.interfaceInfo(static_cast<int>(p)));
    auto& rem = RemClassRegistry();
    for (std::size_t i = 0; i < model.arrays.size(); ++i) {
        const int a = static_cast<int>(i);
        for (const ArrayInfo* info : forms(types.array(a), types.elementArray(a)))
            rem.UnRegisterXSInfo(info);
    }
    for (std::size_t i = 0; i < model.contracts.size(); ++i) {
        const int c = static_cast<int>(i);
        for (const ClassInfo* cls : forms(types.typeClass(c), types.elementClass(c)))
            rem.UnRegisterXSClass(cls);
    }
}

} // namespace platform
