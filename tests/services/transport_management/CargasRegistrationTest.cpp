/*
 * Checks what the transport management load binding puts into the registries: one port type with
 * 101 operations, and the arrays, enumerations and contract classes it needs. The suite registers
 * this binding once, and the tests compare the registries with the port type table and the
 * contract model. A contract has a type class and an element class under one XML name, and several
 * tests pin how lookups treat that pair. The last two tests register again, and the final one also
 * changes the base URIs and restores them, because registries and settings are shared state.
 */
#include "ModelLookup.h"
#include "TransportManagementBindings.h"
#include "platform/soap/BindingRegistrar.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "platform/soap/SoapSettings.h"
#include "services/transport_management/CargasBinding.h"
#include "services/transport_management/CargasPortType.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace model_lookup;
using plant::services::cargasInterface;
using tm_bindings::modelEntries;

namespace {

class CargasRegistration : public ::testing::Test {
protected:
    // The library registers all four bindings at load; these tests look at the load binding alone.
    static void SetUpTestSuite() { tm_bindings::registerOnly({&tm_bindings::kLoads}); }

    // Joins the contract root and an area without adding a separator, so the root has to end in
    // one: urn:dc/2004/07/ and Dominio.ObjetosDeValor give urn:dc/2004/07/Dominio.ObjetosDeValor.
    static QString ns(const QString& area) { return SoapSettings::baseUris().contractRoot + area; }
    // Builds the bracketed text form in which the registry keeps a parameter's namespace; the
    // quotes and spelling have to match exactly.
    static QString nsText(const QString& uri) { return QStringLiteral("[Namespace=\"%1\"]").arg(uri); }

    // Returns a copy, so calling it again after a new registration shows the new state. The
    // interface has to be registered, since the result is dereferenced unchecked.
    static PortTypeEntry port() { return *InvRegistry().GetInterfaceEntry(cargasInterface()); }
};

TEST_F(CargasRegistration, PortTypeEntry) {
    const auto entry = port();
    const QString service = SoapSettings::baseUris().serviceNamespace;
    EXPECT_EQ(entry.name, QStringLiteral("ICargas"));
    EXPECT_EQ(entry.nameSpace, service);
    EXPECT_EQ(entry.wsdlEncoding, QStringLiteral("utf-8"));
    EXPECT_TRUE(entry.documentation.isEmpty());
    EXPECT_TRUE(entry.externalName.isEmpty());
    EXPECT_EQ(entry.defaultSOAPAction, service + QStringLiteral("ICargas/%operationName%"));
    EXPECT_EQ(entry.invokeOptions, std::set<TIntfInvokeOption>{TIntfInvokeOption::ioDocument});
    // Fatal, because the loop below indexes these operations by position in the port type table.
    // Both sides have to keep the same order.
    ASSERT_EQ(entry.operations.size(), 101u);
    const auto& ops = plant::services::cargasPortType().operations;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const auto& op = entry.operations[i];
        const QString name = QString::fromLatin1(ops[i].name);
        EXPECT_EQ(op.internalName, name);
        // An empty external name means that the operation goes by its internal name.
        EXPECT_TRUE(op.externalName.isEmpty());
        EXPECT_EQ(op.returnName, QStringLiteral("[ReturnName=\"%1Result\"]").arg(name));
        EXPECT_EQ(op.flags, 5);
        // Fatal, since back() on an empty list is undefined. The list is not expected to be empty
        // because the result is recorded as its last parameter.
        ASSERT_FALSE(op.params.empty());
        EXPECT_EQ(op.params.back().internalName, name + QStringLiteral("Result"));
        EXPECT_EQ(op.params.back().flags, 4);
        EXPECT_EQ(op.params.back().namespaceText, nsText(ns(QStringLiteral("VEV.WebService"))));
        // The action is filled from the port type's default, so FecharCarga gives the service
        // namespace followed by ICargas/FecharCarga.
        EXPECT_EQ(InvRegistry().GetActionURIOfInfo(cargasInterface(), name),
                  service + QStringLiteral("ICargas/") + name);
    }
}

TEST_F(CargasRegistration, ParametersByKind) {
    const QString carga = ns(QStringLiteral("Dominio.ObjetosDeValor.WebService.Carga"));
    // Each row lists the recorded parameters, which can be fewer than the operation takes. Text
    // and flags vary separately: in AverbarCarga the first two have flags 4 and no text, while
    // forma has a namespace text and flags 0. Array parameters also name their item element, such
    // as int for ProtocoloCargas.
    const struct {
        const char* operation;
        QStringList params;
        QStringList texts;
        QList<int> flags;
    } cases[] = {
        {"FecharCarga", {"FecharCargaResult"}, {nsText(ns("VEV.WebService"))}, {4}},
        {"AtualizarFaixaTemperatura",
         {"codigoIntegracao", "descricao", "faixaInicial", "faixaFinal", "AtualizarFaixaTemperaturaResult"},
         {"", "", "", "", nsText(ns("VEV.WebService"))},
         {4, 4, 4, 4, 4}},
        {"CriarFaixaTemperatura",
         {"codigoIntegracao", "descricao", "CriarFaixaTemperaturaResult"},
         {"", "", nsText(ns("VEV.WebService"))},
         {4, 4, 4}},
        {"AverbarCarga",
         {"numeroBooking", "numeroOrgemServico", "forma", "AverbarCargaResult"},
         {"", "", nsText(ns("Dominio.Enumeradores")), nsText(ns("VEV.WebService"))},
         {4, 4, 0, 4}},
        {"AgruparCargas",
         {"ProtocoloCargas", "AgruparCargasResult"},
         {QStringLiteral("[Namespace=\"%1\", ArrayItemName=\"int\"]")
              .arg(SoapSettings::baseUris().arraysNamespace),
          nsText(ns("VEV.WebService"))},
         {4, 4}},
        {"VincularCargas",
         {"protocolos", "VincularCargasResult"},
         {QStringLiteral("[Namespace=\"%1\", ArrayItemName=\"Protocolos\"]").arg(carga),
          nsText(ns("VEV.WebService"))},
         {4, 4}},
        {"AtualizarValorFrete",
         {"protocolo", "valorFrete", "AtualizarValorFreteResult"},
         {nsText(carga), nsText(ns("Dominio.ObjetosDeValor.Embarcador.Frete")), nsText(ns("VEV.WebService"))},
         {4, 4, 4}},
        {"BuscarCargasPorTransportadorV2",
         {"naoRetornarCargasComplementares", "BuscarCargasPorTransportadorV2Result"},
         {"", nsText(ns("VEV.WebService"))},
         {4, 4}},
        {"InformarSeparacaoMercadoria",
         {"InformarSeparacaoMercadoriaResult"},
         {nsText(ns("VEV.WebService"))},
         {4}},
    };
    for (const auto& c : cases) {
        const auto op = InvRegistry().GetMethodInfo(cargasInterface(), QString::fromLatin1(c.operation));
        QStringList params, texts;
        QList<int> flags;
        // Splits the records into three parallel lists, so a failure shows whether names, texts or
        // flags differ.
        for (const auto& p : op.params) {
            params << p.internalName;
            texts << p.namespaceText;
            flags << p.flags;
        }
        EXPECT_EQ(params, c.params) << c.operation;
        EXPECT_EQ(texts, c.texts) << c.operation;
        EXPECT_EQ(flags, c.flags) << c.operation;
    }
}

TEST_F(CargasRegistration, UnregisteredParametersAnswerTheirOwnNames) {
    // FecharCarga has just its result recorded, so this parameter is answered from the name asked
    // for, with no namespace text and flags 0.
    const auto param = InvRegistry().GetParamInfo(cargasInterface(), QStringLiteral("FecharCarga"),
                                                  QStringLiteral("protocoloIntegracaoCarga"));
    EXPECT_EQ(param.externalName, QStringLiteral("protocoloIntegracaoCarga"));
    EXPECT_TRUE(param.namespaceText.isEmpty());
    EXPECT_EQ(param.flags, 0);
    // An operation name without a record is answered the same way; flags 0 sets it apart from the
    // recorded operations, which have 5.
    const auto op = InvRegistry().GetMethodInfo(cargasInterface(), QStringLiteral("EmitirNFe"));
    EXPECT_EQ(op.externalName, QStringLiteral("EmitirNFe"));
    EXPECT_EQ(op.flags, 0);
}

TEST_F(CargasRegistration, CountsOfTypeRegistrations) {
    int arrays = 0, enums = 0, classes = 0, pairs = 0;
    for (const auto& e : modelEntries()) {
        // Each comparison adds 1 or 0, so the three sums sort the entries by kind in one pass.
        arrays += e.info->kind == TypeInfo::Kind::Array;
        enums += e.info->kind == TypeInfo::Kind::Enumeration;
        classes += e.isClass();
        // Adds up the property name pairs held by the entries; these are the names whose external
        // text differs from the property's own name.
        pairs += static_cast<int>(e.propNames.size());
        EXPECT_FALSE(e.isScalar);
        EXPECT_EQ(e.multiRefOpt, TObjMultiOptions::ocDefault);
    }
    EXPECT_EQ(arrays, 89);
    EXPECT_EQ(enums, 91);
    EXPECT_EQ(arrays + enums, 180);
    EXPECT_EQ(classes, 468);
    EXPECT_EQ(pairs, 117);
}

TEST_F(CargasRegistration, TypeClassBeforeElementClassAndPairsOnTypeClasses) {
    const auto entries = modelEntries();
    // Maps a type to its index in registration order. emplace keeps the first index if a type were
    // to occur twice.
    std::map<const TypeInfo*, std::size_t> position;
    for (std::size_t i = 0; i < entries.size(); ++i)
        position.emplace(entries[i].info, i);
    // Used here for the set of reached types; registerAll is not called, so the order under test
    // is the one left by the suite setup.
    const BindingRegistrar registrar(model(), plant::services::cargasPortType());
    for (int c : registrar.reachedTypes().contracts) {
        // Has to come before position[...], which would insert a missing type at index 0 and make
        // the order check meaningless.
        ASSERT_TRUE(position.contains(types().typeClass(c)));
        ASSERT_TRUE(position.contains(types().elementClass(c)));
        EXPECT_LT(position[types().typeClass(c)], position[types().elementClass(c)]);
        // The pairs belong to the type class alone; lookups through the element class have to find
        // them there.
        EXPECT_TRUE(entries[position[types().elementClass(c)]].propNames.empty());
    }
}

TEST_F(CargasRegistration, ReverseLookupYieldsTheTypeClassForNamesInSeveralAreas) {
    // The same XML name occurs in several areas, Motorista in three of these rows, so the
    // namespace has to decide which class is found.
    const struct {
        const char* area;
        const char* xmlName;
        const char* label;
    } cases[] = {
        {"Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", "WebService.Carga.Protocolos"},
        {"Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos", "Embarcador.Documentos.Protocolos"},
        {"Dominio.ObjetosDeValor", "Motorista", "ObjetosDeValor.Motorista"},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", "Embarcador.Carga.Motorista"},
        {"Dominio.ObjetosDeValor.WebService.Rest", "Motorista", "WebService.Rest.Motorista"},
        {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Carga", "WebService.Carga.Resumo.Carga"},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", "Embarcador.CTe.UnidadeMedida"},
    };
    for (const auto& c : cases) {
        const auto* cls =
            RemClassRegistry().URIToClass(ns(QString::fromLatin1(c.area)), QString::fromLatin1(c.xmlName));
        EXPECT_EQ(cls, typeClass(QString::fromLatin1(c.label))) << c.label;
    }
    const BindingRegistrar registrar(model(), plant::services::cargasPortType());
    // Both classes of a contract answer with the same namespace and name, which leaves two
    // candidates for the way back. URIToClass has to settle on the type class, while ClassToURI
    // works from either one.
    for (int c : registrar.reachedTypes().contracts) {
        const auto& contract = model().contracts[static_cast<std::size_t>(c)];
        const QString uri = ns(areaOf(contract.area));
        EXPECT_EQ(RemClassRegistry().URIToClass(uri, QString::fromUtf8(contract.xmlName)),
                  types().typeClass(c));
        QString typeUri, typeName, elementUri, elementName;
        ASSERT_TRUE(RemClassRegistry().ClassToURI(types().typeClass(c), typeUri, typeName));
        ASSERT_TRUE(RemClassRegistry().ClassToURI(types().elementClass(c), elementUri, elementName));
        EXPECT_EQ(typeUri, uri);
        EXPECT_EQ(typeName, QString::fromUtf8(contract.xmlName));
        EXPECT_EQ(elementUri, typeUri);
        EXPECT_EQ(elementName, typeName);
    }
}

TEST_F(CargasRegistration, ExternalTextsOfArrayElementsThroughBothClasses) {
    const BindingRegistrar registrar(model(), plant::services::cargasPortType());
    for (int c : registrar.reachedTypes().contracts) {
        for (const auto& p : types().typeClass(c)->props) {
            // An array property is expected to answer with the XML name of its items, other
            // properties with their own name. Both classes must give the same text, although the
            // element class holds no pairs itself.
            const QString expected = p.type.kind == ValueKind::Array
                                         ? QStringLiteral("[ArrayItemName=\"%1\"]")
                                               .arg(registrar.itemXmlName(types().arrayIndex(p.type.ref)))
                                         : p.name;
            EXPECT_EQ(RemClassRegistry().GetExternalPropName(types().typeClass(c), p.name), expected);
            EXPECT_EQ(RemClassRegistry().GetExternalPropName(types().elementClass(c), p.name), expected);
        }
    }
    // Fixed examples beside the computed ones above, so an error in itemXmlName cannot hide by
    // appearing on both sides of the comparison.
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(elementClass(QStringLiteral("Cliente")),
                                                     QStringLiteral("Cidades")),
              QStringLiteral("[ArrayItemName=\"anyType\"]"));
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(elementClass(QStringLiteral("CargaIntegracao")),
                                                     QStringLiteral("DiasRestricaoEntrega")),
              QStringLiteral("[ArrayItemName=\"DiaSemana\"]"));
}

TEST_F(CargasRegistration, ArraysAndEnumerationsInTheirNamespaces) {
    // The word arrays stands for the separate arrays namespace, which does not lie under the
    // contract root. Where an XML name is used in several areas, the type's name gets a number and
    // extName keeps the XML name: ArrayOfMotorista2 is written as ArrayOfMotorista. In the other
    // rows extName is empty.
    const struct {
        const char* uri;
        const char* xmlName;
        const char* name;
        const char* extName;
    } cases[] = {
        {"arrays", "ArrayOfint", "ArrayOfint", ""},
        {"arrays", "ArrayOfstring", "ArrayOfstring", ""},
        {"arrays", "ArrayOfanyType", "ArrayOfanyType", ""},
        {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ArrayOfDiaSemana", "ArrayOfDiaSemana", ""},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotorista", "ArrayOfMotorista2",
         "ArrayOfMotorista"},
        {"Dominio.Enumeradores", "UnidadeMedida", "UnidadeMedida2", "UnidadeMedida"},
        {"Dominio.ObjetosDeValor.Enumerador", "OrgaoEmissorRG", "OrgaoEmissorRG", ""},
    };
    // Kept in a local so that the iterator and the end position compared below belong to the same
    // container.
    const auto entries = modelEntries();
    for (const auto& c : cases) {
        const QString uri = QLatin1String(c.uri) == QLatin1String("arrays")
                                ? SoapSettings::baseUris().arraysNamespace
                                : ns(QString::fromLatin1(c.uri));
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
            // Matches on the XML name, because the type's own name may carry a number.
            return e.uri == uri && e.xmlName() == QLatin1String(c.xmlName);
        });
        ASSERT_NE(it, entries.end()) << c.xmlName;
        EXPECT_EQ(it->name, QString::fromLatin1(c.name));
        EXPECT_EQ(it->extName, QString::fromLatin1(c.extName));
    }
    const bool streamBody = std::any_of(entries.begin(), entries.end(),
                                        [](const auto& e) { return e.name == QLatin1String("StreamBody"); });
    // StreamBody must stay out of the registered types.
    EXPECT_FALSE(streamBody);
}

TEST_F(CargasRegistration, RunsOnceAndRepeatsLeaveOneEntry) {
    const auto before = RemClassRegistry().entries().size();
    // The binding is already registered, so this call must not add type entries.
    plant::services::registerTransportManagementLoads();
    EXPECT_EQ(RemClassRegistry().entries().size(), before);
    // Goes past the service's registration function straight to the registrar, so a repeat has to
    // be absorbed further down as well.
    BindingRegistrar(model(), plant::services::cargasPortType()).registerAll();
    EXPECT_EQ(RemClassRegistry().entries().size(), before);
    // One entry, because the suite setup registered the load binding alone.
    EXPECT_EQ(InvRegistry().entries().size(), 1u);
    EXPECT_EQ(port().operations.size(), 101u);
    // Repeats must not append parameters either: the first operation keeps 2 after being
    // registered again.
    EXPECT_EQ(port().operations[0].params.size(), 2u);
}

TEST_F(CargasRegistration, NamespacesFollowTheBaseUriSettings) {
    // A copy, not a reference, since the override below changes the current settings and these
    // values are needed to restore them.
    const SoapBaseUris previous = SoapSettings::baseUris();
    const SoapBaseUris chosen{QStringLiteral("urn:svc/"), QStringLiteral("urn:dc/2004/07/"),
                              QStringLiteral("urn:ar/2003/10/Serialization/Arrays"),
                              QStringLiteral("urn:msg/Message")};
    SoapSettings::override(chosen);
    // Registering over existing entries leaves them as they are, so the binding has to be removed
    // before the new base URIs can take effect.
    plant::services::unregisterTransportManagementLoads();
    plant::services::registerTransportManagementLoads();
    EXPECT_EQ(port().nameSpace, QStringLiteral("urn:svc/"));
    EXPECT_EQ(InvRegistry().GetActionURIOfInfo(cargasInterface(), QStringLiteral("AtualizarPrevisaoEntrega")),
              QStringLiteral("urn:svc/ICargas/AtualizarPrevisaoEntrega"));
    // The type registry has to follow the new contract root too, and still answer with the same
    // class object as before.
    EXPECT_EQ(RemClassRegistry().URIToClass(QStringLiteral("urn:dc/2004/07/Dominio.ObjetosDeValor"),
                                            QStringLiteral("Localidade")),
              typeClass(QStringLiteral("Localidade")));
    // Restores the settings first and then registers again, so later tests find the usual
    // namespaces. The checks above are non-fatal, so this also runs when one of them fails.
    SoapSettings::override(previous);
    plant::services::unregisterTransportManagementLoads();
    plant::services::registerTransportManagementLoads();
    EXPECT_EQ(port().nameSpace, previous.serviceNamespace);
}

} // namespace
