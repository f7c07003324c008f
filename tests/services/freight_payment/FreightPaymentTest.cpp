/*
 * Checks what registering the freight payment service puts into the invoke and type registries,
 * and how its request and field objects behave. The fixture registers the service again under a
 * test host before each test and puts the previous host back afterwards, because the registries
 * and settings are shared by the whole process. The tests then look entries up through port() and
 * types() and compare names, flags and type references. The last two cover the ownership of field
 * objects and a repeated registration.
 */
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/ModelTypes.h"
#include "platform/soap/Remotable.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "platform/soap/SoapSettings.h"
#include "services/freight_payment/FreightPaymentBinding.h"
#include "services/freight_payment/FreightPaymentModel.h"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

constexpr const char* kHost = "http://payments.example";

// The values are positions in the model's type classes, passed to types().typeClass(): Request is
// 0 and Field is 1. Reordering them would make the tests look at the wrong type.
enum Contract { Request, Field };

class FreightPaymentTest : public ::testing::Test {
protected:
    // The order matters. The host is saved before it is overridden, and the service is
    // unregistered first because registering it again while it is registered adds nothing, which
    // would leave the entries under the old host.
    void SetUp() override {
        previousHost_ = SoapSettings::value(SoapSetting::FreightPaymentHost);
        plant::services::unregisterFreightPayment();
        SoapSettings::override(SoapSetting::FreightPaymentHost, QString::fromLatin1(kHost));
        plant::services::registerFreightPayment();
    }

    // Mirrors SetUp, so that later tests in the same process find the service registered under the
    // host it had before.
    void TearDown() override {
        plant::services::unregisterFreightPayment();
        SoapSettings::override(SoapSetting::FreightPaymentHost, previousHost_);
        plant::services::registerFreightPayment();
    }

    static const ModelTypes& types() { return ModelTypes::of(plant::services::freightPaymentModel()); }
    static const InterfaceInfo* port() {
        return plant::services::freightPaymentInterface(QStringLiteral("WSTransacional"));
    }

private:
    QString previousHost_;
};

} // namespace

TEST_F(FreightPaymentTest, PortTypeRegistration) {
    const auto entry = InvRegistry().GetInterfaceEntry(port());
    // A fatal check, because the lines below dereference the entry.
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, QStringLiteral("WSTransacional"));
    // The namespace equals the overridden host, which shows that the setting is taken up when the
    // service is registered.
    EXPECT_EQ(entry->nameSpace, QLatin1String(kHost));
    EXPECT_EQ(entry->wsdlEncoding, QString());
    EXPECT_TRUE(entry->hasDefaultSOAPAction);
    EXPECT_EQ(entry->defaultSOAPAction, QString());
    EXPECT_EQ(InvRegistry().GetActionURIOfInfo(port(), QStringLiteral("execute")), QString());
    EXPECT_EQ(entry->invokeOptions.count(TIntfInvokeOption::ioDocument), 1u);
}

TEST_F(FreightPaymentTest, OperationRegistration) {
    const auto method = InvRegistry().GetMethodInfo(port(), QStringLiteral("execute"));
    EXPECT_EQ(method.returnName, QStringLiteral("[ReturnName=\"return\"]"));
    EXPECT_EQ(method.flags, xo::Optional | xo::Unqualified);
    const auto arg0 = InvRegistry().GetParamInfo(port(), QStringLiteral("execute"), QStringLiteral("arg0"));
    EXPECT_EQ(arg0.namespaceText, QString());
    EXPECT_EQ(arg0.flags, xo::Unqualified);
    const auto result =
        InvRegistry().GetParamInfo(port(), QStringLiteral("execute"), QStringLiteral("return"));
    EXPECT_EQ(result.namespaceText, QStringLiteral("[ArrayItemName=\"fields\"]"));
    EXPECT_EQ(result.flags, xo::Unqualified);
    // Fatal, so that index 0 below is read only when exactly one method exists.
    ASSERT_EQ(port()->methods.size(), 1u);
    // The result and parameter must refer to the very type objects of the model, not merely to
    // types with equal names.
    EXPECT_EQ(port()->methods[0].result.ref, types().array(0));
    EXPECT_EQ(port()->methods[0].params[0].type.ref, types().typeClass(Request));
}

TEST_F(FreightPaymentTest, TypesInRegistrationOrder) {
    QStringList names;
    // The registry is shared with other services, so only entries under the test host are kept.
    // Their order is compared too: responseTO, then requestTO, then fieldTO.
    for (const auto& e : RemClassRegistry().entries())
        if (e.uri == QLatin1String(kHost))
            names << e.xmlName();
    EXPECT_EQ(names, (QStringList{"responseTO", "requestTO", "fieldTO"}));
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(types().typeClass(Request), QStringLiteral("fields")),
              QStringLiteral("[ArrayItemName=\"fields\"]"));
    EXPECT_EQ(RemClassRegistry().URIToClass(QLatin1String(kHost), QStringLiteral("fieldTO")),
              types().typeClass(Field));
    // Property 1 of the request is fields. It refers to the same array type as the operation's
    // result, so a change to that type affects both directions.
    EXPECT_EQ(types().typeClass(Request)->props[1].type.ref, types().array(0))
        << "fields has the responseTO type";
}

TEST_F(FreightPaymentTest, ElementFlags) {
    struct Case {
        int contract;
        const char* element;
        int flags;
    };
    const Case cases[] = {
        {Request, "context", 9}, {Request, "fields", 15}, {Field, "key", 9}, {Field, "value", 9}};
    for (const auto& c : cases) {
        // The flags are read from a newly created object, before any value is set, and the object
        // is freed at the end of each turn.
        std::unique_ptr<TRemotable> object(TRemotable::create(types().typeClass(c.contract)));
        EXPECT_EQ(object->element(QLatin1String(c.element)).flags, c.flags) << c.element;
    }
}

TEST_F(FreightPaymentTest, PairsAreWrittenOnlyOnceSet) {
    std::unique_ptr<TRemotable> request(TRemotable::create(types().typeClass(Request)));
    EXPECT_FALSE(request->isStored(QStringLiteral("fields")));
    QList<TRemotable*> pairs;
    // Only the key is set, giving k0, k1 and k2. The pairs are raw pointers with no owner until
    // setObjects, so a fatal check added before that call could leak them.
    for (int i = 0; i < 3; ++i) {
        auto* pair = TRemotable::create(types().typeClass(Field));
        pair->setString(QStringLiteral("key"), QStringLiteral("k%1").arg(i));
        pairs << pair;
    }
    // Setting the value is what counts, not its content: pair 1 receives a null QString and is
    // stored, while pair 0 was never given a value and is not.
    pairs[1]->setString(QStringLiteral("value"), QString());
    EXPECT_FALSE(pairs[0]->isStored(QStringLiteral("value")));
    EXPECT_TRUE(pairs[1]->isStored(QStringLiteral("value"))) << "an empty value set is written";
    // From here on the request owns the three pairs, so they must not be deleted by the test.
    request->setObjects(QStringLiteral("fields"), pairs);
    EXPECT_TRUE(request->isStored(QStringLiteral("fields")));
    EXPECT_EQ(request->objects(QStringLiteral("fields")).size(), 3);
    // Destroying the request frees its pairs; the sanitizer build reports any left behind.
}

TEST_F(FreightPaymentTest, RegistrationRunsOncePerLoad) {
    // SetUp has already registered the service, so the call below is the repeated one and must
    // leave the number of entries unchanged.
    const auto count = RemClassRegistry().entries().size();
    plant::services::registerFreightPayment();
    EXPECT_EQ(RemClassRegistry().entries().size(), count);
}
