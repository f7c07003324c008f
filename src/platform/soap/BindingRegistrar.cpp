/*
 * Turns the tables of a binding model into entries in the invocation registry and the remotable
 * type registry, and removes them again. For each port type a registrar first enters the interface
 * and its operation information, then the types found by following parameters and results through
 * the model. A binding of the whole model enters its types once, after all its port types.
 * Registration and removal share one walk and identify entries by the descriptors that ModelTypes
 * supplies. BindingUnit puts this walk behind a guard.
 */
#include "platform/soap/BindingRegistrar.h"

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/RemotableTypeRegistry.h"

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
    // One mark is kept per table entry, all clear at first, so a model index serves directly as
    // the mark's index.
    explicit Reach(const DataModel& model)
        : model_(model), contracts_(model.contracts.size()), arrays_(model.arrays.size()),
          enums_(model.enums.size()), texts_(model.texts.size()) {}

    // Follows a reference down to everything below it; a negative reference ends the path.
    // Enumerations and text types have nothing beneath them, so marking them again does no harm
    // and needs no test.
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
            // The mark is set before the elements are visited, which ends cycles: if contract 0
            // holds array 2 whose items are contract 0, the second visit to contract 0 finds the
            // mark and stops.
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
    // Scanning the marks upwards gives model order whatever the order of the visits, and lists
    // each entry once: marks true, false, true give 0 and 2.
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

std::vector<int> allOf(std::size_t count) {
    std::vector<int> list(count);
    for (std::size_t i = 0; i < count; ++i)
        list[i] = static_cast<int>(i);
    return list;
}

// The type form and, where it is another descriptor, the element form, in that order.
template <typename Info>
std::vector<const Info*> forms(const Info* typeForm, const Info* elementForm) {
    // With a single form both pointers are the same, and listing it twice would register or remove
    // the descriptor twice.
    if (elementForm == typeForm)
        return {typeForm};
    return {typeForm, elementForm};
}

} // namespace

// The settings are copied here, so one registrar uses the same namespace values throughout, even
// if a setting changes meanwhile. The model and port type are held by reference and must outlive
// the registrar. The cast relies on the SoapSetting values running from 0 without gaps.
BindingRegistrar::BindingRegistrar(const DataModel& model, const ModelPortType& portType)
    : model_(model), portType_(portType), types_(ModelTypes::of(model)) {
    for (std::size_t i = 0; i < settings_.size(); ++i)
        settings_[i] = SoapSettings::value(static_cast<SoapSetting>(i));
}

const InterfaceInfo* BindingRegistrar::interfaceInfo() const {
    return types_.interfaceInfo(portType_);
}

// Parameters flagged NotRegistered are followed too: the flag holds back their parameter
// information, not their types. A result is followed only where the operation returns a value,
// because resultKind and resultRef mean nothing otherwise.
ReachedTypes BindingRegistrar::reachedTypes() const {
    Reach reach(model_);
    for (const auto& op : portType_.operations) {
        for (std::size_t k = 0; k < op.paramCount; ++k) {
            // An operation owns a run of the shared parameter table: firstParam 4 and paramCount 2
            // select entries 4 and 5.
            const auto& p = portType_.params[op.firstParam + k];
            reach.visit(p.kind, p.ref);
        }
        if (op.returnsValue)
            reach.visit(op.resultKind, op.resultRef);
    }
    return reach.result();
}

ReachedTypes BindingRegistrar::wholeModel(const DataModel& model) {
    return {allOf(model.contracts.size()), allOf(model.arrays.size()), allOf(model.enums.size()),
            allOf(model.texts.size())};
}

QString BindingRegistrar::areaNamespace(int area) const {
    const auto& a = model_.areas[static_cast<std::size_t>(area)];
    const QString path = text(a.path);
    // The two parts are joined without a separator, so any slash must come from the setting or the
    // path: "A/" and "b" give "A/b".
    return a.base ? settings_[static_cast<std::size_t>(*a.base)] + path : path;
}

QString BindingRegistrar::portTypeNamespace() const {
    return portType_.namespaceArea >= 0 ? areaNamespace(portType_.namespaceArea)
                                        : settings_[static_cast<std::size_t>(SoapSetting::ServiceNamespace)];
}

QString BindingRegistrar::itemXmlName(int array) const {
    const auto& a = model_.arrays[static_cast<std::size_t>(array)];
    switch (a.itemKind) {
    case ValueKind::Contract:
        return text(model_.contracts[static_cast<std::size_t>(a.itemRef)].xmlName);
    case ValueKind::Enumeration:
        return text(model_.enums[static_cast<std::size_t>(a.itemRef)].xmlName);
    default:
        // Items that are neither contracts nor enumerations take the name of their XML Schema
        // simple type, so xsSimpleType must have an entry for the item kind.
        return xsSimpleType(a.itemKind)->name;
    }
}

QString BindingRegistrar::namespaceText(ValueKind kind, int ref) const {
    // A scalar's reference of -1 becomes a huge index here, which does no harm because only the
    // contract, enumeration and array branches use it. Those kinds must come with a valid
    // reference.
    const auto i = static_cast<std::size_t>(ref);
    QString uri;
    QString item;
    if (kind == ValueKind::Contract) {
        uri = areaNamespace(model_.contracts[i].area);
    } else if (kind == ValueKind::Enumeration) {
        uri = areaNamespace(model_.enums[i].area);
    } else if (kind == ValueKind::Array) {
        uri = areaNamespace(model_.arrays[i].area);
        // A byte array is described by its namespace alone, without an item name.
        if (model_.arrays[i].itemKind != ValueKind::Byte)
            item = itemXmlName(ref);
    } else {
        // Every other kind ends here, including a String that refers to a text type, so its
        // parameter gets no namespace text.
        return QString();
    }
    QString textOut = QStringLiteral("[Namespace=") + quoted(uri);
    if (!item.isEmpty())
        textOut += QStringLiteral(", ArrayItemName=") + quoted(item);
    return textOut + QLatin1Char(']');
}

// Unlike namespaceText, this follows the array's own ItemName choice. An empty result tells
// registerTypes to register no item name for the element, and Given needs givenItemName to be set,
// as its default is null.
QString BindingRegistrar::itemNameText(int array) const {
    const auto& a = model_.arrays[static_cast<std::size_t>(array)];
    switch (a.itemName) {
    case ItemName::ItemXmlName:
        return QStringLiteral("[ArrayItemName=") + quoted(itemXmlName(array)) + QLatin1Char(']');
    case ItemName::Given:
        return QStringLiteral("[ArrayItemName=") + quoted(text(a.givenItemName)) + QLatin1Char(']');
    case ItemName::None:
        break;
    }
    return QString();
}

void BindingRegistrar::registerPortType() const {
    const InterfaceInfo* info = interfaceInfo();
    auto& inv = InvRegistry();
    const QString nameSpace = portTypeNamespace();
    inv.RegisterInterface(info, nameSpace, text(portType_.encoding), QString(), QString());
    // A null pattern and an empty one differ: null registers no default action, while an empty
    // pattern registers the bare namespace, or an empty action when actionIsWhole. With namespace
    // "N/", the pattern "Get" gives "N/Get", or just "Get" when whole.
    if (portType_.actionPattern)
        inv.RegisterDefaultSOAPAction(info, portType_.actionIsWhole
                                                ? text(portType_.actionPattern)
                                                : nameSpace + text(portType_.actionPattern));
    if (portType_.document)
        inv.RegisterInvokeOptions(info, TIntfInvokeOption::ioDocument);
    switch (portType_.operationInfo) {
    case OperationInfo::Conventional:
        registerOperations(info);
        break;
    case OperationInfo::Given:
        for (const auto& r : portType_.registrations) {
            // The param pointer selects the kind of entry, so a row about an operation itself must
            // leave it null.
            if (r.param)
                inv.RegisterParamInfo(info, text(r.method), text(r.param), QString(), text(r.text), r.flags);
            else
                inv.RegisterMethodInfo(info, text(r.method), QString(), text(r.text), r.flags);
        }
        break;
    case OperationInfo::None:
        break;
    }
}

void BindingRegistrar::unregisterPortType() const {
    InvRegistry().UnRegisterInterface(interfaceInfo());
}

void BindingRegistrar::registerOperations(const InterfaceInfo* info) const {
    auto& inv = InvRegistry();
    for (const auto& op : portType_.operations) {
        const QString name = text(op.name);
        // The same derived name links two entries: for "GetItem", the method's return-name text
        // and the result's parameter entry both use "GetItemResult".
        const QString result = name + QStringLiteral("Result");
        inv.RegisterMethodInfo(info, name, QString(),
                               QStringLiteral("[ReturnName=") + quoted(result) + QLatin1Char(']'),
                               portType_.operationFlags);
        for (std::size_t k = 0; k < op.paramCount; ++k) {
            const auto& p = portType_.params[op.firstParam + k];
            if (p.flags != flags::NotRegistered)
                inv.RegisterParamInfo(info, name, text(p.name), QString(), namespaceText(p.kind, p.ref),
                                      p.flags);
        }
        inv.RegisterParamInfo(info, name, result, QString(), namespaceText(op.resultKind, op.resultRef),
                              portType_.resultFlags);
    }
}

void BindingRegistrar::registerTypes(const ReachedTypes& reached) const {
    auto& rem = RemClassRegistry();
    const auto registerInfo = [&](const TypeInfo* info, int area, const char* xmlName) {
        const QString xml = text(xmlName);
        // The external name is passed only where it differs from the descriptor's name: a type
        // "TItem" with the XML name "Item" passes "Item", while a type already named "Item" passes
        // an empty string.
        rem.RegisterXSInfo(info, areaNamespace(area), info->name, info->name == xml ? QString() : xml);
    };
    for (int i : reached.arrays) {
        const auto& a = model_.arrays[static_cast<std::size_t>(i)];
        for (const ArrayInfo* info : forms(types_.array(i), types_.elementArray(i)))
            registerInfo(info, a.area, a.xmlName);
    }
    for (int i : reached.enums) {
        const auto& e = model_.enums[static_cast<std::size_t>(i)];
        registerInfo(types_.enumeration(i), e.area, e.xmlName);
    }
    for (int i : reached.texts) {
        const auto& t = model_.texts[static_cast<std::size_t>(i)];
        registerInfo(types_.textType(i), t.area, t.xmlName);
    }
    // Both class forms are entered before the item names of the contract's array elements, which
    // are attached to the type class alone. The element class derives from it and declares
    // nothing, so it has no elements of its own to name.
    for (int i : reached.contracts) {
        const auto& c = model_.contracts[static_cast<std::size_t>(i)];
        const QString uri = areaNamespace(c.area);
        const QString xml = text(c.xmlName);
        for (const ClassInfo* cls : forms(types_.typeClass(i), types_.elementClass(i)))
            rem.RegisterXSClass(cls, uri, cls->name, cls->name == xml ? QString() : xml, false,
                                TObjMultiOptions::ocDefault);
        for (std::size_t k = 0; k < c.elementCount; ++k) {
            const auto& e = model_.elements[c.firstElement + k];
            if (e.kind != ValueKind::Array)
                continue;
            const QString itemName = itemNameText(e.ref);
            if (!itemName.isEmpty())
                rem.RegisterExternalPropName(types_.typeClass(i), text(e.name), itemName);
        }
    }
}

// Only descriptors are needed for removal, not namespaces, so it still finds the entries after a
// setting has changed. The lists must be those used to register, which holds as long as the model
// tables stay the same.
void BindingRegistrar::unregisterTypes(const ReachedTypes& reached) const {
    auto& rem = RemClassRegistry();
    for (int i : reached.arrays)
        for (const ArrayInfo* info : forms(types_.array(i), types_.elementArray(i)))
            rem.UnRegisterXSInfo(info);
    for (int i : reached.enums)
        rem.UnRegisterXSInfo(types_.enumeration(i));
    for (int i : reached.texts)
        rem.UnRegisterXSInfo(types_.textType(i));
    for (int i : reached.contracts)
        for (const ClassInfo* cls : forms(types_.typeClass(i), types_.elementClass(i)))
            rem.UnRegisterXSClass(cls);
}

// Covers one port type and what it reaches; the TypeScope of a binding plays no part here, only in
// walkBinding.
void BindingRegistrar::registerAll() const {
    registerPortType();
    registerTypes(reachedTypes());
}

namespace {

// The one walk of a binding, registering or removing: each port type, with the types it reaches or,
// for a binding of the whole model, followed by every type of the model.
void walkBinding(const ModelBinding& binding, bool add) {
    const bool reached = binding.types == TypeScope::Reached;
    for (const ModelPortType* portType : binding.portTypes) {
        const BindingRegistrar registrar(binding.model, *portType);
        if (add)
            registrar.registerPortType();
        else
            registrar.unregisterPortType();
        // A type that two port types reach is passed to the registry once for each of them, both
        // when registering and when removing.
        if (reached)
            add ? registrar.registerTypes(registrar.reachedTypes())
                : registrar.unregisterTypes(registrar.reachedTypes());
    }
    // Without port types there is no front() to build a registrar from, so such a binding
    // registers nothing, not even the types of a whole model.
    if (reached || binding.portTypes.empty())
        return;
    // The constructor asks for a port type, but the type methods use only the model, its
    // descriptors and the settings, so the first one serves for all.
    const BindingRegistrar registrar(binding.model, *binding.portTypes.front());
    const ReachedTypes all = BindingRegistrar::wholeModel(binding.model);
    add ? registrar.registerTypes(all) : registrar.unregisterTypes(all);
}

} // namespace

void registerBinding(const ModelBinding& binding) {
    walkBinding(binding, true);
}

void unregisterBinding(const ModelBinding& binding) {
    walkBinding(binding, false);
}

void BindingUnit::registerOnce() {
    guard_.run([this] { registerBinding(binding_); });
}

void BindingUnit::finalize() {
    // The entries stay in the registries, so a registerOnce after this registers the binding again
    // over them.
    guard_.reset();
}

void BindingUnit::unregister() {
    // Removal goes through the guard so that its state and the registries change together.
    guard_.undo([this] { unregisterBinding(binding_); });
}

// The description comes from ModelTypes, not from the registry, so it can be had before
// registerOnce. The position is not checked and must lie between 0 and the number of port types
// less one.
const InterfaceInfo* BindingUnit::interfaceInfo(int portType) const {
    return ModelTypes::of(binding_.model)
        .interfaceInfo(*binding_.portTypes[static_cast<std::size_t>(portType)]);
}

// The comparison is exact, including case, and the first port type with the name wins if two share
// it.
const InterfaceInfo* BindingUnit::interfaceNamed(const QString& name) const {
    for (std::size_t i = 0; i < binding_.portTypes.size(); ++i)
        if (name == QLatin1String(binding_.portTypes[i]->name))
            return interfaceInfo(static_cast<int>(i));
    return nullptr;
}

} // namespace platform
