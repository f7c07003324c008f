/*
 * Exercises TRemotable, the base that holds the element values of a contract, on contract
 * descriptions built in memory. The descriptions sit in one static Family that the tests share
 * through family(), and the objects refer to them by pointer. Value tests write through the typed
 * setters and compare what the getters, isSpecified and isStored then report. Ownership tests hang
 * Probe objects on a root, delete it, and compare the log of destroyed tags with the expected
 * order, which also shows that nothing is freed twice.
 */
#include "platform/soap/Remotable.h"

#include "platform/soap/XSDateTime.h"
#include "platform/soap/XSDecimal.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;

namespace {

// A small family of contracts described by hand: a holder with every kind of element, and an item.
struct Family {
    EnumInfo cor{QStringLiteral("Cor"),
                 {QStringLiteral("Todos"), QStringLiteral("Azul"), QStringLiteral("Poupança")}};
    ClassInfo itemType{QStringLiteral("Item2"), TRemotable::staticClassInfo()};
    // The element class descends from the type class and adds no elements of its own. Objects of
    // either class fit wherever itemType is asked for, and the tests mix the two on purpose.
    ClassInfo itemElement{QStringLiteral("Item"), &itemType};
    ClassInfo holderType{QStringLiteral("Holder2"), TRemotable::staticClassInfo()};
    ClassInfo holderElement{QStringLiteral("Holder"), &holderType};
    ArrayInfo items{QStringLiteral("ArrayOfItem"), {ValueKind::Contract, &itemType}};
    ArrayInfo ints{QStringLiteral("ArrayOfint"), {ValueKind::Int, nullptr}};
    ArrayInfo strings{QStringLiteral("ArrayOfstring"), {ValueKind::String, nullptr}};
    ArrayInfo variants{QStringLiteral("ArrayOfanyType"), {ValueKind::Variant, nullptr}};
    ArrayInfo colours{QStringLiteral("ArrayOfCor"), {ValueKind::Enumeration, &cor}};

    // The element lists are filled here and not in the initialisers because they take addresses of
    // the other members. holderType even refers to itself through Filho and Outro, which is what
    // lets the tests build chains and cycles. Those addresses point into this object, so a Family
    // must stay where it was built.
    Family() {
        itemType.props = {{QStringLiteral("Nome"), {ValueKind::String, nullptr}, 5}};
        // The order of the rows matters: destruction follows it, so Itens goes before Mais and
        // Filho before Outro. The rows ending in 1 or 5 are the ones the tests expect to carry a
        // specified flag; Obrigatorio with 0 and Texto with 4 carry none.
        holderType.props = {
            {QStringLiteral("Ativo"), {ValueKind::Boolean, nullptr}, 1},
            {QStringLiteral("Codigo"), {ValueKind::Int, nullptr}, 1},
            {QStringLiteral("Cor"), {ValueKind::Enumeration, &cor}, 5},
            {QStringLiteral("Cores"), {ValueKind::Array, &colours}, 5},
            {QStringLiteral("Data"), {ValueKind::DateTime, TXSDateTime::staticClassInfo()}, 1},
            {QStringLiteral("Filho"), {ValueKind::Contract, &holderType}, 5},
            {QStringLiteral("Itens"), {ValueKind::Array, &items}, 5},
            {QStringLiteral("Mais"), {ValueKind::Array, &items}, 5},
            {QStringLiteral("Numeros"), {ValueKind::Array, &ints}, 5},
            {QStringLiteral("Nome"), {ValueKind::String, nullptr}, 5},
            {QStringLiteral("Obrigatorio"), {ValueKind::Int, nullptr}, 0},
            {QStringLiteral("Outro"), {ValueKind::Contract, &holderType}, 5},
            {QStringLiteral("Peso"), {ValueKind::Double, nullptr}, 1},
            {QStringLiteral("Quantidade"), {ValueKind::Short, nullptr}, 1},
            {QStringLiteral("Texto"), {ValueKind::String, nullptr}, 4},
            {QStringLiteral("Textos"), {ValueKind::Array, &strings}, 5},
            {QStringLiteral("Valor"), {ValueKind::Decimal, TXSDecimal::staticClassInfo()}, 1},
            {QStringLiteral("Valores"), {ValueKind::Array, &variants}, 5},
            {QStringLiteral("Variante"), {ValueKind::Variant, nullptr}, 5},
        };
    }
};

// Built on first use and kept until the process ends, so the class pointers held by the tests'
// objects stay valid.
Family& family() {
    static Family f;
    return f;
}

// Records its own destruction, then lets the remotable base free what it owns.
class Probe : public TRemotable {
public:
    // The log belongs to the test and must outlive the probe, which writes to it while being
    // destroyed.
    Probe(const ClassInfo* cls, QStringList* log, QString tag)
        : TRemotable(cls), log_(log), tag_(std::move(tag)) {}
    // A derived destructor runs before that of its base, so an owner's tag enters the log ahead of
    // the tags of whatever it owns.
    ~Probe() override { log_->append(tag_); }

private:
    QStringList* log_;
    QString tag_;
};

TEST(Remotable, NewContractHoldsNoValue) {
    TRemotable holder(&family().holderElement);
    // The holder is made from the element class, which lists nothing itself, so equal counts prove
    // that elements are collected from the ancestor too.
    EXPECT_EQ(holder.elements().size(), family().holderType.props.size());
    for (const auto& e : holder.elements()) {
        EXPECT_FALSE(holder.isSpecified(e.name)) << e.name.toStdString();
    }
    // Reading an element that was never set yields the empty value of its kind and does not throw.
    EXPECT_TRUE(holder.string(QStringLiteral("Nome")).isEmpty());
    EXPECT_EQ(holder.integer(QStringLiteral("Codigo")), 0);
    EXPECT_FALSE(holder.boolean(QStringLiteral("Ativo")));
    EXPECT_EQ(holder.real(QStringLiteral("Peso")), 0.0);
    EXPECT_EQ(holder.enumOrdinal(QStringLiteral("Cor")), 0);
    EXPECT_EQ(holder.object(QStringLiteral("Filho")), nullptr);
    EXPECT_TRUE(holder.objects(QStringLiteral("Itens")).isEmpty());
    EXPECT_TRUE(holder.integers(QStringLiteral("Numeros")).isEmpty());
    EXPECT_TRUE(holder.strings(QStringLiteral("Textos")).isEmpty());
    EXPECT_FALSE(holder.variant(QStringLiteral("Variante")).isValid());
}

// One setter call that writes an empty value, with the name of the element it writes to.
struct EmptySetting {
    const char* element;
    std::function<void(TRemotable&)> set;
};

TEST(Remotable, SettingAnEmptyValueMarksTheElementSpecified) {
    // Null and empty strings have separate rows, as do a null contract and a null decimal: each
    // counts as a value that was set, however empty it is.
    const std::vector<EmptySetting> cases = {
        {"Nome", [](TRemotable& h) { h.setString(QStringLiteral("Nome"), QString()); }},
        {"Nome", [](TRemotable& h) { h.setString(QStringLiteral("Nome"), QStringLiteral("")); }},
        {"Codigo", [](TRemotable& h) { h.setInteger(QStringLiteral("Codigo"), 0); }},
        {"Ativo", [](TRemotable& h) { h.setBoolean(QStringLiteral("Ativo"), false); }},
        {"Peso", [](TRemotable& h) { h.setDouble(QStringLiteral("Peso"), 0.0); }},
        {"Cor", [](TRemotable& h) { h.setEnumOrdinal(QStringLiteral("Cor"), 0); }},
        {"Filho", [](TRemotable& h) { h.setObject(QStringLiteral("Filho"), nullptr); }},
        {"Valor", [](TRemotable& h) { h.setObject(QStringLiteral("Valor"), nullptr); }},
        {"Itens", [](TRemotable& h) { h.setObjects(QStringLiteral("Itens"), {}); }},
        {"Numeros", [](TRemotable& h) { h.setIntegers(QStringLiteral("Numeros"), {}); }},
        {"Textos", [](TRemotable& h) { h.setStrings(QStringLiteral("Textos"), {}); }},
        {"Valores", [](TRemotable& h) { h.setVariants(QStringLiteral("Valores"), {}); }},
        {"Variante", [](TRemotable& h) { h.setVariant(QStringLiteral("Variante"), QVariant()); }},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh holder, otherwise a flag raised by an earlier case would fail the
        // check on the other elements.
        TRemotable holder(&family().holderType);
        const QString name = QString::fromLatin1(c.element);
        // Checked before the setter runs, so that the change seen afterwards can only come from
        // it.
        EXPECT_FALSE(holder.isStored(name)) << c.element;
        c.set(holder);
        EXPECT_TRUE(holder.isSpecified(name)) << c.element;
        EXPECT_TRUE(holder.isStored(name)) << c.element;
        // A setter may raise the flag of its own element only. The required elements pass here as
        // well, since isSpecified is false for them whatever happens.
        for (const auto& e : holder.elements()) {
            if (e.name != name) {
                EXPECT_FALSE(holder.isSpecified(e.name)) << c.element << " marked " << e.name.toStdString();
            }
        }
    }
}

TEST(Remotable, RequiredElementsHaveNoFlagAndAreAlwaysStored) {
    TRemotable holder(&family().holderType);
    for (const char* name : {"Obrigatorio", "Texto"}) {
        // A required element is stored even while nothing was set, so isStored says nothing about
        // whether it has a value.
        EXPECT_TRUE(holder.isStored(QString::fromLatin1(name)));
        EXPECT_FALSE(holder.isSpecified(QString::fromLatin1(name)));
    }
    holder.setInteger(QStringLiteral("Obrigatorio"), 7);
    EXPECT_EQ(holder.integer(QStringLiteral("Obrigatorio")), 7);
    // Setting a required element does not make it specified: there is no flag to raise, although
    // the value 7 was kept.
    EXPECT_FALSE(holder.isSpecified(QStringLiteral("Obrigatorio")));
}

TEST(Remotable, ValuesAreReadBackAtTheElementsWidth) {
    TRemotable holder(&family().holderType);
    // Codigo is a 32-bit element: of 2^32 + 5 only the low 32 bits remain, and 5 is read back
    // without an error.
    holder.setInteger(QStringLiteral("Codigo"), (qint64{1} << 32) + 5);
    // Quantidade is 16 bits wide, so 70000 wraps to 70000 - 65536 = 4464.
    holder.setInteger(QStringLiteral("Quantidade"), 70000);
    holder.setEnumName(QStringLiteral("Cor"), QStringLiteral("Poupança"));
    // An array of enumeration values is written and read as plain ordinals; 1 and 2 are Azul and
    // Poupança.
    holder.setIntegers(QStringLiteral("Cores"), {1, 2});
    holder.setVariants(QStringLiteral("Valores"), {QVariant(3), QVariant(QStringLiteral("x"))});
    EXPECT_EQ(holder.integer(QStringLiteral("Codigo")), 5);
    EXPECT_EQ(holder.integer(QStringLiteral("Quantidade")), static_cast<qint16>(70000));
    EXPECT_EQ(holder.enumOrdinal(QStringLiteral("Cor")), 2);
    EXPECT_EQ(holder.enumName(QStringLiteral("Cor")), QStringLiteral("Poupança"));
    EXPECT_EQ(holder.integers(QStringLiteral("Cores")), (QList<int>{1, 2}));
    EXPECT_EQ(holder.variants(QStringLiteral("Valores")).size(), 2);
}

TEST(Remotable, MisuseOfAnElementThrows) {
    TRemotable holder(&family().holderType);
    TRemotable item(&family().itemType);
    // The refusals in turn: a value of the wrong kind, an unknown element, an object of a class
    // that does not descend from the element's class, an unknown enumeration name, an ordinal past
    // the last name, and an array read as another kind.
    EXPECT_THROW(holder.setString(QStringLiteral("Codigo"), QStringLiteral("1")), std::logic_error);
    EXPECT_THROW(holder.setString(QStringLiteral("Inexistente"), QString()), std::logic_error);
    // The refused item lives on the stack and stays with the caller. Had the holder kept it, its
    // destructor would try to free it.
    EXPECT_THROW(holder.setObject(QStringLiteral("Filho"), &item), std::logic_error);
    EXPECT_THROW(holder.setEnumName(QStringLiteral("Cor"), QStringLiteral("Roxo")), std::logic_error);
    EXPECT_THROW(holder.setEnumOrdinal(QStringLiteral("Cor"), 3), std::logic_error);
    EXPECT_THROW(holder.integers(QStringLiteral("Textos")), std::logic_error);
    // The class is checked before anything is stored, so a refused object leaves the flag down.
    EXPECT_FALSE(holder.isSpecified(QStringLiteral("Filho")));
}

TEST(Remotable, DestructionFreesArraysFirstThenObjectsInElementOrder) {
    QStringList log;
    auto* holder = new TRemotable(&family().holderType);
    auto* child = new Probe(&family().holderElement, &log, QStringLiteral("Filho"));
    // The grandchild belongs to the child, not to the holder, so it is freed while the child is
    // being destroyed.
    child->setObjects(QStringLiteral("Itens"),
                      {new Probe(&family().itemElement, &log, QStringLiteral("neto"))});
    holder->setObject(QStringLiteral("Filho"), child);
    holder->setObject(QStringLiteral("Outro"),
                      new Probe(&family().holderType, &log, QStringLiteral("Outro")));
    holder->setObjects(QStringLiteral("Itens"),
                       {new Probe(&family().itemType, &log, QStringLiteral("Itens[0]")),
                        new Probe(&family().itemElement, &log, QStringLiteral("Itens[1]"))});
    holder->setObjects(QStringLiteral("Mais"),
                       {new Probe(&family().itemType, &log, QStringLiteral("Mais[0]"))});
    // The decimal, the date and the integers leave no tag, so they do not appear in the expected
    // log.
    holder->setObject(QStringLiteral("Valor"), new TXSDecimal);
    holder->setObject(QStringLiteral("Data"), new TXSDateTime);
    holder->setIntegers(QStringLiteral("Numeros"), {1, 2, 3});
    delete holder;
    // Arrays go first: both entries of Itens by index, then Mais. The single objects follow: Filho
    // logs itself and then frees neto, and only after that comes Outro.
    EXPECT_EQ(log, (QStringList{"Itens[0]", "Itens[1]", "Mais[0]", "Filho", "neto", "Outro"}));
}

TEST(Remotable, ReplacingAnObjectLeavesTheEarlierOneToTheCaller) {
    QStringList log;
    auto* earlier = new Probe(&family().holderType, &log, QStringLiteral("earlier"));
    {
        TRemotable holder(&family().holderType);
        holder.setObject(QStringLiteral("Filho"), earlier);
        // The setter overwrites the pointer and does not free the object that was there.
        holder.setObject(QStringLiteral("Filho"),
                         new Probe(&family().holderType, &log, QStringLiteral("later")));
    }
    // When the holder goes out of scope it frees just the object it holds at that moment. The
    // earlier one is still alive, which is why the delete below is needed and valid.
    EXPECT_EQ(log, QStringList{QStringLiteral("later")});
    delete earlier;
    EXPECT_EQ(log.size(), 2);
}

TEST(Remotable, ChainsThatLeadBackAreFreedOnce) {
    QStringList log;
    auto* a = new Probe(&family().holderType, &log, QStringLiteral("a"));
    auto* b = new Probe(&family().holderType, &log, QStringLiteral("b"));
    auto* c = new Probe(&family().holderType, &log, QStringLiteral("c"));
    // The links are a to b, b to c, then c back to both a and b, so c reaches two objects whose
    // destruction has already begun.
    a->setObject(QStringLiteral("Filho"), b);
    b->setObject(QStringLiteral("Filho"), c);
    c->setObject(QStringLiteral("Filho"), a);
    c->setObject(QStringLiteral("Outro"), b);
    delete a;
    // Deleting a logs a, then b, then c. The links from c back to a and b must be skipped, or each
    // of them would be destroyed again.
    EXPECT_EQ(log, (QStringList{"a", "b", "c"}));
}

TEST(Remotable, AContractHoldingItselfIsFreedOnce) {
    QStringList log;
    auto* a = new Probe(&family().holderType, &log, QStringLiteral("a"));
    // The object is its own Filho, so while being destroyed it meets a pointer to itself and must
    // pass over it, yet still free the item in Itens.
    a->setObject(QStringLiteral("Filho"), a);
    a->setObjects(QStringLiteral("Itens"), {new Probe(&family().itemType, &log, QStringLiteral("i"))});
    delete a;
    EXPECT_EQ(log, (QStringList{"a", "i"}));
}

TEST(Remotable, AnObjectPlacedInTwoElementsIsFreedOnce) {
    QStringList log;
    auto* holder = new TRemotable(&family().holderType);
    auto* shared = new Probe(&family().holderType, &log, QStringLiteral("shared"));
    holder->setObject(QStringLiteral("Filho"), shared);
    // Both elements now hold the same pointer; freeing it for Filho must keep it from being freed
    // again for Outro.
    holder->setObject(QStringLiteral("Outro"), shared);
    delete holder;
    EXPECT_EQ(log, QStringList{QStringLiteral("shared")});
}

TEST(Remotable, CreateUsesTheClassFactory) {
    // The caller owns what create returns. The class description decides the C++ type made: a
    // TXSDecimal here, found by the cast.
    std::unique_ptr<TRemotable> decimal(TRemotable::create(TXSDecimal::staticClassInfo()));
    EXPECT_NE(dynamic_cast<TXSDecimal*>(decimal.get()), nullptr);
    std::unique_ptr<TRemotable> contract(TRemotable::create(&family().itemElement));
    EXPECT_EQ(contract->classInfo(), &family().itemElement);
    // The one element is Nome, which itemElement inherits from itemType.
    EXPECT_EQ(contract->elements().size(), 1u);
}

} // namespace
