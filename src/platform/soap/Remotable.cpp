/*
 * Holds the element values of one contract object in slots that run parallel to the properties of
 * its declaring class. Typed setters and getters find the slot by element name and check the
 * declared kind, so a wrong name or kind throws std::logic_error before anything changes. Simple
 * values share one QVariant per slot, while objects, object lists and documents have fields of
 * their own. Setters also mark elements that carry a specified flag. Destruction deletes the held
 * objects, and a per-thread set keeps shared or circular references from being deleted twice.
 */
#include "platform/soap/Remotable.h"

#include <stdexcept>
#include <unordered_set>

namespace platform {

namespace {

// Objects freed, or being freed, by the outermost contract destruction running on this thread.
thread_local std::unordered_set<const TRemotable*>* tFreed = nullptr;

// Deletes an object unless the running destruction has already met it. The pointer is recorded
// before the delete, so an object reached again through its own descendants is skipped.
// releaseOwned() must have set tFreed.
void freeOwned(TRemotable* object) {
    if (!object || !tFreed->insert(object).second)
        return;
    delete object;
}

// An array without a descriptor matches no item kind, so the accessors refuse it. The cast relies
// on the reference of an Array being an ArrayInfo.
bool isArrayOf(const ValueType& t, ValueKind item) {
    return t.kind == ValueKind::Array && t.ref && static_cast<const ArrayInfo*>(t.ref)->itemType.kind == item;
}

bool isIntegerKind(const ValueType& t) {
    return t.kind == ValueKind::Int || t.kind == ValueKind::Long || t.kind == ValueKind::Short ||
           t.kind == ValueKind::Byte;
}

// Decimals and date-times are objects here, not plain values, so they sit in the slot's pointer
// and are deleted with their holder.
bool isObjectKind(const ValueType& t) {
    return t.kind == ValueKind::Contract || t.kind == ValueKind::Decimal || t.kind == ValueKind::DateTime;
}

bool isContractArray(const ValueType& t) {
    return isArrayOf(t, ValueKind::Contract);
}

// Enumeration arrays are held as lists of ordinals, so they share the accessors of integer arrays.
bool isIntegerArray(const ValueType& t) {
    return isArrayOf(t, ValueKind::Int) || isArrayOf(t, ValueKind::Enumeration);
}

// Wraps a value to the declared width instead of clamping it: 40000 in a Short becomes -25536 and
// 300 in a Byte becomes 44. Byte is unsigned, so -1 becomes 255. A Long passes unchanged.
qint64 atWidth(ValueKind kind, qint64 value) {
    switch (kind) {
    case ValueKind::Int:
        return static_cast<qint32>(value);
    case ValueKind::Short:
        return static_cast<qint16>(value);
    case ValueKind::Byte:
        return static_cast<quint8>(value);
    default:
        return value;
    }
}

[[noreturn]] void wrongKind(const QString& name) {
    throw std::logic_error("element " + name.toStdString() + " does not hold a value of this kind");
}

} // namespace

// The slot count is fixed here, so a class needs all its properties before its first object is
// made. Members are initialised in the order the class declares them, so cls_ must be declared
// before declaring_, and declaring_ before the two vectors.
TRemotable::TRemotable(const ClassInfo* cls)
    : cls_(cls ? cls : staticClassInfo()), declaring_(cls_->elementOwner()), slots_(declaring_->props.size()),
      specified_(declaring_->props.size(), false) {}

TRemotable::~TRemotable() {
    releaseOwned();
}

const ClassInfo* TRemotable::staticClassInfo() {
    static const ClassInfo info(QStringLiteral("TRemotable"), nullptr);
    return &info;
}

// A factory set on the class wins over the plain object, which only carries the class description.
TRemotable* TRemotable::create(const ClassInfo* cls) {
    if (cls && cls->create)
        return cls->create();
    return new TRemotable(cls);
}

// Deletes each held object once, however many slots refer to it. Where A holds B and B holds A,
// deleting A records A, then records and deletes B; B's own release finds A in the set and leaves
// it alone.
void TRemotable::releaseOwned() {
    const auto& props = declaring_->props;
    bool ownsAny = false;
    for (std::size_t i = 0; i < props.size() && !ownsAny; ++i)
        ownsAny = slots_[i].object || !slots_[i].objects.isEmpty();
    // An object that holds nothing stops here, as does a second call, because the first one
    // emptied the slots.
    if (!ownsAny)
        return;
    std::unordered_set<const TRemotable*> freed;
    // Only the outermost call installs its local set; nested destructors find the pointer in place
    // and share it. It must be reset at the end, or it would point to a dead local variable.
    const bool outermost = tFreed == nullptr;
    if (outermost)
        tFreed = &freed;
    // Recorded so that a descendant pointing back here does not delete this object again.
    tFreed->insert(this);
    for (std::size_t i = 0; i < props.size(); ++i) {
        if (!isContractArray(props[i].type))
            continue;
        auto& items = slots_[i].objects;
        // Writing through the reference detaches the list from copies that objects() gave out.
        // Those copies keep their pointers, which must not be used afterwards.
        for (auto& slot : items) {
            TRemotable* item = slot;
            slot = nullptr;
            freeOwned(item);
        }
        items.clear();
    }
    for (std::size_t i = 0; i < props.size(); ++i) {
        TRemotable* object = slots_[i].object;
        slots_[i].object = nullptr;
        freeOwned(object);
    }
    if (outermost)
        tFreed = nullptr;
}

const std::vector<PropInfo>& TRemotable::elements() const {
    return declaring_->props;
}

// The match is exact, including letter case, unlike the name lookup of the invocation registry.
int TRemotable::elementIndex(const QString& name) const {
    const auto& props = declaring_->props;
    for (std::size_t i = 0; i < props.size(); ++i)
        if (props[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int TRemotable::requireIndex(const QString& name) const {
    const int index = elementIndex(name);
    if (index < 0)
        throw std::logic_error(cls_->name.toStdString() + " has no element " + name.toStdString());
    return index;
}

const PropInfo& TRemotable::element(const QString& name) const {
    return declaring_->props[static_cast<std::size_t>(requireIndex(name))];
}

// The test comes in as a plain function pointer, so a lambda passed here cannot capture anything.
int TRemotable::checkedIndex(const QString& name, bool (*accepts)(const ValueType&)) const {
    const int index = requireIndex(name);
    if (!accepts(declaring_->props[static_cast<std::size_t>(index)].type))
        wrongKind(name);
    return index;
}

// Setters only turn the mark on, and storing a null object or an empty list does so too. Elements
// without a specified flag stay unmarked.
void TRemotable::markSet(int index) {
    if (declaring_->props[static_cast<std::size_t>(index)].hasSpecifiedFlag())
        specified_[static_cast<std::size_t>(index)] = true;
}

void TRemotable::setString(const QString& name, const QString& value) {
    const int i = checkedIndex(name, [](const ValueType& t) { return t.kind == ValueKind::String; });
    slots_[static_cast<std::size_t>(i)].plain = value;
    markSet(i);
}

void TRemotable::setInteger(const QString& name, qint64 value) {
    const int i = checkedIndex(name, isIntegerKind);
    slots_[static_cast<std::size_t>(i)].plain =
        atWidth(elements()[static_cast<std::size_t>(i)].type.kind, value);
    markSet(i);
}

void TRemotable::setBoolean(const QString& name, bool value) {
    const int i = checkedIndex(name, [](const ValueType& t) { return t.kind == ValueKind::Boolean; });
    slots_[static_cast<std::size_t>(i)].plain = value;
    markSet(i);
}

void TRemotable::setDouble(const QString& name, double value) {
    const int i = checkedIndex(name, [](const ValueType& t) { return t.kind == ValueKind::Double; });
    slots_[static_cast<std::size_t>(i)].plain = value;
    markSet(i);
}

void TRemotable::setVariant(const QString& name, const QVariant& value) {
    const int i = checkedIndex(name, [](const ValueType& t) { return t.kind == ValueKind::Variant; });
    slots_[static_cast<std::size_t>(i)].plain = value;
    markSet(i);
}

void TRemotable::setEnumOrdinal(const QString& name, int ordinal) {
    const int i = checkedIndex(name, [](const ValueType& t) { return t.kind == ValueKind::Enumeration; });
    const auto* info = static_cast<const EnumInfo*>(elements()[static_cast<std::size_t>(i)].type.ref);
    // The stored ordinal indexes the enumeration's values: with three of them, 0 to 2 are
    // accepted.
    if (ordinal < 0 || ordinal >= info->values.size())
        throw std::logic_error("ordinal outside the enumeration " + info->name.toStdString());
    slots_[static_cast<std::size_t>(i)].plain = ordinal;
    markSet(i);
}

void TRemotable::setEnumName(const QString& name, const QString& value) {
    const auto* info = static_cast<const EnumInfo*>(element(name).type.ref);
    // This test must come before `info` is read, since the cast above proves nothing about the
    // element's kind.
    if (!info || element(name).type.kind != ValueKind::Enumeration)
        wrongKind(name);
    const int ordinal = info->ordinalOf(value);
    if (ordinal < 0)
        throw std::logic_error(value.toStdString() + " is not a value of " + info->name.toStdString());
    setEnumOrdinal(name, ordinal);
}

// Ownership passes to this object once the checks succeed; after a throw the caller still has it.
// Null empties the slot. An object held before is dropped from the slot, not deleted.
void TRemotable::setObject(const QString& name, TRemotable* value) {
    const int i = checkedIndex(name, isObjectKind);
    const PropInfo& prop = elements()[static_cast<std::size_t>(i)];
    // Derived classes are admitted, so an object of the element class fits where its type class is
    // declared.
    if (value && prop.type.ref &&
        !value->classInfo()->inheritsFrom(static_cast<const ClassInfo*>(prop.type.ref)))
        throw std::logic_error(value->classInfo()->name.toStdString() + " cannot be held by element " +
                               name.toStdString());
    slots_[static_cast<std::size_t>(i)].object = value;
    markSet(i);
}

void TRemotable::setObjects(const QString& name, const QList<TRemotable*>& items) {
    const int i = checkedIndex(name, isContractArray);
    const auto* array = static_cast<const ArrayInfo*>(elements()[static_cast<std::size_t>(i)].type.ref);
    const auto* itemClass = static_cast<const ClassInfo*>(array->itemType.ref);
    // All items are checked before the list is stored, so a throw leaves the old list in place.
    // Null items are let through.
    for (const TRemotable* item : items)
        if (item && itemClass && !item->classInfo()->inheritsFrom(itemClass))
            throw std::logic_error(item->classInfo()->name.toStdString() + " cannot be an item of " +
                                   name.toStdString());
    slots_[static_cast<std::size_t>(i)].objects = items;
    markSet(i);
}

void TRemotable::setIntegers(const QString& name, const QList<int>& items) {
    const int i = checkedIndex(name, isIntegerArray);
    // Stored as exactly QList<int>, the type that integers() asks the QVariant for.
    slots_[static_cast<std::size_t>(i)].plain = QVariant::fromValue(items);
    markSet(i);
}

void TRemotable::setStrings(const QString& name, const QStringList& items) {
    const int i = checkedIndex(name, [](const ValueType& t) { return isArrayOf(t, ValueKind::String); });
    slots_[static_cast<std::size_t>(i)].plain = items;
    markSet(i);
}

void TRemotable::setVariants(const QString& name, const QVariantList& items) {
    const int i = checkedIndex(name, [](const ValueType& t) { return isArrayOf(t, ValueKind::Variant); });
    slots_[static_cast<std::size_t>(i)].plain = items;
    markSet(i);
}

void TRemotable::setDocument(const QString& name, XmlDocumentRef document) {
    const int i = checkedIndex(name, [](const ValueType& t) { return t.kind == ValueKind::XmlDocument; });
    // Documents are kept apart from owned objects, and releaseOwned() does not touch them.
    slots_[static_cast<std::size_t>(i)].document = std::move(document);
    markSet(i);
}

XmlDocumentRef TRemotable::document(const QString& name) const {
    return slots_[static_cast<std::size_t>(checkedIndex(
                      name, [](const ValueType& t) { return t.kind == ValueKind::XmlDocument; }))]
        .document;
}

// A slot never set holds an invalid QVariant, which reads as an empty string here, 0 in integer()
// and false in boolean(). The getters do not tell that from a stored value.
QString TRemotable::string(const QString& name) const {
    return slots_[static_cast<std::size_t>(
                      checkedIndex(name, [](const ValueType& t) { return t.kind == ValueKind::String; }))]
        .plain.toString();
}

qint64 TRemotable::integer(const QString& name) const {
    return slots_[static_cast<std::size_t>(checkedIndex(name, isIntegerKind))].plain.toLongLong();
}

bool TRemotable::boolean(const QString& name) const {
    return slots_[static_cast<std::size_t>(
                      checkedIndex(name, [](const ValueType& t) { return t.kind == ValueKind::Boolean; }))]
        .plain.toBool();
}

double TRemotable::real(const QString& name) const {
    return slots_[static_cast<std::size_t>(
                      checkedIndex(name, [](const ValueType& t) { return t.kind == ValueKind::Double; }))]
        .plain.toDouble();
}

QVariant TRemotable::variant(const QString& name) const {
    return slots_[static_cast<std::size_t>(
                      checkedIndex(name, [](const ValueType& t) { return t.kind == ValueKind::Variant; }))]
        .plain;
}

int TRemotable::enumOrdinal(const QString& name) const {
    return slots_[static_cast<std::size_t>(checkedIndex(
                      name, [](const ValueType& t) { return t.kind == ValueKind::Enumeration; }))]
        .plain.toInt();
}

// An element never set has ordinal 0 and so answers the first value's name. value() gives an empty
// string for an ordinal outside the list.
QString TRemotable::enumName(const QString& name) const {
    const int ordinal = enumOrdinal(name);
    return static_cast<const EnumInfo*>(element(name).type.ref)->values.value(ordinal);
}

TRemotable* TRemotable::object(const QString& name) const {
    return slots_[static_cast<std::size_t>(checkedIndex(name, isObjectKind))].object;
}

// The list is a copy but its objects still belong to this one, so the caller must not delete them.
QList<TRemotable*> TRemotable::objects(const QString& name) const {
    return slots_[static_cast<std::size_t>(checkedIndex(name, isContractArray))].objects;
}

QList<int> TRemotable::integers(const QString& name) const {
    return slots_[static_cast<std::size_t>(checkedIndex(name, isIntegerArray))].plain.value<QList<int>>();
}

QStringList TRemotable::strings(const QString& name) const {
    return slots_[static_cast<std::size_t>(
                      checkedIndex(name, [](const ValueType& t) { return isArrayOf(t, ValueKind::String); }))]
        .plain.toStringList();
}

QVariantList TRemotable::variants(const QString& name) const {
    return slots_[static_cast<std::size_t>(checkedIndex(
                      name, [](const ValueType& t) { return isArrayOf(t, ValueKind::Variant); }))]
        .plain.toList();
}

// Stays false for an element without a specified flag, even after it has been set.
bool TRemotable::isSpecified(const QString& name) const {
    return specified_[static_cast<std::size_t>(requireIndex(name))];
}

// Without a specified flag an element counts as stored even if never set; with one, it counts only
// after a setter has run.
bool TRemotable::isStored(const QString& name) const {
    const int i = requireIndex(name);
    return !elements()[static_cast<std::size_t>(i)].hasSpecifiedFlag() ||
           specified_[static_cast<std::size_t>(i)];
}

} // namespace platform
