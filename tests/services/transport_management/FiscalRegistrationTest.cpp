/*
 * Checks what the transport-management bindings put into two registries: port types with their
 * operations and parameters in InvRegistry, and XML types in RemClassRegistry. The port order is
 * captured during program start, before a test can change it; the fixture then registers the four
 * bindings anew, and the tests query the result by port type, operation, namespace or type
 * pointer. Both registries are shared state, so a test that narrows the set of bindings has to put
 * all four back before the next one runs. Expected namespaces are built from SoapSettings, so they
 * follow the configured base URIs.
 */
#include "ModelLookup.h"
#include "TransportManagementBindings.h"
#include "library/LibraryStartup.h"
#include "platform/soap/BindingRegistrar.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "platform/soap/SoapSettings.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace model_lookup;
using namespace tm_bindings;

namespace {

// The transport-management port types in the invocation registry, in registration order (the
// library's other services are left out).
QStringList portNames() {
    // The outer loop runs over the registry and kAll serves only as a filter, so the result keeps
    // registry order. A port type registered twice would appear twice and fail the list
    // comparisons.
    QStringList names;
    for (const auto& port : InvRegistry().entries())
        for (const Binding* b : kAll)
            if (port.name == QLatin1String(b->name))
                names << port.name;
    return names;
}

// Taken while the test program starts, after the library's load-time start-up has run.
const QStringList kPortsAtLoad = portNames();

// The area is appended as it is, with no separator added, so contractRoot has to end with its own.
QString ns(const QString& area) {
    return SoapSettings::baseUris().contractRoot + area;
}

// Gives the text a parameter carries when its type has a namespace: the URI urn:x becomes
// [Namespace="urn:x"]. Parameters without one are compared with an empty string.
QString nsText(const QString& uri) {
    return QStringLiteral("[Namespace=\"%1\"]").arg(uri);
}

// The two-argument form of arg replaces both markers in one pass, so a percent sign inside the URI
// cannot be taken for the second marker.
QString arrayText(const QString& uri, const QString& item) {
    return QStringLiteral("[Namespace=\"%1\", ArrayItemName=\"%2\"]").arg(uri, item);
}

// Counts by pointer, not by name, so two entries that share one type object are both counted. The
// list is held in a local so that begin and end belong to the same container.
std::size_t entriesOf(const TypeInfo* info) {
    const auto entries = RemClassRegistry().entries();
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const auto& e) { return e.info == info; }));
}

// Set-up and tear-down run once for the whole suite, not around each test. Tests therefore see
// what the previous one left behind, and tear-down leaves the four bindings registered for other
// suites in the same program.
class FiscalRegistration : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerOnly({&kLoads, &kInvoices, &kTransportDocuments, &kManifests}); }
    static void TearDownTestSuite() {
        registerOnly({&kLoads, &kInvoices, &kTransportDocuments, &kManifests});
    }
};

TEST_F(FiscalRegistration, LoadRegistersTheFourBindingsOneAfterAnother) {
    EXPECT_EQ(kPortsAtLoad, (QStringList{"ICargas", "INFe", "ICTe", "IMDFe"}));
    const QStringList steps = plant::startedSteps();
    const qsizetype loads = steps.indexOf(QStringLiteral("soap: transport-management loads"));
    // indexOf gives -1 when the step is missing, which would make the slice below meaningless.
    ASSERT_GE(loads, 0);
    // The slice demands four neighbouring steps, so another start-up step between two bindings
    // would fail even if their order were right.
    EXPECT_EQ(steps.mid(loads, 4),
              (QStringList{"soap: transport-management loads", "soap: transport-management invoices",
                           "soap: transport-management transport documents",
                           "soap: transport-management manifests"}));
    // Compares the order produced by the fixture's registerOnly call with the one captured at
    // load.
    EXPECT_EQ(portNames(), kPortsAtLoad);
}

TEST_F(FiscalRegistration, PortTypeEntriesAndOperations) {
    // The parameter totals include one result per operation. INFe has 82 registered parameters for
    // 34 operations, which leaves 48 inputs; ICTe has 110 - 42 = 68 and IMDFe 28 - 11 = 17.
    const struct {
        const Binding* binding;
        std::size_t operations;
        std::size_t parameters; // registered parameters, results included
    } cases[] = {{&kInvoices, 34, 82}, {&kTransportDocuments, 42, 110}, {&kManifests, 11, 28}};
    const QString service = SoapSettings::baseUris().serviceNamespace;
    const QString vev = nsText(ns(QStringLiteral("VEV.WebService")));
    for (const auto& c : cases) {
        const QString port = QString::fromLatin1(c.binding->name);
        const auto* info = c.binding->interfaceInfo();
        const auto entry = *InvRegistry().GetInterfaceEntry(info);
        EXPECT_EQ(entry.name, port);
        EXPECT_EQ(entry.nameSpace, service);
        EXPECT_EQ(entry.wsdlEncoding, QStringLiteral("utf-8"));
        EXPECT_EQ(entry.defaultSOAPAction, service + port + QStringLiteral("/%operationName%"));
        EXPECT_EQ(entry.invokeOptions, std::set<TIntfInvokeOption>{TIntfInvokeOption::ioDocument});
        // Both sizes are asserted because the loop below uses one index for the registered
        // operations and for the methods of the interface.
        ASSERT_EQ(entry.operations.size(), c.operations) << c.binding->name;
        ASSERT_EQ(info->methods.size(), c.operations);
        std::size_t parameters = 0;
        // Registered operations stand in the same order as the interface's methods. Inserting a
        // method in the middle on one side only would shift each later comparison.
        for (std::size_t i = 0; i < entry.operations.size(); ++i) {
            const auto& op = entry.operations[i];
            EXPECT_EQ(op.internalName, info->methods[i].name);
            EXPECT_TRUE(op.externalName.isEmpty());
            // For an operation named BuscarCanhoto the text is [ReturnName="BuscarCanhotoResult"],
            // and the same name with the Result suffix is used for its last parameter.
            EXPECT_EQ(op.returnName, QStringLiteral("[ReturnName=\"%1Result\"]").arg(op.internalName));
            EXPECT_EQ(op.flags, 5);
            // Guards the calls to back() below, which are undefined on an empty list. It holds
            // even for operations without inputs, as the result is registered as a parameter.
            ASSERT_FALSE(op.params.empty());
            EXPECT_EQ(op.params.back().internalName, op.internalName + QStringLiteral("Result"));
            EXPECT_EQ(op.params.back().flags, 4);
            EXPECT_EQ(op.params.back().namespaceText, vev);
            // The action is the registered default with the %operationName% part replaced by the
            // operation's name.
            EXPECT_EQ(InvRegistry().GetActionURIOfInfo(info, op.internalName),
                      service + port + QLatin1Char('/') + op.internalName);
            parameters += op.params.size();
        }
        EXPECT_EQ(parameters, c.parameters) << c.binding->name;
    }
}

TEST_F(FiscalRegistration, ParametersByKind) {
    const QString message = SoapSettings::baseUris().messageNamespace;
    const QString arrays = SoapSettings::baseUris().arraysNamespace;
    const QString carga = nsText(ns(QStringLiteral("Dominio.ObjetosDeValor.WebService.Carga")));
    const QString nfe = ns(QStringLiteral("Dominio.ObjetosDeValor.Embarcador.NFe"));
    const QString enumeradores = nsText(ns(QStringLiteral("Dominio.ObjetosDeValor.Embarcador.Enumeradores")));
    const QString vev = nsText(ns(QStringLiteral("VEV.WebService")));
    // In each row the three lists run in parallel, with the result as the last item. For
    // BuscarCTesTk, tipoDocumentoRetorno pairs with the enumeration namespace and flags 0, and
    // token with an empty text and flags 4. The text follows the parameter's type and not its
    // name: protocolo has the carga namespace there but an empty text in
    // AtualizarSituacaoMDFeAquaviario. Arrays of strings take the shared arrays namespace and the
    // item name string, whereas arrays of contracts take the namespace of their own area.
    const struct {
        const Binding* binding;
        const char* operation;
        QStringList params;
        QStringList texts;
        QList<int> flags;
    } cases[] = {
        {&kInvoices, "SolicitarNotasFiscais", {"SolicitarNotasFiscaisResult"}, {vev}, {4}},
        {&kInvoices,
         "EnviarStreamImagemCanhoto",
         {"imagem", "EnviarStreamImagemCanhotoResult"},
         {nsText(message), vev},
         {0, 4}},
        {&kInvoices,
         "EnviarImagemCanhoto",
         {"latitude", "longitude", "tokenImagem", "dataEntregaNotaCliente", "chaveNFe", "cnpjCpfEmissor",
          "EnviarImagemCanhotoResult"},
         {"", "", "", "", "", "", vev},
         {4, 4, 4, 4, 4, 4, 4}},
        {&kInvoices,
         "EnvioNFeColeta",
         {"numeroOS", "numeroContainer", "listaLacres", "listaChaves", "EnvioNFeColetaResult"},
         {"", "", arrayText(arrays, "string"), arrayText(arrays, "string"), vev},
         {4, 4, 4, 4, 4}},
        {&kInvoices,
         "IntegrarNotasFiscaisComAverbacaoeValePedagio",
         {"protocolo", "TokensXMLNotasFiscais", "Averbacao", "ValePedagio",
          "IntegrarNotasFiscaisComAverbacaoeValePedagioResult"},
         {carga, arrayText(nfe, "TokenNF"), nsText(ns("Dominio.ObjetosDeValor.Embarcador.Carga")),
          nsText(ns("Dominio.ObjetosDeValor.MDFe")), vev},
         {4, 4, 4, 4, 4}},
        {&kInvoices,
         "VincularNotaFiscal",
         {"protocolo", "listaNotasFiscaisChaves", "VincularNotaFiscalResult"},
         {carga, arrayText(nfe, "NotaFiscalChave"), vev},
         {4, 4, 4}},
        {&kTransportDocuments,
         "BuscarCTesTk",
         {"protocolo", "tipoDocumentoRetorno", "token", "BuscarCTesTkResult"},
         {carga, enumeradores, "", vev},
         {4, 0, 4, 4}},
        {&kTransportDocuments,
         "QuitarTituloCTe",
         {"dataPagamento", "observacao", "QuitarTituloCTeResult"},
         {"", "", vev},
         {4, 4, 4}},
        {&kTransportDocuments,
         "AnularCTe",
         {"dataEventoDesacordo", "cnpjTomador", "observacaoCTeAnulacao", "observacaoCTeSustituicao",
          "AnularCTeResult"},
         {"", "", "", "", vev},
         {4, 4, 4, 4, 4}},
        {&kTransportDocuments, "ReemitirCTesRejeitados", {"ReemitirCTesRejeitadosResult"}, {vev}, {4}},
        {&kTransportDocuments,
         "IntegrarDadosCTesAnteriores",
         {"protocolo", "Ctes", "IntegrarDadosCTesAnterioresResult"},
         {carga, arrayText(ns("Dominio.ObjetosDeValor.Embarcador.CTe"), "CTe"), vev},
         {4, 4, 4}},
        {&kTransportDocuments,
         "VerificarSituacaoCTe",
         {"chavesCTe", "VerificarSituacaoCTeResult"},
         {arrayText(arrays, "string"), vev},
         {4, 4}},
        {&kTransportDocuments,
         "RetornarIntegracaoPagamento",
         {"retornoIntegracaoPagamento", "RetornarIntegracaoPagamentoResult"},
         {nsText(ns("Dominio.ObjetosDeValor.Embarcador.Escrituracao")), vev},
         {4, 4}},
        {&kManifests,
         "AtualizarSituacaoMDFeAquaviario",
         {"chaveMDFe", "statusMDFe", "protocolo", "mensagemRetornoSefaz", "motivo",
          "AtualizarSituacaoMDFeAquaviarioResult"},
         {"", nsText(ns("Dominio.Enumeradores")), "", "", "", vev},
         {4, 0, 4, 4, 4, 4}},
        {&kManifests,
         "BuscarMDFesPorMDFeManual",
         {"tipoDocumentoRetorno", "BuscarMDFesPorMDFeManualResult"},
         {enumeradores, vev},
         {0, 4}},
        {&kManifests,
         "EnviarArquivoXMLMDFe",
         {"arquivo", "EnviarArquivoXMLMDFeResult"},
         {nsText(message), vev},
         {0, 4}},
        {&kManifests,
         "SolicitarEmissaoMDFe",
         {"mdfeManual", "SolicitarEmissaoMDFeResult"},
         {nsText(ns("Dominio.ObjetosDeValor.WebService.MDFe")), vev},
         {4, 4}},
    };
    for (const auto& c : cases) {
        const auto op =
            InvRegistry().GetMethodInfo(c.binding->interfaceInfo(), QString::fromLatin1(c.operation));
        QStringList params, texts;
        QList<int> flags;
        // Flattens the parameters into three lists so that a missing, extra or reordered parameter
        // shows up as a difference in whole lists, reported with the operation's name.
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

TEST_F(FiscalRegistration, EachBindingAloneRegistersTheTypesItReachesAndMarks) {
    // Contracts and envelopes are given once here but registered twice, as type class and as
    // element class. INFe's 87 contracts therefore mean 174 class entries, 30 of them from its 15
    // envelopes and pages. Arrays and enumerations have one entry each.
    const struct {
        const Binding* binding;
        int contracts;
        int envelopes; // envelopes and pages of the area VEV.WebService
        int arrays;
        int enums;
        int propNames;
    } cases[] = {
        {&kInvoices, 87, 15, 30, 50, 32},
        {&kTransportDocuments, 119, 20, 49, 62, 53},
        {&kManifests, 47, 7, 17, 32, 21},
    };
    for (const auto& c : cases) {
        // Drops the other bindings from the picture, so the totals below belong to this one alone.
        registerOnly({c.binding});
        int arrays = 0, enums = 0, classes = 0, envelopes = 0, propNames = 0;
        bool streamBody = false, arrayOfString = false;
        for (const auto& e : modelEntries()) {
            arrays += e.info->kind == TypeInfo::Kind::Array;
            enums += e.info->kind == TypeInfo::Kind::Enumeration;
            classes += e.isClass();
            // Envelopes are a subset of the classes counted on the line above, not a separate
            // group to be added to them.
            envelopes += e.isClass() && e.uri == ns(QStringLiteral("VEV.WebService"));
            propNames += static_cast<int>(e.propNames.size());
            streamBody |= e.name == QLatin1String("StreamBody");
            arrayOfString |= e.name == QLatin1String("ArrayOfstring");
        }
        EXPECT_EQ(classes, 2 * c.contracts) << c.binding->name;
        EXPECT_EQ(envelopes, 2 * c.envelopes) << c.binding->name;
        EXPECT_EQ(arrays, c.arrays) << c.binding->name;
        EXPECT_EQ(enums, c.enums) << c.binding->name;
        EXPECT_EQ(propNames, c.propNames) << c.binding->name;
        EXPECT_TRUE(streamBody && arrayOfString) << c.binding->name;

        // The marks of the model name exactly the types the binding reaches.
        const auto reached = BindingRegistrar(model(), c.binding->portType()).reachedTypes();
        // The hit list holds indices into the table, and the comparison works in both directions:
        // a reached type without the binding's bit fails, and so does a marked type that is not
        // reached. After a change to an operation's types, the marks in the model have to be
        // updated with it.
        const auto marked = [&](const auto& table, const std::vector<int>& hit) {
            for (std::size_t i = 0; i < table.size(); ++i) {
                const bool isHit = std::find(hit.begin(), hit.end(), static_cast<int>(i)) != hit.end();
                EXPECT_EQ((table[i].bindings & c.binding->bit) != 0, isHit) << c.binding->name << " " << i;
            }
        };
        marked(model().contracts, reached.contracts);
        marked(model().arrays, reached.arrays);
        marked(model().enums, reached.enums);
    }
    // The fixture does not register again between tests, and the following ones look up types and
    // operations of all four bindings.
    registerOnly({&kLoads, &kInvoices, &kTransportDocuments, &kManifests});
}

TEST_F(FiscalRegistration, NamesSharedBetweenBindingsKeepOneEntry) {
    const QString carga = ns(QStringLiteral("Dominio.ObjetosDeValor.WebService.Carga"));
    // One class per XML type: the load binding's class serves every binding that reaches it.
    const auto* protocolos = typeClass(QStringLiteral("WebService.Carga.Protocolos"));
    EXPECT_EQ(RemClassRegistry().URIToClass(carga, QStringLiteral("Protocolos")), protocolos);
    EXPECT_EQ(entriesOf(protocolos), 1u);
    // ValePedagio occurs in two areas with two different classes, so a lookup by XML name alone
    // would be ambiguous; the namespace is part of the key.
    const struct {
        const char* area;
        const char* xmlName;
        const char* label;
    } contracts[] = {
        {"VEV.WebService", "RetornoOfboolean", "RetornoOfboolean"},
        {"Dominio.ObjetosDeValor.MDFe", "ValePedagio", "MDFe.ValePedagio"},
        {"Dominio.ObjetosDeValor.WebService.Carga", "ValePedagio", "WebService.Carga.ValePedagio"},
        {"Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", "Embarcador.NFe.NotaFiscal"},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", "Embarcador.CTe.CTe"},
    };
    for (const auto& c : contracts) {
        const auto* cls = typeClass(QString::fromLatin1(c.label));
        EXPECT_EQ(
            RemClassRegistry().URIToClass(ns(QString::fromLatin1(c.area)), QString::fromLatin1(c.xmlName)),
            cls)
            << c.label;
        // The type class and the element class are separate objects with one entry each, which is
        // why class counts are twice the number of contracts.
        EXPECT_EQ(entriesOf(cls), 1u) << c.label;
        EXPECT_EQ(entriesOf(elementClass(QString::fromLatin1(c.label))), 1u) << c.label;
    }
    const auto* tipo = types().enumeration(enumeration(QStringLiteral("TipoDocumentoRetorno")));
    QString uri, name;
    // Asserted because uri and name are output arguments, and the checks that follow are of use
    // only after a successful lookup.
    ASSERT_TRUE(RemClassRegistry().ClassToURI(tipo, uri, name));
    EXPECT_EQ(uri, ns(QStringLiteral("Dominio.ObjetosDeValor.Embarcador.Enumeradores")));
    EXPECT_EQ(entriesOf(tipo), 1u);

    const auto entries = modelEntries();
    const auto stream = std::find_if(entries.begin(), entries.end(),
                                     [](const auto& e) { return e.name == QLatin1String("StreamBody"); });
    // The iterator is dereferenced below, which is not allowed when nothing was found.
    ASSERT_NE(stream, entries.end());
    EXPECT_EQ(stream->uri, SoapSettings::baseUris().messageNamespace);
    EXPECT_TRUE(stream->extName.isEmpty());
    EXPECT_EQ(entriesOf(stream->info), 1u);
}

TEST_F(FiscalRegistration, OperationNamesSharedBetweenPortTypesAnswerPerPortType) {
    const QString service = SoapSettings::baseUris().serviceNamespace;
    const auto cargas = InvRegistry().GetMethodInfo(kLoads.interfaceInfo(), "SolicitarCancelamentoDoPedido");
    const auto nfe = InvRegistry().GetMethodInfo(kInvoices.interfaceInfo(), "SolicitarCancelamentoDoPedido");
    // The sizes are asserted before the first parameters are indexed. Both operations have one
    // input and the result, and they can be told apart only through the port type passed to the
    // lookup.
    ASSERT_EQ(cargas.params.size(), 2u);
    ASSERT_EQ(nfe.params.size(), 2u);
    EXPECT_EQ(cargas.params[0].internalName, nfe.params[0].internalName);
    EXPECT_EQ(InvRegistry().GetActionURIOfInfo(kLoads.interfaceInfo(), "SolicitarCancelamentoDoPedido"),
              service + QStringLiteral("ICargas/SolicitarCancelamentoDoPedido"));
    EXPECT_EQ(InvRegistry().GetActionURIOfInfo(kInvoices.interfaceInfo(), "SolicitarCancelamentoDoPedido"),
              service + QStringLiteral("INFe/SolicitarCancelamentoDoPedido"));
    // An operation of another port type is not one of this port type's.
    EXPECT_EQ(InvRegistry().GetMethodInfo(kManifests.interfaceInfo(), "EnviarCTe").flags, 0);
    // A lookup that finds nothing answers with flags 0, whereas the registered operations carry 5.
    // The pair shows that EnviarCTe is known to ICTe but not to IMDFe.
    EXPECT_EQ(InvRegistry().GetMethodInfo(kTransportDocuments.interfaceInfo(), "EnviarCTe").flags, 5);

    // Finds the result type by a linear search through the interface's methods and gives null for
    // an unknown name. The cast on the last return is needed because both returns must deduce the
    // same pointer type.
    const auto resultOf = [](const Binding& b, const char* operation) {
        for (const auto& m : b.interfaceInfo()->methods)
            if (m.name == QLatin1String(operation))
                return m.result.ref;
        return static_cast<const TypeInfo*>(nullptr);
    };
    EXPECT_EQ(resultOf(kInvoices, "BuscarCanhoto"), resultOf(kInvoices, "BuscarCanhotoPorChaveNFe"));
    // Ties the shared result to a definite class; the comparison above would also hold if both
    // names were missing and gave null.
    EXPECT_EQ(resultOf(kInvoices, "BuscarCanhoto"),
              typeClass(QStringLiteral("RetornoOfCanhotoNotaFiscal6G1AQy_Sx")));
    EXPECT_NE(resultOf(kManifests, "SolicitarEncerramentoMDFePorChaveCTe"),
              resultOf(kManifests, "ConsultaStatusMDFePorChaveCTe"));
}

TEST_F(FiscalRegistration, RepeatedRegistrationLeavesOneEntry) {
    const auto before = RemClassRegistry().entries().size();
    // Repeats registration by two routes: first through registerOnce on the bindings, then through
    // new BindingRegistrar objects that do not go through registerOnce.
    for (const Binding* b : kAll)
        b->registerOnce();
    for (const Binding* b : kAll)
        BindingRegistrar(model(), b->portType()).registerAll();
    EXPECT_EQ(RemClassRegistry().entries().size(), before);
    EXPECT_EQ(portNames(), (QStringList{"ICargas", "INFe", "ICTe", "IMDFe"}));
    // Repeated registration must replace or skip and not append: adding the operations once more
    // would give 68 instead of 34.
    EXPECT_EQ(InvRegistry().GetInterfaceEntry(kInvoices.interfaceInfo())->operations.size(), 34u);
}

} // namespace
