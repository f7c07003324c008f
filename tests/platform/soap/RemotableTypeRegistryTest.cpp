/*
 * Checks the registry that ties class and enumeration descriptions to XML namespaces and names.
 * The fixture gives each test a fresh registry and two pairs of type and element class, both known
 * outside as Pedido but in different namespaces. Tests register first and then ask by class with
 * ClassToURI, by name with URIToClass, or by property with GetExternalPropName. One test does this
 * from four threads at once, and the last looks at the registry shared by the process.
 */
#include "platform/soap/RemotableTypeRegistry.h"

#include "platform/soap/Remotable.h"
#include "platform/soap/XSDateTime.h"
#include "platform/soap/XSDecimal.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace platform;

namespace {

// The descriptions are declared before the registry, which keeps their addresses, so the registry
// is destroyed first.
class RemotableTypeRegistryTest : public ::testing::Test {
protected:
    const QString uri = QStringLiteral("urn:area");
    const QString otherUri = QStringLiteral("urn:other");
    ClassInfo typeClass{QStringLiteral("Pedido3"), TRemotable::staticClassInfo()};
    ClassInfo elementClass{QStringLiteral("Pedido"), &typeClass};
    ClassInfo otherType{QStringLiteral("Pedido4"), TRemotable::staticClassInfo()};
    ClassInfo otherElement{QStringLiteral("Pedido2"), &otherType};
    EnumInfo enumeration{QStringLiteral("Situacao"), {QStringLiteral("Todos")}};
    TRemotableTypeRegistry registry;

    // Registers the type before the element; the reverse lookup depends on that order, as it
    // answers with whichever came first. An element already named Pedido passes no external name,
    // while Pedido2 has to give one.
    void registerPair(const ClassInfo& type, const ClassInfo& element, const QString& at) {
        registry.RegisterXSClass(&type, at, type.name, QStringLiteral("Pedido"));
        registry.RegisterXSClass(&element, at, element.name,
                                 element.name == QLatin1String("Pedido") ? QString()
                                                                         : QStringLiteral("Pedido"));
    }
};

TEST_F(RemotableTypeRegistryTest, KnowsTheXMLSchemaTypesFromTheStart) {
    // The XML Schema types are found by the lookups but are not listed among the entries, so the
    // counts in the other tests start from zero.
    EXPECT_TRUE(registry.entries().empty());
    QString u, name;
    ASSERT_TRUE(registry.ClassToURI(TXSDateTime::staticClassInfo(), u, name));
    EXPECT_EQ(u, QString::fromLatin1(kXMLSchemaNamespace));
    EXPECT_EQ(name, QStringLiteral("dateTime"));
    ASSERT_TRUE(registry.ClassToURI(TXSDecimal::staticClassInfo(), u, name));
    EXPECT_EQ(name, QStringLiteral("decimal"));
    ASSERT_TRUE(registry.ClassToURI(xsSimpleType(ValueKind::Byte), u, name));
    EXPECT_EQ(name, QStringLiteral("unsignedByte"));
    // The variable u still holds the XML Schema namespace from the lookup just before.
    EXPECT_EQ(registry.URIToClass(u, QStringLiteral("dateTime")), TXSDateTime::staticClassInfo());
}

TEST_F(RemotableTypeRegistryTest, RepeatOfClassAndNameIsIgnoredFirstValuesRemain) {
    registry.RegisterXSClass(&typeClass, uri, typeClass.name, QStringLiteral("Pedido"));
    // Class and name together identify an entry; the namespace does not. This call differs in
    // namespace, external name, scalar flag and multi-reference option, and all four are ignored.
    registry.RegisterXSClass(&typeClass, otherUri, typeClass.name, QStringLiteral("Outro"), true,
                             TObjMultiOptions::ocMultiRef);
    ASSERT_EQ(registry.entries().size(), 1u);
    const auto entry = registry.entries()[0];
    EXPECT_EQ(entry.uri, uri);
    EXPECT_EQ(entry.extName, QStringLiteral("Pedido"));
    EXPECT_FALSE(entry.isScalar);
    EXPECT_EQ(entry.multiRefOpt, TObjMultiOptions::ocDefault);
    // The same class under another name is a new entry, so the count goes to 2.
    registry.RegisterXSClass(&typeClass, uri, QStringLiteral("OtherName"));
    EXPECT_EQ(registry.entries().size(), 2u);
    registry.RegisterXSInfo(&enumeration, uri, enumeration.name);
    // Enumerations follow the same rule: two calls add one entry, and the count goes from 2 to 3.
    registry.RegisterXSInfo(&enumeration, otherUri, enumeration.name);
    EXPECT_EQ(registry.entries().size(), 3u);
}

TEST_F(RemotableTypeRegistryTest, TypeAndElementClassAnswerTheSameXMLType) {
    registerPair(typeClass, elementClass, uri);
    QString typeUri, typeName, elementUri, elementName;
    ASSERT_TRUE(registry.ClassToURI(&typeClass, typeUri, typeName));
    ASSERT_TRUE(registry.ClassToURI(&elementClass, elementUri, elementName));
    EXPECT_EQ(typeUri, uri);
    EXPECT_EQ(typeName, QStringLiteral("Pedido"));
    EXPECT_EQ(elementUri, typeUri);
    EXPECT_EQ(elementName, typeName);
    ClassInfo unregistered(QStringLiteral("X"), nullptr);
    EXPECT_FALSE(registry.ClassToURI(&unregistered, typeUri, typeName));
}

TEST_F(RemotableTypeRegistryTest, ReverseLookupYieldsTheFirstRegisteredClassOfItsNamespace) {
    registerPair(typeClass, elementClass, uri);
    registerPair(otherType, otherElement, otherUri);
    // Both classes of the pair answer to Pedido in this namespace; the type class wins because it
    // was registered first.
    EXPECT_EQ(registry.URIToClass(uri, QStringLiteral("Pedido")), &typeClass);
    EXPECT_EQ(registry.URIToClass(otherUri, QStringLiteral("Pedido")), &otherType);
    // Once an external name is given, the class can no longer be found under its internal one.
    EXPECT_EQ(registry.URIToClass(uri, QStringLiteral("Pedido3")), nullptr);
    EXPECT_EQ(registry.URIToClass(QStringLiteral("urn:none"), QStringLiteral("Pedido")), nullptr);
    registry.RegisterXSInfo(&enumeration, uri, enumeration.name);
    // The enumeration is registered, but this lookup yields classes only, so the answer is null.
    EXPECT_EQ(registry.URIToClass(uri, QStringLiteral("Situacao")), nullptr);
}

TEST_F(RemotableTypeRegistryTest, ExternalPropNamesThroughAncestorsAndDroppedWithoutEntry) {
    // The class has no entry yet, so this name is dropped without an error. A class must be
    // registered before its property names.
    registry.RegisterExternalPropName(&typeClass, QStringLiteral("Itens"),
                                      QStringLiteral("[ArrayItemName=\"x\"]"));
    registerPair(typeClass, elementClass, uri);
    // Without an external name the lookup gives back the property name it was asked for.
    EXPECT_EQ(registry.GetExternalPropName(&typeClass, QStringLiteral("Itens")), QStringLiteral("Itens"));
    registry.RegisterExternalPropName(&typeClass, QStringLiteral("Itens"),
                                      QStringLiteral("[ArrayItemName=\"int\"]"));
    EXPECT_EQ(registry.GetExternalPropName(&typeClass, QStringLiteral("Itens")),
              QStringLiteral("[ArrayItemName=\"int\"]"));
    // Nothing was registered for the element class itself; the answer comes from its ancestor, the
    // type class.
    EXPECT_EQ(registry.GetExternalPropName(&elementClass, QStringLiteral("Itens")),
              QStringLiteral("[ArrayItemName=\"int\"]"));
    EXPECT_EQ(registry.GetExternalPropName(&elementClass, QStringLiteral("Codigo")),
              QStringLiteral("Codigo"));
    EXPECT_EQ(registry.GetExternalPropName(&otherElement, QStringLiteral("Itens")), QStringLiteral("Itens"));
}

TEST_F(RemotableTypeRegistryTest, UnRegisterRemovesOnlyThatType) {
    registerPair(typeClass, elementClass, uri);
    registry.UnRegisterXSClass(&typeClass);
    ASSERT_EQ(registry.entries().size(), 1u);
    EXPECT_EQ(registry.entries()[0].info, &elementClass);
    // With the type gone, the element class is the first entry left for Pedido and takes over the
    // reverse lookup.
    EXPECT_EQ(registry.URIToClass(uri, QStringLiteral("Pedido")), &elementClass);
}

TEST_F(RemotableTypeRegistryTest, LookupsWhileOtherThreadsRegister) {
    // Filled before the threads start and only read by them. Each description has its own
    // allocation, so its address holds while the vector grows.
    std::vector<std::unique_ptr<ClassInfo>> classes;
    for (int i = 0; i < 400; ++i)
        classes.push_back(
            std::make_unique<ClassInfo>(QStringLiteral("C%1").arg(i), TRemotable::staticClassInfo()));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Thread t takes every fourth class: thread 1 has 1, 5, 9 and so on up to 397. No
            // class is registered twice, so the final count is exactly 400.
            for (int i = t; i < 400; i += 4) {
                const ClassInfo* cls = classes[static_cast<std::size_t>(i)].get();
                registry.RegisterXSClass(cls, uri, cls->name);
                registry.RegisterExternalPropName(cls, QStringLiteral("Itens"),
                                                  QStringLiteral("[ArrayItemName=\"x\"]"));
                EXPECT_EQ(registry.URIToClass(uri, cls->name), cls);
                EXPECT_EQ(registry.GetExternalPropName(cls, QStringLiteral("Itens")),
                          QStringLiteral("[ArrayItemName=\"x\"]"));
            }
        });
    // Joining comes before the count, and also before the classes the threads still use are
    // destroyed.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(registry.entries().size(), 400u);
}

TEST(RemClassRegistry, IsOneRegistryForTheProcess) {
    EXPECT_EQ(&RemClassRegistry(), &RemClassRegistry());
}

} // namespace
