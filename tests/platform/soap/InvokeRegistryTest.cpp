/*
 * Checks how a registry of SOAP port types stores and answers its settings: an interface is
 * registered first, then its action pattern, options, operations and parameters are attached, and
 * lookups combine them. Entries are found by the address of an InterfaceInfo, operations and
 * parameters by name without regard to case. Lookups that find nothing answer with defaults
 * instead of failing. The fixture gives each test its own registry, and only the final test
 * touches the one shared by the process.
 */
#include "platform/soap/InvokeRegistry.h"

#include <gtest/gtest.h>
#include <thread>

using namespace platform;

namespace {

class InvokeRegistryTest : public ::testing::Test {
protected:
    // The info objects are declared before the registry, so they are destroyed after it; its
    // entries keep their addresses.
    InterfaceInfo port{QStringLiteral("IPort"), QStringLiteral("Port")};
    InterfaceInfo other{QStringLiteral("IOther"), QStringLiteral("Other")};
    TInvokableClassRegistry registry;
};

TEST_F(InvokeRegistryTest, SecondRegistrationOfAPortTypeIsIgnored) {
    registry.RegisterInterface(&port, QStringLiteral("urn:first/"), QStringLiteral("utf-8"));
    registry.RegisterInterface(&port, QStringLiteral("urn:second/"), QStringLiteral("latin1"));
    ASSERT_EQ(registry.entries().size(), 1u);
    // Works on a copy of the entry. The dereference needs a registered port type, which the size
    // check above has made certain.
    const auto entry = *registry.GetInterfaceEntry(&port);
    EXPECT_EQ(entry.name, QStringLiteral("IPort"));
    EXPECT_EQ(entry.unitName, QStringLiteral("Port"));
    // Namespace and encoding keep the values of the first call; nothing is merged from the second.
    EXPECT_EQ(entry.nameSpace, QStringLiteral("urn:first/"));
    EXPECT_TRUE(entry.hasNamespace);
    EXPECT_EQ(entry.wsdlEncoding, QStringLiteral("utf-8"));
}

TEST_F(InvokeRegistryTest, SettingsForAPortTypeWithoutEntryAreIgnored) {
    // These four calls come before RegisterInterface() on purpose. They neither create an entry
    // nor wait for one, so settings must always follow the registration of their interface.
    registry.RegisterDefaultSOAPAction(&port, QStringLiteral("urn:x/%operationName%"));
    registry.RegisterInvokeOptions(&port, TIntfInvokeOption::ioDocument);
    registry.RegisterMethodInfo(&port, QStringLiteral("Op"), {}, QStringLiteral("r"), 5);
    registry.RegisterParamInfo(&port, QStringLiteral("Op"), QStringLiteral("p"), {}, {}, 4);
    EXPECT_TRUE(registry.entries().empty());
    registry.RegisterInterface(&port, QStringLiteral("urn:x/"), QStringLiteral("utf-8"));
    const auto entry = *registry.GetInterfaceEntry(&port);
    // The entry created afterwards starts empty, which shows that the earlier settings were
    // dropped and not applied late.
    EXPECT_FALSE(entry.hasDefaultSOAPAction);
    EXPECT_TRUE(entry.invokeOptions.empty());
    EXPECT_TRUE(entry.operations.empty());
}

TEST_F(InvokeRegistryTest, SOAPActionByPatternAndWithoutOne) {
    registry.RegisterInterface(&port, QStringLiteral("urn:svc/"), QStringLiteral("utf-8"));
    registry.RegisterInterface(&other, QStringLiteral("urn:other/"), QStringLiteral("utf-8"));
    registry.RegisterDefaultSOAPAction(&port,
                                       QStringLiteral("urn:svc/IPort/%operationName%#%operationName%"));
    // Every occurrence of the placeholder is replaced, not just the first. The operation itself
    // was never registered, so its name is used as given.
    EXPECT_EQ(registry.GetActionURIOfInfo(&port, QStringLiteral("Buscar")),
              QStringLiteral("urn:svc/IPort/Buscar#Buscar"));
    // Without a pattern the action is the namespace, a "#" and the operation name: "urn:other/" +
    // "#" + "Buscar".
    EXPECT_EQ(registry.GetActionURIOfInfo(&other, QStringLiteral("Buscar")),
              QStringLiteral("urn:other/#Buscar"));
    // Never registered, so there is no namespace to build from and the answer is empty.
    InterfaceInfo unknown(QStringLiteral("IUnknown"), QString());
    EXPECT_TRUE(registry.GetActionURIOfInfo(&unknown, QStringLiteral("Buscar")).isEmpty());
}

TEST_F(InvokeRegistryTest, MethodInfoIsReplacedAndMatchedWithoutRegardToCase) {
    registry.RegisterInterface(&port, QStringLiteral("urn:svc/"), QStringLiteral("utf-8"));
    registry.RegisterMethodInfo(&port, QStringLiteral("Buscar"), QString(), QStringLiteral("first"), 1);
    // Differs from the first call only in case, so it updates that operation instead of adding
    // another.
    registry.RegisterMethodInfo(&port, QStringLiteral("BUSCAR"), QStringLiteral("Ext"),
                                QStringLiteral("second"), 5);
    const auto entry = *registry.GetInterfaceEntry(&port);
    ASSERT_EQ(entry.operations.size(), 1u);
    // The spelling of the first registration stays, while external name, return name and flags
    // come from the second.
    EXPECT_EQ(entry.operations[0].internalName, QStringLiteral("Buscar"));
    EXPECT_EQ(entry.operations[0].externalName, QStringLiteral("Ext"));
    EXPECT_EQ(entry.operations[0].returnName, QStringLiteral("second"));
    EXPECT_EQ(entry.operations[0].flags, 5);
    // A third spelling still finds the operation, and the action carries its external name:
    // "urn:svc/#Ext".
    EXPECT_EQ(registry.GetActionURIOfInfo(&port, QStringLiteral("buscar")), QStringLiteral("urn:svc/#Ext"));
}

TEST_F(InvokeRegistryTest, ParamInfoAppendsTheOperationAndOrsTheFlags) {
    registry.RegisterInterface(&port, QStringLiteral("urn:svc/"), QStringLiteral("utf-8"));
    // No RegisterMethodInfo() precedes this call; naming a parameter is enough to create its
    // operation.
    registry.RegisterParamInfo(&port, QStringLiteral("Op"), QStringLiteral("p"), QString(),
                               QStringLiteral("[a]"), 1);
    // Matches the same operation and parameter despite the changed case, so the list of parameters
    // stays at one.
    registry.RegisterParamInfo(&port, QStringLiteral("op"), QStringLiteral("P"), QStringLiteral("x"),
                               QStringLiteral("[b]"), 4);
    const auto op = registry.GetMethodInfo(&port, QStringLiteral("OP"));
    EXPECT_EQ(op.internalName, QStringLiteral("Op"));
    ASSERT_EQ(op.params.size(), 1u);
    EXPECT_EQ(op.params[0].internalName, QStringLiteral("p"));
    EXPECT_EQ(op.params[0].externalName, QStringLiteral("x"));
    // The later namespace text replaces the earlier one, unlike the flags.
    EXPECT_EQ(op.params[0].namespaceText, QStringLiteral("[b]"));
    // The bits of both calls are combined: 1 | 4 = 5.
    EXPECT_EQ(op.params[0].flags, 5);
}

TEST_F(InvokeRegistryTest, UnregisteredOperationsAndParametersAnswerTheirOwnNames) {
    registry.RegisterInterface(&port, QStringLiteral("urn:svc/"), QStringLiteral("utf-8"));
    registry.RegisterMethodInfo(&port, QStringLiteral("Known"), QString(), QStringLiteral("r"), 5);
    // The first pass has an entry and the operation "Known" but no parameter in it; the second has
    // no entry at all. Both must give the same defaults.
    for (const InterfaceInfo* info :
         {static_cast<const InterfaceInfo*>(&port), static_cast<const InterfaceInfo*>(&other)}) {
        const auto op = registry.GetMethodInfo(info, QStringLiteral("Never"));
        // The requested name comes back as the external name, so callers can use the answer
        // without checking whether the operation exists.
        EXPECT_EQ(op.externalName, QStringLiteral("Never"));
        EXPECT_TRUE(op.returnName.isEmpty());
        EXPECT_EQ(op.flags, 0);
        const auto param = registry.GetParamInfo(info, QStringLiteral("Known"), QStringLiteral("p"));
        EXPECT_EQ(param.internalName, QStringLiteral("p"));
        EXPECT_EQ(param.externalName, QStringLiteral("p"));
        EXPECT_TRUE(param.namespaceText.isEmpty());
        EXPECT_EQ(param.flags, 0);
    }
}

TEST_F(InvokeRegistryTest, UnRegisterInterfaceRemovesTheEntry) {
    registry.RegisterInterface(&port, QStringLiteral("urn:svc/"), QStringLiteral("utf-8"));
    // Shares its namespace with port, so removal has to go by the info address; matching by
    // namespace could take the wrong entry or both.
    registry.RegisterInterface(&other, QStringLiteral("urn:svc/"), QStringLiteral("utf-8"));
    registry.UnRegisterInterface(&port);
    ASSERT_EQ(registry.entries().size(), 1u);
    EXPECT_EQ(registry.entries()[0].info, &other);
}

TEST_F(InvokeRegistryTest, LookupsWhileOtherThreadsRegister) {
    // Done before any thread starts, because operations for a port type without an entry would be
    // ignored.
    registry.RegisterInterface(&port, QStringLiteral("urn:svc/"), QStringLiteral("utf-8"));
    registry.RegisterDefaultSOAPAction(&port, QStringLiteral("urn:svc/IPort/%operationName%"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Thread and step form a unique name, from Op0_0 to Op3_199, so no two threads
                // register the same operation.
                const QString op = QStringLiteral("Op%1_%2").arg(t).arg(i);
                registry.RegisterMethodInfo(&port, op, QString(), QString(), 5);
                registry.RegisterParamInfo(&port, op, QStringLiteral("p"), QString(), QString(), 4);
                // Looks up its own operation while other threads are adding theirs. The external
                // name was registered empty, so the action falls back to the operation's own name.
                EXPECT_EQ(registry.GetActionURIOfInfo(&port, op), QStringLiteral("urn:svc/IPort/") + op);
            }
        });
    for (auto& thread : threads)
        thread.join();
    // 4 threads * 200 operations = 800. A lost update would lower the count, and a parameter call
    // that missed its existing operation would raise it.
    EXPECT_EQ(registry.GetInterfaceEntry(&port)->operations.size(), 800u);
}

TEST(InvRegistry, IsOneRegistryForTheProcess) {
    // Comparing addresses shows that both calls return the same object and not equal copies, so
    // what one caller registers is visible to the others.
    EXPECT_EQ(&InvRegistry(), &InvRegistry());
}

} // namespace
