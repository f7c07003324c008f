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
    QString next(const QString& xmlName) {
        const int n = ++used_[xmlName];
        return n == 1 ? xmlName : xmlName + QString::number(n);
    }

private:
    QHash<QString, int> used_;
};

} // namespace

ModelTypes::ModelTypes(const DataModel& model) : model_(model) {
    std::vector<QString> elementNames, typeNames, arrayNames, enumNames, textNames;
    makeNames(elementNames, typeNames, arrayNames, enumNames, textNames);

    for (const QString& name : textNames)
        texts_.push_back(std::make_unique<SimpleTypeInfo>(name, ValueKind::String));

    for (std::size_t i = 0; i < model.enums.size(); ++i) {
        const auto& e = model.enums[i];
        QStringList values;
        values.reserve(e.valueCount);
        for (std::size_t v = 0; v < e.valueCount; ++v)
            values << text(model.enumValues[e.firstValue + v]);
        enums_.push_back(std::make_unique<EnumInfo>(enumNames[i], values));
    }
    for (std::size_t i = 0; i < model.contracts.size(); ++i) {
        typeClasses_.push_back(std::make_unique<ClassInfo>(typeNames[i], TRemotable::staticClassInfo()));
        elementClasses_.push_back(
            model.elementClasses ? std::make_unique<ClassInfo>(elementNames[i], typeClasses_.back().get())
                                 : nullptr);
    }
    for (std::size_t i = 0; i < model.arrays.size(); ++i) {
        const auto& a = model.arrays[i];
        arrays_.push_back(std::make_unique<ArrayInfo>(arrayNames[i], valueType(a.itemKind, a.itemRef)));
    }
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

void ModelTypes::makeNames(std::vector<QString>& elementNames, std::vector<QString>& typeNames,
                           std::vector<QString>& arrayNames, std::vector<QString>& enumNames,
                           std::vector<QString>& textNames) const {
    NameCounter names;
    if (model_.elementClasses)
        for (const auto& c : model_.contracts)
            elementNames.push_back(names.next(text(c.xmlName)));
    for (const auto& a : model_.arrays)
        arrayNames.push_back(names.next(text(a.xmlName)));
    for (const auto& e : model_.enums)
        enumNames.push_back(names.next(text(e.xmlName)));
    for (const auto& t : model_.texts)
        textNames.push_back(names.next(text(t.xmlName)));
    for (const auto& c : model_.contracts)
        typeNames.push_back(names.next(text(c.xmlName)));
}

const TypeInfo* ModelTypes::typeOf(ValueKind kind, int ref) const {
    if (kind == ValueKind::String && ref >= 0)
        return textType(ref);
    switch (kind) {
    case ValueKind::Contract:
        return typeClass(ref);
    case ValueKind::Array:
        return array(ref);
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

int ModelTypes::contractIndex(const ClassInfo* cls) const {
    for (std::size_t i = 0; i < typeClasses_.size(); ++i)
        if (cls && (typeClasses_[i].get() == cls || elementClasses_[i].get() == cls))
            return static_cast<int>(i);
    return -1;
}

int ModelTypes::arrayIndex(const TypeInfo* info) const {
    for (std::size_t i = 0; i < arrays_.size(); ++i)
        if (arrays_[i].get() == info)
            return static_cast<int>(i);
    return -1;
}

int ModelTypes::enumIndex(const TypeInfo* info) const {
    for (std::size_t i = 0; i < enums_.size(); ++i)
        if (enums_[i].get() == info)
            return static_cast<int>(i);
    return -1;
}

int ModelTypes::textIndex(const TypeInfo* info) const {
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i].get() == info)
            return static_cast<int>(i);
    return -1;
}

const ModelTypes& ModelTypes::of(const DataModel& model) {
    static std::mutex mutex;
    static std::map<const DataModel*, std::unique_ptr<ModelTypes>> built;
    std::lock_guard lock(mutex);
    auto& slot = built[&model];
    if (!slot)
        slot = std::make_unique<ModelTypes>(model);
    return *slot;
}

} // namespace platform
