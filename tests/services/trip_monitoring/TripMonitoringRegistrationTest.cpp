/*
 * Checks what registering the trip-monitoring binding leaves in the interface and type registries,
 * and how repeated registration behaves. Each test starts from the fixture's fresh registration,
 * reads InvRegistry() or RemClassRegistry(), and compares the answers with the model's
 * descriptions or with literal values. The counts of operations, classes and arrays are such
 * literals, so a change to the model's contracts has to be followed here.
 */
#include "TripMonitoringFixture.h"

using namespace platform;

namespace {

// These values index the name table in portType(): Soap is 0, HttpGet 1 and HttpPost 2, and both
// lists must keep that order.
enum PortTypeIndex { Soap, HttpGet, HttpPost };

} // namespace

TEST_F(TripMonitoringTest, ThreePortTypesInTheVendorNamespace) {
    struct Case {
        int index;
        const char* name;
        std::size_t operations;
        bool document;
    };
    const Case cases[] = {
        {Soap, "SiviraFullWebServiceSoap", 27, true},
        {HttpGet, "SiviraFullWebServiceHttpGet", 11, false},
        {HttpPost, "SiviraFullWebServiceHttpPost", 11, false},
    };
    for (const auto& c : cases) {
        const auto entry = InvRegistry().GetInterfaceEntry(portType(c.index));
        // An assertion, since the lines below dereference the entry; a failure ends the whole
        // test, not just this round of the loop.
        ASSERT_TRUE(entry) << c.name;
        EXPECT_EQ(entry->name, QLatin1String(c.name));
        EXPECT_EQ(entry->nameSpace, QLatin1String(kNamespace));
        EXPECT_EQ(entry->wsdlEncoding, QStringLiteral("utf-8"));
        EXPECT_TRUE(entry->hasDefaultSOAPAction);
        // Document style belongs to the SOAP port type alone, so the option is counted once there
        // and not at all for the two HTTP ones.
        EXPECT_EQ(entry->invokeOptions.count(TIntfInvokeOption::ioDocument), c.document ? 1u : 0u);
        EXPECT_TRUE(entry->operations.empty()) << "no method information is registered";
        // The operations are counted on the interface description, because the registry entry
        // holds none.
        EXPECT_EQ(portType(c.index)->methods.size(), c.operations);
    }
}

TEST_F(TripMonitoringTest, SoapActionsFollowTheServiceAddress) {
    // An action is the service namespace, a slash and the operation name, so it moves with the
    // host setting.
    EXPECT_EQ(InvRegistry().GetActionURIOfInfo(portType(Soap), QStringLiteral("sgrImportarProgramacao")),
              QLatin1String(kNamespace) + QStringLiteral("/sgrImportarProgramacao"));
    EXPECT_EQ(InvRegistry().GetActionURIOfInfo(portType(Soap), QStringLiteral("GravarLog")),
              QLatin1String(kNamespace) + QStringLiteral("/GravarLog"));
    // The HTTP port types also report hasDefaultSOAPAction in the test above, but the default they
    // carry is the empty string.
    EXPECT_EQ(InvRegistry().GetInterfaceEntry(portType(HttpGet))->defaultSOAPAction, QString());
    EXPECT_EQ(InvRegistry().GetInterfaceEntry(portType(HttpPost))->defaultSOAPAction, QString());
}

TEST_F(TripMonitoringTest, UnregisteredOperationInformationAnswersTheDefaults) {
    // With no method information registered, the lookup still answers: the external name is the
    // name asked for, the return name is empty and the flags are 0.
    const auto method = InvRegistry().GetMethodInfo(portType(Soap), QStringLiteral("Autenticar"));
    EXPECT_EQ(method.externalName, QStringLiteral("Autenticar"));
    EXPECT_EQ(method.returnName, QString());
    EXPECT_EQ(method.flags, 0);
}

TEST_F(TripMonitoringTest, OperationSignatures) {
    const auto& soap = portType(Soap)->methods;
    const auto& http = portType(HttpGet)->methods;
    // The explicit return type keeps this a reference into the port type's own vector; a deduced
    // one would copy the MethodInfo. An unknown name throws with that name as the message, so the
    // test fails there instead of reading a wrong operation.
    const auto find = [](const std::vector<MethodInfo>& methods, const char* name) -> const MethodInfo& {
        for (const auto& m : methods)
            if (m.name == QLatin1String(name))
                return m;
        throw std::logic_error(name);
    };
    EXPECT_FALSE(find(soap, "GravarLog").returnsValue);
    EXPECT_FALSE(find(http, "GravarLog").returnsValue);
    EXPECT_TRUE(find(http, "Autenticar").returnsValue);
    // CancelarViagem takes Cnpj between Identificador and Anomalia; CancelarViagemPlanejada has none.
    QStringList names;
    for (const auto& p : find(soap, "CancelarViagem").params)
        names << p.name;
    // The whole list is compared, so a parameter that is missing, added or out of order fails the
    // test.
    EXPECT_EQ(names, (QStringList{"Login", "Senha", "IdViagem", "Identificador", "Cnpj", "Anomalia"}));
    names.clear();
    for (const auto& p : find(soap, "CancelarViagemPlanejada").params)
        names << p.name;
    EXPECT_EQ(names, (QStringList{"Login", "Senha", "IdViagem", "Identificador", "Anomalia"}));
    // The HTTP port types pass every parameter as text.
    EXPECT_EQ(find(soap, "sgrRetornaReservasCliente").params[3].type.kind, ValueKind::Int);
    // Indexes count from 0: the fourth parameter is the Int, the fifth the DateTime.
    EXPECT_EQ(find(soap, "sgrRetornaReservasCliente").params[4].type.kind, ValueKind::DateTime);
    for (const auto& m : http)
        for (const auto& p : m.params)
            EXPECT_EQ(p.type.kind, ValueKind::String) << m.name.toStdString() << "." << p.name.toStdString();
    // Both programme imports return the same type; the four people imports take the same contract.
    EXPECT_EQ(find(soap, "sgrImportarProgramacao").result.ref,
              find(soap, "sgrAdicionarProgramacao").result.ref);
    EXPECT_EQ(find(soap, "ImportarVendedor").params[2].type.ref,
              find(soap, "ImportarPromotor").params[2].type.ref);
    // The SOAP port type returns the type form, the HTTP port types the element form.
    EXPECT_EQ(find(soap, "Autenticar").result.ref, types().typeClass(contract("Retorno")));
    EXPECT_EQ(find(http, "Autenticar").result.ref, types().elementClass(contract("Retorno")));
    // Arrays follow the same split as classes: the SOAP result refers to array(), the HTTP result
    // to elementArray() of the same index.
    EXPECT_EQ(find(soap, "RetornarAnomalias").result.ref, types().array(array("ArrayOfAnomalia")));
    EXPECT_EQ(find(http, "RetornarAnomalias").result.ref, types().elementArray(array("ArrayOfAnomalia")));
}

TEST_F(TripMonitoringTest, TypeRegistrations) {
    // Each entry of the namespace falls into exactly one of the first two counters, so 35 classes
    // and 16 arrays mean 51 entries in all. propNames adds up the renamed properties over all of
    // them.
    int classes = 0, arrays = 0, propNames = 0;
    for (const auto& e : serviceEntries()) {
        (e.isClass() ? classes : arrays)++;
        propNames += static_cast<int>(e.propNames.size());
        EXPECT_FALSE(e.isScalar);
    }
    EXPECT_EQ(classes, 35);
    EXPECT_EQ(arrays, 16);
    EXPECT_EQ(propNames, 6);
}

TEST_F(TripMonitoringTest, TwoFormsAnswerOneXmlTypeAndReverseLookupYieldsTheTypeForm) {
    for (const char* name :
         {"Retorno", "StatusVeiculo", "sgrCancelaProgramacaoResult", "sgrRetornaReservasClienteResult"}) {
        const int c = contract(name);
        // The forms must differ first, or the loop below would check one class twice and prove
        // nothing about the other.
        ASSERT_NE(types().typeClass(c), types().elementClass(c)) << name;
        for (const ClassInfo* cls : {types().typeClass(c), types().elementClass(c)}) {
            QString uri, xml;
            ASSERT_TRUE(RemClassRegistry().ClassToURI(cls, uri, xml)) << name;
            EXPECT_EQ(uri, QLatin1String(kNamespace));
            EXPECT_EQ(xml, QLatin1String(name));
        }
        // The element form bears the XML name as its own class name. The type form is checked only
        // through the registry.
        EXPECT_EQ(types().elementClass(c)->name, QLatin1String(name));
        // Two classes share the XML name, so the way back can yield just one of them, and that has
        // to be the type form.
        EXPECT_EQ(RemClassRegistry().URIToClass(QLatin1String(kNamespace), QLatin1String(name)),
                  types().typeClass(c));
    }
    for (const char* name : {"ArrayOfAnomalia", "ArrayOfNotaEntregue", "ArrayOfRetornoDevolucao"}) {
        const int a = array(name);
        ASSERT_NE(types().array(a), types().elementArray(a)) << name;
        // The casts give both items the type const TypeInfo*, as the braced list needs one element
        // type.
        for (const TypeInfo* info : {static_cast<const TypeInfo*>(types().array(a)),
                                     static_cast<const TypeInfo*>(types().elementArray(a))}) {
            QString uri, xml;
            ASSERT_TRUE(RemClassRegistry().ClassToURI(info, uri, xml)) << name;
            EXPECT_EQ(xml, QLatin1String(name));
        }
    }
    // A type of one form is one class bearing its XML name.
    const int viagem = contract("Viagem");
    // Viagem stands for the contracts with a single form: here both lookups have to give the same
    // pointer, where the names above had to give two.
    EXPECT_EQ(types().typeClass(viagem), types().elementClass(viagem));
    EXPECT_EQ(types().typeClass(viagem)->name, QStringLiteral("Viagem"));
}

TEST_F(TripMonitoringTest, ReturnDatasetIsTwoClassesOfOneXmlName) {
    const int first = contract("ReturnDataset");
    // contract() finds only the first of the two, so the second is taken as its neighbour. This
    // assertion checks that they are adjacent before first + 1 is used below.
    ASSERT_EQ(QLatin1String(model().contracts[static_cast<std::size_t>(first + 1)].xmlName),
              QStringLiteral("ReturnDataset"));
    const ClassInfo* adicionar = types().typeClass(first);
    const ClassInfo* editar = types().typeClass(first + 1);
    // Each result's third property must refer to its own ReturnDataset. Comparing the pointers
    // shows a swap that the equal XML names would hide.
    EXPECT_EQ(types().typeClass(contract("sgrAdicionarProgramacaoResult"))->props[2].type.ref, adicionar);
    EXPECT_EQ(types().typeClass(contract("sgrEditarProgramacaoResult"))->props[2].type.ref, editar);
    for (const ClassInfo* cls : {adicionar, editar}) {
        QString uri, xml;
        ASSERT_TRUE(RemClassRegistry().ClassToURI(cls, uri, xml));
        EXPECT_EQ(xml, QStringLiteral("ReturnDataset"));
        ASSERT_EQ(cls->props.size(), 1u);
        EXPECT_EQ(cls->props[0].name, QStringLiteral("schema"));
        EXPECT_EQ(cls->props[0].flags, xo::RefElement);
    }
    // For a shared XML name the reverse lookup gives the class that comes first in the model, here
    // the one used by sgrAdicionarProgramacaoResult.
    EXPECT_EQ(RemClassRegistry().URIToClass(QLatin1String(kNamespace), QStringLiteral("ReturnDataset")),
              adicionar);
}

TEST_F(TripMonitoringTest, ArrayItemNamesOnlyWhereRegistered) {
    struct Case {
        const char* contract;
        const char* element;
        const char* external;
    };
    // The first five properties have an item name registered and answer it in the bracketed form;
    // the last three have none and answer their own name. ItensDevolvidos appears under two
    // contracts with different items, which shows that the name is kept per class and not per
    // property name.
    const Case cases[] = {
        {"programacao", "destinatarios", "[ArrayItemName=\"DestinatarioProgramacao\"]"},
        {"sgrRetornaReservasCliente", "Table", "[ArrayItemName=\"Table1\"]"},
        {"ViagemPlanejada", "Entregas", "[ArrayItemName=\"EntregaPlanejada\"]"},
        {"Anomalia", "ItensDevolvidos", "[ArrayItemName=\"ItemAnomalia\"]"},
        {"RetornoDevolucao", "ItensDevolvidos", "[ArrayItemName=\"ItemDevolucao\"]"},
        {"Viagem", "Entregas", "Entregas"},
        {"Entrega", "NotasFiscais", "NotasFiscais"},
        {"NotaFiscal", "Itens", "Itens"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemClassRegistry().GetExternalPropName(types().typeClass(contract(c.contract)),
                                                         QLatin1String(c.element)),
                  QLatin1String(c.external))
            << c.contract << "." << c.element;
}

TEST_F(TripMonitoringTest, RegistrationRunsOncePerLoad) {
    const auto before = serviceEntries().size();
    // The fixture has already registered the binding, so this call must add no entry.
    plant::services::registerTripMonitoring();
    EXPECT_EQ(serviceEntries().size(), before);
    // After finalizing, registration is asked for once more; the count must still equal the one
    // taken at the start and not double.
    plant::services::finalizeTripMonitoring();
    plant::services::registerTripMonitoring();
    EXPECT_EQ(serviceEntries().size(), before) << "a repeated registration leaves one entry per type";
}

TEST_F(TripMonitoringTest, HostIsASetting) {
    EXPECT_EQ(serviceNamespace(model()), QLatin1String(kNamespace));
    // Asks for the default and not the current value, which would be the fixture's override.
    EXPECT_EQ(SoapSettings::defaultValue(SoapSetting::TripMonitoringHost),
              QStringLiteral("http://tempuri.org"));
}
