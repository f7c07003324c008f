#include "platform/soap/BindingRegistrar.h"

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/OutsideServiceSettings.h"
#include "platform/soap/RemotableTypeRegistry.h"

#include <map>
#include <memory>
#include <mutex>

namespace platform {

namespace {

QString text(const char* s) {
    return QString::fromUtf8(s);
}

QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Marks what one type reaches, depth first; the result is put back in model order afterwards.
class Reach {
public:
    explicit Reach(const DataModel& model)
        : model_(model), contracts_(model.contracts.size()), arrays_(model.arrays.size()),
          enums_(model.enums.size()), texts_(model.texts.size()) {}

    void visit(ValueKind kind, int ref) {
        if (ref < 0)
            return;
        const auto i = static_cast<std::size_t>(ref);
        if (kind == ValueKind::Enumeration) {
            enums_[i] = true;
        } else if (kind == ValueKind::String) {
            texts_[i] = true;
        } else if (kind == ValueKind::Array && !arrays_[i]) {
            arrays_[i] = true;
            visit(model_.arrays[i].itemKind, model_.arrays[i].itemRef);
        } else if (kind == ValueKind::Contract && !contracts_[i]) {
            contracts_[i] = true;
            const auto& c = model_.contracts[i];
            for (std::size_t k = 0; k < c.elementCount; ++k) {
                const auto& e = model_.elements[c.firstElement + k];
                visit(e.kind, e.ref);
            }
        }
    }

    ReachedTypes result() const {
        return {indices(contracts_), indices(arrays_), indices(enums_), indices(texts_)};
    }

private:
    static std::vector<int> indices(const std::vector<bool>& marks) {
        std::vector<int> list;
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i])
                list.push_back(static_cast<int>(i));
        return list;
    }

    const DataModel& model_;
    std::vector<bool> contracts_, arrays_, enums_, texts_;
};

std::unique_ptr<InterfaceInfo> buildInterface(const ModelPortType& portType, const ModelTypes& types) {
    auto info = std::make_unique<InterfaceInfo>(text(portType.name), text(portType.unit));
    for (const auto& op : portType.operations) {
        MethodInfo method{text(op.name), {}, {}, op.returnsValue};
        if (op.returnsValue)
            method.result = types.valueType(op.resultKind, op.resultRef);
        for (std::size_t k = 0; k < op.paramCount; ++k) {
            const auto& p = portType.params[op.firstParam + k];
            method.params.push_back(ParamInfo{text(p.name), types.valueType(p.kind, p.ref), p.direction});
        }
        info->methods.push_back(std::move(method));
    }
    return info;
}

} // namespace

BindingRegistrar::BindingRegistrar(const DataModel& model, const ModelPortType& portType)
    : model_(model), portType_(portType), types_(ModelTypes::of(model)), uris_(SoapSettings::baseUris()) {}

const InterfaceInfo* BindingRegistrar::interfaceInfo() const {
    static std::mutex mutex;
    static std::map<const ModelPortType*, std::unique_ptr<InterfaceInfo>> built;
    std::lock_guard lock(mutex);
    auto& slot = built[&portType_];
    if (!slot)
        slot = buildInterface(portType_, types_);
    return slot.get();
}

ReachedTypes BindingRegistrar::reachedTypes() const {
    Reach reach(model_);
    for (const auto& op : portType_.operations) {
        for (std::size_t k = 0; k < op.paramCount; ++k) {
            const auto& p = portType_.params[op.firstParam + k];
            reach.visit(p.kind, p.ref);
        }
        if (op.returnsValue)
            reach.visit(op.resultKind, op.resultRef);
    }
    return reach.result();
}

QString BindingRegistrar::areaNamespace(int area) const {
    const auto& a = model_.areas[static_cast<std::size_t>(area)];
    switch (a.base) {
    case NamespaceBase::Arrays:
        return uris_.arraysNamespace + text(a.path);
    case NamespaceBase::Message:
        return uris_.messageNamespace + text(a.path);
    case NamespaceBase::Service:
        return uris_.serviceNamespace + text(a.path);
    case NamespaceBase::Absolute:
        return text(a.path);
    case NamespaceBase::Setting:
        return OutsideServiceSettings::namespaceUri(text(a.path));
    case NamespaceBase::ContractRoot:
        break;
    }
    return uris_.contractRoot + text(a.path);
}

QString BindingRegistrar::portTypeNamespace() const {
    return portType_.namespaceArea >= 0 ? areaNamespace(portType_.namespaceArea) : uris_.serviceNamespace;
}

QString BindingRegistrar::itemXmlName(int array) const {
    const auto& a = model_.arrays[static_cast<std::size_t>(array)];
    switch (a.itemKind) {
    case ValueKind::Contract:
        return text(model_.contracts[static_cast<std::size_t>(a.itemRef)].xmlName);
    case ValueKind::Enumeration:
        return text(model_.enums[static_cast<std::size_t>(a.itemRef)].xmlName);
    default:
        return xsSimpleType(a.itemKind)->name;
    }
}

QString BindingRegistrar::namespaceText(ValueKind kind, int ref) const {
    const auto i = static_cast<std::size_t>(ref);
    QString uri;
    QString item;
    if (kind == ValueKind::Contract) {
        uri = areaNamespace(model_.contracts[i].area);
    } else if (kind == ValueKind::Enumeration) {
        uri = areaNamespace(model_.enums[i].area);
    } else if (kind == ValueKind::Array) {
        uri = areaNamespace(model_.arrays[i].area);
        if (model_.arrays[i].itemKind != ValueKind::Byte)
            item = itemXmlName(ref);
    } else {
        return QString();
    }
    QString textOut = QStringLiteral("[Namespace=") + quoted(uri);
    if (!item.isEmpty())
        textOut += QStringLiteral(", ArrayItemName=") + quoted(item);
    return textOut + QLatin1Char(']');
}

void BindingRegistrar::registerPortType(const InterfaceInfo* info) const {
    auto& inv = InvRegistry();
    const QString nameSpace = portTypeNamespace();
    inv.RegisterInterface(info, nameSpace, text(portType_.encoding), QString(), QString());
    if (portType_.actionPattern)
        inv.RegisterDefaultSOAPAction(info, portType_.actionIsWhole
                                                ? text(portType_.actionPattern)
                                                : nameSpace + text(portType_.actionPattern));
    if (portType_.document)
        inv.RegisterInvokeOptions(info, TIntfInvokeOption::ioDocument);
    if (portType_.operationInfo)
        registerOperations(info);
}

void BindingRegistrar::registerOperations(const InterfaceInfo* info) const {
    auto& inv = InvRegistry();
    for (const auto& op : portType_.operations) {
        const QString name = text(op.name);
        const QString result = name + QStringLiteral("Result");
        inv.RegisterMethodInfo(info, name, QString(),
                               QStringLiteral("[ReturnName=") + quoted(result) + QLatin1Char(']'),
                               portType_.operationFlags);
        for (std::size_t k = 0; k < op.paramCount; ++k) {
            const auto& p = portType_.params[op.firstParam + k];
            if (p.flags >= 0)
                inv.RegisterParamInfo(info, name, text(p.name), QString(), namespaceText(p.kind, p.ref),
                                      p.flags);
        }
        inv.RegisterParamInfo(info, name, result, QString(), namespaceText(op.resultKind, op.resultRef),
                              portType_.resultFlags);
    }
}

void BindingRegistrar::registerTypes(const ReachedTypes& reached) const {
    auto& rem = RemClassRegistry();
    for (int i : reached.arrays) {
        const auto* info = types_.array(i);
        const QString xml = text(model_.arrays[static_cast<std::size_t>(i)].xmlName);
        rem.RegisterXSInfo(info, areaNamespace(model_.arrays[static_cast<std::size_t>(i)].area), info->name,
                           info->name == xml ? QString() : xml);
    }
    for (int i : reached.enums) {
        const auto* info = types_.enumeration(i);
        const QString xml = text(model_.enums[static_cast<std::size_t>(i)].xmlName);
        rem.RegisterXSInfo(info, areaNamespace(model_.enums[static_cast<std::size_t>(i)].area), info->name,
                           info->name == xml ? QString() : xml);
    }
    for (int i : reached.texts) {
        const auto* info = types_.textType(i);
        const QString xml = text(model_.texts[static_cast<std::size_t>(i)].xmlName);
        rem.RegisterXSInfo(info, areaNamespace(model_.texts[static_cast<std::size_t>(i)].area), info->name,
                           info->name == xml ? QString() : xml);
    }
    for (int i : reached.contracts) {
        const auto& c = model_.contracts[static_cast<std::size_t>(i)];
        const QString uri = areaNamespace(c.area);
        const QString xml = text(c.xmlName);
        for (const ClassInfo* cls : {types_.typeClass(i), types_.elementClass(i)})
            if (cls)
                rem.RegisterXSClass(cls, uri, cls->name, cls->name == xml ? QString() : xml, false,
                                    TObjMultiOptions::ocDefault);
        for (std::size_t k = 0; k < c.elementCount; ++k) {
            const auto& e = model_.elements[c.firstElement + k];
            if (e.kind == ValueKind::Array)
                rem.RegisterExternalPropName(types_.typeClass(i), text(e.name),
                                             QStringLiteral("[ArrayItemName=") + quoted(itemXmlName(e.ref)) +
                                                 QLatin1Char(']'));
        }
    }
}

void BindingRegistrar::registerAll() const {
    registerPortType(interfaceInfo());
    registerTypes(reachedTypes());
}

void BindingRegistrar::unregisterAll() const {
    InvRegistry().UnRegisterInterface(interfaceInfo());
    auto& rem = RemClassRegistry();
    const ReachedTypes reached = reachedTypes();
    for (int i : reached.arrays)
        rem.UnRegisterXSInfo(types_.array(i));
    for (int i : reached.enums)
        rem.UnRegisterXSInfo(types_.enumeration(i));
    for (int i : reached.texts)
        rem.UnRegisterXSInfo(types_.textType(i));
    for (int i : reached.contracts) {
        rem.UnRegisterXSClass(types_.typeClass(i));
        if (types_.elementClass(i))
            rem.UnRegisterXSClass(types_.elementClass(i));
    }
}

} // namespace platform
