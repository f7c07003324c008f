/*
 * Turns the tables of a data model into type descriptors that point to one another. The
 * constructor settles all names first, then creates texts, enumerations, classes and arrays, and
 * fills in the class properties last, when the descriptors they point to exist. The vectors run
 * parallel to the model's tables, so a table index is also a descriptor index. Interface
 * descriptions follow on request under a mutex of their own. Models and port types are remembered
 * by address, so they must outlive what is built from them.
 */
#include "platform/soap/ModelTypes.h"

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

// Hands out the names of one XML name: bare first, then numbered from 2.
class NameCounter {
public:
    QString next(const char* xmlName) {
        const QString name = text(xmlName);
        // operator[] starts an unseen name at 0, so the first use counts 1 and stays bare; the
        // third use of `Item` gives `Item3`.
        const int n = ++used_[name];
        return n == 1 ? name : name + QString::number(n);
    }

private:
    QHash<QString, int> used_;
};

bool twoForms(TypeForms forms) {
    return forms == TypeForms::TypeAndElement;
}

} // namespace

// One counter serves all the loops, so their order decides who gets the bare name. Moving a loop,
// or reordering a table, renames types.
ModelTypes::Names ModelTypes::names() const {
    NameCounter counter;
    Names n;
    for (const auto& c : model_.contracts)
        n.elementClasses.push_back(counter.next(c.xmlName));
    for (const auto& a : model_.arrays)
        n.elementArrays.push_back(counter.next(a.xmlName));
    for (const auto& e : model_.enums)
        n.enums.push_back(counter.next(e.xmlName));
    for (const auto& t : model_.texts)
        n.texts.push_back(counter.next(t.xmlName));
    // A contract of one form gets an empty entry and draws no number, which keeps list index and
    // contract index equal.
    for (const auto& c : model_.contracts)
        n.typeClasses.push_back(twoForms(c.forms) ? counter.next(c.xmlName) : QString());
    for (const auto& a : model_.arrays)
        n.typeArrays.push_back(twoForms(a.forms) ? counter.next(a.xmlName) : QString());
    return n;
}

ModelTypes::ModelTypes(const DataModel& model) : model_(model) {
    const Names n = names();

    for (const QString& name : n.texts)
        texts_.push_back(std::make_unique<SimpleTypeInfo>(name, ValueKind::String));

    for (std::size_t i = 0; i < model.enums.size(); ++i) {
        const auto& e = model.enums[i];
        QStringList values;
        values.reserve(e.valueCount);
        for (std::size_t v = 0; v < e.valueCount; ++v)
            values << text(model.enumValues[e.firstValue + v]);
        enums_.push_back(std::make_unique<EnumInfo>(n.enums[i], values));
    }
    // Classes start without properties, because a property may refer to a later class or to its
    // own. A contract of one form has its only class in typeClasses_, under the element name; the
    // null in elementClasses_ keeps both lists aligned.
    for (std::size_t i = 0; i < model.contracts.size(); ++i) {
        if (!twoForms(model.contracts[i].forms)) {
            typeClasses_.push_back(
                std::make_unique<ClassInfo>(n.elementClasses[i], TRemotable::staticClassInfo()));
            elementClasses_.push_back(nullptr);
            continue;
        }
        typeClasses_.push_back(std::make_unique<ClassInfo>(n.typeClasses[i], TRemotable::staticClassInfo()));
        elementClasses_.push_back(
            std::make_unique<ClassInfo>(n.elementClasses[i], typeClasses_.back().get()));
    }
    for (std::size_t i = 0; i < model.arrays.size(); ++i) {
        const auto& a = model.arrays[i];
        // The item's descriptor is looked up at once. Classes, enumerations and texts all exist by
        // now, but an array of arrays can refer only to an array of lower index.
        const ValueType item = valueType(a.itemKind, a.itemRef);
        if (!twoForms(a.forms)) {
            arrays_.push_back(std::make_unique<ArrayInfo>(n.elementArrays[i], item));
            elementArrays_.push_back(nullptr);
            continue;
        }
        arrays_.push_back(std::make_unique<ArrayInfo>(n.typeArrays[i], item));
        elementArrays_.push_back(std::make_unique<ArrayInfo>(n.elementArrays[i], item));
    }
    // A contract's elements are a slice of the shared table: firstElement 10 with elementCount 3
    // takes entries 10 to 12. They go on the type class alone.
    for (std::size_t i = 0; i < model.contracts.size(); ++i) {
        const auto& c = model.contracts[i];
        auto& props = typeClasses_[i]->props;
        props.reserve(c.elementCount);
        for (std::size_t k = 0; k < c.elementCount; ++k) {
            const auto& e = model.elements[c.firstElement + k];
            props.push_back(PropInfo{text(e.name), valueType(e.kind, e.ref), e.flags});
        }
    }
}

const ClassInfo* ModelTypes::elementClass(int contract) const {
    const auto* cls = elementClasses_[at(contract)].get();
    return cls ? cls : typeClass(contract);
}

const ArrayInfo* ModelTypes::elementArray(int index) const {
    const auto* info = elementArrays_[at(index)].get();
    return info ? info : array(index);
}

// A String with a reference of 0 or more is a named text type; a negative one falls through to the
// plain simple type. For contracts, arrays and enumerations the reference must be a valid index,
// as the vectors are read unchecked.
const TypeInfo* ModelTypes::typeOf(ValueKind kind, int ref, bool elementForm) const {
    if (kind == ValueKind::String && ref >= 0)
        return textType(ref);
    switch (kind) {
    case ValueKind::Contract:
        return elementForm ? elementClass(ref) : typeClass(ref);
    case ValueKind::Array:
        return elementForm ? elementArray(ref) : array(ref);
    case ValueKind::Enumeration:
        return enumeration(ref);
    case ValueKind::Decimal:
        return TXSDecimal::staticClassInfo();
    case ValueKind::DateTime:
        return TXSDateTime::staticClassInfo();
    default:
        return xsSimpleType(kind);
    }
}

const InterfaceInfo* ModelTypes::interfaceInfo(const ModelPortType& portType) const {
    // Held until the description is complete, so no other thread can receive one with methods
    // still missing.
    std::lock_guard lock(interfacesMutex_);
    auto& slot = interfaces_[&portType];
    if (slot)
        return slot.get();
    slot = std::make_unique<InterfaceInfo>(text(portType.name), text(portType.unit));
    for (const auto& op : portType.operations) {
        MethodInfo method{text(op.name), {}, {}, op.returnsValue};
        if (op.returnsValue)
            method.result = valueType(op.resultKind, op.resultRef, portType.elementForms);
        for (std::size_t k = 0; k < op.paramCount; ++k) {
            const auto& p = portType.params[op.firstParam + k];
            method.params.push_back(
                ParamInfo{text(p.name), valueType(p.kind, p.ref, portType.elementForms), p.direction});
        }
        slot->methods.push_back(std::move(method));
    }
    return slot.get();
}

namespace {

// Index of the descriptor in either list of forms; -1 where it is in neither.
template <typename Info>
int indexIn(const std::vector<std::unique_ptr<Info>>& typeForms,
            const std::vector<std::unique_ptr<Info>>& elementForms, const TypeInfo* info) {
    // Without this test a null argument would match the null entries that types of one form leave
    // in the element list.
    if (!info)
        return -1;
    for (std::size_t i = 0; i < typeForms.size(); ++i)
        if (typeForms[i].get() == info || (i < elementForms.size() && elementForms[i].get() == info))
            return static_cast<int>(i);
    return -1;
}

} // namespace

int ModelTypes::contractIndex(const ClassInfo* cls) const {
    return indexIn(typeClasses_, elementClasses_, cls);
}

int ModelTypes::arrayIndex(const TypeInfo* info) const {
    return indexIn(arrays_, elementArrays_, info);
}

int ModelTypes::enumIndex(const TypeInfo* info) const {
    // Enumerations have one form, so an empty list takes the second place; the size test in
    // indexIn() keeps it from being read.
    return indexIn(enums_, decltype(enums_){}, info);
}

const ModelTypes& ModelTypes::of(const DataModel& model) {
    static std::mutex mutex;
    static std::map<const DataModel*, std::unique_ptr<ModelTypes>> built;
    // Held during construction so that simultaneous first callers share one instance. Descriptors
    // are compared by address, so those of a second instance would not be recognised by the first.
    std::lock_guard lock(mutex);
    auto& slot = built[&model];
    if (!slot)
        slot = std::make_unique<ModelTypes>(model);
    return *slot;
}

} // namespace platform
