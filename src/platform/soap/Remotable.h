#pragma once

#include "platform/soap/TypeInfo.h"
#include "platform/soap/XmlDocument.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace platform {

// The remotable base of every data contract and of the XML Schema objects.
//
// A data contract is an object of a type class (or of its element class, which declares nothing)
// whose elements are described by the class's `ClassInfo`. Values live in one slot per element.
//
// Specified convention: a new contract holds no value (empty strings, zeros, no objects, empty
// arrays) and every specified flag is false. The setter of an optional element stores the value
// and marks the element specified, whatever the value; nothing clears the flag again. The stored
// test answers whether a writer writes the element: always for a required element (it has no
// flag; its setter only assigns the field), the specified flag for an optional one. Reading an
// element returns what is stored, specified or not.
//
// Ownership: a contract owns the objects its elements hold (nested contracts, decimal and
// date-time objects) and every item of its arrays of contracts. The destructor frees, in this
// order: the arrays of contracts, array by array in element order, each item taken out of its
// slot and freed in index order before the array is emptied; then the object elements in element
// order, each taken out of its field and freed. A setter never frees what the element held
// before: whoever replaces an object frees it. Each object is freed once per destruction even
// when a chain of owned contracts leads back to a contract already being destroyed (or one
// object was placed in two elements): such a back reference is emptied, not freed again.
//
// Setting or reading an element of another kind than its declared one, or an element the class
// does not have, is a programming error and throws std::logic_error.
class TRemotable {
public:
    explicit TRemotable(const ClassInfo* cls);
    virtual ~TRemotable();
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;

    // The class description of the remotable base itself.
    static const ClassInfo* staticClassInfo();
    // A new object of the class: the class's own factory where it has one, else a contract.
    static TRemotable* create(const ClassInfo* cls);

    const ClassInfo* classInfo() const { return cls_; }
    // The elements in declaration order (those of the type class for an element-class object).
    const std::vector<PropInfo>& elements() const;
    int elementIndex(const QString& name) const;
    const PropInfo& element(const QString& name) const;

    void setString(const QString& name, const QString& value);
    // int, long, short and byte elements; the value is kept at the element's width.
    void setInteger(const QString& name, qint64 value);
    void setBoolean(const QString& name, bool value);
    void setDouble(const QString& name, double value);
    void setVariant(const QString& name, const QVariant& value);
    void setEnumOrdinal(const QString& name, int ordinal);
    // Sets an enumeration element by value name; throws std::logic_error for a name outside its list.
    void setEnumName(const QString& name, const QString& value);
    // Nested contract, decimal or date-time object; the contract takes ownership.
    void setObject(const QString& name, TRemotable* value);
    // Array of contracts; the contract takes ownership of every item.
    void setObjects(const QString& name, const QList<TRemotable*>& items);
    // Arrays of int and of enumeration values (ordinals), of strings and of variants.
    void setIntegers(const QString& name, const QList<int>& items);
    void setStrings(const QString& name, const QStringList& items);
    void setVariants(const QString& name, const QVariantList& items);
    // XML document element: the contract keeps one reference to the document (no copy).
    void setDocument(const QString& name, XmlDocumentRef document);

    QString string(const QString& name) const;
    qint64 integer(const QString& name) const;
    bool boolean(const QString& name) const;
    double real(const QString& name) const;
    QVariant variant(const QString& name) const;
    int enumOrdinal(const QString& name) const;
    QString enumName(const QString& name) const;
    TRemotable* object(const QString& name) const;
    QList<TRemotable*> objects(const QString& name) const;
    QList<int> integers(const QString& name) const;
    QStringList strings(const QString& name) const;
    QVariantList variants(const QString& name) const;
    XmlDocumentRef document(const QString& name) const;

    // The specified flag of an optional element (false for a required one, which has none).
    bool isSpecified(const QString& name) const;
    // The stored test: whether a writer writes the element.
    bool isStored(const QString& name) const;

private:
    struct Slot {
        QVariant plain;
        TRemotable* object = nullptr;
        QList<TRemotable*> objects;
        XmlDocumentRef document;
    };

    int requireIndex(const QString& name) const;
    int checkedIndex(const QString& name, bool (*accepts)(const ValueType&)) const;
    void markSet(int index);
    void releaseOwned();

    const ClassInfo* cls_;
    const ClassInfo* declaring_;
    std::vector<Slot> slots_;
    std::vector<bool> specified_;
};

} // namespace platform
